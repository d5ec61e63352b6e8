/*
 * Loads the level and chapter map scenes without a mode manager and checks that their points,
 * navigation mesh and tiers fit what the tables and modes rely on. The map names are gathered
 * while gtest lists its cases, before a fixture has run; each name then becomes one case, whose
 * SetUp loads that scene. The tests find point groups by the name of their parent object and use
 * Joined to ask whether the mesh connects two places. Chapter maps are also checked for height and
 * clear sight from the player's points to the enemies'.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/tables/LevelDataData.h"
#include "engine/core/StaticState.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "match/GameManager.h"
#include "match/LevelDifficultyManager.h"
#include "match/LevelManager.h"
#include "profile/MountainSnipeChapterProxy.h"
#include "support/GameTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// The shift is done on an unsigned value because bit 31 is the sign bit of a 32-bit int.
constexpr int kWorldMask = static_cast<int>(1u << 31);

// The PVE maps the level table names, each once.
std::vector<std::string> PveMapNames() {
  const LevelDataData table;
  // Several levels may share a map. The set keeps one of each, as two cases with the same name
  // suffix would be refused by gtest.
  std::set<std::string> names;
  for (int row = 0; row < table.GetDataNum(); ++row)
    names.insert(table.GetMap(std::to_string(row)));
  return {names.begin(), names.end()};
}

// The chapters' maps; the chapter list is read from the save, which is not there yet when the
// cases are listed, so a test checks this list against it.
const std::vector<std::string> kChapterMaps = {"SnowMountain", "Transfer"};

TEST(ChapterList, NamesTheseMaps) {
  // The store has to be in place before the first use of the proxy below, which reads its chapter
  // list from it.
  engine::KeyValueStore::Install(std::make_shared<engine::MemoryStore>());
  std::vector<std::string> names;
  for (const auto& chapter : QM01::MountainSnipeChapterProxy::Instance().ChapterList)
    names.push_back(chapter.MapName);
  EXPECT_EQ(names, kChapterMaps);
  // There is no fixture here to clean up, so the test does it itself; the check above is an
  // EXPECT, so a mismatch still reaches this line.
  engine::StaticState::ResetAll();
}

// Returns the direct children in index order. A missing parent gives an empty list, so callers
// assert the size before they use front().
std::vector<Ref<Transform>> ChildrenOf(const std::string& name) {
  std::vector<Ref<Transform>> children;
  const Ref<SceneObject> parent = SceneObject::Find(name);
  if (!parent) return children;
  for (int i = 0; i < parent->transform().childCount(); ++i)
    children.push_back(parent->transform().GetChild(i));
  return children;
}

// Finding a path is not enough: it must also be complete, so one that stops short of `to` counts
// as not joined.
bool Joined(Vector3 from, Vector3 to) {
  engine::NavMeshPath path;
  return engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path) &&
         path.status() == engine::NavMeshPathStatus::PathComplete;
}

// Loads a map scene with no mode manager, so only the map's own objects stand in it.
class LevelMapScene : public GameTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Must come before LoadScene, so that a match started by the scene's own objects gets no
    // manager and adds no bots.
    GameManager::SetNpcManagerFactory([](GameMode) { return std::shared_ptr<NpcManager>(); });
    engine::SceneManager::LoadScene(GetParam());
    Step();
  }
};

class PveMapScene : public LevelMapScene {};

TEST_P(PveMapScene, HasTheSpawnAndAvoidPointsJoinedByTheMesh) {
  EXPECT_EQ(engine::FindObjectsOfType<LevelManager>().size(), 1u);
  const std::vector<Ref<Transform>> path = ChildrenOf("PathPoint");
  ASSERT_GE(path.size(), 18u) << "levels 1 and 2 place the player and bots up to index 17";
  EXPECT_TRUE(std::any_of(path.begin(), path.end(), [](const Ref<Transform>& p) {
    return p->position().y < 2.0f;
  })) << "the player starts at a low one";
  const std::vector<Ref<Transform>> avoid = ChildrenOf("AvoidPoint");
  ASSERT_FALSE(avoid.empty());
  ASSERT_TRUE(engine::NavMesh::isBuilt());
  for (const auto& group : {path, avoid}) {
    for (const Ref<Transform>& point : group) {
      // Joining every point to the first path point ties both groups together without trying each
      // pair.
      EXPECT_TRUE(Joined(path.front()->position(), point->position())) << point->gameObject().name;
    }
  }
}

TEST_P(PveMapScene, ItsTiersGiveEveryLevelItsTablesHitPoints) {
  EXPECT_TRUE(engine::FindObjectsOfType<LevelDifficultyManager>().empty())
      << "the tier object goes once it has handed its tiers over";
  const std::vector<LevelLv>& tiers = LevelDifficultyManager::Tiers();
  const LevelDataData table;
  int covered = 0;
  for (const LevelLv& tier : tiers) covered += tier.lvNum;
  // The tiers' level counts must add up to the table's rows, so no level falls outside the last
  // tier and no tier runs past the table.
  EXPECT_EQ(covered, table.GetDataNum());
  for (int row = 0; row < table.GetDataNum(); ++row) {
    // Rows count from 0 and levels from 1: row 0 holds the hit points of level 1.
    EXPECT_EQ(LevelDifficultyManager::BotHp(tiers, row + 1), table.GetEnemyHP(std::to_string(row)))
        << "level " << row + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(PveMaps, PveMapScene, ::testing::ValuesIn(PveMapNames()),
                         [](const auto& info) { return info.param; });

class ChapterMapScene : public LevelMapScene {};

TEST_P(ChapterMapScene, VantagePointsStandHighAboveEnemyPointsTheyCanSee) {
  const std::vector<Ref<Transform>> vantage = ChildrenOf("PlayerPoint");
  const std::vector<Ref<Transform>> enemies = ChildrenOf("EnemyPoint");
  ASSERT_FALSE(vantage.empty());
  ASSERT_GE(enemies.size(), 6u);
  for (const Ref<Transform>& enemy : enemies) {
    EXPECT_TRUE(Joined(enemies.front()->position(), enemy->position()))
        << "the bots wander between all their points: " << enemy->gameObject().name;
  }
  // Sight runs from 1.7 above the vantage point to 1.3 above the enemy point, not between the
  // points themselves, which lie at foot height.
  const Vector3 eye{0, 1.7f, 0};
  const Vector3 chest{0, 1.3f, 0};
  for (const Ref<Transform>& high : vantage) {
    int seen = 0;
    for (const Ref<Transform>& enemy : enemies) {
      EXPECT_GT(high->position().y - enemy->position().y, 6.0f);
      const float distance = Vector3::Distance(high->position(), enemy->position());
      // Linecast reports a hit, so clear means that nothing solid on the world layer stands
      // between; triggers do not block.
      const bool clear =
          !engine::Physics::Linecast(high->position() + eye, enemy->position() + chest, kWorldMask,
                                     engine::QueryTriggerInteraction::Ignore);
      if (clear && distance > 15.0f) ++seen;
    }
    // Doubling `seen` avoids rounding a half down: of 7 enemy points 4 must be seen, since 3 * 2 =
    // 6 is too few.
    EXPECT_GE(seen * 2, static_cast<int>(enemies.size()))
        << high->gameObject().name << " sees too few enemy points from afar";
  }
}

INSTANTIATE_TEST_SUITE_P(ChapterMaps, ChapterMapScene, ::testing::ValuesIn(kChapterMaps),
                         [](const auto& info) { return info.param; });

}  // namespace
