// The zombie-map page opened straight onto the menu: choosing maps, their unlocks, the "Random"
// map and Play into the matchmaking screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ContentDir.h"
#include "data/BaseData.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"
#include "menu/PromptPopPanel.h"
#include "modes/MapPageControls.h"
#include "modes/MapPagesFixture.h"
#include "modes/SwitchZombieMapButton.h"
#include "modes/ZombiePanel.h"
#include "modes/ZombiePanelMediator.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVPMapProxy.h"
#include "profile/ZombieMapProxy.h"

namespace {

using engine::Ref;
using QM01::CmdEnum;
using QM01::SwitchZombieMapButton;
using QM01::ZombiePanel;

// Shared ground for the zombie page tests: the base fixture drives this panel and its card type,
// and this class adds only the set of maps that Random may turn into.
class ZombiePage : public MapPageTest<ZombiePanel, SwitchZombieMapButton> {
 protected:
  // The lock state is not looked at, so locked maps are in the result too. A set lets callers
  // compare draws without regard to order or repeats.
  static std::set<std::string> Drawable() {
    std::set<std::string> names;
    for (const QM01::PVPMapModel* map : QM01::ZombieMapProxy::Instance().MapList())
      if (map->MapName != "Random") names.insert(map->MapName);
    return names;
  }
};

class ZombiePageChoices : public ZombiePage, public ::testing::WithParamInterface<MapChoiceCase> {};

TEST_P(ZombiePageChoices, OnlyAnUnlockedOtherMapBecomesCurrent) {
  // The key and the command passed here are what tie the shared choice check to the zombie mode,
  // whose choice is saved apart from other modes.
  ExpectChoice(GetParam(), "PlayerModel_CurZombieMapId", CmdEnum::ZombieSwitchMap);
}

// After its name a case gives the trophies, the tapped map, the map that is current afterwards and
// whether a price is shown. Map 3 appears twice: with 0 trophies the choice stays at 1 and the
// price comes up, with 150 the tap is accepted.
INSTANTIATE_TEST_SUITE_P(
    Maps, ZombiePageChoices,
    ::testing::Values(MapChoiceCase{"TheCurrentMapDoesNothing", 0, 1, 1, false},
                      MapChoiceCase{"AnOpenMap", 0, 2, 2, false},
                      MapChoiceCase{"ALockedMapShowsItsPrice", 0, 3, 1, true},
                      MapChoiceCase{"AMapUnlockedByTrophies", 150, 3, 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The unlocks are made while the page is open, so the cards have to follow without being opened
// again.
TEST_F(ZombiePage, AZombieUnlockShowsAtOnceAndAnotherModesIdChangesNothing) {
  Open();
  ASSERT_TRUE(Locked(3));
  ASSERT_TRUE(Locked(4));
  // A team map of the same id opening says nothing about zombie map 4.
  QM01::PVPMapProxy::Instance().UnLockPVPMap(4);
  EXPECT_TRUE(Locked(4));
  QM01::ZombieMapProxy::Instance().UnLockZombieMap(3);
  EXPECT_FALSE(Locked(3));
  EXPECT_TRUE(Locked(4));
  // Ids start at 1, so index 2 is map 3: the page's own data has changed, not just the look of the
  // card.
  EXPECT_TRUE(page->mediator->PageData.MapList[2].UnLocked);
}

TEST_F(ZombiePage, ASavedMapOutsideTheTableMarksTheFirst) {
  // No row has id 42, so the page falls back to the first one. That row is Random, which is why
  // Play is checked against the whole drawable set and not against one name.
  player().SetCurZombieMapId(42);
  Open();
  EXPECT_TRUE(Marked(1));
  EXPECT_FALSE(Marked(2));
  TapWidget(*page, "PlayBtn");
  ASSERT_EQ(matchScenes.size(), 1u);
  EXPECT_TRUE(Drawable().count(matchScenes[0])) << matchScenes[0];
}

TEST_F(ZombiePage, RandomDrawsAnyOtherMapAnewAtEveryStartLockedOnesIncluded) {
  std::set<std::string> drawn;
  // With three maps to draw from evenly, forty draws miss one of them about three times in ten
  // million runs.
  for (int i = 0; i < 40; ++i) {
    const auto name = QM01::ZombiePanelMediator::GetCurMapName();
    ASSERT_TRUE(name);
    drawn.insert(*name);
  }
  // Equality works both ways: no map is left out, and Random never comes back as its own result.
  EXPECT_EQ(drawn, Drawable());
  EXPECT_EQ(player().CurZombieMapId(), 1) << "the saved choice stays on Random";
}

TEST_F(ZombiePage, PlayStartsAZombieMatchThroughMatchmakingWithAnAdFromTheSecondStart) {
  player().SetCurZombieMapId(2);
  Open();
  // Commands recorded while the page opened are dropped, so the counts below belong to Play alone.
  commands.clear();
  TapWidget(*page, "PlayBtn");
  EXPECT_TRUE(ads.positions.empty());
  EXPECT_EQ(QM01::GameInfoProxy::Instance().GameMode, ::GameMode::Zombie);
  EXPECT_EQ(CountOf(CmdEnum::GameInfoGameModeToZombieAndCreateZombie), 1);
  EXPECT_EQ(matchScenes, std::vector<std::string>{"Arena"});
  EXPECT_EQ(CountOf(CmdEnum::PlayerObtainCoin), 0);

  // On this second start Play asks for the ad first, and the match scene is added only when the ad
  // ends.
  Open();
  TapWidget(*page, "PlayBtn");
  EXPECT_EQ(ads.positions, std::vector<std::string>{"ZombiePanel"});
  EXPECT_EQ(matchScenes.size(), 1u) << "the launch waits for the ad";
  ads.EndAd();
  EXPECT_EQ(matchScenes, (std::vector<std::string>{"Arena", "Arena"}));
}

TEST_F(ZombiePage, AShorterListLaterHidesTheSpareCardsOfThePool) {
  Open();
  ASSERT_EQ(page->MapBtnPoolList.size(), 4u);
  for (int id = 1; id <= 4; ++id) EXPECT_EQ(Card(id)->zombiePanel.get(), page.get());
  engine::PanelManager::Hide(*page);
  // The whole folder is copied because the redirect below applies to the other tables as well. The
  // copy must come before the short table is written, since it overwrites existing files.
  std::filesystem::copy(
      std::filesystem::path(FPS_CONTENT_DIR) / "Datas", datasDir(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // The unnamed stream closes at the end of the statement, so the table is complete on disk before
  // it is read.
  std::ofstream(datasDir() / "ZombieMap.txt")
      << "[0]\nMapId=1\nMapName=Random\nMapUnlockLevel=0\n\n"
      << "[1]\nMapId=2\nMapName=Arena\nMapUnlockLevel=0\n";
  BaseData::SetDatasFolder(datasDir());
  // The first Open has already loaded four maps; without the reset the proxy would keep them and
  // the short table would go unread.
  QM01::ZombieMapProxy::Reset();
  Open();
  ASSERT_EQ(page->mapBtnList.size(), 2u);
  ASSERT_EQ(page->MapBtnPoolList.size(), 4u);
  // The pool keeps its four cards and reuses the first two; the rest are switched off, not
  // destroyed.
  for (std::size_t k = 0; k < 4; ++k)
    EXPECT_EQ(page->MapBtnPoolList[k]->gameObject().activeSelf(), k < 2) << "card " << k;
}

// Random is left out of its own draw, so this table offers nothing to play. Play must then leave
// no scene, mode command or ad behind, just the log line.
TEST_F(ZombiePage, RandomAloneInTheTableRefusesTheStart) {
  std::filesystem::copy(
      std::filesystem::path(FPS_CONTENT_DIR) / "Datas", datasDir(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  std::ofstream(datasDir() / "ZombieMap.txt") << "[0]\nMapId=1\nMapName=Random\nMapUnlockLevel=0\n";
  BaseData::SetDatasFolder(datasDir());
  Open();
  commands.clear();
  TapWidget(*page, "PlayBtn");
  EXPECT_TRUE(matchScenes.empty());
  EXPECT_EQ(CountOf(CmdEnum::GameInfoGameModeToZombieAndCreateZombie), 0);
  EXPECT_TRUE(ads.positions.empty());
  EXPECT_TRUE(log().Contains("ZombiePanel: no zombie map to draw a random match from"));
}

}  // namespace
