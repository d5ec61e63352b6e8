// The settlement after a team-style match: what it saves at once, its reveal and its wheel.
#include "hud/SettlementRewardPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HudWindowFixture.h"
#include "data/UIUtil.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/PanelManager.h"
#include "framework/Handler.h"
#include "profile/CmdEnum.h"
#include "profile/CmdManager.h"
#include "profile/GameInfoProxy.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WeaponProxy.h"

namespace {

using engine::PanelManager;
using engine::Ref;
using QM05::AIPVPSettleMentData;
using QM05::SettlementRewardPanel;
using QM05::SettlementTables;

// Townlet: entry fee 100, 20 cups a win, 10 a loss.
constexpr int kTownlet = 2;
// The reveal with a fragment weapon ends at 5.4 s.
constexpr float kRevealSeconds = 5.6f;
// The half second before the ad, counted down on ticks of 0.02 s by the frame time.
constexpr float kAdDelaySeconds = 1.2f;

class Settlement : public HudWindowFixture {
 public:
  void SetUp() override {
    HudWindowFixture::SetUp();
    HxFramework::MVC::CmdManagerBase::Create<QM01::CmdManager>();
    // The three listeners append to one list, so a test can check the order across different
    // commands as well as their presence.
    for (const QM01::CmdEnum command : {QM01::CmdEnum::WeaponObtainFragment,
                                        QM01::CmdEnum::UnLockWeapon, QM01::CmdEnum::EquipWeapon}) {
      // The command is captured by value because the handler outlives the loop variable. The
      // payload is ignored; only which command came, and when, is kept.
      HxFramework::MVC::CommandDispatcher::Instance().AddEventListener(
          static_cast<int>(command), HxFramework::Handler([this, command](const engine::Payload&) {
            menuCommands.push_back(command);
          }));
    }
    // Set before a test opens the panel, because the panel takes its ad placement from the mode.
    // Team gives PVPSettlementPanel, the name the ad counts below look for.
    QM01::GameInfoProxy::Instance().GameMode = ::GameMode::Team;
    profile().SetCurPVPMapId(kTownlet);
  }

  static QM01::PlayerModel& profile() { return QM01::PlayerModelProxy::Instance().PlayerModel(); }

  // A camp of `count` rows with the given cups each, the player first when `withPlayer`.
  static SettlementTables::Rows Camp(int count, int cups, PVPCamp camp, bool withPlayer = false) {
    SettlementTables::Rows rows;
    for (int i = 0; i < count; ++i) {
      auto row = std::make_shared<AIPVPSettleMentData>();
      row->Name = "Row" + std::to_string(i);
      row->CupNum = cups;
      row->Camp = camp;
      // Only row 0 can be the player. Both camps use the same names, Row0 onwards, so a name alone
      // does not tell which camp a row is from.
      row->IsPlayer = withPlayer && i == 0;
      rows.push_back(row);
    }
    return rows;
  }

  // The panel as the HUD opens it, with five rows a camp and the player on the blue side.
  Ref<SettlementRewardPanel> Settle(bool won, int blueRows = 5, int redRows = 5, int cups = 100) {
    const Ref<SettlementRewardPanel> panel = PanelManager::Open<SettlementRewardPanel>();
    // The function returns a value, so a fatal assertion cannot be used here. The failure is
    // recorded and the empty reference returned, which callers must not dereference.
    EXPECT_TRUE(panel);
    if (!panel) return panel;
    panel->SetData(Camp(blueRows, cups, PVPCamp::BLUE, true), Camp(redRows, cups, PVPCamp::RED),
                   won ? PVPCamp::BLUE : PVPCamp::RED, PVPCamp::BLUE);
    return panel;
  }

  static std::string TextOf(const SettlementRewardPanel& panel, std::string_view widget) {
    const auto text = panel.widgets().Get<engine::Text>(widget);
    return text ? text->text : "<none>";
  }

  // Frames until the wheel's preview reads `coins`; false when it never does within 5 s.
  bool WheelShows(const SettlementRewardPanel& panel, int coins) {
    // The text is read before each step, so on success the wheel is still on the matching frame
    // and the caller can stop it there. At 60 frames a second, 300 frames make the 5 s limit.
    for (int frame = 0; frame < 300; ++frame) {
      if (TextOf(panel, "TxtGetCoinX3") == std::to_string(coins)) return true;
      Step();
    }
    return false;
  }

  std::vector<QM01::CmdEnum> menuCommands;
};

struct Outcome {
  const char* name;
  bool won;
  // The profile's cups before the match; the case with 5 shows that a loss of 10 stops at 0.
  int cupsBefore;
  int cupsAfter;
  int fragments;
  // What the menu receives when the player declines the ad, without any wheel multiplier.
  int coins;
};

void PrintTo(const Outcome& o, std::ostream* os) { *os << o.name; }

class SettlementOutcome : public Settlement, public ::testing::WithParamInterface<Outcome> {};

// Everything but the coins is saved the moment the tables arrive, before any animation.
TEST_P(SettlementOutcome, SavesCupsFragmentsAndTheBattleCounterAtOnce) {
  const Outcome& o = GetParam();
  // The starting cups must be in place before Settle, since SetData saves the new total straight
  // away.
  profile().SetCurCup(o.cupsBefore);
  QM01::WeaponModel* weapon = QM01::WeaponProxy::Instance().GetMainPlotUnlockWeapon();
  ASSERT_NE(weapon, nullptr);
  // Fragments and battle count are read beforehand so that the checks measure the change and do
  // not depend on the starting profile.
  const int fragmentsBefore = weapon->CurFragment();
  const int battles = profile().BattleNum();
  const Ref<SettlementRewardPanel> panel = Settle(o.won);
  // The default of -1 tells a missing key from a stored zero, which matters for the loss from five
  // cups, where 0 is the right answer.
  EXPECT_EQ(store().GetInt("PlayerModel_CurCup", -1), o.cupsAfter);
  // The map's own cup record rises by 20 on a win, while a loss from the start still writes a 0
  // rather than leaving the key out.
  EXPECT_EQ(store().GetInt("TeamMapModel_CurCup2", -1), o.won ? 20 : 0);
  EXPECT_EQ(weapon->CurFragment(), fragmentsBefore + o.fragments);
  EXPECT_EQ(menu.fragmentCalls, std::vector<int>{o.fragments});
  EXPECT_EQ(profile().BattleNum(), battles + 1);
  EXPECT_EQ(store().GetInt("BattleNum", -1), battles + 1);
  EXPECT_TRUE(menu.coinCalls.empty()) << "coins wait for the menu";
  // Nothing has been stepped by the test until here, so the checks above prove the saving does not
  // depend on the reveal. The decline button is tapped only after the reveal is over.
  Seconds(kRevealSeconds);
  Tap(*panel, panel->widgets(), "NoThanksBtn");
  ASSERT_EQ(menu.loads, 1);
  // Declining only asks for the menu to load. The coins are handed over when the test reports the
  // menu as loaded, and the panel goes a frame later.
  menu.MenuLoaded();
  EXPECT_EQ(menu.coinCalls, std::vector<int>{o.coins});
  Step();
  EXPECT_FALSE(panel) << "the panel closes once the menu is up";
}

// With a change of +20 or -10 cups, 100 becomes 120 or 90, and 5 becomes 0 instead of -5.
INSTANTIATE_TEST_SUITE_P(Cases, SettlementOutcome,
                         ::testing::Values(Outcome{"Win", true, 100, 120, 20, 200},
                                           Outcome{"Loss", false, 100, 90, 10, 100},
                                           Outcome{"LossAtFiveCups", false, 5, 0, 10, 100}));

TEST_F(Settlement, APaidAdMultipliesTheCoinsByTheWheel) {
  const Ref<SettlementRewardPanel> panel = Settle(true);
  Seconds(kRevealSeconds);
  // A win is worth 200 coins, so a preview of 600 means the pointer is on x3.
  ASSERT_TRUE(WheelShows(*panel, 600)) << "the wheel never passed x3";
  // Called directly, with no frame in between, because a tap runs frames and the wheel could turn
  // off x3 meanwhile.
  panel->StopGetReward();
  EXPECT_EQ(panel->wheel->RewardDoubling, 3);
  Seconds(kAdDelaySeconds);
  ASSERT_EQ(ads.Count("Reward:PVPSettlementPanel"), 1);
  // Paying the ad is what sends the player to the menu; until then no load is asked for.
  ads.Pay();
  ASSERT_EQ(menu.loads, 1);
  menu.MenuLoaded();
  EXPECT_EQ(menu.coinCalls, std::vector<int>{600});
}

// A failed ad grants nothing: the wheel stays stopped, a second press asks again, and the
// player can still take the coins once.
TEST_F(Settlement, AnAdThatDoesNotPayLeavesTheWheelStoppedUntilThePlayerDeclines) {
  const Ref<SettlementRewardPanel> panel = Settle(false);
  Seconds(kRevealSeconds);
  // A loss is worth 100 coins, so the preview reads 200 at x2.
  ASSERT_TRUE(WheelShows(*panel, 200));
  panel->StopGetReward();
  Seconds(kAdDelaySeconds);
  EXPECT_EQ(ads.Count("Reward:PVPSettlementPanel"), 1);
  // Taken once the ad has been asked for and compared a second later, so a wheel that started
  // again would show another amount.
  const std::string preview = TextOf(*panel, "TxtGetCoinX3");
  Seconds(1.0f);
  EXPECT_EQ(TextOf(*panel, "TxtGetCoinX3"), preview) << "the wheel turned on";
  EXPECT_EQ(menu.loads, 0);
  Tap(*panel, panel->widgets(), "BtnRewardX2");
  // The second request is there right after the tap, with no new half-second wait, because the
  // wheel is already stopped.
  EXPECT_EQ(ads.Count("Reward:PVPSettlementPanel"), 2);
  Tap(*panel, panel->widgets(), "NoThanksBtn");
  menu.MenuLoaded();
  // Declining pays the plain 100 and not the 200 in the preview, and the coins arrive in a single
  // call.
  EXPECT_EQ(menu.coinCalls, std::vector<int>{100});
}

// Declining and then a late reward must not load the menu or leave the coins twice.
TEST_F(Settlement, ALateRewardAfterDecliningChangesNothing) {
  const Ref<SettlementRewardPanel> panel = Settle(true);
  Seconds(kRevealSeconds);
  Tap(*panel, panel->widgets(), "BtnRewardX2");
  Seconds(kAdDelaySeconds);
  Tap(*panel, panel->widgets(), "NoThanksBtn");
  // The reward arrives after the player has declined but before the menu has loaded, the moment at
  // which a second load or a multiplied payout could slip in.
  ads.Pay();
  EXPECT_EQ(menu.loads, 1);
  menu.MenuLoaded();
  EXPECT_EQ(menu.coinCalls, std::vector<int>{200});
}

// While it shows, the menu root's canvas follows the banner, as the menu's pages do.
TEST_F(Settlement, FitsTheMenuCanvasToTheBannerEachFrame) {
  // With fitting switched off the recorded value stays 0. Once switched on, a single frame brings
  // it to 1 without reopening the panel, which shows that the fit runs from the panel's frame
  // update.
  UIUtil::SetCanSetBannerSize(false);
  const Ref<SettlementRewardPanel> panel = Settle(true);
  Step();
  EXPECT_EQ(menu.record().canvasGrow, 0);
  UIUtil::SetCanSetBannerSize(true);
  Step();
  EXPECT_EQ(menu.record().canvasGrow, 1);
}

TEST_F(Settlement, TwoPressesWithinHalfASecondAskForOneAd) {
  const Ref<SettlementRewardPanel> panel = Settle(true);
  Seconds(kRevealSeconds);
  Tap(*panel, panel->widgets(), "BtnRewardX2");
  // This press falls inside the half second the first one started, so it must not start another. A
  // press after an unpaid ad is different and does ask again.
  Tap(*panel, panel->widgets(), "BtnRewardX2");
  Seconds(kAdDelaySeconds);
  EXPECT_EQ(ads.Count("Reward:PVPSettlementPanel"), 1);
}

// The reveal ends on the wheel at 4.2 s when no weapon collects fragments.
TEST_F(Settlement, WithoutAFragmentWeaponTheWheelGrowsAtFourPointTwoSeconds) {
  // All fragment weapons are unlocked before Settle, because SetData hands out the fragments
  // immediately and would otherwise find a weapon to give them to.
  for (QM01::WeaponModel* w : QM01::WeaponProxy::Instance().FragmentWeaponList())
    w->SetUnLocked(true);
  const Ref<SettlementRewardPanel> panel = Settle(true);
  EXPECT_TRUE(std::find(menuCommands.begin(), menuCommands.end(),
                        QM01::CmdEnum::WeaponObtainFragment) == menuCommands.end());
  EXPECT_FALSE(panel->widgets().Shown("ImgWeaponBg"));
  // 4.1 s lies just before the wheel starts to grow and the further 0.5 s ends at 4.6 s, so the
  // two checks bracket the 4.2 s mark.
  Seconds(4.1f);
  EXPECT_FLOAT_EQ(panel->widgets().Find("ImgDoubling")->localScale().x, 0.0f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(panel->widgets().Find("ImgDoubling")->localScale().x, 1.0f);
  // The ad button's full size is 0.8, not 1. The continue button is still at zero scale, hence
  // invisible, at this point.
  EXPECT_FLOAT_EQ(panel->widgets().Find("BtnRewardX2")->localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(panel->widgets().Find("ContinueBtn")->localScale().x, 0.0f);
}

// A weapon six fragments short gains six; it is complete at 4.8 s and its pop-up is asked for.
TEST_F(Settlement, TheLastFragmentsUnlockTheWeaponAndAskForItsPopUp) {
  QM01::WeaponModel* weapon = QM01::WeaponProxy::Instance().GetMainPlotUnlockWeapon();
  ASSERT_NE(weapon, nullptr);
  // A win normally brings 20 fragments, but only six are missing, so the gain is cut to six and
  // the counter ends exactly full.
  weapon->SetCurFragment(weapon->FragmentsNumber - 6);
  const Ref<SettlementRewardPanel> panel = Settle(true);
  EXPECT_EQ(menu.fragmentCalls, std::vector<int>{6});
  const std::string full =
      std::to_string(weapon->FragmentsNumber) + "/" + std::to_string(weapon->FragmentsNumber);
  // 4.7 s and then 4.9 s lie on either side of the 4.8 s mark, so the pop-up can come neither
  // early nor much late. The request is recognised by the panel's name in the log.
  Seconds(4.7f);
  EXPECT_FALSE(log().Contains("GetNewWeaponPanel"));
  Seconds(0.2f);
  EXPECT_TRUE(log().Contains("GetNewWeaponPanel"));
  EXPECT_EQ(TextOf(*panel, "TxtWeaponCup"), full);
  // Comparing the whole list fixes the order as well: fragments first, then the unlock, then
  // equipping, with none sent twice.
  EXPECT_EQ(menuCommands,
            (std::vector<QM01::CmdEnum>{QM01::CmdEnum::WeaponObtainFragment,
                                        QM01::CmdEnum::UnLockWeapon, QM01::CmdEnum::EquipWeapon}));
  EXPECT_TRUE(weapon->UnLocked());
}

// Rows past a short camp stay empty; a battle royale's ten a camp count only the first five.
TEST_F(Settlement, ShowsFiveRowsACampAndSumsOnlyThose) {
  // Three blue rows of 7 cups add up to 21. Red has ten rows of 7, but only the first five count,
  // giving 35 and not 70.
  const Ref<SettlementRewardPanel> panel = Settle(true, 3, 10, 7);
  EXPECT_EQ(panel->PCup, 21);
  EXPECT_EQ(panel->TCup, 35);
  for (int i = 0; i < 5; ++i) {
    const auto& row = panel->BlueCampDataList[static_cast<std::size_t>(i)];
    ASSERT_TRUE(row);
    // All five row widgets exist even for a short camp; those without data are switched off rather
    // than left out.
    EXPECT_EQ(row->PVPRoot->gameObject().activeSelf(), i < 3) << "blue row " << i;
    EXPECT_TRUE(
        panel->RedCampDataList[static_cast<std::size_t>(i)]->PVPRoot->gameObject().activeSelf());
  }
  EXPECT_TRUE(panel->BlueCampDataList[0]->ImgPlayer->gameObject().activeSelf());
  EXPECT_FALSE(panel->BlueCampDataList[1]->ImgPlayer->gameObject().activeSelf());
  EXPECT_EQ(panel->RedCampDataList[4]->PlayerNameText->text, "Row4");
}

// The losing camp's shown rows and total drop at once, never below 0; the winners count up.
TEST_F(Settlement, CupCountUpsClampTheLosersAndRaiseTheWinners) {
  // Blue has five rows of 3 cups and red a single row of 3, fewer than the 10 a loss costs, so red
  // has to stop at 0.
  const Ref<SettlementRewardPanel> panel = Settle(true, 5, 1, 3);
  Seconds(1.6f);
  EXPECT_EQ(TextOf(*panel, "TxtCupR"), "0");
  EXPECT_EQ(panel->RedCampDataList[0]->TxtLostCup->text, "0");
  Seconds(1.0f);
  // The winners' total starts at 15 and gains 20 for each of the five rows, ending at 115; a
  // single row goes from 3 to 23.
  EXPECT_EQ(TextOf(*panel, "TxtCupL"), std::to_string(15 + 5 * 20));
  EXPECT_EQ(panel->BlueCampDataList[0]->TxtLostCup->text, "23");
}

// A wheel rotation in degrees with the multiplier and the label index it should give. Rotations
// just below 360 stand for small turns the other way: 358 is two degrees back from 0.
struct WheelCase {
  float rotation;
  int multiplier;
  int label;
};

class SettlementWheel : public ::testing::TestWithParam<WheelCase> {};

TEST_P(SettlementWheel, ReadsTheMultiplierUnderThePointer) {
  // These are static functions, so the wheel's arithmetic is tested without a panel or a HUD.
  const float d = QM05::MultiplierWheel::GetAngle(GetParam().rotation);
  EXPECT_EQ(QM05::MultiplierWheel::MultiplierAt(d), GetParam().multiplier);
  // The raw rotation is passed along with the angle because the multiplier alone does not fix the
  // label: 1.2 and 358 both read x4, but on labels 2 and 4.
  EXPECT_EQ(QM05::MultiplierWheel::LabelIndexAt(d, GetParam().rotation), GetParam().label);
}

// Labels run from 0 to 6 with x5 in the middle at 3 and x4, x3 and x2 outwards on both sides. The
// pair 1.1 and 1.2 pins the edge between x5 and x4.
INSTANTIATE_TEST_SUITE_P(Cases, SettlementWheel,
                         ::testing::Values(WheelCase{0.0f, 5, 3}, WheelCase{1.1f, 5, 3},
                                           WheelCase{1.2f, 4, 2}, WheelCase{358.0f, 4, 4},
                                           WheelCase{4.9f, 3, 1}, WheelCase{350.0f, 3, 5},
                                           WheelCase{10.7f, 2, 0}, WheelCase{345.0f, 2, 6}));

using HxSDK::Ad::InterstitialPos;

struct PlacementCase {
  ::GameMode mode;
  InterstitialPos pos;
  const char* name;
};

// Prints the mode's name, because several modes share one placement and the placement's name would
// not tell the cases apart.
void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << engine::EnumNames<::GameMode>::Name(c.mode);
}

class SettlementPlacement : public Settlement,
                            public ::testing::WithParamInterface<PlacementCase> {};

// The placement follows the mode the match was set up for, and its name is what the ad layer is
// asked with.
TEST_P(SettlementPlacement, AsksForItsAdAtTheSetUpModesPlacement) {
  // Replaces the Team mode from SetUp and has to come before the panel opens, since the placement
  // is checked without any SetData call.
  QM01::GameInfoProxy::Instance().GameMode = GetParam().mode;
  const Ref<SettlementRewardPanel> panel = PanelManager::Open<SettlementRewardPanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->InterPos, GetParam().pos);
  // Asks for the ad at once; the half-second delay belongs to the button's path through
  // StopGetReward.
  panel->GetReward();
  EXPECT_EQ(ads.calls.back(), std::string("Reward:") + GetParam().name);
}

// Team, BattleGrounds and Zombie have placements of their own; the other six modes listed share
// PVESettlementPanel.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettlementPlacement,
    ::testing::Values(
        PlacementCase{::GameMode::Team, InterstitialPos::PVPSettlementPanel, "PVPSettlementPanel"},
        PlacementCase{::GameMode::BattleGrounds, InterstitialPos::VORXSettlementPanel,
                      "VORXSettlementPanel"},
        PlacementCase{::GameMode::Zombie, InterstitialPos::ZombieSettlementPanel,
                      "ZombieSettlementPanel"},
        PlacementCase{::GameMode::Knife, InterstitialPos::PVESettlementPanel, "PVESettlementPanel"},
        PlacementCase{::GameMode::Sniper, InterstitialPos::PVESettlementPanel,
                      "PVESettlementPanel"},
        PlacementCase{::GameMode::Personal, InterstitialPos::PVESettlementPanel,
                      "PVESettlementPanel"},
        PlacementCase{::GameMode::Annihilate, InterstitialPos::PVESettlementPanel,
                      "PVESettlementPanel"},
        PlacementCase{::GameMode::PVE, InterstitialPos::PVESettlementPanel, "PVESettlementPanel"},
        PlacementCase{::GameMode::MountainSnipe, InterstitialPos::PVESettlementPanel,
                      "PVESettlementPanel"}));

TEST_F(Settlement, ANewWeaponTravelsAsAGoldWeaponReward) {
  const QM01::WeaponModel* awm =
      QM01::WeaponProxy::Instance().FindWeaponByWeaponNameEnum(WeaponEnum::AWM);
  ASSERT_NE(awm, nullptr);
  // The conversion is static and needs only the weapon's model, so no panel is opened. The reward
  // is a single Gold item whose sprite path ends in the weapon's name.
  const QM01::RewardItemCarrier item = SettlementRewardPanel::TypeChange(*awm);
  EXPECT_EQ(item.Id, awm->Id);
  EXPECT_EQ(item.RewardType, QM01::RewardItemTypeEnum::Weapon);
  EXPECT_EQ(item.WeaponNameEnum, WeaponEnum::AWM);
  EXPECT_EQ(item.Quality, QM01::RewardQuality::Gold);
  EXPECT_EQ(item.RewardCnt, 1);
  EXPECT_EQ(item.SpritePath, "WeaponUI/AWM");
}

}  // namespace
