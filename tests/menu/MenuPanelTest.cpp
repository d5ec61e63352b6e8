/*
 * Drives the menu bar through the panel manager, the dispatchers and the player model, and checks
 * what it draws and which commands go out. Tests put the balance or settlement coins in place
 * where they matter, open the home page and bar through the fixture, then tap widgets, raise view
 * events or reopen the bar and read its widgets back. The shown page is known through
 * MenuPanel::CurMenuUIPanel, which the fake page sets as it opens. The link from HUD to menu
 * outlives a test, so it is swapped in and put back around each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "menu/FlyCoinManager.h"
#include "menu/MenuFixture.h"
#include "menu/MenuHudLink.h"
#include "menu/MenuPanelMediator.h"
#include "profile/GameInfoProxy.h"

namespace menu_test {

// A menu page of another part of the game, standing in until the real pages ship.
class FakeMenuPage : public engine::UIPanel {
 public:
  static constexpr std::string_view Name = "FakeMenuPage";
  static void Describe(engine::Fields&) {}
  void OnOpen(const std::shared_ptr<engine::PanelData>&) override {
    QM01::MenuPanel::CurMenuUIPanel() = engine::Ref<engine::UIPanel>(*this);
  }
};

}  // namespace menu_test

ENGINE_COMPONENT(menu_test::FakeMenuPage)

namespace {

using QM01::CmdEnum;
using QM01::MenuPanel;

class MenuBar : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // Must be read before Register, which makes the menu's own link the current one; after that
    // the earlier link could not be found here for TearDown to put back.
    previous_ = &QM05::HudMenuLink::Current();
    QM01::MenuHudLink::Register();
  }
  void TearDown() override {
    QM05::HudMenuLink::Install(*previous_);
    MenuFixture::TearDown();
  }

  // Reads the drawn text, which can differ from the bar's CurCoin field: as a coin fly starts, the
  // field already holds 800 while the text still says 500.
  std::string Coins() const { return TextOf(bar->widgets(), "CoinCntText"); }

 private:
  QM05::HudMenuLink* previous_ = nullptr;
};

TEST_F(MenuBar, TheSettlementCoinsAreCreditedOnceAtTheFirstShowWithTheCoinFly) {
  player().SetCurCoin(500);
  // The settlement reward panel leaves its coins through the HUD's link to the menu.
  QM05::HudMenuLink::Current().SetSettlementCoin(300);
  EXPECT_EQ(MenuPanel::GetSettlementCoin(), 300);

  OpenMenu();
  EXPECT_EQ(PayloadsOf(CmdEnum::PlayerObtainCoin), std::vector<int>{300});
  EXPECT_EQ(player().CurCoin(), 800);
  EXPECT_EQ(MenuPanel::GetSettlementCoin(), 0);
  EXPECT_EQ(bar->CurCoin, 800);
  EXPECT_TRUE(QM01::FlyCoinManager::Instance()->CheckIsFlayCoin());
  // The counter counts up from the old balance while the coins fly, never past the new one.
  EXPECT_EQ(Coins(), "500");
  // Seeded with the old balance and extended only when the number changes, so frames showing the
  // same count add nothing. Going from 500 to 800 by 2 takes 150 changes, which fit in the 300
  // frames.
  std::vector<int> shown{500};
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    const int now = std::stoi(Coins());
    if (now != shown.back()) shown.push_back(now);
  }
  ASSERT_GE(shown.size(), 3u) << "the counter never counted up";
  // The bound i + 1 < size leaves out the last change, so the counter may land on the new balance
  // with a step other than 2.
  for (std::size_t i = 1; i + 1 < shown.size(); ++i) EXPECT_EQ(shown[i] - shown[i - 1], 2);
  EXPECT_EQ(shown.back(), 800);
  EXPECT_GT(PlaysOf("GetCoin"), 0);

  // The settlement amount went back to 0 at the first show, so showing the bar again must find
  // nothing to credit: still one command, and the text goes straight to 800.
  engine::PanelManager::Hide<MenuPanel>();
  engine::PanelManager::Open<MenuPanel>(engine::UILayer::PopUp);
  EXPECT_EQ(CountOf(CmdEnum::PlayerObtainCoin), 1);
  EXPECT_EQ(Coins(), "800");
}

TEST_F(MenuBar, CoinGrantsOfNothingAreIgnored) {
  OpenMenu();
  // Taken from the bar rather than written as a number, because this test sets no balance of its
  // own.
  const int before = bar->CurCoin;
  bar->GetCoinByAdCallBack(0);
  bar->GetCoinByAdCallBack(-20);
  EXPECT_EQ(CountOf(CmdEnum::PlayerObtainCoin), 0);
  EXPECT_EQ(bar->CurCoin, before);
}

TEST_F(MenuBar, TheTabOfTheShownPageDoesNothingAndPlaysNoSound) {
  OpenMenu();
  ASSERT_TRUE(MenuPanel::CurMenuUIPanel().get() == home.get());
  // A baseline, since only the clicks played from here on matter. Tap lets 60 frames pass first,
  // so a missing sound cannot be blamed on the click's repeat guard.
  const int clicks = PlaysOf("btn");
  Tap(*bar, bar->widgets(), "BtnStart");
  EXPECT_EQ(PlaysOf("btn"), clicks);
  EXPECT_TRUE(home->isShown());
  EXPECT_TRUE(MenuPanel::CurMenuUIPanel().get() == home.get());
}

TEST_F(MenuBar, SwitchingBackHomeHidesThePageAndMarksTheHomeTab) {
  AddLayout("FakeMenuPage", "FakeMenuPage Panel\n");
  OpenMenu();
  const WidgetIndex& w = bar->widgets();
  // With the home page shown its tab is marked, the left strip shows and the home button not.
  EXPECT_TRUE(w.Shown("LeftBg"));
  EXPECT_FALSE(w.Shown("HomeBtn"));
  EXPECT_FALSE(w.Shown("Bg"));
  // Looked up below its own tab, because BtnStart and BtnGift each have a child called
  // ImgSelected.
  ASSERT_TRUE(w.Find("BtnStart")->Find("ImgSelected"));
  EXPECT_TRUE(w.Find("BtnStart")->Find("ImgSelected")->gameObject().activeSelf());
  EXPECT_FALSE(w.Find("BtnGift")->Find("ImgSelected")->gameObject().activeSelf());
  EXPECT_EQ(w.Get<engine::Graphic>("TxtStart")->color,
            (engine::Color{27 / 255.0f, 31 / 255.0f, 36 / 255.0f, 1.0f}));
  EXPECT_EQ(w.Get<engine::Graphic>("TxtGift")->color, engine::Color::white());

  // Another page takes over: no tab of the bar is its, and the home button appears.
  engine::PanelManager::Hide<QM01::HomePanel>();
  engine::PanelManager::OpenPanel("FakeMenuPage", engine::UILayer::Common, nullptr);
  // The page was opened directly and not through a tab, so the bar is told to compare its tabs
  // with CurMenuUIPanel again.
  bar->RefreshPanel();
  EXPECT_FALSE(w.Find("BtnStart")->Find("ImgSelected")->gameObject().activeSelf());
  EXPECT_TRUE(w.Shown("HomeBtn"));
  EXPECT_FALSE(w.Shown("LeftBg"));

  const int clicks = PlaysOf("btn");
  Tap(*bar, w, "HomeBtn");
  EXPECT_EQ(PlaysOf("btn"), clicks + 1);
  // The panel manager still returns the page after the tap, so going home hides it and does not
  // close it.
  EXPECT_FALSE(engine::PanelManager::Get("FakeMenuPage")->isShown());
  EXPECT_TRUE(home->isShown());
  EXPECT_TRUE(MenuPanel::CurMenuUIPanel().get() == home.get());
  EXPECT_TRUE(w.Find("BtnStart")->Find("ImgSelected")->gameObject().activeSelf());
  EXPECT_FALSE(w.Shown("HomeBtn"));
}

TEST_F(MenuBar, CoinEventsRedrawTheCountOnlyWhileTheBarIsShown) {
  player().SetCurCoin(100);
  OpenMenu();
  Raise(QM01::ViewEnum::PlayerCoinChanged, 450);
  EXPECT_EQ(Coins(), "450");
  EXPECT_EQ(bar->CurCoin, 100);  // the count a coin fly starts from stays
  engine::PanelManager::Hide<MenuPanel>();
  Raise(QM01::ViewEnum::PlayerCoinChanged, 460);
  EXPECT_EQ(Coins(), "450");
  // Differs from both events above, so the 470 read after reopening can only come from the player
  // model and not from the 460 raised while the bar was hidden.
  player().SetCurCoin(470);
  engine::PanelManager::Open<MenuPanel>(engine::UILayer::PopUp);
  EXPECT_EQ(Coins(), "470");
  EXPECT_EQ(bar->CurCoin, 470);
}

TEST_F(MenuBar, TheTitleNamesTheModeAndBattleRoyaleKeepsThePreviousOne) {
  using K = ::LanguageKey;
  const std::pair<::GameMode, K> titles[] = {
      {::GameMode::Team, K::Team},
      {::GameMode::Zombie, K::Zombie},
      {::GameMode::Knife, K::Knife},
      {::GameMode::Sniper, K::Sniper},
      {::GameMode::Personal, K::Personal},
      {::GameMode::Annihilate, K::Annihilate},
      {::GameMode::MountainSnipe, K::MountainSniper},
      {::GameMode::PVE, K::Mission},
  };
  OpenMenu();
  for (const auto& [mode, key] : titles) {
    QM01::GameInfoProxy::Instance().GameMode = mode;
    // The bar is already open here; opening it again is what makes it read the new mode and redraw
    // the title.
    engine::PanelManager::Open<MenuPanel>(engine::UILayer::PopUp);
    EXPECT_EQ(TextOf(bar->widgets(), "TitleText"), Language::GetLanguage(key))
        << engine::EnumNames<::GameMode>::Name(mode);
  }
  // The title expected here is the one left by the loop, so PVE, which shows Mission, has to stay
  // the last row of the table.
  QM01::GameInfoProxy::Instance().GameMode = ::GameMode::BattleGrounds;
  engine::PanelManager::Open<MenuPanel>(engine::UILayer::PopUp);
  EXPECT_EQ(TextOf(bar->widgets(), "TitleText"), Language::GetLanguage(K::Mission));
}

TEST_F(MenuBar, ThePlayerCardAsksForThePlayerInfoAndTheTipStripComesAndGoes) {
  OpenMenu();
  Tap(*bar, bar->widgets(), "PlayerNameText");
  engine::PanelManager::Close("PlayerInfoPanel");
  Tap(*bar, bar->widgets(), "PlayerIconBtn");
  // The name and the icon raise the same request, id 8, once per tap; the fixture's listeners
  // recorded both.
  EXPECT_EQ(interactions, (std::vector<int>{8, 8}));

  const engine::Ref<engine::Transform> tip = bar->widgets().Find("ImgTip");
  bar->ShowTip("Not enough coins");
  EXPECT_EQ(TextOf(bar->widgets(), "TxtTip"), "Not enough coins");
  EXPECT_TRUE(tip->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(tip->localScale().y, 0.0f);
  Step(30);  // 0.5 s: grown and holding
  EXPECT_FLOAT_EQ(tip->localScale().y, 1.0f);
  // With the 30 frames before, 180 frames or 3 s have passed since ShowTip.
  Step(150);  // past the hold and the shrink
  EXPECT_FLOAT_EQ(tip->localScale().y, 0.0f);
  EXPECT_TRUE(tip->gameObject().activeSelf());  // flat, not hidden
}

TEST_F(MenuBar, ClosingTheBarRemovesItsMediatorAndAFreshOpenRegistersANewOne) {
  OpenMenu();
  const auto root = HxFramework::MVC::HxApplicationBasse::Instance();
  ASSERT_TRUE(root->HasMediator(std::string(QM01::MenuPanelMediator::NAME)));
  engine::PanelManager::CloseAll();
  // Gives the closing a frame to finish before the mediator is looked for.
  Step();
  EXPECT_FALSE(root->HasMediator(std::string(QM01::MenuPanelMediator::NAME)));
  OpenMenu();
  EXPECT_TRUE(root->HasMediator(std::string(QM01::MenuPanelMediator::NAME)));
  EXPECT_FALSE(log().Contains("Has Mediator:"));
  // OpenMenu has pointed bar at the fresh panel, so the event must travel through the new mediator
  // to reach the text read here.
  Raise(QM01::ViewEnum::PlayerCoinChanged, 321);
  EXPECT_EQ(Coins(), "321");
}

}  // namespace
