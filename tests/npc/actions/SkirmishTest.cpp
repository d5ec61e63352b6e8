/*
 * Plays out a three-against-three fight and waits until one side's list is empty. Each time an
 * NPC's action has finished, the manager picks the next one, so control passes from closing in to
 * shooting to reloading and back. The red and blue lists are both the rosters and the enemy lists
 * whose addresses the NPCs are given at enlistment. Two listeners gather the names reported for
 * kills, and the test compares them with the number of NPCs gone from the lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ActionFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameDispatcher.h"
#include "framework/ViewDispatcher.h"
#include "match/GameManager.h"
#include "match/NpcManager.h"
#include "npc/AIConfig.h"
#include "npc/NpcViewEvents.h"

using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

// A bare team match: each side closes in on the other, shoots what it sees, reloads between
// bouts, and the dead leave the lists once their death has played.
class SkirmishManager : public NpcManager {
 public:
  void AddAvoidPoint() override {}

  void FrameFunAction(const Ref<Npc>& npc) override {
    if (!npc) return;
    ActionManager& actions = npc->GetActionManager();
    // A running action is left alone until it ends, and an NPC without any action is passed over.
    if (!actions.CurAction() || !actions.CurAction()->IsFinished()) return;
    switch (actions.CurActionLabel()) {
      case ActionEnum::Die:
        Remove(npc);
        return;
      // Range leaves out its upper bound, so the draw is 0 or 1 and the two reloads are equally
      // likely. The same holds for the draw from 0 to 3 below, which therefore stays inside the
      // three shots.
      case ActionEnum::Shoot:
      case ActionEnum::SquatShoot:
      case ActionEnum::MoveRunShoot:
        actions.ExcuteNewState(engine::Random::Range(0, 2) == 0 ? ActionEnum::Reload
                                                                : ActionEnum::MoveReload);
        return;
      default:
        break;
    }
    if (npc->HasAtkTarget()) {
      static constexpr ActionEnum kShots[] = {ActionEnum::Shoot, ActionEnum::SquatShoot,
                                              ActionEnum::MoveRunShoot};
      actions.ExcuteNewState(kShots[engine::Random::Range(0, 3)]);
      return;
    }
    // With no enemy left Nearest gives null; the NPC then keeps its finished action and is asked
    // again on the next call.
    if (const Ref<Transform> enemy = Nearest(*npc)) {
      npc->SetTargetPosition(enemy);
      actions.ExcuteNewState(ActionEnum::Escape);
    }
  }

  // Compares squared distances, which rank as the real ones do without a square root: offsets (3,
  // 0, 4) and (0, 0, 6) give 25 and 36, so the first wins. The null nearest lets the first enemy
  // in, so the starting best of 0 is never compared. On a tie the earlier entry stays.
  Ref<Transform> Nearest(const Npc& npc) const {
    const auto& enemies = npc.CurCamp() == NpcCamp::Terrorist ? blue : red;
    Ref<Transform> nearest;
    float best = 0.0f;
    for (const Ref<Transform>& enemy : enemies) {
      const float sqr = (enemy->position() - npc.transform().position()).sqrMagnitude();
      if (!nearest || sqr < best) {
        nearest = enemy;
        best = sqr;
      }
    }
    return nearest;
  }

  void Remove(const Ref<Npc>& npc) {
    const Ref<Transform> body(npc->transform());
    // Both lists are searched, so the camp need not be known; in the list without the body nothing
    // matches and the erase removes nothing.
    for (auto* side : {&red, &blue})
      side->erase(std::remove(side->begin(), side->end(), body), side->end());
    NpcList.erase(std::remove(NpcList.begin(), NpcList.end(), npc), NpcList.end());
    engine::Destroy(&npc->gameObject());
  }

  std::vector<Ref<Transform>> red;
  std::vector<Ref<Transform>> blue;
};

class SkirmishTest : public ActionFixture {
 protected:
  void SetUp() override {
    ActionFixture::SetUp();
    manager = NpcManager::Create<SkirmishManager>();
    // Whatever mode is asked for, the factory hands back the manager made above, so the game code
    // and the test work on the same lists.
    GameManager::SetNpcManagerFactory([this](GameMode) { return manager; });
    SetMode(GameMode::Team);
    AIConfig::SetShootDeviation(0.2f);
    LoadArena();
    HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(
        NpcViewEvents::AddKillTips, HxFramework::Handler([this](const engine::Payload& p) {
          feed.push_back(engine::PayloadCast<std::string>(
              engine::PayloadCast<std::vector<engine::Payload>>(p)[1]));
        }));
    HxFramework::ECS::GameDispatcher::Instance().AddEventListener(
        1, HxFramework::Handler([this](const engine::Payload& p) {
          records.push_back(engine::PayloadCast<std::string>(
              engine::PayloadCast<std::vector<engine::Payload>>(p)[1]));
        }));
  }

  void Enlist(NpcCamp camp, const std::string& name, Vector3 at) {
    const bool isRed = camp == NpcCamp::Terrorist;
    Ref<Npc> npc = Spawn(isRed ? "Npc/Terrorist/0" : "Npc/Police/0", at, camp);
    // Init gets the address of the opposing list, so the reds can be enlisted while blue is still
    // empty.
    npc->Init(name, &manager->AvoidPointList, isRed ? &manager->blue : &manager->red, camp, 150,
              1.0f, false, true, 0.0f);
    npc->SetEquipWeapon(NpcWeapon::AKMS, 0.65f);
    // Without a first action FrameFunAction would return early on every call, and the NPC would
    // never be given anything to do.
    npc->GetActionManager().ExcuteNewState(ActionEnum::Idle);
    (isRed ? manager->red : manager->blue).push_back(Ref<Transform>(npc->transform()));
    manager->NpcList.push_back(npc);
  }

  std::shared_ptr<SkirmishManager> manager;
  std::vector<std::string> feed;
  std::vector<std::string> records;
};

TEST_F(SkirmishTest, ThreeAgainstThreeFightUntilOneSideIsGone) {
  Enlist(NpcCamp::Terrorist, "Red0", {-12, 0, -15});
  Enlist(NpcCamp::Terrorist, "Red1", {-8, 0, -16});
  Enlist(NpcCamp::Terrorist, "Red2", {-4, 0, -15});
  Enlist(NpcCamp::Police, "Blue0", {12, 0, 4});
  Enlist(NpcCamp::Police, "Blue1", {8, 0, 5});
  Enlist(NpcCamp::Police, "Blue2", {4, 0, 4});
  const float limit = 180.0f;
  float elapsed = 0.0f;
  // The limit counts game time, summed from each step's deltaTime, so a slow machine does not
  // shorten the fight.
  while (elapsed < limit && !manager->red.empty() && !manager->blue.empty()) {
    manager->FrameFun();
    Step();
    elapsed += engine::Time::deltaTime();
  }
  ASSERT_TRUE(manager->red.empty() || manager->blue.empty())
      << "after " << elapsed << " s: " << manager->red.size() << " red, " << manager->blue.size()
      << " blue left";
  // Counts from the six enlisted: with no red and two blue left, 6 - 0 - 2 gives 4. An emptied
  // side means at least 3.
  const std::size_t dead = 6 - manager->red.size() - manager->blue.size();
  EXPECT_GE(dead, 3u);
  // Every death is reported on both dispatchers, in the same order.
  EXPECT_EQ(feed.size(), dead);
  EXPECT_EQ(records, feed);
  std::cout << "skirmish over after " << elapsed << " s, " << dead << " dead\n";
}

}  // namespace
