/*
 * Checks what sets zombies apart from other NPCs: timed buffs, a short bite range, the hunt for
 * humans and what stops when they die. MakeZombie builds a zombie of a given kind in Idle, with
 * humans as its target list. Tests then shorten a countdown such as m_BuffCd instead of waiting
 * for it, and step frames to see the effect.
 */
#include <gtest/gtest.h>

#include "NpcFixture.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/scene/SceneObject.h"
#include "npc/ZombieNpc.h"

using engine::Ref;
using engine::Transform;

namespace {

class ZombieTest : public NpcFixture {
 protected:
  void SetUp() override {
    NpcFixture::SetUp();
    SetMode(GameMode::Zombie);
  }
  Ref<ZombieNpc> MakeZombie(int id, engine::Vector3 position) {
    auto tmpl =
        engine::ResourceFolder::Load<engine::ObjectTemplate>("Npc/Zombie/" + std::to_string(id));
    Ref<engine::SceneObject> object =
        engine::Instantiate(tmpl, position, engine::Quaternion::identity());
    Ref<ZombieNpc> zombie = object->AddComponent<ZombieNpc>();
    // The kind is set before Init and before the first frame; the tests look at the buff that
    // depends on it after that frame.
    zombie->zombieID = id;
    zombie->Init("Zombie" + std::to_string(id), &avoidPoints, &humans, NpcCamp::Terrorist, 400,
                 1.0f, false, true, 0.0f);
    RecordActions(*zombie);
    zombie->GetActionManager().ExcuteNewState(ActionEnum::Idle);
    return zombie;
  }
  // A zombie without a buff effect counts as showing none.
  bool BuffShown(ZombieNpc& zombie) {
    return zombie.m_BuffEf && zombie.m_BuffEf->gameObject().activeSelf();
  }
  std::vector<Ref<Transform>> humans;
};

TEST_F(ZombieTest, TheBloodBuffMakesKindOneInvulnerableForFourSeconds) {
  Ref<ZombieNpc> zombie = MakeZombie(1, {0, 0, 0});
  Step(1);
  ASSERT_TRUE(zombie->m_BuffEf);
  EXPECT_EQ(zombie->m_BuffEf->gameObject().name, "ZombieBloodBuff");
  // One frame has passed since the countdown began, so a little is taken off the starting 10 s.
  EXPECT_GE(zombie->m_BuffCd, 9.9f);
  EXPECT_FALSE(BuffShown(*zombie));
  // 0.05 s are three frames of 1/60 s, so the six below pass the end of the countdown.
  zombie->m_BuffCd = 0.05f;
  Step(6);
  EXPECT_TRUE(zombie->isInvincible);
  EXPECT_TRUE(BuffShown(*zombie));
  zombie->Hit("Hero", "AKMS", 100, false, {}, {});
  EXPECT_EQ(zombie->Hp(), 400);
  StepSeconds(4.1f);
  EXPECT_FALSE(zombie->isInvincible);
  // The 30 s run from the end of the buff. Counted from its start, some 4 s would be gone by now
  // and less than 26 would be left.
  EXPECT_GT(zombie->m_BuffCd, 29.0f) << "the next buff comes 30 s later";
  zombie->Hit("Hero", "AKMS", 100, false, {}, {});
  EXPECT_EQ(zombie->Hp(), 300);
}

class SpeedBuff : public ZombieTest, public ::testing::WithParamInterface<int> {};

TEST_P(SpeedBuff, KindsZeroAndTwoRunFasterForEightSeconds) {
  Ref<ZombieNpc> zombie = MakeZombie(GetParam(), {0, 0, 0});
  Step(1);
  EXPECT_EQ(zombie->m_BuffEf->gameObject().name, "ZombieMoveBuff");
  EXPECT_FLOAT_EQ(zombie->speedRatio, 0.65f);
  // Less than one frame of 1/60 s, so the buff starts right away; the speed goes from 0.65 to 0.8
  // and must return to 0.65 after the 8 s.
  zombie->m_BuffCd = 0.01f;
  Step(3);
  EXPECT_FLOAT_EQ(zombie->speedRatio, 0.8f);
  EXPECT_FALSE(zombie->isInvincible);
  StepSeconds(8.1f);
  EXPECT_FLOAT_EQ(zombie->speedRatio, 0.65f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpeedBuff, ::testing::Values(0, 2));

TEST_F(ZombieTest, ItBitesOnlyWithinTwoMetres) {
  Ref<ZombieNpc> zombie = MakeZombie(0, {0, 0, 0});
  // Distances are taken from where the zombie really stands, since the test sits right on the
  // limit: 2 still allows a bite, 2.05 does not.
  const engine::Vector3 base = zombie->transform().position();
  Ref<Transform> human = Dummy(base + engine::Vector3(0, 0, 2));
  humans.push_back(human);
  zombie->AppointAtkTarget(human);
  EXPECT_TRUE(zombie->CanAtk());
  human->SetPosition(base + engine::Vector3(0, 0, 2.05f));
  EXPECT_FALSE(zombie->CanAtk());
}

TEST_F(ZombieTest, ItHuntsARandomHumanAndWaitsForNothingWhenThereIsNone) {
  Ref<ZombieNpc> zombie = MakeZombie(0, {0, 0, 0});
  Step(2);
  EXPECT_EQ(zombie->GetActionManager().CurActionLabel(), ActionEnum::Idle);
  // With nobody to hunt, the search countdown stays at 0, so the human added below is found in the
  // very next frame.
  EXPECT_FLOAT_EQ(zombie->m_SearchEmenyCd, 0.0f);

  Ref<Transform> human = Dummy({0, 0, 12});
  humans.push_back(human);
  Step(1);
  EXPECT_EQ(zombie->GetActionManager().CurActionLabel(), ActionEnum::MoveToEnemy);
  EXPECT_EQ(zombie->GetAtkTarget(), human);
}

TEST_F(ZombieTest, ADeadZombieNeitherGroansNorShowsItsBuff) {
  Ref<ZombieNpc> zombie = MakeZombie(0, {0, 0, 0});
  Step(1);
  zombie->m_BuffCd = 0.01f;
  Step(2);
  ASSERT_TRUE(BuffShown(*zombie));
  zombie->Hit("Hero", "AKMS", 500, false, {}, {});
  // No frame is stepped after the hit: Hit itself has to switch to Die and hide the buff.
  EXPECT_EQ(zombie->GetActionManager().CurActionLabel(), ActionEnum::Die);
  EXPECT_FALSE(BuffShown(*zombie));
  const float groan = zombie->m_GroanCd;
  Step(30);
  EXPECT_FALSE(BuffShown(*zombie));
  // 30 frames would take half a second off a running countdown; an unchanged value shows that it
  // stands still after death.
  EXPECT_FLOAT_EQ(zombie->m_GroanCd, groan);
}

}  // namespace
