/*
 * Forwards a panel's own hide and close requests to PanelManager.
 */
#include "engine/ui/UIPanel.h"

#include "engine/ui/PanelManager.h"

namespace engine {

void UIPanel::Hide() { PanelManager::Hide(*this); }

void UIPanel::Close() { PanelManager::Close(*this); }

}  // namespace engine
