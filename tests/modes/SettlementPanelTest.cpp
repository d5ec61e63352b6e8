// The level results panel: its reveal and credit, the wheel and its ad, and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "LevelResultsFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "match/SETTING_BTN.h"
#include "menu/MenuPanel.h"
#include "menu/SettingPanel.h"
#include "player/weapons/PlayerWeapons.h"
#include "profile/WeaponProxy.h"

namespace {

using engine::Ref;
using QM01::CmdEnum;
using QM01::SettlementPanel;

// Six enemies; beyond level 3 the continue button comes late.
constexpr int kLevel = 19;
// The reveal with the fragment count-up reaches the wheel by about 8 s, the veil included.
constexpr float kRevealSeconds = 9.0f;
// The half second before the wheel's ad, counted down by the frame time on ticks of 0.02 s.
constexpr float kAdWaitSeconds = 1.2f;

class Results : public LevelResultsFixture {
 public:
  int Asked(std::string_view call) const {
    return static_cast<int>(std::count(ads.calls.begin(), ads.calls.end(), std::string(call)));
  }
  bool Shown(const SettlementPanel& panel, std::string_view widget) const {
    return panel.widgets().Shown(widget);
  }
  float ScaleOf(const SettlementPanel& panel, std::string_view widget) const {
    const Ref<engine::Transform> t = panel.widgets().Find(widget);
    return t ? t->localScale().x : -1.0f;
  }
  QM01::WeaponModel& MainPlotWeapon() {
    QM01::WeaponModel* weapon = QM01::WeaponProxy::Instance().GetMainPlotUnlockWeapon();
    EXPECT_NE(weapon, nullptr);
    return *weapon;
  }
};

struct EndToEnd {
  const char* name;
  bool mountainSnipe;
  int enemies;
  int total;
  bool sendsFragments;
};

void PrintTo(const EndToEnd& e, std::ostream* os) { *os << e.name; }

class ResultsToTheMenu : public Results, public ::testing::WithParamInterface<EndToEnd> {};

// The match won, the total counted up and credited, the wheel stopped on x3, the rewarded ad
// watched, and the menu crediting two further totals when it shows.
TEST_P(ResultsToTheMenu, TheWheelsAdMultipliesTheCreditedTotal) {
  const EndToEnd& e = GetParam();
  player().SetCurCoin(500);
  const int chapterLevel = Chapter().LastLevelId();
  if (e.mountainSnipe) {
    // Up to PVE level 3 the continue button would cover the ad button, in chapters too.
    player().SetCurPVELevelId(kLevel);
    FinishChapter({true, 3, 2, 40});
  } else {
    FinishPve(kLevel, {true, 6, 3, 45});
  }
  const Ref<SettlementPanel> panel = OpenResults();
  ASSERT_TRUE(panel);
  EXPECT_EQ(Asked("ShowInterstitial:PVESettlementPanel"), 1);
  Seconds(kRevealSeconds);
  EXPECT_TRUE(Shown(*panel, "Victory"));
  EXPECT_EQ(TextOf(panel->widgets(), "TxtKillNumber"),
            std::to_string(e.mountainSnipe ? 3 : 6) + "/" + std::to_string(e.enemies));
  EXPECT_EQ(TextOf(panel->widgets(), "TxtTotalCoin"), std::to_string(e.total));
  EXPECT_EQ(PayloadsOf(CmdEnum::PlayerObtainCoin), std::vector<int>{e.total});
  EXPECT_EQ(player().CurCoin(), 500 + e.total);
  EXPECT_EQ(CountOf(CmdEnum::WeaponObtainFragment), e.sendsFragments ? 1 : 0);
  EXPECT_FLOAT_EQ(ScaleOf(*panel, "BtnRewardX2"), 0.8f) << "the wheel is up";
  if (e.mountainSnipe) {
    EXPECT_EQ(Chapter().LastLevelId(), chapterLevel + 1);
  }

  // Frames pass during the tap: 7.5 degrees stays on x3 whichever way the pointer swings.
  panel->wheel->SetPointerRotation(7.5f);
  TapResult(*panel, "BtnRewardX2");
  EXPECT_EQ(panel->wheel->RewardDoubling, 3);
  Seconds(kAdWaitSeconds);
  ASSERT_EQ(Asked("ShowReward:SettlementRewardPanel"), 1);
  ads.PayOut();
  ASSERT_EQ(link.loads, 1);
  ArriveInMenu();
  Step();
  EXPECT_FALSE(panel) << "closed once the menu is up";
  EXPECT_EQ(PayloadsOf(CmdEnum::PlayerObtainCoin), (std::vector<int>{e.total, 2 * e.total}));
  EXPECT_EQ(player().CurCoin(), 500 + 3 * e.total);
  EXPECT_EQ(QM01::MenuPanel::GetSettlementCoin(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultsToTheMenu,
                         ::testing::Values(EndToEnd{"PveLevel", false, 6, 1520, true},
                                           EndToEnd{"MountainSnipe", true, 2, 470, false}));

TEST_F(Results, TheAdButtonWaitsHalfASecondThenAsksOnEveryPress) {
  FinishPve(kLevel, {true, 6, 3, 45});
  const Ref<SettlementPanel> panel = OpenResults();
  Seconds(kRevealSeconds);
  panel->wheel->SetPointerRotation(12.0f);
  panel->StopGetReward();
  EXPECT_EQ(panel->wheel->RewardDoubling, 2);
  Seconds(0.2f);
  panel->wheel->SetPointerRotation(0.0f);
  panel->StopGetReward();
  EXPECT_EQ(Asked("ShowReward:SettlementRewardPanel"), 0) << "still in the wait";
  Seconds(kAdWaitSeconds);
  EXPECT_EQ(Asked("ShowReward:SettlementRewardPanel"), 1);
  panel->StopGetReward();
  EXPECT_EQ(Asked("ShowReward:SettlementRewardPanel"), 2) << "after the wait each press asks";
  EXPECT_EQ(panel->wheel->RewardDoubling, 2) << "the first stop holds";
  EXPECT_EQ(TextOf(panel->widgets(), "TxtGetCoinX3"), std::to_string(2 * 1520));
}

TEST_F(Results, NoThanksCreditsNothingBeyondTheTotal) {
  FinishPve(kLevel, {true, 6, 3, 45});
  const Ref<SettlementPanel> panel = OpenResults();
  Seconds(kRevealSeconds);
  TapResult(*panel, "NoThanksBtn");
  ASSERT_EQ(link.loads, 1);
  ArriveInMenu();
  EXPECT_EQ(PayloadsOf(CmdEnum::PlayerObtainCoin), std::vector<int>{1520});
  EXPECT_EQ(Asked("ShowReward:SettlementRewardPanel"), 0);
}

// A loss still counts up and credits; it shows no stars, and past level 3 the continue button
// only grows five seconds after the banner.
TEST_F(Results, ALossCreditsAndShowsTheContinueButtonLate) {
  FinishPve(kLevel, {false, 4, 3, 30});
  const Ref<SettlementPanel> panel = OpenResults();
  Seconds(4.0f);
  EXPECT_TRUE(Shown(*panel, "Defeat"));
  EXPECT_FALSE(Shown(*panel, "Victory"));
  EXPECT_FLOAT_EQ(ScaleOf(*panel, "BtnCancel"), 0.0f);
  Seconds(3.0f);
  EXPECT_FLOAT_EQ(ScaleOf(*panel, "BtnCancel"), 1.0f);
  for (std::string_view star : {"ImgFallingStart_BG", "ImgFallingStart1_BG", "ImgFallingStart2_BG"})
    EXPECT_FALSE(Shown(*panel, star)) << star;
  EXPECT_EQ(PayloadsOf(CmdEnum::PlayerObtainCoin), std::vector<int>{300});
}

// The banner of either result comes in by its animator's "GameOver" state and settles at full
// size and colour.
TEST_F(Results, TheBannerPlaysItsGameOverState) {
  for (const bool win : {true, false}) {
    SCOPED_TRACE(win ? "victory" : "defeat");
    engine::PanelManager::Close<SettlementPanel>();
    Step();
    FinishPve(kLevel, {win, 6, 3, 45});
    const Ref<SettlementPanel> panel = OpenResults();
    ASSERT_TRUE(panel);
    Seconds(3.0f);
    const std::string_view banner = win ? "VictoryImage" : "DefeatImage";
    ASSERT_TRUE(Shown(*panel, banner));
    const auto animator = panel->widgets().Get<engine::Animator>(banner);
    ASSERT_TRUE(animator);
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("GameOver")) << state.name;
    EXPECT_GE(state.normalizedTime, 1.0f) << "played through";
    EXPECT_FLOAT_EQ(ScaleOf(*panel, banner), 1.0f);
    EXPECT_FLOAT_EQ(panel->widgets().Get<engine::Image>(banner)->color.a, 1.0f);
  }
}

TEST_F(Results, UpToLevelThreeTheContinueButtonTakesTheAdButtonsPlaceAtOnce) {
  FinishPve(3, {true, 4, 2, 45});
  const Ref<SettlementPanel> panel = OpenResults();
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(ScaleOf(*panel, "BtnCancel"), 1.0f);
  const Ref<engine::Transform> cancel = panel->widgets().Find("BtnCancel");
  const Ref<engine::Transform> adButton = panel->widgets().Find("BtnRewardX2");
  EXPECT_EQ(cancel->position(), adButton->position());
  TapResult(*panel, "BtnCancel");
  EXPECT_EQ(link.loads, 1);
  Step();
  EXPECT_FALSE(panel);
}

// Fragments that finish the weapon: the bar runs past the total, the command carries only what
// was missing, and the new weapon is presented.
TEST_F(Results, FragmentsThatCompleteTheWeaponUnlockItAndShowIt) {
  QM01::WeaponModel& weapon = MainPlotWeapon();
  weapon.SetCurFragment(weapon.FragmentsNumber - 15);
  PlayerWeapons::firstWeapon = 2;
  FinishPve(kLevel, {true, 6, 3, 45});
  const Ref<SettlementPanel> panel = OpenResults();
  Seconds(kRevealSeconds);
  const std::vector<int> expected{weapon.Id, 15};
  ASSERT_EQ(CountOf(CmdEnum::WeaponObtainFragment), 1);
  EXPECT_TRUE(weapon.UnLocked());
  EXPECT_EQ(PlayerWeapons::firstWeapon, -1);
  EXPECT_EQ(
      TextOf(panel->widgets(), "TxtDebrisNum"),
      std::to_string(weapon.FragmentsNumber + 5) + "/" + std::to_string(weapon.FragmentsNumber));
  EXPECT_TRUE(engine::PanelManager::Get("GetNewWeaponPanel")) << "the new weapon is presented";
  EXPECT_FLOAT_EQ(ScaleOf(*panel, "BtnCancel"), 1.0f) << "continue comes at once";
  EXPECT_EQ(panel->PageData->LevelData.GetFragmentNumber, 15);
}

// The trial offer is one of the five dearest locked weapons; its ad lends it for the next match
// and presents it.
TEST_F(Results, TheTrialAdLendsOneOfTheFiveDearestLockedWeapons) {
  std::vector<int> prices;
  for (const QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().WeaponList())
    if (!weapon->UnLocked()) prices.push_back(weapon->Price);
  ASSERT_GT(prices.size(), 5u);
  std::sort(prices.rbegin(), prices.rend());
  FinishPve(kLevel, {true, 6, 3, 45});
  const Ref<SettlementPanel> panel = OpenResults();
  ASSERT_NE(panel->m_TestWeapon, nullptr);
  const QM01::WeaponModel& offered = *panel->m_TestWeapon;
  EXPECT_FALSE(offered.UnLocked());
  EXPECT_GE(offered.Price, prices[4]);
  EXPECT_EQ(TextOf(panel->widgets(), "TxtTestWeaponName"), offered.Name);
  Seconds(kRevealSeconds);
  interactions.clear();
  TapResult(*panel, "BtnTestWeapon");
  ASSERT_EQ(Asked("ShowReward:PVESettlementPanel"), 1);
  ads.PayOut();
  EXPECT_EQ(PayloadsOf(CmdEnum::TryUseWeapon), std::vector<int>{offered.Id});
  EXPECT_EQ(interactions, std::vector<int>{1}) << "the new-weapon pop-up is asked for";
  EXPECT_FALSE(Shown(*panel, "BtnTestWeapon"));
}

// Leaving during the reveal pays what the match earned as the panel goes, once, and shows no
// pop-up on the way: by the home button, or by the settings' home.
struct EarlyExit {
  const char* name;
  bool throughSettings;
};

void PrintTo(const EarlyExit& e, std::ostream* os) { *os << e.name; }

class LeavingEarly : public Results, public ::testing::WithParamInterface<EarlyExit> {};

TEST_P(LeavingEarly, StillCreditsOnce) {
  QM01::WeaponModel& weapon = MainPlotWeapon();
  weapon.SetCurFragment(weapon.FragmentsNumber - 5);
  player().SetCurCoin(200);
  FinishPve(kLevel, {true, 6, 3, 45});
  const Ref<SettlementPanel> panel = OpenResults();
  Seconds(1.5f);
  EXPECT_EQ(CountOf(CmdEnum::PlayerObtainCoin), 0);
  if (GetParam().throughSettings) {
    TapResult(*panel, "SettingBtn");
    const Ref<QM01::SettingPanel> settings = engine::PanelManager::Get<QM01::SettingPanel>();
    ASSERT_TRUE(settings && settings->openData && settings->openData->OnPanelHideCallBack);
    settings->openData->OnPanelHideCallBack(SETTING_BTN::Home);
  } else {
    TapResult(*panel, "HomeBtn");
  }
  EXPECT_EQ(link.loads, 1);
  Seconds(10.0f);
  EXPECT_FALSE(panel);
  EXPECT_EQ(PayloadsOf(CmdEnum::PlayerObtainCoin), std::vector<int>{1520});
  EXPECT_EQ(player().CurCoin(), 200 + 1520);
  ASSERT_EQ(CountOf(CmdEnum::WeaponObtainFragment), 1);
  EXPECT_TRUE(weapon.UnLocked());
  EXPECT_FALSE(engine::PanelManager::Get("GetNewWeaponPanel"));
  ArriveInMenu();
  EXPECT_EQ(CountOf(CmdEnum::PlayerObtainCoin), 1) << "the menu owes nothing more";
}

INSTANTIATE_TEST_SUITE_P(Cases, LeavingEarly,
                         ::testing::Values(EarlyExit{"HomeButton", false},
                                           EarlyExit{"SettingsHome", true}));

// The same match's results opened again show the same result and write and pay nothing twice.
TEST_F(Results, AMatchIsWrittenOnceHoweverOftenItsResultsOpen) {
  FinishPve(kLevel, {true, 6, 3, 45});
  Ref<SettlementPanel> panel = OpenResults();
  Seconds(kRevealSeconds);
  TapResult(*panel, "NoThanksBtn");
  ArriveInMenu();
  const int battles = player().BattleNum();
  panel = OpenResults();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->PageData->LevelData.GetWinCoinNum, 1000) << "still the first clear";
  EXPECT_TRUE(panel->PageData->LevelData.IsFirstComplete);
  Seconds(kRevealSeconds);
  EXPECT_EQ(player().BattleNum(), battles);
  EXPECT_EQ(Level(kLevel).PassLevelCnt(), 1);
  EXPECT_EQ(CountOf(CmdEnum::PlayerObtainCoin), 1);
  EXPECT_EQ(CountOf(CmdEnum::WeaponObtainFragment), 1);

  // A new match of the same level is a new result.
  FinishPve(kLevel, {true, 6, 3, 45});
  engine::PanelManager::Close<SettlementPanel>();
  Step();
  panel = OpenResults();
  EXPECT_EQ(panel->PageData->LevelData.GetWinCoinNum, 500);
  EXPECT_EQ(Level(kLevel).PassLevelCnt(), 2);
}

}  // namespace
