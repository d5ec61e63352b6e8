/*
 * Registers the handler that opens the settings panel on the pop-up layer.
 */
#include "menu/SettingPanelRoute.h"

#include <memory>

#include "engine/core/Payload.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "menu/SettingPanel.h"

namespace QM01 {

void SettingPanelRoute::AddInteraction() {
  ViewInteractionBase::AddInteraction(
      OpenSettingPanel, HxFramework::Handler([](const engine::Payload& payload) {
        // The pointer form of any_cast gives null on a mismatch instead of throwing. It matches
        // the exact type, so a sender must convert a derived pointer first, or the panel opens
        // without data.
        const auto* data = std::any_cast<std::shared_ptr<engine::PanelData>>(&payload);
        engine::PanelManager::Open<SettingPanel>(engine::UILayer::PopUp, data ? *data : nullptr);
      }));
}

}  // namespace QM01
