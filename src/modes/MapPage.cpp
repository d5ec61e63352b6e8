/*
 * Runs the part that map pages have in common: the one-time setup, the redraw on every open, and
 * the taps on buttons and cards. The derived page supplies coins, map ids and entries through
 * virtual calls, so RefillPageData has to run before anything here reads them. Cards come from a
 * pool that grows as needed, and mapBtnList names the front part of it now in use. Setup registers
 * the page's mediator and OnClose removes it by the name kept since then.
 */
#include "modes/MapPage.h"

#include <utility>

#include "engine/core/Payload.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "menu/PopupWidgets.h"
#include "modes/MapPageControls.h"
#include "modes/MapPanel.h"
#include "profile/PlayerModelProxy.h"

namespace QM01 {

using engine::Ref;

void MapPage::InitPage(const std::shared_ptr<HxFramework::MVC::Mediator>& pageMediator,
                       std::string_view cardTemplate) {
  // Must come first, because every lookup below goes through this index.
  widgets_.Build(transform());
  mediatorName_ = pageMediator->MediatorName();
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance())
    root->RegisterMediator(pageMediator);
  cardTemplate_ = cardTemplate;
  // The pool starts with the cards already standing in the layout, so clones are made only for
  // maps beyond those.
  MapBtnPoolList = MapPageControls::TemplateCards(widgets_.Get<MapCard>(cardTemplate));
  BindButtons();
  MapPageControls::SetFixedTexts(widgets_);
}

void MapPage::BindButtons() {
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

void MapPage::OnOpen(const std::shared_ptr<engine::PanelData>&) {
  RefillPageData();
  MapPageControls::ShowTopRow(widgets_);
  InitOrRelashMapUI();
  // The arrows otherwise change only when the list reports a scroll, so they are set once here
  // from its present position, or as at the left end when there is no list.
  const Ref<engine::ScrollRect> list = widgets_.Get<engine::ScrollRect>("MapSV");
  OnMapSVValueChanged(list ? list->normalizedPosition() : engine::Vector2::zero());
  MapPanel::CurMapUIPanel() = Ref<engine::UIPanel>(*this);
}

// Map ids count from 1: among 5 maps a saved 5 stays, while 0 or 6 gives 1.
int MapPage::HighlightedMapId() const {
  const int current = PageMapId();
  return current >= 1 && current <= static_cast<int>(MapCount()) ? current : 1;
}

void MapPage::InitOrRelashMapUI() {
  widgets_.SetText("CoinCntText", std::to_string(PageCoins()));
  const int current = HighlightedMapId();
  const Ref<MapCard> cardTemplate = widgets_.Get<MapCard>(cardTemplate_);
  const Ref<MapPage> self(*this);
  const std::size_t maps = MapCount();
  mapBtnList.clear();
  for (std::size_t k = 0; k < maps; ++k) {
    const Ref<MapCard> card = MapPageControls::PoolCard(MapBtnPoolList, cardTemplate, k);
    // An empty card, as when the pool is too short and there is no template to clone, ends the row
    // early.
    if (!card) break;
    card->Init(self, MapEntry(k), current);
    card->transform().SetSiblingIndex(static_cast<int>(k));
    mapBtnList.push_back(card);
  }
  // Cards left over from a longer list are hidden and let go of their map, ready for reuse.
  for (std::size_t k = maps; k < MapBtnPoolList.size(); ++k) {
    MapBtnPoolList[k]->mapData = nullptr;
    MapBtnPoolList[k]->gameObject().SetActive(false);
  }
  MapPageControls::FitListContent(widgets_, cardTemplate_, static_cast<int>(mapBtnList.size()));
}

// Relies on entry k having id k + 1, so id 3 is the card at index 2; an id outside the row gives
// an empty reference.
Ref<MapCard> MapPage::CardOf(int mapId) const {
  if (mapId < 1 || mapId > static_cast<int>(mapBtnList.size())) return {};
  return mapBtnList[static_cast<std::size_t>(mapId - 1)];
}

void MapPage::OnSwitchMapBtnClick(const MapCardData& map) {
  // Compares with the saved id, not the highlighted one. With a saved 9 among 5 maps, card 1 is
  // marked, yet tapping it still goes on to the switch.
  if (map.MapId == PageMapId()) return;
  if (map.UnLocked) {
    PopupWidgets::Send(SwitchCommand(), engine::Payload(map.MapId));
    return;
  }
  MapPageControls::ShowUnlockPrompt(map.MapUnlockLevel);
}

// Only redraws the one card; the page's record is not changed here.
void MapPage::UnLockMap(int mapId) {
  if (const Ref<MapCard> card = CardOf(mapId)) card->RelashUI(HighlightedMapId());
}

void MapPage::OnHomeBtnClick() { MapPageControls::GoHome(*this, true); }

void MapPage::OnLeftArrowBtnClick() { MapPageControls::PageList(widgets_, -1); }

void MapPage::OnRightArrowBtnClick() { MapPageControls::PageList(widgets_, 1); }

void MapPage::OnSettingBtnClick() {
  // The settings popup calls back later, when the page may be gone, so the callback holds a
  // reference and tests it.
  const Ref<MapPage> self(*this);
  PopupWidgets::OpenSetting([self] {
    if (self) MapPageControls::GoHome(*self, false);
  });
}

void MapPage::OnAdObtainCoinBtnClick() {
  const Ref<MapPage> self(*this);
  PopupWidgets::OpenCoinsByAd(self, PageCoins(),
                              [self](int coins) { self->GetCoinByAdCallBack(coins); });
}

// Reads the coin total again when the reward arrives, not the one the popup was opened with.
void MapPage::GetCoinByAdCallBack(int addCoinCnt) {
  PopupWidgets::CreditCoins(widgets_, PlayerModelProxy::Instance().PlayerModel().CurCoin(),
                            addCoinCnt);
}

void MapPage::OnMapSVValueChanged(engine::Vector2 position) {
  MapPageControls::ShowArrows(widgets_, position);
}

void MapPage::OnClose() {
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance())
    root->RemoveMediator(mediatorName_);
}

// No card is destroyed here, only the references are dropped; InitPage must run again before the
// page can draw.
void MapPage::ClearUIComponents() {
  widgets_ = WidgetIndex();
  MapBtnPoolList.clear();
  mapBtnList.clear();
  UIPanel::ClearUIComponents();
}

}  // namespace QM01
