#include "modes/ZombiePanel.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "data/UIUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UILayer.h"
#include "framework/CommandDispatcher.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "menu/PanelProtocol.h"
#include "menu/PopupWidgets.h"
#include "menu/UIController.h"
#include "modes/EntryInterstitial.h"
#include "modes/MapPageControls.h"
#include "modes/MapPanel.h"
#include "modes/SwitchZombieMapButton.h"
#include "modes/ZombiePanelMediator.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/PlayerModelProxy.h"

ENGINE_COMPONENT(QM01::ZombiePanel)

namespace QM01 {

using engine::Ref;

void ZombiePanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  mPrivateData = PanelProtocol::OwnData<ZombiePanelData>(uiData);
  SetData(mPrivateData);
  widgets_.Build(transform());
  mediator = std::make_shared<ZombiePanelMediator>(Ref<engine::Component>(*this));
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance())
    root->RegisterMediator(mediator);
  MapBtnPoolList =
      MapPageControls::TemplateCards(widgets_.Get<SwitchZombieMapButton>("SwitchZombieMapButton"));
  BindButtons();
  MapPageControls::SetFixedTexts(widgets_);
}

void ZombiePanel::BindButtons() {
  if (const Ref<engine::ScrollRect> list = widgets_.Get<engine::ScrollRect>("MapSV"))
    list->onValueChanged.AddListener([this](engine::Vector2 p) { OnMapSVValueChanged(p); });
  MapPageControls::Bind(widgets_, "HomeBtn", [this] { OnHomeBtnClick(); });
  MapPageControls::Bind(widgets_, "PlayBtn", [this] { OnPlayBtnClick(); });
  MapPageControls::Bind(widgets_, "LeftArrowBtn", [this] { OnLeftArrowBtnClick(); });
  MapPageControls::Bind(widgets_, "RightArrowBtn", [this] { OnRightArrowBtnClick(); });
  for (std::string_view coins : {"AdObtainCoinBtn", "CoinImg", "CoinCntText"})
    MapPageControls::Bind(widgets_, coins, [this] { OnAdObtainCoinBtnClick(); });
  MapPageControls::Bind(widgets_, "SettingBtn", [this] { OnSettingBtnClick(); });
}

void ZombiePanel::OnOpen(const std::shared_ptr<engine::PanelData>&) {
  mediator->InitPageData();
  MapPageControls::ShowTopRow(widgets_);
  InitOrRelashMapUI();
  const Ref<engine::ScrollRect> list = widgets_.Get<engine::ScrollRect>("MapSV");
  OnMapSVValueChanged(list ? list->normalizedPosition() : engine::Vector2::zero());
  MapPanel::CurMapUIPanel() = Ref<engine::UIPanel>(*this);
}

int ZombiePanel::HighlightedMapId() const {
  const ZombiePageData& page = mediator->PageData;
  const int current = page.CurZombieMapId;
  return current >= 1 && current <= static_cast<int>(page.MapList.size()) ? current : 1;
}

void ZombiePanel::InitOrRelashMapUI() {
  const ZombiePageData& page = mediator->PageData;
  widgets_.SetText("CoinCntText", std::to_string(page.CurCoin));
  const int current = HighlightedMapId();
  const Ref<SwitchZombieMapButton> cardTemplate =
      widgets_.Get<SwitchZombieMapButton>("SwitchZombieMapButton");
  const Ref<ZombiePanel> self(*this);
  mapBtnList.clear();
  for (std::size_t k = 0; k < page.MapList.size(); ++k) {
    const Ref<SwitchZombieMapButton> card =
        MapPageControls::PoolCard(MapBtnPoolList, cardTemplate, k);
    if (!card) break;
    card->Init(self, page.MapList[k], current);
    card->transform().SetSiblingIndex(static_cast<int>(k));
    mapBtnList.push_back(card);
  }
  for (std::size_t k = page.MapList.size(); k < MapBtnPoolList.size(); ++k) {
    MapBtnPoolList[k]->mapData = nullptr;
    MapBtnPoolList[k]->gameObject().SetActive(false);
  }
  MapPageControls::FitListContent(widgets_, static_cast<int>(mapBtnList.size()));
}

void ZombiePanel::OnSwitchMapBtnClick(const ZombiePageMapData& map) {
  if (map.MapId == mediator->PageData.CurZombieMapId) return;
  if (map.UnLocked) {
    HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
        static_cast<int>(CmdEnum::ZombieSwitchMap), engine::Payload(map.MapId));
    return;
  }
  MapPageControls::ShowUnlockPrompt(map.MapUnlockLevel);
}

// A "Random" entry with no map to draw from has no scene, so nothing starts.
void ZombiePanel::OnPlayBtnClick() {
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
  GameInfoProxy::Instance().GameMode = ::GameMode::Zombie;
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
      static_cast<int>(CmdEnum::GameInfoGameModeToZombieAndCreateZombie));
  const Ref<UIController> root = UIController::Existing();
  if (!root) {
    engine::Log::Error("ZombiePanel: no menu root to load " + *scene);
    return;
  }
  root->LoadPVPScene(*scene);
}

void ZombiePanel::OnHomeBtnClick() { MapPageControls::GoHome(*this, true); }

void ZombiePanel::OnLeftArrowBtnClick() { MapPageControls::PageList(widgets_, -1); }

void ZombiePanel::OnRightArrowBtnClick() { MapPageControls::PageList(widgets_, 1); }

void ZombiePanel::OnSettingBtnClick() {
  const Ref<ZombiePanel> self(*this);
  PopupWidgets::OpenSetting([self] {
    if (self) MapPageControls::GoHome(*self, false);
  });
}

void ZombiePanel::OnAdObtainCoinBtnClick() {
  const Ref<ZombiePanel> self(*this);
  PopupWidgets::OpenCoinsByAd(mediator->PageData.CurCoin, [self](int coins) {
    if (self) self->GetCoinByAdCallBack(coins);
  });
}

void ZombiePanel::GetCoinByAdCallBack(int addCoinCnt) {
  PopupWidgets::CreditCoins(widgets_, PlayerModelProxy::Instance().PlayerModel().CurCoin(),
                            addCoinCnt);
}

void ZombiePanel::UnLockMap(int mapId) {
  if (mapId < 1 || mapId > static_cast<int>(mapBtnList.size())) return;
  if (const auto card = mapBtnList[static_cast<std::size_t>(mapId - 1)])
    card->RelashUI(HighlightedMapId());
}

void ZombiePanel::OnMapSVValueChanged(engine::Vector2 position) {
  MapPageControls::ShowArrows(widgets_, position);
}

void ZombiePanel::Update() {
  if (const Ref<engine::RectTransform> rect = gameObject().GetComponent<engine::RectTransform>())
    PanelProtocol::FitBanner(*rect, 0.0f, 0.0f, UIUtil::CanSetBannerSize());
}

void ZombiePanel::OnClose() {
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance())
    root->RemoveMediator(std::string(ZombiePanelMediator::NAME));
}

void ZombiePanel::ClearUIComponents() {
  widgets_ = WidgetIndex();
  MapBtnPoolList.clear();
  mapBtnList.clear();
  UIPanel::ClearUIComponents();
}

void ZombiePanel::ProcessMsg(int, const engine::Payload&) {
  throw std::logic_error("ZombiePanel takes no messages");
}

}  // namespace QM01
