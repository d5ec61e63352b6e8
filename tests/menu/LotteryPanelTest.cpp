/*
 * Plays the lottery page the way a player does, by taps and stepped frames, and compares the
 * result with the profile, the page and the recorded commands. A typical run fixes the reel table
 * and the coins, opens the page, taps a draw button and steps until the draw is over. The order
 * matters, because the table and the profile must be set before the draw reads them. Recorded
 * command payloads show how often something was charged or paid, which a balance alone could hide.
 * The judging rules are checked without the page, by handing built reels straight to JudgeLottery.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "menu/FlyCoinManager.h"
#include "menu/GetCoinByADPanel.h"
#include "menu/GiftBoxObtainItemsPanel.h"
#include "menu/LotteryFixture.h"
#include "menu/LotteryGiftBox.h"
#include "menu/LotteryRuleIntruducePop.h"
#include "profile/CmdEnum.h"
#include "profile/GiftBoxEnum.h"
#include "profile/LotteryGiftBoxModelProxy.h"
#include "profile/PlayerModelProxy.h"
#include "support/PanelGestures.h"

namespace {

using QM01::CmdEnum;
using QM01::LotteryOutcome;
using QM01::LotteryPanelMediator;
using QM01::RewardItemCarrier;

// With a single entry in the table each reel can only draw Gold, so a draw is certain to be three
// alike and pays 3 x 100 = 300 coins.
constexpr const char* kGoldReels = "[0]\nRewardItems=Gold\nProbability=10\nQuality=0\nCount=100\n";
// The same trick for a prop win: three times Grenade with a count of 2 grants 6 grenades and no
// coins.
constexpr const char* kGrenadeReels =
    "[0]\nRewardItems=Grenade\nProbability=10\nQuality=0\nCount=2\n";

class Lottery : public LotteryFixture {
 protected:
  // Adds up the payloads recorded for one command, and gives 0 when none was sent.
  int Sum(CmdEnum id) const {
    const std::vector<int> paid = PayloadsOf(id);
    return std::accumulate(paid.begin(), paid.end(), 0);
  }
  // True when the panel is open now or its name stands in the log. It also closes the panel, so
  // the steps after it run without the pop-up. A log entry outlives the close, so a loop that asks
  // again must clear the log first.
  bool Asked(std::string_view panel) {
    const bool asked = engine::PanelManager::Get(panel) || log().Contains(panel);
    engine::PanelManager::Close(panel);
    return asked;
  }
};

// Coins and a second click: the profile is charged once, and each reel ends on its drawn symbol.
TEST_F(Lottery, ACoinDrawPaysOnceForADoubleTapAndEachReelStopsOnItsDrawnSymbol) {
  // Enough for five draws at 1000 each, so a wrongly accepted second click would show as a second
  // charge instead of being refused for lack of coins.
  player().SetCurCoin(5000);
  OpenLottery();
  TapLottery("LotteryCoinBtn");
  ASSERT_TRUE(lottery->IsDrawing());
  // A second click that reaches the button (a second finger in the same frame) and a tap later
  // on, over the mask.
  widgets.Get<engine::Button>("LotteryCoinBtn")->onClick.Invoke();
  TapLottery("LotteryCoinBtn");
  // Comparing the whole list checks the price and the number of charges at once: a double charge
  // would give {1000, 1000}.
  EXPECT_EQ(PayloadsOf(CmdEnum::PlayerCostCoin), std::vector<int>{1000});
  EXPECT_EQ(CountOf(CmdEnum::StartLottery), 1);
  // The reels are compared with draws[0] below, so the test must stop here if nothing was drawn.
  ASSERT_EQ(draws.size(), 1u);

  // The reels idle again once the prize is handed over, so they are read as the last one stops.
  const auto& reels = lottery->LotteryScrollViews;
  // The cap of 900 frames keeps a reel that never stops from hanging the test.
  for (int frame = 0; frame < 900 && (reels[2]->IsRolling() || reels[0]->IsRolling()); ++frame)
    Step();
  ASSERT_TRUE(lottery->IsDrawing());
  for (std::size_t i = 0; i < reels.size(); ++i)
    EXPECT_EQ(CentreId(*reels[i]), draws[0][i].Id) << "reel " << i;
  PlayOut();
  EXPECT_FALSE(lottery->IsDrawing());
  // The reel table is not fixed here, so the win can differ from run to run. The balance is
  // therefore worked out from the recorded payouts: 5000 - 1000 = 4000, plus what was paid.
  EXPECT_EQ(player().CurCoin(), 4000 + Sum(CmdEnum::PlayerObtainCoin));
  EXPECT_EQ(player().LotteryCnt(), 1);
  EXPECT_EQ(TextOf(widgets, "GiftBoxLotteryCntText"), "1");
  EXPECT_FALSE(widgets.Shown("MaskPanelImg"));
}

// The balance of the profile decides, not the page's copy of it.
TEST_F(Lottery, TheCoinDrawReadsTheProfilesCoinsAndRefusesBelowThePrice) {
  struct Case {
    int coins;
    bool draws;
  };
  // The two sides of the price: one coin short is refused, and the exact price is enough.
  for (const Case c : {Case{999, false}, Case{1000, true}}) {
    SCOPED_TRACE(c.coins);
    player().SetCurCoin(c.coins);
    // Only the first round opens the page. The second changes the coins under an open page, so a
    // balance remembered from the opening would give the wrong answer.
    if (!lottery) OpenLottery();
    // The page's copy could pay in both rounds, so the refusal at 999 can only come from the
    // profile's balance.
    page().PlayerCoinCnt = 5000;
    // Without this, the second round would still find the first round's pop-up in the log and
    // Asked would return true.
    log().Clear();
    TapLottery("LotteryCoinBtn");
    EXPECT_EQ(lottery->IsDrawing(), c.draws);
    EXPECT_EQ(CountOf(CmdEnum::PlayerCostCoin), c.draws ? 1 : 0);
    EXPECT_EQ(Asked("GetCoinByADPanel"), !c.draws);
    // Lets the paid draw of the second round hand over its prize before the final balance is
    // compared.
    PlayOut();
  }
  // The last round starts with 1000 and pays 1000, which leaves 0 plus the payouts.
  EXPECT_EQ(player().CurCoin(), Sum(CmdEnum::PlayerObtainCoin));
}

// One reel table with what three alike from it must pay. Exactly one of the two amounts is above 0
// in each case, and that also decides whether the badge or the pop-up is expected.
struct Prize {
  const char* reels;
  int coins;     // coins paid on top of the cost
  int grenades;  // grenades granted
};

class LotteryPrize : public Lottery, public ::testing::WithParamInterface<Prize> {};

TEST_P(LotteryPrize, ThreeAlikePayTripleThroughTheBadgeOrTheRewardPopUp) {
  UseReels(GetParam().reels);
  // Exactly one draw's price, so the balance after the charge is 0 and whatever stands there at
  // the end is the prize.
  player().SetCurCoin(1000);
  const int grenades = OwnedCount("Grenade");
  OpenLottery();
  TapLottery("LotteryCoinBtn");
  // The badge is looked for on each frame of the draw and remembered, so it counts even if it is
  // hidden again by the time the draw ends.
  bool badge = false;
  for (int frame = 0; frame < 900 && lottery->IsDrawing(); ++frame) {
    Step();
    badge = badge || widgets.Shown("LotteryCoinRoot");
  }
  EXPECT_EQ(badge, GetParam().coins > 0);
  EXPECT_EQ(Sum(CmdEnum::PlayerObtainCoin), GetParam().coins);
  EXPECT_EQ(Asked("GiftBoxObtainItemsPanel"), GetParam().grenades > 0);
  EXPECT_EQ(OwnedCount("Grenade") - grenades, GetParam().grenades);
  Step(300);
  EXPECT_EQ(player().CurCoin(), GetParam().coins);
  EXPECT_EQ(TextOf(widgets, "CoinCntText"), std::to_string(GetParam().coins));
}

INSTANTIATE_TEST_SUITE_P(Reels, LotteryPrize,
                         ::testing::Values(Prize{kGoldReels, 300, 0}, Prize{kGrenadeReels, 0, 6}));

// A prop win: the three stopped pictures punch together from the moment the win starts, for a
// second; half a second after the punch the window settles back, and then the prize is handed
// over.
TEST_F(Lottery, APropWinPunchesTheThreeStoppedPicturesTogetherThenResetsTheWindow) {
  UseReels(kGrenadeReels);
  player().SetCurCoin(1000);
  OpenLottery();
  TapLottery("LotteryCoinBtn");
  // The particle marks the start of the win. The frame numbers below are counted from here, so the
  // random length of the spin does not matter to them.
  for (int frame = 0; frame < 900 && !widgets.Shown("LottorySuccessParticle"); ++frame) Step();
  ASSERT_TRUE(widgets.Shown("LottorySuccessParticle")) << "no prop win";
  // currentStopId is the cell each reel settled on, so these are the three pictures standing in
  // the window's centre.
  std::vector<engine::Transform*> pictures;
  for (const auto& reel : lottery->LotteryScrollViews)
    pictures.push_back(&reel->LotteryItemDic.at(reel->currentStopId)->ItemImg->transform());
  // -1 means not seen yet. A phase that never comes leaves it there and fails its check, as -1 is
  // far from 13, 72 or 103.
  int firstPunch = -1;
  int lastPunch = -1;
  int resetStart = -1;
  for (int frame = 1; frame <= 150 && lottery->IsDrawing(); ++frame) {
    Step();
    // The first picture sets the measure for the frame. Comparing the others with it shows that
    // the three punch in step, whatever the shape of the punch.
    const float scale = pictures[0]->localScale().x;
    for (const engine::Transform* picture : pictures)
      EXPECT_FLOAT_EQ(picture->localScale().x, scale) << "frame " << frame;
    // Only the first and the last frame off normal size are kept, so a punch that swings through 1
    // on the way does not look finished.
    if (std::fabs(scale - 1.0f) > 1e-4f) {
      if (firstPunch < 0) firstPunch = frame;
      lastPunch = frame;
    }
    // Latches the first frame on which the mask has begun to fade. The mask has to stand at 0.799
    // or more until then, or this would fire on frame 1.
    if (resetStart < 0 && lottery->MaskPanelImg->color.a < 0.799f) resetStart = frame;
  }
  // At 60 frames a second the 0.2 s wait takes 12 frames, so the first change shows on frame 13.
  // The punch lasts 60 frames, to about 72, and the half second after it takes 30 more, which puts
  // the first fading frame near 103.
  EXPECT_NEAR(firstPunch, 13, 1) << "the punches start after the win's 0.2 s wait";
  EXPECT_NEAR(lastPunch, 72, 2) << "a one-second punch";
  EXPECT_NEAR(resetStart, 103, 2) << "the reset follows the punch after half a second";
  EXPECT_FALSE(lottery->IsDrawing());
  EXPECT_TRUE(engine::PanelManager::IsOpen<QM01::GiftBoxObtainItemsPanel>());
}

// Each reel's window is three cells high: the centre cell between its two neighbours. The strip
// keeps all three slots filled at every moment, at rest and while it idles through its wraps. A
// prize pop-up opened over the page draws over the window.
TEST_F(Lottery, EachReelShowsThreeCellsAndThePrizePopUpDrawsOverTheWindow) {
  OpenLottery();
  Step();
  // The lower and upper world y of a rectangle, taken from two opposite corners.
  const auto box = [](const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return std::pair{corners[0].y, corners[2].y};
  };
  struct View {
    int whole = 0;
    int seen = 0;
    float centre = 0.0f;  // share of the centre slot covered by cells
  };
  // Measures how the cells cover the window. Take a window from 0 to 300 with slots of 100 and
  // cells starting at -40, 60, 160 and 260: four are seen, two are whole, and the centre slot from
  // 100 to 200 is covered 0.6 + 0.4 = 1.0. A gap between cells would bring that share below 1.
  const auto view = [&box](const QM01::LotteryScrollView& reel) {
    const auto [low, high] = box(*reel.Viewport);
    const float slot = (high - low) / 3.0f;
    View v;
    for (const auto& [id, cell] : reel.LotteryItemDic) {
      const auto [from, to] = box(engine::RectTransform::Of(cell->gameObject()));
      // A cell that only touches the window's edge, or passes it by a rounding error, must not
      // count as seen, or the limit of four would fail at a wrap or at rest.
      if (std::min(to, high) - std::max(from, low) < 0.5f) continue;
      ++v.seen;
      v.whole += from >= low - 0.5f && to <= high + 0.5f;
      // A cell outside the centre slot gives a negative overlap, which is held at 0 so that it
      // does not eat into the share of the others.
      v.centre += std::max(0.0f, std::min(to, high - slot) - std::max(from, low + slot)) / slot;
    }
    return v;
  };
  for (const auto& reel : lottery->LotteryScrollViews) {
    EXPECT_NEAR(reel->Viewport->rect().height, 3.0f * reel->CellHeight(), 0.01f);
    EXPECT_NE(CentreId(*reel), -1) << "a cell sits on the centre line";
    EXPECT_EQ(view(*reel).whole, 3) << "the centre cell and one on each side";
  }
  // On a moving strip three cells are whole only when they line up with the window to within half
  // a unit, so the best count over the 300 frames is kept for each reel.
  std::vector<int> mostWhole(3, 0);
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    for (std::size_t i = 0; i < 3; ++i) {
      const View v = view(*lottery->LotteryScrollViews[i]);
      EXPECT_NEAR(v.centre, 1.0f, 0.01f) << "reel " << i << " frame " << frame;
      EXPECT_GE(v.seen, 3) << "no slot of the window is empty";
      EXPECT_LE(v.seen, 4);
      mostWhole[i] = std::max(mostWhole[i], v.whole);
    }
  }
  EXPECT_TRUE(lottery->LotteryScrollViews[2]->IsIdling());
  EXPECT_EQ(mostWhole, (std::vector<int>{3, 3, 3}));
  QM01::RewardItemCarrier grenades;
  grenades.PropType = PropEnum::Grenade;
  grenades.RewardCnt = 6;
  const auto popUp = engine::PanelManager::Open<QM01::GiftBoxObtainItemsPanel>(
      engine::UILayer::PopUp,
      QM01::GiftBoxObtainItemsPanel::OpenData::Create({QM01::GiftBoxEnum::GoldBox, {grenades}}));
  Step();
  ASSERT_TRUE(popUp);
  // Canvases are collected in their sorted order, so a higher index means drawn later and
  // therefore on top.
  std::vector<engine::CanvasItem> drawn;
  for (engine::Canvas* canvas : engine::Canvas::SortedCanvases()) canvas->Collect(drawn);
  // Climbs from the graphic through its parents. The root itself counts as within, and running out
  // of parents means no.
  const auto within = [](const engine::CanvasItem& item, const engine::Transform& root) {
    for (const engine::Transform* t = &item.graphic->transform(); t; t = t->parent().get())
      if (t == &root) return true;
    return false;
  };
  // Stays 0 when nothing of the window is drawn, and the check that it is above 0 then fails.
  std::size_t lastOfWindow = 0;
  std::size_t firstOfPopUp = drawn.size();
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    // An entry without a graphic has no transform for within to climb from.
    if (!drawn[i].graphic) continue;
    if (within(drawn[i], *lottery->LotteryPanelScrollWIndow)) lastOfWindow = i;
    if (within(drawn[i], popUp->transform())) firstOfPopUp = std::min(firstOfPopUp, i);
  }
  EXPECT_GT(lastOfWindow, 0u);
  EXPECT_LT(lastOfWindow, firstOfPopUp);
}

// Leaving by the bar's home tab (which hides the page) or by a close in the middle of a paid
// spin still hands the prize over, once; so does an open of the page over its own draw, which
// restarts its animations.
enum class Way { Tab, Close, Reopen };

// A reel table, a way of leaving, and the prize that must still arrive. Coins of 0 stand for no
// coin payout at all, not for a payout of 0.
struct Leave {
  const char* reels;
  Way way;
  int coins;
  int grenades;
};

class LotteryLeftMidSpin : public Lottery, public ::testing::WithParamInterface<Leave> {};

TEST_P(LotteryLeftMidSpin, KeepsThePrize) {
  UseReels(GetParam().reels);
  player().SetCurCoin(1000);
  const int grenades = OwnedCount("Grenade");
  OpenLottery();
  TapLottery("LotteryCoinBtn");
  // Two seconds in, the draw is charged but still running; the next line makes sure of that, since
  // leaving after the end would prove nothing.
  Step(120);
  ASSERT_TRUE(lottery->IsDrawing());
  switch (GetParam().way) {
    case Way::Tab:
      Tap(*bar, barWidgets(), "BtnStart");
      break;
    case Way::Close:
      // The page's own close button lies under the mask while a draw plays; a map load closes
      // every panel.
      engine::PanelManager::Close("LotteryPanel");
      break;
    case Way::Reopen:
      engine::PanelManager::OpenPanel("LotteryPanel", engine::UILayer::Common);
      break;
  }
  // Long enough for a spin that wrongly went on to end and pay again, which would show as {300,
  // 300} in the list below.
  Step(600);
  EXPECT_EQ(PayloadsOf(CmdEnum::PlayerObtainCoin),
            GetParam().coins ? std::vector<int>{GetParam().coins} : std::vector<int>{});
  EXPECT_EQ(player().CurCoin(), GetParam().coins);
  EXPECT_EQ(OwnedCount("Grenade") - grenades, GetParam().grenades);
  EXPECT_EQ(player().LotteryCnt(), 1);
  // The closed page is gone, so the checks on its reels and widgets below apply only to the other
  // two ways.
  if (GetParam().way == Way::Close) {
    EXPECT_FALSE(engine::PanelManager::Get<QM01::LotteryPanel>());
    return;
  }
  // Back on the page: nothing is left of the draw, and the reels idle again.
  EXPECT_FALSE(lottery->IsDrawing());
  if (GetParam().way == Way::Tab) Tap(*bar, barWidgets(), "BtnLottory");
  Step(60);
  EXPECT_FALSE(widgets.Shown("MaskPanelImg"));
  EXPECT_TRUE(lottery->LotteryScrollViews[0]->IsIdling());
  EXPECT_EQ(lottery->LotteryPanelScrollWIndowCanvas->sortingOrder,
            QM01::LotteryPanel::kWindowSortingOrder);
}

INSTANTIATE_TEST_SUITE_P(Ways, LotteryLeftMidSpin,
                         ::testing::Values(Leave{kGoldReels, Way::Tab, 300, 0},
                                           Leave{kGoldReels, Way::Close, 300, 0},
                                           Leave{kGoldReels, Way::Reopen, 300, 0},
                                           Leave{kGrenadeReels, Way::Tab, 0, 6},
                                           Leave{kGrenadeReels, Way::Close, 0, 6}));

// Fifteen draws by ad in a day: each box wobbles once its threshold is reached, opens once on a
// tap and then stays open; no coins are charged.
TEST_F(Lottery, TheDaysDrawsOpenTheBoxesAt5_10And15) {
  OpenLottery();
  // Each box with the number of draws it needs.
  const std::pair<engine::Ref<QM01::LotteryGiftBox>, int> boxes[] = {
      {lottery->GiftBoxOne, 5}, {lottery->GiftBoxTwo, 10}, {lottery->GiftBoxThree, 15}};
  int opened = 0;
  for (int draw = 1; draw <= 15; ++draw) {
    SCOPED_TRACE(draw);
    TapLottery("LotteryVideoBtn");
    PlayOut();
    // A win may have opened the pop-up, which would lie over the page for the next tap.
    engine::PanelManager::Close("GiftBoxObtainItemsPanel");
    Step();
    EXPECT_EQ(player().LotteryCnt(), draw);
    EXPECT_EQ(TextOf(widgets, "GiftBoxLotteryCntText"), std::to_string(draw));
    for (const auto& [box, threshold] : boxes) {
      // Box one, for example, wobbles at draw 5 before it is tapped, and at draw 6 it is quiet
      // again because it is open.
      EXPECT_EQ(box->isPlayingPromptAni, draw >= threshold && !box->lotteryGiftBoxData->IsOpen);
      if (draw != threshold) continue;
      // Earlier draws may have added entries of 0 too, so they are counted first; the two taps
      // together may add just one more.
      const int popUps = static_cast<int>(std::count(interactions.begin(), interactions.end(), 0));
      TapLottery(box->gameObject().name);
      engine::PanelManager::Close("GiftBoxObtainItemsPanel");
      // The second tap meets an open box and must neither send the command nor show a pop-up
      // again.
      TapLottery(box->gameObject().name);
      ++opened;
      EXPECT_EQ(CountOf(CmdEnum::LotteryOpenGiftBox), opened);
      EXPECT_TRUE(box->lotteryGiftBoxData->IsOpen);
      EXPECT_FALSE(box->isPlayingPromptAni);
      EXPECT_TRUE(box->BoxOpenImg->gameObject().activeSelf());
      EXPECT_FALSE(box->BoxCloseImg->gameObject().activeSelf());
      EXPECT_EQ(std::count(interactions.begin(), interactions.end(), 0), popUps + 1);
    }
  }
  EXPECT_EQ(CountOf(CmdEnum::PlayerCostCoin), 0);
  EXPECT_EQ(ads.rewardPlacements.size(), 15u);
  EXPECT_EQ(ads.rewardPlacements.front(), "LotteryPanel");
  EXPECT_NEAR(lottery->LotteryGiftBpxProcess->fillAmount(), 0.958f, 1e-4f);
}

// Each box follows its own threshold only; a box whose lines give nothing opens without a
// pop-up.
TEST_F(Lottery, ABoxOpensOnItsOwnThresholdAndOneThatGivesNothingShowsNoPopUp) {
  // Only the first box gives fragments, and the other two give gold, so one box can be emptied of
  // prizes without touching the rest.
  UseTable("ADReward.txt",
           "[0]\nName=IronBox\nDisplayName=IronBox\nFreeTimes=3\nProps=Fragments,5:11,100,1\n\n"
           "[1]\nName=SilverBox\nDisplayName=SilverBox\nFreeTimes=3\nProps=Gold,600:601,100,1\n\n"
           "[2]\nName=GoldBox\nDisplayName=GoldBox\nFreeTimes=3\nProps=Gold,900:901,100,2\n");
  // Unlocks each weapon that fragments could go to, which leaves the first box's only line with
  // nothing to give.
  for (const QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().FragmentWeaponList())
    HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
        static_cast<int>(CmdEnum::UnLockWeapon), engine::Payload(weapon->Id));
  player().SetLotteryCnt(10);
  // Dated today, because opening the page on a later day would clear the count of 10 just set.
  player().SetLastLotteryDateTime(DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now()));
  OpenLottery();
  const auto popUps = [this] { return std::count(interactions.begin(), interactions.end(), 0); };
  EXPECT_FALSE(lottery->GiftBoxThree->isPlayingPromptAni);
  TapLottery("GiftBoxThree");
  EXPECT_EQ(CountOf(CmdEnum::LotteryOpenGiftBox), 0) << "the gold box needs 15 draws";

  // The second box goes first, while the first is also within reach at 10 draws, to show that a
  // tap opens just the tapped box.
  TapLottery("GiftBoxTwo");
  EXPECT_TRUE(page().SilverBoxGiftBoxData.IsOpen);
  EXPECT_FALSE(page().CopperGiftBoxData.IsOpen);
  EXPECT_EQ(popUps(), 1);
  EXPECT_TRUE(Asked("GiftBoxObtainItemsPanel"));

  TapLottery("GiftBoxOne");
  EXPECT_TRUE(page().CopperGiftBoxData.IsOpen);
  EXPECT_TRUE(QM01::LotteryGiftBoxModelProxy::Instance().CopperLotterBoxModel()->IsOpen());
  EXPECT_EQ(popUps(), 1) << "no fragment weapon is left to give";
  // The empty box still counts as opened and sends its command, although no pop-up came.
  EXPECT_EQ(CountOf(CmdEnum::LotteryOpenGiftBox), 2);
}

TEST_F(Lottery, TheProgressBarMarksTheBoxesAndStopsAtFull) {
  OpenLottery();
  // The expected fills follow a rate that changes after each box: 6 x 0.0578 = 0.3468 and 10 x
  // 0.0578 = 0.578, then 11 x 0.958 / 15 = 0.70253. The bar therefore jumps as a box is passed,
  // and from 16 draws on it stays at 1.
  const std::pair<int, float> fills[] = {{0, 0.0f},      {5, 0.22f},   {6, 0.3468f}, {10, 0.578f},
                                         {11, 0.70253f}, {15, 0.958f}, {16, 1.0f},   {40, 1.0f}};
  for (const auto& [count, fill] : fills)
    EXPECT_NEAR(lottery->GetGiftBoxProcessFillAmount(count), fill, 1e-4f) << count;
}

// The first open on a later day clears yesterday's count and closes the boxes; a second open on
// the same day changes nothing.
TEST_F(Lottery, ANewDayClearsTheCountAndClosesTheBoxes) {
  // Twelve draws are past the first box's threshold, so a count that was not cleared would leave
  // EnableOpen set.
  player().SetLotteryCnt(12);
  player().SetLastLotteryDateTime(0);
  QM01::LotteryGiftBoxModelProxy::Instance().SetGiftBoxIsOpen(QM01::GiftBoxEnum::IronBox);
  OpenLottery();
  EXPECT_EQ(player().LotteryCnt(), 0);
  EXPECT_EQ(page().CurrLotteryCnt, 0);
  EXPECT_FALSE(page().CopperGiftBoxData.IsOpen);
  EXPECT_FALSE(page().CopperGiftBoxData.EnableOpen);
  EXPECT_EQ(TextOf(widgets, "GiftBoxLotteryCntText"), "0");
  // Brings the new day's count to 1, so that a second clearing on the way back to the page would
  // show as 0.
  TapLottery("LotteryVideoBtn");
  PlayOut();
  engine::PanelManager::Close("GiftBoxObtainItemsPanel");
  Tap(*bar, barWidgets(), "BtnStart");
  Tap(*bar, barWidgets(), "BtnLottory");
  EXPECT_EQ(player().LotteryCnt(), 1);
  EXPECT_EQ(CountOf(CmdEnum::PlayerClearLotteryCnt), 1);
}

// Sets only the prop and the count; the picture path expected of a prop outcome has to come from
// the judging.
RewardItemCarrier Reel(PropEnum prop, int count) {
  RewardItemCarrier item;
  item.PropType = prop;
  item.RewardCnt = count;
  return item;
}

// Reels with the outcome they must give. The count is compared for prop outcomes only, so it is 0
// in the other cases.
struct Rule {
  std::vector<RewardItemCarrier> reels;
  LotteryOutcome::Kind kind;
  int coins;
  int count;
};

class LotteryRule : public Lottery, public ::testing::WithParamInterface<Rule> {};

TEST_P(LotteryRule, JudgesTheReels) {
  const LotteryOutcome outcome = LotteryPanelMediator::JudgeLottery(GetParam().reels);
  EXPECT_EQ(outcome.kind, GetParam().kind) << outcome.reason;
  EXPECT_EQ(outcome.coins, GetParam().coins);
  if (outcome.kind == LotteryOutcome::Kind::Prop) {
    EXPECT_EQ(outcome.item.RewardCnt, GetParam().count);
    EXPECT_EQ(outcome.item.SpritePath, "Props/Grenade");
  }
}

// Three alike props pay the sum of their counts, 2 + 2 + 2 = 6, and counts of 0 fail. Coins need
// no match: 100 + 500 = 600 with a grenade between them adding nothing. Mixed props fail, and so
// do two reels, even alike.
INSTANTIATE_TEST_SUITE_P(
    Cases, LotteryRule,
    ::testing::Values(
        Rule{{Reel(PropEnum::Grenade, 2), Reel(PropEnum::Grenade, 2), Reel(PropEnum::Grenade, 2)},
             LotteryOutcome::Kind::Prop,
             0,
             6},
        Rule{{Reel(PropEnum::Grenade, 0), Reel(PropEnum::Grenade, 0), Reel(PropEnum::Grenade, 0)},
             LotteryOutcome::Kind::Fail,
             0,
             0},
        Rule{
            {Reel(PropEnum::Gold, 100), Reel(PropEnum::Grenade, 1), Reel(PropEnum::LargeGold, 500)},
            LotteryOutcome::Kind::Coin,
            600,
            0},
        Rule{{Reel(PropEnum::Gold, 100), Reel(PropEnum::Gold, 100), Reel(PropEnum::Gold, 100)},
             LotteryOutcome::Kind::Coin,
             300,
             0},
        Rule{{Reel(PropEnum::Gold, 100), Reel(PropEnum::LargeGold, 800), Reel(PropEnum::Gold, 100)},
             LotteryOutcome::Kind::Coin,
             1000,
             0},
        Rule{{Reel(PropEnum::Helmet, 1), Reel(PropEnum::Grenade, 1), Reel(PropEnum::Boots, 1)},
             LotteryOutcome::Kind::Fail,
             0,
             0},
        Rule{{Reel(PropEnum::Helmet, 1), Reel(PropEnum::Helmet, 1)},
             LotteryOutcome::Kind::Fail,
             0,
             0}));

// Three fragments pay a locked fragment weapon's pieces, shown with its picture; with every such
// weapon owned the draw pays nothing.
TEST_F(Lottery, ThreeFragmentsPayALockedWeaponsPiecesOrNothingWhenNoneIsLeft) {
  // Three reels of 5 pieces each, so the weapon found must get 15.
  const std::vector<RewardItemCarrier> reels(3, Reel(PropEnum::Fragments, 5));
  const LotteryOutcome some = LotteryPanelMediator::JudgeLottery(reels);
  ASSERT_EQ(some.kind, LotteryOutcome::Kind::Prop);
  EXPECT_EQ(some.item.RewardCnt, 15);
  EXPECT_NE(some.item.WeaponNameEnum, WeaponEnum::None);
  EXPECT_EQ(
      some.item.SpritePath,
      "WeaponUI/" + std::string(engine::EnumNames<WeaponEnum>::Name(some.item.WeaponNameEnum)));
  // Owning each of these weapons leaves no one to receive the pieces, and the same reels must now
  // fail with a reason of their own.
  for (const QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().FragmentWeaponList())
    HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
        static_cast<int>(CmdEnum::UnLockWeapon), engine::Payload(weapon->Id));
  const LotteryOutcome none = LotteryPanelMediator::JudgeLottery(reels);
  EXPECT_EQ(none.kind, LotteryOutcome::Kind::Fail);
  EXPECT_EQ(none.reason, "Fragment weapon is null");
}

TEST_F(Lottery, TheRulesPopUpGrowsInAndCloses) {
  OpenLottery();
  const auto& rules = *lottery->LotteryRuleIntruducePop;
  EXPECT_FALSE(rules.BgPanel->gameObject().activeSelf());
  // A brace left in the text would mean a placeholder that was never filled in.
  EXPECT_EQ(rules.TxtExplain->text.find('{'), std::string::npos);
  EXPECT_NE(rules.TxtExplain->text.find(":<color=#D7A70E>6%</color> "), std::string::npos);
  TapLottery("LotteryRuleBtn");
  Step(30);
  EXPECT_TRUE(rules.BgPanel->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(rules.ContentImg->localScale().x, 1.0f);
  Step(60);
  PanelGestures::Tap(*lottery, "LotteryRuleIntruducePop/BgPanel/ContentImg/CloseBtn");
  Step(30);
  EXPECT_FALSE(rules.BgPanel->gameObject().activeSelf());
}

// The coins of an ad fly into the menu bar's counter, which stands over the page.
TEST_F(Lottery, CoinsByAdFlyIntoTheBarsCounter) {
  player().SetCurCoin(300);
  OpenLottery();
  log().Clear();
  TapLottery("AdObtainCoinBtn");
  EXPECT_TRUE(Asked("GetCoinByADPanel"));
  // Calls the payout directly, without playing an ad: 300 + 1200 = 1500, which is also the number
  // the flying coins count up to.
  lottery->GetCoinByAdCallBack(1200);
  EXPECT_EQ(player().CurCoin(), 1500);
  const engine::Ref<QM01::FlyCoinManager> fly = QM01::FlyCoinManager::Instance();
  EXPECT_EQ(fly->coinCntText.get(), barWidgets().Get<engine::Text>("CoinCntText").get());
  EXPECT_EQ(fly->preCoinCount, 300);
  EXPECT_EQ(fly->aimCoinCount, 1500);
}

// The coins of a paid ad are the player's even when the lottery closed while the ad played; they
// fly in only while it is there.
TEST_F(Lottery, CoinsByAdAreCreditedOnceAlsoWhenThePageClosedBeforeThePayout) {
  for (const bool closeFirst : {false, true}) {
    player().SetCurCoin(300);
    OpenLottery();
    TapLottery("LotteryCoinBtn");  // short of the price
    const auto popUp = engine::PanelManager::Get<QM01::GetCoinByADPanel>();
    ASSERT_TRUE(popUp);
    Step(60);
    if (closeFirst) {
      engine::PanelManager::Close<QM01::LotteryPanel>();
      Step();
      ASSERT_FALSE(lottery);
    }
    const auto fly = QM01::FlyCoinManager::Instance();
    // The first round leaves 1500 here, so it is reset; a value still at 0 afterwards shows that
    // no coins flew.
    fly->aimCoinCount = 0;
    PanelGestures::Tap(*popUp, "ImgBG/BtnWatchAD");
    Step(60);
    EXPECT_FALSE(popUp) << "the pop-up closed";
    EXPECT_EQ(player().CurCoin(), 1500) << "lottery closed first: " << closeFirst;
    EXPECT_EQ(fly->aimCoinCount, closeFirst ? 0 : 1500) << "lottery closed first: " << closeFirst;
    // Clears away the page and any pop-up so that the second round opens a fresh lottery.
    engine::PanelManager::CloseAll();
    Step();
  }
}

}  // namespace
