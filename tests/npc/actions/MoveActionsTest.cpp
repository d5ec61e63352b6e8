/*
 * Walks NPCs over a test arena with a real navigation mesh and checks where they go, how the walk
 * ends and what they carry. A test places an NPC and a target, enters a movement action and runs
 * frames until it finishes or a time limit passes, a negative result meaning that it was still
 * running. Hiding places live in a shared manager whose list the tests fill and clear directly.
 * SetUp puts that manager in place before choosing the mode and loads the arena last, so that
 * walkers are spawned with both ready.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ActionFixture.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "match/GameManager.h"
#include "match/NpcManager.h"
#include "npc/actions/ActionSteps.h"
#include "npc/actions/EscapeForPlayerAction.h"
#include "npc/actions/RandonMoveAction.h"
#include "player/body/FPSPlayer.h"

using engine::Ref;
using engine::Vector3;

namespace {

// A mode manager that only holds the avoid points.
class PointsManager : public NpcManager {
 public:
  // Adds nothing, so the list holds just the points that a test puts in.
  void AddAvoidPoint() override {}
};

class MoveActionsTest : public ActionFixture {
 protected:
  void SetUp() override {
    ActionFixture::SetUp();
    manager = NpcManager::Create<PointsManager>();
    // The factory goes in before SetMode so that the mode gets this very manager. The fixture
    // keeps its own pointer to it, which lets tests change the avoid points during a walk.
    GameManager::SetNpcManagerFactory([this](GameMode) { return manager; });
    SetMode(GameMode::Team);
    LoadArena();
  }

  Ref<Npc> Walker(Vector3 at) { return Spawn("Npc/Police/0", at, NpcCamp::Police); }
  // Registers the point as well as creating it: a hiding walk ends once its target is missing from
  // this list, so a bare dummy would stop it early.
  Ref<engine::Transform> AvoidPoint(Vector3 at) {
    Ref<engine::Transform> point = Dummy(at, "HidePoint");
    manager->AvoidPointList.push_back(point);
    return point;
  }

  std::shared_ptr<PointsManager> manager;
};

// How a walk may end: close to the target, given up short of it, or not at all within the limit.
enum class Ends { Arrives, Stuck, Runs };

// One walk on the arena: the action, where the NPC starts, where its target stands, and how the
// walk must end within the time limit.
struct WalkCase {
  const char* name;
  ActionEnum label;
  Vector3 start;
  Vector3 target;
  Ends ends;
  float limit;
};

class Walks : public MoveActionsTest, public testing::WithParamInterface<WalkCase> {};

TEST_P(Walks, EndByArrivalOrStuckRule) {
  const WalkCase& c = GetParam();
  Ref<Npc> npc = Walker(c.start);
  Ref<engine::Transform> target = AvoidPoint(c.target);
  // The same transform serves as move target and attack target, so one table covers actions that
  // go by either.
  npc->SetTargetPosition(target);
  npc->AppointAtkTarget(target);
  Enter(*npc, c.label);
  // Gives the seconds taken, or a negative value when the limit ran out first.
  const float took = RunUntilFinished(*npc, c.limit);
  // Squared, so the limit of 2.0 below is about 1.41 units. Height is included: an agent on the
  // floor beside a wall three units high has at least 9 and cannot pass as arrived.
  const float sqrGap = (npc->transform().position() - c.target).sqrMagnitude();
  switch (c.ends) {
    case Ends::Arrives:
      EXPECT_GE(took, 0.0f) << "still walking";
      EXPECT_LT(sqrGap, 2.0f);
      break;
    case Ends::Stuck:
      EXPECT_GE(took, 0.5f) << "the stuck clock needs half a second";
      EXPECT_GE(sqrGap, 2.0f);
      break;
    // Finishing is the failure here, so the negative result is the expected one.
    case Ends::Runs:
      EXPECT_LT(took, 0.0f) << "finished after " << took << " s";
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arena, Walks,
    testing::Values(
        // Across the gap by its jump link, and round the middle wall.
        WalkCase{"HideAcrossGap",
                 ActionEnum::MoveToHidePoint,
                 {-3, 0, 2},
                 {3, 0, 15},
                 Ends::Arrives,
                 20},
        WalkCase{"HoldGrenadeRoundWall",
                 ActionEnum::HoldGrenadeMoveToHidePoint,
                 {0, 0, -10},
                 {0, 0, 0},
                 Ends::Arrives,
                 20},
        WalkCase{"EscapeRoundWall", ActionEnum::Escape, {2, 0, 0}, {-2, 0, -12}, Ends::Arrives, 20},
        WalkCase{
            "EnemyUpTheRamp", ActionEnum::MoveToEnemy, {14, 0, 4}, {14, 2, -14}, Ends::Arrives, 20},
        // The top of the middle wall cannot be reached: the agent stops beside it.
        WalkCase{"EscapeOntoWall", ActionEnum::Escape, {0, 0, 4}, {0, 3, -4}, Ends::Stuck, 20},
        WalkCase{"EnemyOntoWall", ActionEnum::MoveToEnemy, {0, 0, 4}, {0, 3, -4}, Ends::Stuck, 20},
        WalkCase{"HoldGrenadeOntoWall",
                 ActionEnum::HoldGrenadeMoveToHidePoint,
                 {0, 0, 4},
                 {0, 3, -4},
                 Ends::Stuck,
                 20},
        WalkCase{
            "HideOntoWall", ActionEnum::MoveToHidePoint, {0, 0, 4}, {0, 3, -4}, Ends::Stuck, 20},
        // Nowhere near the mesh: the agent never moves, and this clock runs only while it does.
        WalkCase{
            "HideOffTheMap", ActionEnum::MoveToHidePoint, {0, 0, 4}, {0, 0, 90}, Ends::Runs, 3},
        WalkCase{"EscapeOffTheMap", ActionEnum::Escape, {0, 0, 4}, {0, 0, 90}, Ends::Stuck, 3}),
    [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// The point is some 32 units off, too far to reach in the first second, so that run must time out.
// After the list is cleared 0.1 s is enough, which leaves the missing point as the only reason to
// stop.
TEST_F(MoveActionsTest, HidingEndsAsSoonAsThePointIsNoLongerAnAvoidPoint) {
  Ref<Npc> npc = Walker({-10, 0, -10});
  Ref<engine::Transform> point = AvoidPoint({10, 0, 15});
  npc->SetTargetPosition(point);
  Enter(*npc, ActionEnum::MoveToHidePoint);
  EXPECT_LT(RunUntilFinished(*npc, 1.0f), 0.0f);
  manager->AvoidPointList.clear();
  EXPECT_GE(RunUntilFinished(*npc, 0.1f), 0.0f);
}

TEST_F(MoveActionsTest, RandomWalkReachesASpotWithinThreeUnits) {
  Ref<Npc> npc = Walker({-10, 0, 14});
  for (int walk = 0; walk < 5; ++walk) {
    // The start is read anew for each walk, because a walk begins where the last one ended and the
    // three units count from there.
    const Vector3 from = npc->transform().position();
    Enter(*npc, ActionEnum::RandonMove);
    const Vector3 spot = ActionOf<RandonMoveAction>(*npc, ActionEnum::RandonMove).m_TargetPos;
    // The half unit on top of the radius is slack for the final spot differing from the drawn one.
    EXPECT_LE(Vector3::Distance(from, spot), 3.0f + 0.5f);
    EXPECT_GE(RunUntilFinished(*npc, 5.0f), 0.0f);
  }
}

// The walk targets take the walkable point nearest within a hundred units, however near or far
// the drawn spot lies from the mesh; a spot farther than that is kept as drawn.
TEST_F(MoveActionsTest, WalkTargetsTakeTheNearestWalkablePointWithinAHundredUnits) {
  // The offsets run from a spot on the floor through small and large heights to ones beyond the
  // search range. Raised by 40, the spot still finds the floor; raised by 150 it finds nothing
  // within 100 and comes back unchanged.
  const Vector3 offsets[] = {{0, 0, 0},  {0, 1, 0},   {2, 3, -2}, {0, 4.9f, 0}, {0, 5, 0},
                             {0, 6, 0},  {4, 4, 4},   {0, -7, 0}, {0, 40, 0},   {30, 60, 0},
                             {0, 99, 0}, {0, 150, 0}, {300, 0, 0}};
  for (const Vector3& offset : offsets) {
    const Vector3 candidate = Vector3{-10, 0, 14} + offset;
    engine::NavMeshHit wide;
    // One wide search gives the reference, and the drawn spot stands in when it fails. The
    // comparison is exact, so any shortcut in NavPoint must return the same point as this search,
    // not merely a close one.
    const Vector3 expected =
        engine::NavMesh::SamplePosition(candidate, wide, 100.0f, 1) ? wide.position : candidate;
    const Vector3 got = ActionSteps::NavPoint(candidate);
    EXPECT_EQ(got.x, expected.x) << offset.x << "," << offset.y << "," << offset.z;
    EXPECT_EQ(got.y, expected.y) << offset.x << "," << offset.y << "," << offset.z;
    EXPECT_EQ(got.z, expected.z) << offset.x << "," << offset.y << "," << offset.z;
  }
}

TEST_F(MoveActionsTest, FleeingFromACloseEnemyEndsAboutFiveUnitsFromIt) {
  Ref<Npc> npc = Walker({-10, 0, -12});
  // One unit away counts as close, so the target is pushed out from the enemy instead of being
  // used as drawn.
  Ref<engine::Transform> enemy = Dummy({-10, 0, -11});
  npc->AppointAtkTarget(enemy);
  Enter(*npc, ActionEnum::EscapeForPlayer);
  const Vector3 spot =
      ActionOf<EscapeForPlayerAction>(*npc, ActionEnum::EscapeForPlayer).m_TargetPos;
  Vector3 gap = spot - enemy->position();
  // Only the horizontal gap is of interest, since the mesh point may differ in height from the
  // pushed spot.
  gap.y = 0.0f;
  EXPECT_LE(gap.magnitude(), 5.0f + 0.01f);
  EXPECT_GE(gap.magnitude(), 2.5f);  // the push is 5 in space; the mesh point lies below it
  EXPECT_GE(RunUntilFinished(*npc, 5.0f), 0.0f);
  EXPECT_LT(Vector3::Distance(npc->transform().position(), spot), 0.6f);
}

TEST_F(MoveActionsTest, FleeingFromAFarEnemyTakesTheDrawAsItIs) {
  Ref<Npc> npc = Walker({-10, 0, -12});
  // Six units away, so no push applies and the target stays within one unit of the NPC. Nothing is
  // executed between the draws, so the NPC has not walked off when the distance is taken.
  npc->AppointAtkTarget(Dummy({-4, 0, -12}));
  for (int draw = 0; draw < 10; ++draw) {
    Enter(*npc, ActionEnum::EscapeForPlayer);
    const Vector3 spot =
        ActionOf<EscapeForPlayerAction>(*npc, ActionEnum::EscapeForPlayer).m_TargetPos;
    EXPECT_LE(Vector3::Distance(spot, npc->transform().position()), 1.0f + 0.01f);
  }
}

TEST_F(MoveActionsTest, PickUpIgnoresHeightAndArmsWithAGun) {
  Ref<Npc> npc = Walker({-12, 0, -12});
  // Starting with a dagger makes the change to a gun visible at the end.
  npc->SetEquipWeapon(NpcWeapon::Dagger, 0.65f);
  // Hanging 3 units above the floor: only the horizontal distance counts.
  npc->SetTargetPosition(Dummy({-8, 3, -12}, "Weapon"));
  Enter(*npc, ActionEnum::PickUpWeapons);
  EXPECT_GE(RunUntilFinished(*npc, 10.0f), 0.0f);
  const NpcWeapon armed = npc->EquipWeapon();
  // Either gun may come out, so the test accepts both.
  EXPECT_TRUE(armed == NpcWeapon::AWM || armed == NpcWeapon::AKMS);
}

// With nothing laid within reach the bot has no move target: the walk ends at once instead of
// standing there for good, and the bot keeps what it holds.
TEST_F(MoveActionsTest, APickUpWithNoWeaponToWalkToFinishesAtOnce) {
  Ref<Npc> npc = Walker({8, 0, -12});
  npc->SetEquipWeapon(NpcWeapon::Dagger, 0.65f);
  // An empty reference means no move target. The dagger must survive: finishing in this way may
  // not hand out a gun as a completed pick-up does.
  npc->SetTargetPosition({});
  Enter(*npc, ActionEnum::PickUpWeapons);
  EXPECT_GE(RunUntilFinished(*npc, 0.1f), 0.0f);
  EXPECT_EQ(npc->EquipWeapon(), NpcWeapon::Dagger);
}

TEST_F(MoveActionsTest, FindingThePlayerFollowsItWithoutEnd) {
  Ref<FPSPlayer> player = MakePlayer({-12, 0, 14}, NpcCamp::Terrorist);
  Ref<Npc> npc = Walker({12, 0, 14});
  Enter(*npc, ActionEnum::FindPlayer);
  // A negative result is wanted both times: following has no end of its own, whether the player
  // stands or moves.
  EXPECT_LT(RunUntilFinished(*npc, 2.0f), 0.0f);
  // The player jumps to another corner in mid-walk. The next 0.1 s must bring the agent's
  // destination over to the new place, which shows that it is refreshed while running and not just
  // set on entry.
  player->transform().SetPosition({-12, 0, -12});
  EXPECT_LT(RunUntilFinished(*npc, 0.1f), 0.0f);
  Vector3 goal = npc->m_NavMeshAgent->destination() - player->transform().position();
  // The destination lies on the mesh and the player's origin may be at another height, so height
  // is left out.
  goal.y = 0.0f;
  EXPECT_LT(goal.magnitude(), 0.5f);
}

TEST_F(MoveActionsTest, GrenadeInHandWhileWalkingAndWeaponBackAfter) {
  Ref<Npc> npc = Walker({-10, 0, -10});
  npc->SetTargetPosition(AvoidPoint({10, 0, -10}));
  Ref<engine::Transform> hand =
      npc->transform().Find("Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 R Hand");
  // Later lines go through this reference, so a missing bone has to stop the test here.
  ASSERT_TRUE(hand);
  Enter(*npc, ActionEnum::HoldGrenadeMoveToHidePoint);
  EXPECT_TRUE(hand->Find("Grenade")->gameObject().activeSelf());
  EXPECT_FALSE(hand->Find("AKMS")->gameObject().activeSelf());
  // Leaving the walk for another action is what swaps the models back; the walk need not have
  // finished.
  Enter(*npc, ActionEnum::Idle);
  EXPECT_FALSE(hand->Find("Grenade")->gameObject().activeSelf());
  EXPECT_TRUE(hand->Find("AKMS")->gameObject().activeSelf());
}

}  // namespace
