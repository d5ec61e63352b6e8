#pragma once
#include "engine/ui/PanelData.h"

namespace QM01 {

// The matchmaking screen's own open data; it carries nothing.
struct PVPMatchPanelData : engine::PanelData {};

}  // namespace QM01
