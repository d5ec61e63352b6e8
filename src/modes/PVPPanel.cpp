#include "modes/PVPPanel.h"

#include <stdexcept>
#include <utility>

#include "data/UIUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UILayer.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "framework/ui/ZRCommonUIData.h"
#include "menu/PanelProtocol.h"
#include "menu/PopupWidgets.h"
#include "menu/UIController.h"
#include "menu/ViewInteractionEnum.h"
#include "modes/EntryInterstitial.h"
#include "modes/MapPageControls.h"
#include "modes/MapPanel.h"
#include "modes/PVPPanelMediator.h"
#include "modes/SwitchMapButton.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/PlayerModelProxy.h"

ENGINE_COMPONENT(QM01::PVPPanel)

namespace QM01 {

using engine::Ref;

namespace {}  // namespace

void PVPPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  mPrivateData = PanelProtocol::OwnData<PVPPanelData>(uiData);
  SetData(mPrivateData);
  widgets_.Build(transform());
  mediator = std::make_shared<PVPPanelMediator>(Ref<engine::Component>(*this));
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance())
    root->RegisterMediator(mediator);
  MapBtnPoolList = MapPageControls::TemplateCards(widgets_.Get<SwitchMapButton>("SwitchMapButton"));
  BindButtons();
  MapPageControls::SetFixedTexts(widgets_);
}

void PVPPanel::BindButtons() {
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

void PVPPanel::OnOpen(const std::shared_ptr<engine::PanelData>&) {
  mediator->InitPageData();
  MapPageControls::ShowTopRow(widgets_);
  InitOrRelashMapUI();
  const Ref<engine::ScrollRect> list = widgets_.Get<engine::ScrollRect>("MapSV");
  OnMapSVValueChanged(list ? list->normalizedPosition() : engine::Vector2::zero());
  MapPanel::CurMapUIPanel() = Ref<engine::UIPanel>(*this);
}

int PVPPanel::HighlightedMapId() const {
  const PVPPageData& page = mediator->PageData;
  const int current = page.CurPVPMapId;
  return current >= 1 && current <= static_cast<int>(page.MapList.size()) ? current : 1;
}

void PVPPanel::InitOrRelashMapUI() {
  const PVPPageData& page = mediator->PageData;
  widgets_.SetText("CoinCntText", std::to_string(page.CurCoin));
  const int current = HighlightedMapId();
  const Ref<SwitchMapButton> cardTemplate = widgets_.Get<SwitchMapButton>("SwitchMapButton");
  const Ref<PVPPanel> self(*this);
  mapBtnList.clear();
  for (std::size_t k = 0; k < page.MapList.size(); ++k) {
    const Ref<SwitchMapButton> card = MapPageControls::PoolCard(MapBtnPoolList, cardTemplate, k);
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

Ref<SwitchMapButton> PVPPanel::Card(int mapId) const {
  if (mapId < 1 || mapId > static_cast<int>(mapBtnList.size())) return {};
  return mapBtnList[static_cast<std::size_t>(mapId - 1)];
}

void PVPPanel::OnSwitchMapBtnClick(const PVPPageMapData& map) {
  if (map.MapId == mediator->PageData.CurPVPMapId) return;
  if (map.UnLocked) {
    PopupWidgets::Send(CmdEnum::PVPSwitchMap, engine::Payload(map.MapId));
    return;
  }
  MapPageControls::ShowUnlockPrompt(map.MapUnlockLevel);
}

// The box is marked opened even when it gives nothing, so it cannot be claimed twice.
void PVPPanel::OnMapGiftBoxBtnClick(const PVPPageMapData& map) {
  const int mapId = map.MapId;
  if (const auto carrier = mediator->GetChapterRewardCarriers(map)) {
    HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(
        static_cast<int>(ViewInteractionEnum::OpenGiftBoxObtainItemListPopPanel),
        engine::Payload(std::shared_ptr<engine::PanelData>(
            ZRCommonUIData<GiftBoxRewardCarrier>::Create(*carrier))));
  }
  PopupWidgets::Send(CmdEnum::PVPPanelOpenMapGiftBox, engine::Payload(mapId));
}

void PVPPanel::OnPlayBtnClick() {
  EntryInterstitial::StartMatch(HxSDK::Ad::InterstitialPos::PVPPanel, &PVPPanel::Launch);
}

// Runs after the ad, when the page may be gone: it reads only the profile.
void PVPPanel::Launch() {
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

void PVPPanel::OnHomeBtnClick() { MapPageControls::GoHome(*this, true); }

void PVPPanel::OnLeftArrowBtnClick() { MapPageControls::PageList(widgets_, -1); }

void PVPPanel::OnRightArrowBtnClick() { MapPageControls::PageList(widgets_, 1); }

void PVPPanel::OnSettingBtnClick() {
  const Ref<PVPPanel> self(*this);
  PopupWidgets::OpenSetting([self] {
    if (self) MapPageControls::GoHome(*self, false);
  });
}

void PVPPanel::OnAdObtainCoinBtnClick() {
  const Ref<PVPPanel> self(*this);
  PopupWidgets::OpenCoinsByAd(mediator->PageData.CurCoin, [self](int coins) {
    if (self) self->GetCoinByAdCallBack(coins);
  });
}

void PVPPanel::GetCoinByAdCallBack(int addCoinCnt) {
  PopupWidgets::CreditCoins(widgets_, PlayerModelProxy::Instance().PlayerModel().CurCoin(),
                            addCoinCnt);
}

void PVPPanel::UnLockMap(int mapId) {
  if (const Ref<SwitchMapButton> card = Card(mapId)) card->RelashUI(HighlightedMapId());
}

void PVPPanel::OnMapGiftBoxChangedOption(int mapId) {
  if (const Ref<SwitchMapButton> card = Card(mapId)) card->ReflashGiftBoxUI();
}

void PVPPanel::OnMapSVValueChanged(engine::Vector2 position) {
  MapPageControls::ShowArrows(widgets_, position);
}

void PVPPanel::Update() {
  if (const Ref<engine::RectTransform> bg = widgets_.Get<engine::RectTransform>("Bg"))
    UIUtil::SetBannerSize(*bg, 0.0f, 0.0f);
}

void PVPPanel::OnClose() {
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance())
    root->RemoveMediator(std::string(PVPPanelMediator::NAME));
}

void PVPPanel::ClearUIComponents() {
  widgets_ = WidgetIndex();
  MapBtnPoolList.clear();
  mapBtnList.clear();
  UIPanel::ClearUIComponents();
}

void PVPPanel::ProcessMsg(int, const engine::Payload&) {
  throw std::logic_error("PVPPanel takes no messages");
}

}  // namespace QM01
