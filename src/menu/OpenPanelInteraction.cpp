/*
 * Registers one handler per table row, so a request's id alone decides the panel, its layer and
 * whether the other panels close first, while the payload carries only the panel's data.
 */
#include "menu/OpenPanelInteraction.h"

#include <memory>

#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"

namespace QM01 {

using engine::UILayer;
using V = ViewInteractionEnum;

// A row short of the stated size would be zero-filled and still register, under id 0.
const OpenPanelInteraction::Route OpenPanelInteraction::kRoutes[13] = {
    {V::OpenGiftBoxObtainItemListPopPanel, "GiftBoxObtainItemsPanel", UILayer::PopUp, false},
    {V::OpenGiftBoxPreviewShowPanel, "GiftBoxPreviewShowPanel", UILayer::PopUp, false},
    {V::OpenWatchAdRewardPanel, "WatchADRewardPanel", UILayer::PopUp, false},
    {V::OpenWeaponPanelPanel, "WeaponPanel", UILayer::PopUp, false},
    {V::OpenLotteryPanel, "LotteryPanel", UILayer::Common, false},
    {V::OpenRatePanel, "RatePanel", UILayer::PopUp, false},
    {V::OpenDailyRewardPanel, "DailyRewardPanel", UILayer::PopUp, false},
    {V::OpenPlayerInfoPanel, "PlayerInfoPanel", UILayer::PopUp, false},
    {V::OpenGetWeaponPopPanel, "GetNewWeaponPanel", UILayer::PopUp, false},
    {V::OpenLoadingPanel, "LoadingPanel", UILayer::PopUp, true},
    {V::OpenMatchPanel, "PVPMatchPanel", UILayer::PopUp, true},
    {V::OpenSettingPanel, "SettingPanel", UILayer::PopUp, false},
    {V::OpenResurrectionGamePanel, "ContinueGameByWatchAdPanel", UILayer::PopUp, false},
};

void OpenPanelInteraction::AddInteraction() {
  // The handlers hold this reference, so it must point into the static table, not at a copy.
  for (const Route& route : kRoutes) {
    ViewInteractionBase::AddInteraction(
        static_cast<int>(route.id),
        HxFramework::Handler([this, &route](const engine::Payload& p) { Open(route, p); }));
  }
}

void OpenPanelInteraction::Open(const Route& route, const engine::Payload& payload) {
  // The pointer form gives null instead of throwing and matches this exact pointer type only, so
  // any other payload opens the panel without data.
  const auto* data = std::any_cast<std::shared_ptr<engine::PanelData>>(&payload);
  // Done first, since closing after the opening would take the new panel down too.
  if (route.closeAllFirst) engine::PanelManager::CloseAll();
  engine::PanelManager::OpenPanel(route.panel, route.layer, data ? *data : nullptr);
}

}  // namespace QM01
