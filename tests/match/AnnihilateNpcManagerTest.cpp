/*
 * Runs whole matches of AnnihilateNpcManager on the ModeMatch fixture and checks how bots get
 * their first weapon. A test lays weapon points if it wants them, starts the match and steps
 * frames, then reads the manager's lists and the bots' current action and target. The points must
 * be laid before StartMatch, because the manager collects them as the match starts and arms the
 * bots at once when it finds none.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ModeMatchFixture.h"
#include "match/AnnihilateNpcManager.h"
#include "npc/NpcWeapon.h"
#include "player/weapons/DropWeapon.h"

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

class AnnihilateMatch : public ModeMatch<AnnihilateNpcManager> {
 protected:
  // The scene's weapon points, each named after the weapon laid there.
  static void WeaponPoints(const std::vector<std::pair<std::string, Vector3>>& laid) {
    // The object's name links the scene to the manager: the log line checked further down speaks
    // of laid weapons in WeaponPoint. Each child's name becomes the WeaponName of its drop, as the
    // AKMS check shows.
    auto parent = engine::SceneObject::Create("WeaponPoint");
    for (const auto& [name, at] : laid) {
      auto child = engine::SceneObject::Create(name);
      child->transform().SetParent(parent->transform());
      child->transform().SetPosition(at);
    }
  }
};

TEST_F(AnnihilateMatch, BotsStartWithADaggerAndRunForTheLaidWeaponNearestTheirSpawn) {
  Map();
  WeaponPoints(
      {{"AKMS", {-20, 0, 0}}, {"M4", {20, 0, -6}}, {"AWM", {20, 0, 6}}, {"MP5", {0, 0, 0}}});
  StartMatch(GameMode::Annihilate);
  // DropWeaponList keeps the order in which the points were laid, so the indices below stand for
  // AKMS 0, M4 1, AWM 2 and MP5 3.
  ASSERT_EQ(manager->DropWeaponList.size(), 4u);
  for (const Ref<Transform>& laid : manager->DropWeaponList) {
    const Ref<DropWeapon> drop = laid->GetComponent<DropWeapon>();
    ASSERT_TRUE(drop);
    EXPECT_TRUE(drop->IsInfinite);
    EXPECT_NEAR(laid->position().y, 1.0f, 1e-4f);
  }
  EXPECT_EQ(manager->DropWeaponList[0]->GetComponent<DropWeapon>()->WeaponName, "AKMS");
  Step();
  ASSERT_EQ(manager->NpcList.size(), 9u);
  for (const Ref<Npc>& npc : manager->NpcList) {
    EXPECT_EQ(npc->EquipWeapon(), NpcWeapon::Dagger);
    EXPECT_FALSE(npc->IsShootTarget) << "no enemies before it is armed";
    EXPECT_EQ(npc->GetActionManager().CurActionLabel(), ActionEnum::PickUpWeapons);
    const Ref<Transform> target = Read<Ref<Transform>>(*npc, GameDataType::MoveTarget);
    ASSERT_TRUE(target);
    const bool red = npc->CurCamp() == NpcCamp::Terrorist;
    if (red) {
      EXPECT_EQ(target, manager->DropWeaponList[0]);
    } else {
      // Blue spawns at z = -12 .. 12: the laid weapon on their side of z = 0 (ties go first).
      const float z = npc->transform().position().z;
      // A bot at z = 6 goes to index 2, the AWM at z = 6. One at z = 0 is equally far from both
      // and takes index 1, which was laid first. The 0.5 margin keeps a tiny offset from zero from
      // flipping that tie.
      EXPECT_EQ(target, manager->DropWeaponList[z > 0.5f ? 2 : 1]) << z;
    }
  }
}

TEST_F(AnnihilateMatch, EveryBotArmsItselfAtItsWeaponOrDiesOnTheWay) {
  Map();
  WeaponPoints({{"AKMS", {-14, 0, 0}}, {"M4", {14, 0, 0}}});
  StartMatch(GameMode::Annihilate);
  Step();
  // A copy, so that each index keeps meaning the same bot while the manager's own list changes. A
  // destroyed bot's entry turns false and is skipped.
  std::vector<Ref<Npc>> first = manager->NpcList;
  std::vector<bool> armed(first.size(), false);
  for (int frame = 0; frame < 1200; ++frame) {
    Step();
    for (std::size_t i = 0; i < first.size(); ++i) {
      if (!first[i] || armed[i]) continue;
      if (first[i]->EquipWeapon() != NpcWeapon::Dagger) {
        armed[i] = true;
        EXPECT_TRUE(first[i]->EquipWeapon() == NpcWeapon::AWM ||
                    first[i]->EquipWeapon() == NpcWeapon::AKMS);
      } else if (first[i]->IsShootTarget) {
        // Only a hit wakes a bot before it is armed.
        EXPECT_LT(first[i]->Hp(), first[i]->MaxHp());
      }
    }
  }
  for (std::size_t i = 0; i < first.size(); ++i) {
    // A bot that is neither armed, gone nor out of hit points got stuck on its way.
    EXPECT_TRUE(armed[i] || !first[i] || first[i]->Hp() <= 0) << "bot " << i;
  }
}

TEST_F(AnnihilateMatch, WithNoLaidWeaponTheBotsStartArmedAndFightAtOnce) {
  Map();
  StartMatch(GameMode::Annihilate);
  EXPECT_TRUE(log().Contains("no laid weapons in WeaponPoint"));
  Step();
  Step();
  for (const Ref<Npc>& npc : manager->NpcList) {
    EXPECT_EQ(npc->EquipWeapon(), NpcWeapon::AKMS);
    EXPECT_TRUE(npc->IsShootTarget);
    EXPECT_NE(npc->GetActionManager().CurActionLabel(), ActionEnum::PickUpWeapons);
  }
}

TEST_F(AnnihilateMatch, ABotThatHasPickedUpItsWeaponLooksForEnemiesAndMovesOn) {
  Map();
  StartMatch(GameMode::Annihilate);
  Step();
  Npc& bot = *manager->NpcList.front();
  struct Case {
    int c;
    ActionEnum next;
  };
  // The draws 49 and 50 sit on either side of the boundary between hiding and moving.
  // IsShootTarget is cleared on each pass, so both decisions have to set it again themselves.
  for (const Case& c : {Case{49, ActionEnum::MoveToHidePoint}, Case{50, ActionEnum::RandonMove}}) {
    bot.IsShootTarget = false;
    ForceDraws({c.c, 0});
    EXPECT_EQ(Decide(*manager, bot, ActionEnum::PickUpWeapons), c.next) << c.c;
    EXPECT_TRUE(bot.IsShootTarget);
  }
}

}  // namespace
