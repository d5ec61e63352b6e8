/*
 * Steps the matchmaking screen frame by frame and checks what its widgets show, from the roster
 * cards to the take-over by the loading panel. Matchmaking carries the shared run: Open sets the
 * mode, dispatches the set-up command and then opens the screen, so player, map and camp settings
 * must be written before it is called. RunToHandOver then steps on and gathers the texts of the
 * left pot and the prize for PrizePour to compare. Roster compares the cards with the generated
 * names and cups, and CardName checks the name shortening without opening a screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "menu/LoadingCarrier.h"
#include "menu/LoadingPanel.h"
#include "menu/MenuFixture.h"
#include "modes/PVPInfoItem.h"
#include "modes/PVPMatchPanel.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVPInfoModel.h"

namespace {

using QM01::CmdEnum;
using QM01::PVPInfoItem;
using QM01::PVPMatchPanel;

class Matchmaking : public MenuFixture {
 protected:
  // The screen as the carousel's launch opens it, over the roster the set-up command made.
  void Open(::GameMode mode, CmdEnum setUp) {
    QM01::GameInfoProxy::Instance().GameMode = mode;
    HxFramework::MVC::CommandDispatcher::Instance().Dispatch(static_cast<int>(setUp));
    // The scene-load callback does nothing, so these tests observe the hand-over through panels,
    // commands and the log.
    load = QM01::LoadingUIData::Create(
        QM01::LoadingCarrier{QM01::LoadType::LoadScene, "TestLoadScene"},
        [](std::shared_ptr<engine::SceneLoadOperation>) {});
    screen = engine::PanelManager::Open<PVPMatchPanel>(engine::UILayer::PopUp, load);
    // A fatal assertion here leaves only this helper; the calling test runs on and would use an
    // empty screen.
    ASSERT_TRUE(screen);
  }

  // Steps until the loading panel takes over, recording every value the pots and the prize show.
  void RunToHandOver() {
    // The frame limit keeps a hand-over that never comes from hanging the run, so callers must
    // still check that the loading panel exists.
    for (int frame = 0; frame < 1200 && !engine::PanelManager::Get<QM01::LoadingPanel>(); ++frame) {
      // The screen can be gone before the loading panel is found, so the reference is tested on
      // each frame. Reading before the step also catches the texts shown at opening.
      if (screen) {
        Record(pots, TextOf(screen->widgets(), "TxtCoinL"));
        Record(prize, TextOf(screen->widgets(), "TxtAllCoin"));
      }
      Step();
    }
  }

  // Drops only consecutive repeats: 500, 500, 484 is kept as 500, 484, while a value that returns
  // later is listed again.
  static void Record(std::vector<std::string>& seen, const std::string& value) {
    if (seen.empty() || seen.back() != value) seen.push_back(value);
  }

  std::vector<PVPInfoItem*> Cards() const {
    std::vector<PVPInfoItem*> all;
    // The braces copy both lists, but the pointers lead to cards that the screen's own lists hold,
    // so use them only while the screen lives.
    for (const auto& side : {screen->BlueCampPVPInfoItemUIList, screen->RedCampPVPInfoItemUIList})
      for (const auto& card : side) all.push_back(card.get());
    return all;
  }

  // Reads the label rather than the model, so the name comes back as shortened for display.
  static std::string NameOn(const PVPInfoItem& card) {
    return card.transform()
        .Find("PVPRoot/NameBgImg/PlayerNameText")
        ->gameObject()
        .GetComponent<engine::Text>()
        ->text;
  }

  std::shared_ptr<QM01::LoadingUIData> load;
  engine::Ref<PVPMatchPanel> screen;
  std::vector<std::string> pots;
  std::vector<std::string> prize;
};

struct PourCase {
  ::GameMode mode;
  int savedMapId;  // outside the table for the last cases: read as the first map
  int pot;
  int potStep;  // what each coin pair takes from both pots
  // The second distinct prize text. It fits a thirtieth of the bonus cut to a whole number: 1000 /
  // 30 gives 33 and 500 / 30 gives 16.
  std::string firstPrize;
  // Twice the pot in each case, since both sides pay in.
  std::string bonus;
};

class PrizePour : public Matchmaking, public ::testing::WithParamInterface<PourCase> {};

TEST_P(PrizePour, BothPotsPourIntoThePrizeAndTheLoadingPanelTakesTheSceneOn) {
  const PourCase c = GetParam();
  if (c.mode == ::GameMode::BattleGrounds) {
    // Battlegrounds and the team mode keep separate saved map ids, so the id must go to the one
    // the opened mode reads.
    player().SetCurVORXMapId(c.savedMapId);
  } else {
    player().SetCurPVPMapId(c.savedMapId);
  }
  Open(c.mode, c.mode == ::GameMode::BattleGrounds ? CmdEnum::GameInfoGameModeToCreateBattleGrounds
                                                   : CmdEnum::GameInfoGameModeToPVPAndCreatePVP);
  RunToHandOver();
  // The pots shrink step by step and show "0" as the thirtieth pair leaves.
  std::vector<std::string> expected;
  // With a pot of 500 and a step of 16 this runs 500, 484 and so on to 36 at k = 29. The last
  // change therefore drops by 36, not 16, and the remainder never shows.
  for (int k = 0; k < 30; ++k) expected.push_back(std::to_string(c.pot - k * c.potStep));
  expected.emplace_back("0");
  EXPECT_EQ(pots, expected);
  // Guards the index below and asks for at least an opening text, a first step and a later value.
  ASSERT_GE(prize.size(), 3u);
  EXPECT_EQ(prize[1], c.firstPrize);
  EXPECT_EQ(prize.back(), c.bonus);

  EXPECT_TRUE(log().Contains("ChooseWeapon"));
  // Exactly one, so a hand-over that ran twice would fail here.
  EXPECT_EQ(CountOf(CmdEnum::ReduceEquippedWeaponTryUseCnt), 1);
  const auto loading = engine::PanelManager::Get<QM01::LoadingPanel>();
  ASSERT_TRUE(loading);
  EXPECT_EQ(loading->layer(), engine::UILayer::PopUp);
  EXPECT_FALSE(engine::PanelManager::Get<PVPMatchPanel>());
}

INSTANTIATE_TEST_SUITE_P(Fees, PrizePour,
                         ::testing::Values(PourCase{::GameMode::Team, 2, 500, 16, "33", "1000"},
                                           PourCase{::GameMode::Team, 1, 250, 8, "16", "500"},
                                           PourCase{::GameMode::Team, 42, 250, 8, "16", "500"},
                                           PourCase{::GameMode::BattleGrounds, 0, 500, 16, "33",
                                                    "1000"}));

struct RosterCase {
  ::GameMode mode;
  CmdEnum setUp;
  PVPCamp playerCamp;
};

class Roster : public Matchmaking, public ::testing::WithParamInterface<RosterCase> {};

TEST_P(Roster, BothSidesFillWithTheGeneratedNamesAndThePlayersCardComesFirst) {
  const RosterCase c = GetParam();
  player().SetCurName("Rook");
  player().SetCurCup(120);
  // The camp is a static setting of the model, and it has to be chosen before Open builds the
  // roster.
  QM01::PVPInfoModel::SetCurPvpCamp(c.playerCamp);
  Open(c.mode, c.setUp);
  const QM01::PVPInfoModel& roster = *QM01::GameInfoProxy::Instance().PVPInfo;
  const bool blue = c.playerCamp == PVPCamp::BLUE;
  // A multiset, because two generated names may be equal once shortened; a plain set would hide a
  // missing or doubled card.
  std::multiset<std::string> expected{"Rook"};
  const auto& own = blue ? roster.BlueCampAIList : roster.RedCampAIList;
  const auto& other = blue ? roster.RedCampAIList : roster.BlueCampAIList;
  // The player takes one of the five places, so only the first four bots of the own camp are
  // expected, against five of the other.
  for (int k = 0; k < 4; ++k) expected.insert(PVPInfoItem::ShortName(own[k]->Name));
  for (int k = 0; k < 5; ++k) expected.insert(PVPInfoItem::ShortName(other[k]->Name));

  // The player's card is up once the sides have opened, however the reveal fell.
  Step(80);
  const auto& ownSide = blue ? screen->BlueCampPVPInfoItemUIList : screen->RedCampPVPInfoItemUIList;
  // Finds the player's card by its flag, so the check holds for whichever slot it has.
  const auto mine =
      std::find_if(ownSide.begin(), ownSide.end(), [](const auto& card) { return card->IsPlayer; });
  ASSERT_NE(mine, ownSide.end());
  EXPECT_TRUE((*mine)->LoadComplete());
  EXPECT_EQ(NameOn(**mine), "Rook");

  Step(240);
  std::multiset<std::string> shown;
  int blueCups = 0;
  int redCups = 0;
  for (const PVPInfoItem* card : Cards()) {
    EXPECT_TRUE(card->LoadComplete());
    shown.insert(NameOn(*card));
  }
  // Sums the cards on show, not the whole camps, which matters when a camp has more members than
  // cards.
  for (const auto& card : screen->BlueCampPVPInfoItemUIList) blueCups += card->Cups();
  for (const auto& card : screen->RedCampPVPInfoItemUIList) redCups += card->Cups();
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(screen->LoadCompleteNum(), 10);
  EXPECT_EQ(TextOf(screen->widgets(), "TxtCupL"), std::to_string(blueCups));
  EXPECT_EQ(TextOf(screen->widgets(), "TxtCupR"), std::to_string(redCups));
}

INSTANTIATE_TEST_SUITE_P(
    Camps, Roster,
    ::testing::Values(RosterCase{::GameMode::Team, CmdEnum::GameInfoGameModeToPVPAndCreatePVP,
                                 PVPCamp::BLUE},
                      RosterCase{::GameMode::Zombie,
                                 CmdEnum::GameInfoGameModeToZombieAndCreateZombie, PVPCamp::RED},
                      // Camps of ten still show five cards a side.
                      RosterCase{::GameMode::BattleGrounds,
                                 CmdEnum::GameInfoGameModeToCreateBattleGrounds, PVPCamp::BLUE}));

TEST_F(Matchmaking, HidingTheScreenBeforeThePourCancelsTheHandOver) {
  Open(::GameMode::Team, CmdEnum::GameInfoGameModeToPVPAndCreatePVP);
  // Stops at the frame in which the tenth card is loaded, so that hiding falls after the reveal
  // and before the pour.
  for (int frame = 0; frame < 600 && screen->LoadCompleteNum() < 10; ++frame) Step();
  ASSERT_EQ(screen->LoadCompleteNum(), 10);
  engine::PanelManager::Hide(*screen);
  // Leaves ample frames for a hand-over still pending to show itself.
  Step(600);
  EXPECT_FALSE(engine::PanelManager::Get<QM01::LoadingPanel>());
  EXPECT_EQ(CountOf(CmdEnum::ReduceEquippedWeaponTryUseCnt), 0);
}

struct NameCase {
  std::string name;
  std::string shown;
};

class CardName : public ::testing::TestWithParam<NameCase> {};

TEST_P(CardName, LongNamesAreCutAtTenUtf16Units) {
  EXPECT_EQ(PVPInfoItem::ShortName(GetParam().name), GetParam().shown);
}

// "Abcdefghijk" has eleven units and keeps ten, and an accented letter counts as one unit whatever
// its byte length. In the last case the face fills units ten and eleven; a cut at ten would split
// it, so the whole face goes and nine letters stay.
INSTANTIATE_TEST_SUITE_P(
    Names, CardName,
    ::testing::Values(NameCase{"Abcdefghij", "Abcdefghij"},
                      NameCase{"Abcdefghijk", "Abcdefghij..."},
                      NameCase{"Ünïcödé_Nämé", "Ünïcödé_Nä..."},
                      // Each face is two UTF-16 units.
                      NameCase{"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600",
                               "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"},
                      NameCase{"abcdefghi\U0001F600", "abcdefghi..."}));

}  // namespace
