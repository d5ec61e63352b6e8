#pragma once
#include "engine/ui/PanelData.h"

namespace QM01 {

// The map carousel's own open data; it carries nothing.
struct VORXPanelData : engine::PanelData {};

}  // namespace QM01
