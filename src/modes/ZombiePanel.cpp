/*
 * Binds the shared map page to the zombie maps and starts the match. The page reads its coins, map
 * id and cards through small overrides that look into the mediator's record, so the mediator has
 * to exist before InitPage or any of them runs. Play first checks that a scene can be found, then
 * hands over to the interstitial step; Launch sets the mode, announces it and loads the scene.
 */
#include "modes/ZombiePanel.h"

#include <optional>
#include <string>

#include "data/UIUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "menu/PanelProtocol.h"
#include "menu/PopupWidgets.h"
#include "menu/UIController.h"
#include "modes/EntryInterstitial.h"
#include "modes/ZombiePanelMediator.h"
#include "profile/GameInfoProxy.h"

ENGINE_COMPONENT(QM01::ZombiePanel)

namespace QM01 {

using engine::Ref;

void ZombiePanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  mediator = std::make_shared<ZombiePanelMediator>(Ref<engine::Component>(*this));
  InitPage(mediator, "SwitchZombieMapButton");
}

void ZombiePanel::RefillPageData() { mediator->InitPageData(); }
int ZombiePanel::PageCoins() const { return mediator->PageData.CurCoin; }
int ZombiePanel::PageMapId() const { return mediator->PageData.CurZombieMapId; }
std::size_t ZombiePanel::MapCount() const { return mediator->PageData.MapList.size(); }
// k is not checked and has to stay below MapCount(). The reference lasts only until InitPageData
// refills the list.
const MapCardData& ZombiePanel::MapEntry(std::size_t k) const {
  return mediator->PageData.MapList[k];
}

// A "Random" entry with no map to draw from has no scene, so nothing starts.
void ZombiePanel::OnPlayBtnClick() {
  // The name found here is only tested and then dropped. Launch asks again, so with "Random" the
  // two calls may draw different maps.
  if (!ZombiePanelMediator::GetCurMapName()) {
    engine::Log::Warning("ZombiePanel: no zombie map to draw a random match from");
    return;
  }
  EntryInterstitial::StartMatch(HxSDK::Ad::InterstitialPos::ZombiePanel, &ZombiePanel::Launch);
}

// Runs after the ad, when the page may be gone: it reads only the profile.
void ZombiePanel::Launch() {
  const std::optional<std::string> scene = ZombiePanelMediator::GetCurMapName();
  if (!scene) return;
  // Stored before the command goes out, so a handler that reads the mode already finds Zombie.
  GameInfoProxy::Instance().GameMode = ::GameMode::Zombie;
  PopupWidgets::Send(CmdEnum::GameInfoGameModeToZombieAndCreateZombie);
  const Ref<UIController> root = UIController::Existing();
  if (!root) {
    engine::Log::Error("ZombiePanel: no menu root to load " + *scene);
    return;
  }
  root->LoadPVPScene(*scene);
}

void ZombiePanel::Update() {
  if (const Ref<engine::RectTransform> rect = gameObject().GetComponent<engine::RectTransform>())
    PanelProtocol::FitBanner(*rect, 0.0f, 0.0f, UIUtil::CanSetBannerSize());
}

}  // namespace QM01
