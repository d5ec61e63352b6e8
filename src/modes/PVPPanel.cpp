/*
 * Connects the team-map page to its mediator's record and to the match start. The base page reads
 * coins, current map and cards through small overrides that forward to the mediator, while box
 * clicks and Play go out as commands. News of an opened box comes back from the mediator and
 * repaints one card. Play goes through an interstitial and continues in a static function that
 * needs no page object.
 */
#include "modes/PVPPanel.h"

#include <string>

#include "data/UIUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/ui/ZRCommonUIData.h"
#include "menu/PopupWidgets.h"
#include "menu/UIController.h"
#include "menu/ViewInteractionEnum.h"
#include "modes/EntryInterstitial.h"
#include "modes/PVPPanelMediator.h"
#include "modes/SwitchMapButton.h"
#include "profile/GameInfoProxy.h"

ENGINE_COMPONENT(QM01::PVPPanel)

namespace QM01 {

using engine::Ref;

void PVPPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  // Must come before InitPage: the overrides below use the mediator without a null check.
  mediator = std::make_shared<PVPPanelMediator>(Ref<engine::Component>(*this));
  InitPage(mediator, "SwitchMapButton");
}

void PVPPanel::RefillPageData() { mediator->InitPageData(); }
int PVPPanel::PageCoins() const { return mediator->PageData.CurCoin; }
int PVPPanel::PageMapId() const { return mediator->PageData.CurPVPMapId; }
std::size_t PVPPanel::MapCount() const { return mediator->PageData.MapList.size(); }
// `k` counts from 0 and is not range-checked, so it must be below MapCount(); map 3 is entry 2.
const MapCardData& PVPPanel::MapEntry(std::size_t k) const { return mediator->PageData.MapList[k]; }

// The box is marked opened even when it gives nothing, so it cannot be claimed twice.
void PVPPanel::OnMapGiftBoxBtnClick(const PVPPageMapData& map) {
  // A reference into the page list dies when InitPageData rebuilds that list, so the id is copied
  // before any message goes out.
  const int mapId = map.MapId;
  if (const auto carrier = mediator->GetChapterRewardCarriers(map)) {
    HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(
        static_cast<int>(ViewInteractionEnum::OpenGiftBoxObtainItemListPopPanel),
        engine::Payload(std::shared_ptr<engine::PanelData>(
            ZRCommonUIData<GiftBoxRewardCarrier>::Create(*carrier))));
  }
  PopupWidgets::Send(CmdEnum::PVPPanelOpenMapGiftBox, engine::Payload(mapId));
}

void PVPPanel::OnMapGiftBoxChangedOption(int mapId) {
  // A map with no card, or with a card of another type, is skipped.
  if (const Ref<SwitchMapButton> card = engine::RefCast<SwitchMapButton>(CardOf(mapId)))
    card->ReflashGiftBoxUI();
}

void PVPPanel::OnPlayBtnClick() {
  EntryInterstitial::StartMatch(HxSDK::Ad::InterstitialPos::PVPPanel, &PVPPanel::Launch);
}

// Runs after the ad, when the page may be gone: it reads only the profile.
void PVPPanel::Launch() {
  // The mode is set and the command sent before the menu root is looked up, so both have happened
  // even when no root exists and no scene loads.
  GameInfoProxy::Instance().GameMode = ::GameMode::Team;
  PopupWidgets::Send(CmdEnum::GameInfoGameModeToPVPAndCreatePVP);
  const std::string scene = PVPPanelMediator::GetCurMapName();
  const Ref<UIController> root = UIController::Existing();
  if (!root) {
    engine::Log::Error("PVPPanel: no menu root to load " + scene);
    return;
  }
  root->LoadPVPScene(scene);
}

void PVPPanel::Update() {
  if (const Ref<engine::RectTransform> bg = widgets_.Get<engine::RectTransform>("Bg"))
    UIUtil::SetBannerSize(*bg, 0.0f, 0.0f);
}

}  // namespace QM01
