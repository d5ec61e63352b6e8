/*
 * Draws the bar around the menu pages and switches between them. OnInit builds the widget index
 * first, since the player card, buttons and texts are all looked up in it by name, and registers
 * the mediator that OnClose removes. A tab press goes through OpenPage, which hides the current
 * page, opens the new one and has RefreshPanel mark the tab whose page name matches. OnShow
 * redraws title and coins and credits settlement coins through GetCoinByAdCallBack, as the ad
 * window does. The current page and the settlement count are static, so they do not depend on one
 * panel instance.
 */
#include "menu/MenuPanel.h"

#include <array>
#include <utility>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/ResourceConstPath.h"
#include "data/UIUtil.h"
#include "engine/core/EngineError.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILayer.h"
#include "framework/CommandDispatcher.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "framework/ui/ZRCommonUIData.h"
#include "match/OPEN_SETTING_POS.h"
#include "match/SETTING_BTN.h"
#include "menu/AudioControl.h"
#include "menu/FlyCoinManager.h"
#include "menu/MenuPanelMediator.h"
#include "menu/PanelProtocol.h"
#include "menu/PopupWidgets.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/GameMode.h"
#include "profile/PVPCountryProxy.h"
#include "profile/PlayerModelProxy.h"

ENGINE_COMPONENT(QM01::MenuPanel)

namespace QM01 {

using engine::Ref;

namespace {

constexpr int kOpenPlayerInfoPanel = 8;

// One tab: the widget names of its button, label and icon, and the panel name of the page it
// opens.
struct Tab {
  std::string_view button, text, icon, page;
};

// The page names must equal both the panels' own names and those passed to OpenPage, or the tab is
// not marked while its page is open.
constexpr std::array<Tab, 5> kTabs{{
    {"BtnStart", "TxtStart", "ImgStart", "HomePanel"},
    {"BtnLottory", "TxtLottory", "ImgLottory", "LotteryPanel"},
    {"BtnWeapon", "TxtWeapon", "ImgWeapon", "WeaponPanel"},
    {"BtnStore", "TxtStore", "ImgStore", "GameStorePanel"},
    {"BtnGift", "TxtGift", "ImgGift", "WatchADRewardPanel"},
}};

const engine::Color kTabIdle{1.0f, 1.0f, 1.0f, 1.0f};
// Dividing by 255 turns 0-255 channels into the 0-1 range: 27 becomes about 0.106.
const engine::Color kTabSelected{27 / 255.0f, 31 / 255.0f, 36 / 255.0f, 1.0f};

struct Statics {
  Ref<engine::UIPanel> curMenuUIPanel;
  int settlementCoin = 0;
};

Statics& State() {
  static Statics state;
  // The static initialiser runs once, so the reset is registered on the first call only. The reset
  // empties the page and sets the coins to 0.
  static const bool registered = [] {
    engine::StaticState::Register([] { state = Statics{}; });
    return true;
  }();
  (void)registered;
  return state;
}

// False for every name while there is no current page.
bool IsPage(std::string_view page) {
  const Ref<engine::UIPanel>& cur = MenuPanel::CurMenuUIPanel();
  return cur && cur->panelName() == page;
}

void Tint(const WidgetIndex& widgets, std::string_view name, engine::Color color) {
  if (const Ref<engine::Graphic> g = widgets.Get<engine::Graphic>(name)) g->color = color;
}

}  // namespace

Ref<engine::UIPanel>& MenuPanel::CurMenuUIPanel() { return State().curMenuUIPanel; }

int& MenuPanel::GetSettlementCoin() { return State().settlementCoin; }

void MenuPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  widgets_.Build(transform());
  mediator = std::make_shared<MenuPanelMediator>(Ref<engine::Component>(*this));
  // Without an application instance the mediator exists but is not registered.
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance())
    root->RegisterMediator(mediator);
  ModifyPlayerBaseInfoUI();
  BindButtons();
  SetFixedTexts();
  // Hidden from the start; RefreshPanel shows it again only when the config is not "2" and a page
  // other than home is current.
  widgets_.Show("HomeBtn", false);
}

void MenuPanel::BindButtons() {
  const auto bind = [this](std::string_view name, void (MenuPanel::*handler)()) {
    // A button missing from the layout is skipped, so the others still get their handlers.
    if (const Ref<engine::Button> button = widgets_.Get<engine::Button>(name))
      button->onClick.AddListener([this, handler] { (this->*handler)(); });
  };
  bind("BtnStart", &MenuPanel::OpenHomePanel);
  bind("HomeBtn", &MenuPanel::OpenHomePanel);
  bind("BtnLottory", &MenuPanel::OpenLotteryPanel);
  bind("BtnWeapon", &MenuPanel::OpenWeaponPanel);
  bind("BtnStore", &MenuPanel::OpenStorePanel);
  bind("BtnGift", &MenuPanel::OpenGiftPanel);
  for (std::string_view card : {"PlayerIconBtn", "FlagBtn", "PlayerNameText"})
    bind(card, &MenuPanel::OpenPlayerInfo);
  bind("SettingBtn", &MenuPanel::OpenSetting);
  for (std::string_view coins : {"AdObtainCoinBtn", "CoinImg", "CoinCntText"})
    bind(coins, &MenuPanel::OpenCoinsByAd);
}

void MenuPanel::SetFixedTexts() {
  using K = ::LanguageKey;
  widgets_.SetText("TxtLottory", Language::GetLanguage(K::Draw));
  widgets_.SetText("TxtWeapon", Language::GetLanguage(K::Weapon));
  widgets_.SetText("TxtStart", Language::GetLanguage(K::Home));
  widgets_.SetText("TxtStore", Language::GetLanguage(K::Shop));
  widgets_.SetText("TxtGift", Language::GetLanguage(K::Free));
  widgets_.SetText("TxtHome", Language::GetLanguage(K::Home));
}

// Works on the index it is given rather than on widgets_, so another panel can use it if its
// widgets have the same names.
void MenuPanel::DrawPlayerCard(const WidgetIndex& widgets, int headId, const std::string& flagName,
                               const std::string& name) {
  if (const Ref<engine::Image> head = widgets.Get<engine::Image>("PlayerIconBtn"))
    head->SetSprite(ResourceConstPath::GetPlayerHeadImgPath(headId));
  if (const Ref<engine::Image> flag = widgets.Get<engine::Image>("FlagBtn"))
    flag->SetSprite("Flag/" + flagName);
  widgets.SetText("PlayerNameText", name);
}

void MenuPanel::ModifyPlayerBaseInfoUI() {
  const PlayerModel& player = PlayerModelProxy::Instance().PlayerModel();
  DrawPlayerCard(widgets_, player.CurHeadId(),
                 PVPCountryProxy::Instance().GetFlagByCountryId(player.CurCountryId()),
                 player.CurName());
}

void MenuPanel::OnOpen(const std::shared_ptr<engine::PanelData>&) { RefreshPanel(); }

void MenuPanel::RefreshPanel() {
  // All tabs are set to idle first and then the match is marked, so a page without a tab leaves
  // none selected.
  for (const Tab& tab : kTabs) {
    widgets_.ShowSelected(tab.button, false);
    Tint(widgets_, tab.text, kTabIdle);
    Tint(widgets_, tab.icon, kTabIdle);
  }
  for (const Tab& tab : kTabs) {
    if (!IsPage(tab.page)) continue;
    widgets_.ShowSelected(tab.button, true);
    Tint(widgets_, tab.text, kTabSelected);
    Tint(widgets_, tab.icon, kTabSelected);
  }
  const bool bg = UIUtil::GetABConfigs() == "2";
  widgets_.Show("Bg", bg);
  // With config "2" LeftBg and HomeBtn keep the state they had.
  if (!bg) {
    const bool home = IsPage("HomePanel");
    widgets_.Show("LeftBg", home);
    widgets_.Show("HomeBtn", !home);
  }
}

void MenuPanel::OnShow() {
  SetTitle();
  // Read from the model before any settlement is credited, as the credit is added on top. With 500
  // in the model and a settlement of 120, the bar first shows 500 and CurCoin ends at 620.
  CurCoin = PlayerModelProxy::Instance().PlayerModel().CurCoin();
  ShowCoinCount(CurCoin);
  int& settlement = GetSettlementCoin();
  if (settlement > 0) {
    GetCoinByAdCallBack(settlement);
    // Cleared through the reference, so the next show does not credit the same coins again.
    settlement = 0;
  }
}

// Battle royale has no title of its own: the previous one stays.
void MenuPanel::SetTitle() {
  using K = ::LanguageKey;
  // Also the title for a mode value that no case names.
  K key = K::Team;
  switch (GameInfoProxy::Instance().GameMode) {
    case ::GameMode::Team:
      key = K::Team;
      break;
    case ::GameMode::Zombie:
      key = K::Zombie;
      break;
    case ::GameMode::Knife:
      key = K::Knife;
      break;
    case ::GameMode::Sniper:
      key = K::Sniper;
      break;
    case ::GameMode::Personal:
      key = K::Personal;
      break;
    case ::GameMode::Annihilate:
      key = K::Annihilate;
      break;
    case ::GameMode::MountainSnipe:
      key = K::MountainSniper;
      break;
    case ::GameMode::PVE:
      key = K::Mission;
      break;
    case ::GameMode::BattleGrounds:
      return;
  }
  widgets_.SetText("TitleText", Language::GetLanguage(key));
}

void MenuPanel::ShowCoinCount(int coins) { widgets_.SetText("CoinCntText", std::to_string(coins)); }

// Common path of the page openers. The panel is opened by name, with optional data for it.
void MenuPanel::OpenPage(std::string_view page, int layer,
                         std::shared_ptr<engine::PanelData> data) {
  if (IsPage(page)) return;
  AudioControl::PlayRSSound("btn");
  // Must come before the opening: the new page makes itself current as it opens, and the old one
  // could no longer be reached here.
  if (const Ref<engine::UIPanel> cur = CurMenuUIPanel()) engine::PanelManager::Hide(*cur);
  engine::PanelManager::OpenPanel(page, layer, std::move(data));
  // Runs last, because it reads the page that has just become current.
  RefreshPanel();
}

void MenuPanel::OpenHomePanel() { OpenPage("HomePanel", engine::UILayer::Common, nullptr); }

void MenuPanel::OpenLotteryPanel() { OpenPage("LotteryPanel", engine::UILayer::Common, nullptr); }

void MenuPanel::OpenWeaponPanel() { OpenPage("WeaponPanel", engine::UILayer::Common, nullptr); }

void MenuPanel::OpenStorePanel() {
  OpenPage("GameStorePanel", engine::UILayer::Common, ZRCommonUIData<int>::Create(0));
}

void MenuPanel::OpenGiftPanel() {
  OpenPage("WatchADRewardPanel", engine::UILayer::Common, nullptr);
}

// Opens MapPanel, not the lottery page, and on the pop-up layer. The page shown before is hidden
// as for a tab, but no row of kTabs names MapPanel, so no tab is marked while it is current.
void MenuPanel::OpenLottoryPanel() { OpenPage("MapPanel", engine::UILayer::PopUp, nullptr); }

void MenuPanel::OpenPlayerInfo() {
  AudioControl::PlayRSSound("btn");
  HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(kOpenPlayerInfoPanel);
}

void MenuPanel::OpenSetting() {
  AudioControl::PlayRSSound("btn");
  // The callback is empty, so a button pressed in the settings has no effect on this panel.
  engine::PanelManager::OpenPanel("SettingPanel", engine::UILayer::PopUp,
                                  ZRCommonUIData<OPEN_SETTING_POS, SETTING_BTN>::Create(
                                      OPEN_SETTING_POS::Other, [](SETTING_BTN) {}));
}

void MenuPanel::OpenCoinsByAd() {
  AudioControl::PlayRSSound("btn");
  const Ref<MenuPanel> self(*this);
  PopupWidgets::OpenCoinsByAd(self, CurCoin,
                              [self](int coins) { self->GetCoinByAdCallBack(coins); });
}

void MenuPanel::GetCoinByAdCallBack(int addCoinCnt) {
  // A result of 0 or less changes nothing: no command is sent and no coins fly.
  if (addCoinCnt <= 0) return;
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
      static_cast<int>(CmdEnum::PlayerObtainCoin), engine::Payload(addCoinCnt));
  const Ref<engine::Text> text = widgets_.Get<engine::Text>("CoinCntText");
  const Ref<engine::Transform> icon = widgets_.Find("CoinImg");
  // Takes the count from before the gain as its start, so CurCoin is raised only afterwards.
  FlyCoinManager::Instance()->FlyCoin(text, icon, CurCoin, addCoinCnt);
  CurCoin += addCoinCnt;
}

// Unfolds the tip from zero height in 0.3 seconds, holds it for 2 and folds it again in 0.3, about
// 2.6 seconds in all. The object stays active afterwards, only flat, so each call first sets the
// height back to 0.
void MenuPanel::ShowTip(const std::string& str) {
  widgets_.SetText("TxtTip", str);
  const Ref<engine::Transform> tip = widgets_.Find("ImgTip");
  if (!tip) return;
  tip->gameObject().SetActive(true);
  tip->SetLocalScale({1.0f, 0.0f, 1.0f});
  auto strip = engine::Tweens::NewSequence();
  strip->Append(engine::Tweens::Scale(*tip, 1.0f, 0.3f))
      .AppendInterval(2.0f)
      .Append(engine::Tweens::Scale(*tip, engine::Vector3{1.0f, 0.0f, 1.0f}, 0.3f));
}

void MenuPanel::Update() {
  // Looked up on each call, so no reference is left over once ClearUIComponents has emptied the
  // index.
  if (const Ref<engine::RectTransform> bg = widgets_.Get<engine::RectTransform>("Bg"))
    UIUtil::SetBannerSize(*bg, 0.0f, 0.0f);
}

void MenuPanel::OnClose() {
  // Removal goes by the mediator's name, not by the pointer kept in mediator.
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance())
    root->RemoveMediator(std::string(MenuPanelMediator::NAME));
}

void MenuPanel::ClearUIComponents() {
  // An empty index makes later lookups find nothing instead of widgets that are gone.
  widgets_ = WidgetIndex();
  UIPanel::ClearUIComponents();
}

}  // namespace QM01
