#pragma once
#include "engine/core/EnumNames.h"

namespace engine {

// What the game runs on; platform-specific paths and URLs are chosen by it.
enum class PlatformKind { LinuxDesktop, Android, IOS, MacEditor };

ENGINE_ENUM_NAMES(PlatformKind, {{PlatformKind::LinuxDesktop, "LinuxDesktop"},
                                 {PlatformKind::Android, "Android"},
                                 {PlatformKind::IOS, "IOS"},
                                 {PlatformKind::MacEditor, "MacEditor"}})

}  // namespace engine
