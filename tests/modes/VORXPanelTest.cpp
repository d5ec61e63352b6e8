/*
 * Drives the map carousel the way a player would: it opens for a game mode, a card is centred,
 * play is tapped and a camp is chosen. The tests then read the coins, the saved map id, the
 * dispatched commands and the open panels. Trophies and the saved map are mostly set before
 * opening, because the cards are built and the first one centred at that point. Card rows count
 * from 0 while saved map ids count from 1, so row 2 is saved as 3.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/UIUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "hud/CampSelectPanel.h"
#include "menu/GetCoinByADPanel.h"
#include "menu/PopupWidgets.h"
#include "modes/ModeEntryFixture.h"
#include "modes/ModeMaps.h"
#include "modes/VORXPanel.h"
#include "profile/CmdEnum.h"
#include "profile/PVPMapProxy.h"
#include "profile/VORXMapProxy.h"

namespace {

using QM01::CmdEnum;
using QM01::VORXPanel;

class Carousel : public ModeEntryFixture {
 protected:
  // The coins are set after the base set-up so that nothing there can replace them. The fee checks
  // count down from this 5000.
  void SetUp() override {
    ModeEntryFixture::SetUp();
    player().SetCurCoin(5000);
  }
  bool CarouselOpen() const { return static_cast<bool>(engine::PanelManager::Get<VORXPanel>()); }
};

// One launch by mode. The trophies must be enough to open the card in the given row, or play would
// stay on an earlier map.
struct LaunchCase {
  ::GameMode mode;
  int row;
  int cups;
  CmdEnum setUp;
  int savedMapId;  // the mode's current map after the launch
};

class CarouselLaunch : public Carousel, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(CarouselLaunch, PlayChargesTheFeeSetsUpTheMatchAndSavesTheCentredMap) {
  const LaunchCase c = GetParam();
  player().SetCurCup(c.cups);
  OpenCarousel(c.mode);
  Centre(c.row);
  // The same list the carousel shows for the mode, so the row picks both the card and the fee to
  // expect.
  const QM01::PVPMapModel* map = QM01::ModeMaps::MapList(c.mode)[c.row];
  // Stops here if the centred card was not selected, since the fee and the saved id below would
  // then belong to another map.
  ASSERT_EQ(carousel->SelectedMap, map);
  PlayAndChooseCamp();
  EXPECT_EQ(player().CurCoin(), 5000 - map->FeeCoin);
  EXPECT_EQ(CountOf(c.setUp), 1);
  // The battle royale keeps its current map under an id of its own; team and zombie matches share
  // the other one.
  const int saved =
      c.mode == ::GameMode::BattleGrounds ? player().CurVORXMapId() : player().CurPVPMapId();
  EXPECT_EQ(saved, c.savedMapId);
  EXPECT_FALSE(CarouselOpen());
}

// The zombie case holds exactly the 100 trophies that the second team map needs.
INSTANTIATE_TEST_SUITE_P(
    Modes, CarouselLaunch,
    ::testing::Values(
        LaunchCase{::GameMode::Team, 0, 0, CmdEnum::GameInfoGameModeToPVPAndCreatePVP, 1},
        LaunchCase{::GameMode::BattleGrounds, 2, 800,
                   CmdEnum::GameInfoGameModeToCreateBattleGrounds, 3},
        // A zombie match entered here uses the team maps.
        LaunchCase{::GameMode::Zombie, 1, 100, CmdEnum::GameInfoGameModeToPVPAndCreatePVP, 2}));

// The second team map needs 100 trophies, so 40 leaves 60 to win and 70 leaves 30.
TEST_F(Carousel, ALockedCentredCardLeavesPlayOnTheLastUnlockedOneAndTellsWhatItNeeds) {
  OpenMenu();
  player().SetCurCup(40);
  OpenCarousel(::GameMode::Team);
  const QM01::UIMap& townlet = *carousel->MapList[1];
  EXPECT_TRUE(townlet.ImgLock->gameObject().activeSelf());
  Centre(1);
  // The two fields part here: SelectedMapID is the row of the centred card, locked or not, while
  // SelectedMap stays on the map that play would start.
  EXPECT_EQ(carousel->SelectedMapID, 1);
  EXPECT_EQ(carousel->SelectedMap, QM01::PVPMapProxy::Instance().MapList()[0]);

  townlet.ImgLock->onClick.Invoke();
  EXPECT_EQ(TextOf(bar->widgets(), "TxtTip"), "Win 60 more trophies to unlock this map");
  // Entered from the home page the bar is hidden, and the carousel shows the tip itself.
  engine::PanelManager::Hide(*bar);
  // Changed while the carousel is open: the tip works out the missing trophies at the click, not
  // when the cards were built. 70 is still too few, so the map stays locked.
  player().SetCurCup(70);
  townlet.ImgLock->onClick.Invoke();
  EXPECT_EQ(TextOf(carousel->widgets(), "TxtTip"), "Win 30 more trophies to unlock this map");
  EXPECT_TRUE(carousel->widgets().Shown("ImgTip"));
  // The locked card is still centred, yet the match starts on the first map, with its fee of 50
  // and its id 1.
  PlayAndChooseCamp();
  EXPECT_EQ(player().CurPVPMapId(), 1);
  EXPECT_EQ(player().CurCoin(), 5000 - 50);
}

// The battle royale's maps open only as the carousel builds its cards.
TEST_F(Carousel, TrophiesEnoughForAMapUnlockItWhenTheCardsAreBuilt) {
  player().SetCurCup(300);
  QM01::PVPMapModel& park = *QM01::VORXMapProxy::Instance().MapList()[1];
  // Holding 300 trophies is not enough by itself; the map is still locked until the carousel
  // opens.
  ASSERT_FALSE(park.Unlocked());
  OpenCarousel(::GameMode::BattleGrounds);
  EXPECT_TRUE(park.Unlocked());
  // The unlock is saved at once, under the map's id 2 and not its row 1.
  EXPECT_EQ(store().GetInt("BattleGroundsMapModel_Unlocked_2", 0), 1);
  EXPECT_FALSE(carousel->MapList[1]->ImgLock->gameObject().activeSelf());
  EXPECT_TRUE(carousel->MapList[2]->ImgLock->gameObject().activeSelf());
  Centre(1);
  EXPECT_EQ(carousel->SelectedMap, &park);
}

TEST_F(Carousel, TooFewCoinsOpenTheCoinOfferWithTheFeeAndChargeNothing) {
  player().SetCurCoin(20);
  OpenCarousel(::GameMode::Team);
  Step(60);
  PanelGestures::Tap(*carousel, "Bg/BtnStart");
  const auto offer = engine::PanelManager::Get<QM01::GetCoinByADPanel>();
  ASSERT_TRUE(offer);
  // The offer names the whole fee of 50, not the 30 coins that are missing from 20.
  EXPECT_EQ(QM01::PopupWidgets::Find<engine::Text>(*offer, "ImgTip/TxtTip")->text,
            "Not enough gold! You need 50.");
  // The coins are checked before the camp choice, so the camp panel never comes up.
  EXPECT_FALSE(engine::PanelManager::Get<QM05::CampSelectPanel>());
  EXPECT_EQ(player().CurCoin(), 20);
  EXPECT_EQ(CountOf(CmdEnum::GameInfoGameModeToPVPAndCreatePVP), 0);
}

TEST_F(Carousel, ClosingTheCampPanelLeavesCoinsAndMapAsTheyWere) {
  // Opens the second map. With it locked, play would stay on the first one and the unchanged id 1
  // below would prove nothing.
  player().SetCurCup(100);
  OpenCarousel(::GameMode::Team);
  Centre(1);
  Step(60);
  PanelGestures::Tap(*carousel, "Bg/BtnStart");
  const auto camps = engine::PanelManager::Get<QM05::CampSelectPanel>();
  ASSERT_TRUE(camps);
  Step(30);
  PanelGestures::Tap(*camps, "Root/ImgBg/BtnClose");
  Step(60);
  // Tapping play alone commits nothing: the fee, the saved map and the match command all wait for
  // a camp to be chosen.
  EXPECT_EQ(player().CurCoin(), 5000);
  EXPECT_EQ(player().CurPVPMapId(), 1);
  EXPECT_TRUE(CarouselOpen());
  EXPECT_EQ(CountOf(CmdEnum::GameInfoGameModeToPVPAndCreatePVP), 0);
}

TEST_F(Carousel, TheFirstLaunchShowsNoInterstitialAndLaterOnesChargeOnlyOnceTheAdEnds) {
  OpenCarousel(::GameMode::Team);
  PlayAndChooseCamp();
  EXPECT_TRUE(ads.positions.empty());
  // This key records that the first launch has happened; the next launch finds it and shows the
  // ad.
  EXPECT_TRUE(store().HasKey("StartInterstitial"));
  EXPECT_EQ(player().CurCoin(), 4950);
  Step();

  OpenCarousel(::GameMode::Team);
  PlayAndChooseCamp();
  ASSERT_EQ(ads.positions, std::vector<std::string>{"HomePanel"});
  EXPECT_FALSE(CarouselOpen());
  // The carousel has already closed, but the balance and the single command are still those of the
  // first launch.
  EXPECT_EQ(player().CurCoin(), 4950);
  EXPECT_EQ(CountOf(CmdEnum::GameInfoGameModeToPVPAndCreatePVP), 1);
  Step(5);
  // Runs the callback kept back by the fake ad, as if the ad had ended. Only now is the second fee
  // taken, 4950 to 4900, and the second match set up.
  ads.held();
  EXPECT_EQ(player().CurCoin(), 4900);
  EXPECT_EQ(CountOf(CmdEnum::GameInfoGameModeToPVPAndCreatePVP), 2);
}

struct StaleCase {
  ::GameMode mode;
  int savedId;
};

// Each case saves an id that no map of its mode has: 0 and -3 lie below the first id, 99 and 5
// past the last.
class StaleMapId : public Carousel, public ::testing::WithParamInterface<StaleCase> {};

// An id outside the table finds no map in the profile; the carousel reads it as the first map.
TEST_P(StaleMapId, TheCarouselCentresTheFirstMap) {
  const StaleCase c = GetParam();
  if (c.mode == ::GameMode::BattleGrounds) {
    player().SetCurVORXMapId(c.savedId);
    EXPECT_EQ(QM01::VORXMapProxy::Instance().FndCurMap(), nullptr);
  } else {
    player().SetCurPVPMapId(c.savedId);
    EXPECT_EQ(QM01::PVPMapProxy::Instance().FndCurMap(), nullptr);
  }
  const QM01::PVPMapModel* first = QM01::ModeMaps::MapList(c.mode).front();
  // The proxy's own lookup gives null for such an id, so callers that need a map go through
  // ModeMaps, which falls back to the first.
  EXPECT_EQ(QM01::ModeMaps::CurMap(c.mode), first);
  OpenCarousel(c.mode);
  EXPECT_EQ(carousel->SelectedMapID, 0);
  EXPECT_EQ(carousel->SelectedIndex, 0);
  EXPECT_EQ(carousel->SelectedMap, first);
}

INSTANTIATE_TEST_SUITE_P(Ids, StaleMapId,
                         ::testing::Values(StaleCase{::GameMode::Team, 99},
                                           StaleCase{::GameMode::Team, 0},
                                           StaleCase{::GameMode::BattleGrounds, -3},
                                           StaleCase{::GameMode::BattleGrounds, 5}));

// The row's margins are whole units, so with the first card centred the row's left end lies a
// fraction past the view's edge, where a snap does nothing: the drag back still ends on it.
TEST_F(Carousel, DraggedBackToTheFirstCardTheCarouselRestsOnItAndPlayStartsIt) {
  // Enough to open the second map, so the carousel starts on row 1 and the drag back has somewhere
  // to come from.
  player().SetCurCup(100);
  player().SetCurPVPMapId(2);
  OpenCarousel(::GameMode::Team);
  ASSERT_EQ(carousel->SelectedIndex, 1);
  // How far a card lies from the middle of the view. Dividing by the view's scale turns world
  // distance into the view's own units, so the tolerance of 1 does not depend on the screen size.
  const auto offCentre = [&](int card) {
    const auto view = engine::RectTransform::Find(*carousel->widgets().Find("SvMap"));
    return (carousel->MapList[card]->transform().position().x - view->transform().position().x) /
           view->transform().lossyScale().x;
  };
  EXPECT_NEAR(offCentre(1), 0.0f, 1.0f);
  Centre(0);
  Step(60);
  EXPECT_EQ(carousel->SelectedIndex, 0);
  EXPECT_NEAR(offCentre(0), 0.0f, 1.0f);
  // The row's left end measured from the view's left edge. A value from 0 up to 1 is the fraction
  // left by the whole-unit margins.
  const float leftEnd =
      engine::RectTransform::Find(carousel->HorBtnGrid->transform())->anchoredPosition().x +
      carousel->SvSizeX * 0.5f;
  EXPECT_GE(leftEnd, 0.0f);
  EXPECT_LT(leftEnd, 1.0f);
  EXPECT_EQ(carousel->SelectedMap, QM01::PVPMapProxy::Instance().MapList()[0]);
  // Pulled past the first card and let go, the row comes back to it.
  Centre(-1);
  Step(120);
  EXPECT_EQ(carousel->SelectedIndex, 0);
  EXPECT_NEAR(offCentre(0), 0.0f, 1.0f);
  PlayAndChooseCamp();
  // The saved id goes from 2 to 1, so play took the card the row came to rest on and not the one
  // it opened with.
  EXPECT_EQ(player().CurPVPMapId(), 1);
}

TEST_F(Carousel, TheSavedMapIsCentredOnOpening) {
  // Enough for the fourth map to be open; otherwise the card would be centred but SelectedMap
  // would stay on an earlier map.
  player().SetCurCup(1000);
  player().SetCurPVPMapId(4);
  OpenCarousel(::GameMode::Team);
  EXPECT_EQ(carousel->SelectedIndex, 3);
  EXPECT_EQ(carousel->SelectedMap, QM01::PVPMapProxy::Instance().MapList()[3]);
}

// A plain card is 290 wide and the centred one 1.15 times that, 333.5. With banners the plain
// width is 290 * 0.9 = 261 and the centred one about 300.
TEST_F(Carousel, WithBannersTheCardsShrinkToNineTenthsAndTheCentredOneGrows) {
  OpenCarousel(::GameMode::Team);
  const auto size = [&](int card) {
    return engine::RectTransform::Find(carousel->MapList[card]->transform())->sizeDelta();
  };
  EXPECT_NEAR(size(0).x, 290.0f * 1.15f, 0.5f);
  EXPECT_NEAR(size(1).x, 290.0f, 0.5f);
  UIUtil::SetCanSetBannerSize(true);
  Centre(0);
  EXPECT_FLOAT_EQ(carousel->UIMapSize.x, 261.0f);
  EXPECT_FLOAT_EQ(carousel->UIMapSize.y, 360.0f);
  EXPECT_NEAR(size(0).x, 261.0f * 1.15f, 0.5f);
  EXPECT_NEAR(size(0).y, 360.0f * 1.15f, 0.5f);
  EXPECT_NEAR(size(2).x, 261.0f, 0.5f);
  // The flag is static and outlives the panel, so it is put back for the tests that follow. The
  // checks above do not leave the test early, so this line is reached.
  UIUtil::SetCanSetBannerSize(false);
}

// The name, the picture and the fee are drawn as much larger as the frame around them.
TEST_F(Carousel, TheCentredCardsTextsAndPictureGrowWithItsFrame) {
  // World corners run from the bottom left (0) to the top right (2) and include every parent's
  // scale, so growth shows whether it comes from a size or from a scale.
  const auto width = [](const engine::Component& widget) {
    const auto corners = engine::RectTransform::Find(widget.transform())->GetWorldCorners();
    return corners[2].x - corners[0].x;
  };
  OpenCarousel(::GameMode::Team);
  const QM01::UIMap& centred = *carousel->MapList[0];
  const QM01::UIMap& side = *carousel->MapList[1];
  // Each widget is paired with its twin on a side card, so the ratio of the two widths is the
  // growth alone.
  const std::pair<const engine::Component*, const engine::Component*> widgets[] = {
      {centred.ImgIcon.get(), side.ImgIcon.get()},
      {centred.TxtChpater.get(), side.TxtChpater.get()},
      {centred.TxtEntryFee.get(), side.TxtEntryFee.get()}};
  for (const auto& [grown, plain] : widgets)
    EXPECT_NEAR(width(*grown) / width(*plain), 1.15f, 0.01f);

  // With banners the cards shrink, and what they show with them.
  const float name = width(*side.TxtChpater);
  const float card = width(side);
  UIUtil::SetCanSetBannerSize(true);
  Step();
  // Compared as ratios to the widths before the banner: the name must shrink by the same share as
  // its card, about 0.9.
  EXPECT_NEAR(width(*side.TxtChpater) / name, width(side) / card, 1e-3f);
  EXPECT_NEAR(width(side) / card, 0.9f, 1e-3f);
  UIUtil::SetCanSetBannerSize(false);
}

TEST_F(Carousel, TrophiesWonSinceTheLastVisitFillTheBarOnce) {
  QM01::PVPMapModel& cargoship = *QM01::PVPMapProxy::Instance().MapList()[0];
  // These are the trophies won on this map, which fill its bar, and not the player's total that
  // unlocks maps.
  cargoship.SetCurCup(100);
  QM01::GameInfoProxy::Instance().GameMode = ::GameMode::Team;
  // Opened directly, without a step, so the bar can be read before it starts to fill.
  carousel = engine::PanelManager::Open<VORXPanel>(engine::UILayer::Common);
  const engine::Image& bar = *carousel->MapList[0]->ImgProgress;
  EXPECT_FLOAT_EQ(bar.fillAmount(), 0.0f);
  // LastCup catches up on opening, before the fill has played. That is why the second opening
  // finds nothing new and shows 100 of 300 at once.
  EXPECT_EQ(cargoship.LastCup, 100);
  Step(30);
  EXPECT_NEAR(bar.fillAmount(), 100.0f / 300.0f, 1e-4f);
  engine::PanelManager::Close<VORXPanel>();
  Step();
  carousel = engine::PanelManager::Open<VORXPanel>(engine::UILayer::Common);
  EXPECT_NEAR(carousel->MapList[0]->ImgProgress->fillAmount(), 100.0f / 300.0f, 1e-4f);
}

TEST_F(Carousel, CoinsFromAnAdAreCreditedAndNothingComesOfNone) {
  OpenCarousel(::GameMode::Team);
  carousel->GetCoinCallBack(0);
  EXPECT_EQ(CountOf(CmdEnum::PlayerObtainCoin), 0);
  carousel->GetCoinCallBack(1200);
  EXPECT_EQ(PayloadsOf(CmdEnum::PlayerObtainCoin), std::vector<int>{1200});
  // The balance is right as soon as the command is sent; the label counts up to it over the
  // following frames, so its text is read only after the steps.
  EXPECT_EQ(player().CurCoin(), 6200);
  Step(240);
  EXPECT_EQ(TextOf(carousel->widgets(), "CoinCntText"), "6200");
}

// Leaving this way starts no match, so the home page and the menu must both be open again, not
// just the carousel gone.
TEST_F(Carousel, HomeClosesTheCarouselAndReopensTheHomePage) {
  OpenCarousel(::GameMode::Team);
  Step(60);
  PanelGestures::Tap(*carousel, "Bg/TopRoot/HomeBtn");
  Step();
  EXPECT_FALSE(CarouselOpen());
  EXPECT_TRUE(engine::PanelManager::IsOpen<QM01::HomePanel>());
  EXPECT_TRUE(engine::PanelManager::IsOpen<QM01::MenuPanel>());
}

}  // namespace
