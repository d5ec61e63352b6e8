/*
 * Drives the player's walker with input commands and checks the speed, stance, jumps, collisions
 * and view events that follow. A command takes effect only as frames are stepped, so the tests
 * send, step and then look. The number of frames stepped matters: it places an input inside or
 * outside the crouch delay, the flight or the landing pause. The common set-up leaves the player
 * at rest on the floor, without a boots bonus and with an empty event list.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "player/PlayerFixture.h"
#include "player/PlayerViewEvents.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/body/Footsteps.h"
#include "player/body/PlayerEntity.h"
#include "player/cmd/InputControl.h"
#include "profile/WeaponProxy.h"

namespace {

// Headless walks on the floor at 60 frames per second.
class Movement : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SpawnPlayer();
    Step(40);  // settle on the floor, past the capsule's start delay
    // The boots' speed-up outlasts their durability until the next stop, so the factor is put back
    // along with it. Otherwise the plain speeds expected below could be 1.2 times too low.
    player().PlayerEntity()->SetShoesDurability(0);
    walker().m_ShoesSpeed = 1.0f;
    // Drops what the spawn and the settling sent, so that event counts cover the test's own input
    // alone.
    views.clear();
  }
  // Holds the stick for `seconds` and returns the horizontal speed reached.
  float HoldStick(float x, float y, float seconds = 3.0f) {
    Send(QM05::CmdEnum::PlayerMove, engine::Vector3(x, y, 0));
    StepSeconds(seconds);
    engine::Vector3 v = player().rigidbody()->velocity();
    // Only the speed along the floor counts, not falling or climbing.
    v.y = 0;
    return v.magnitude();
  }
  // Releases the stick and waits long enough for the body to come to rest, which is also what ends
  // the boots' speed-up.
  void Stop() {
    Send(QM05::CmdEnum::PlayerMove, engine::Vector3(0, 0, 0));
    StepSeconds(1.2f);
  }
  bool Crouched() { return walker().crouched(); }
};

struct SpeedCase {
  float x, y;
  float factor;  // of the walk speed
};

// Runs its test once for each SpeedCase, each time on a newly spawned player.
class WalkSpeed : public Movement, public ::testing::WithParamInterface<SpeedCase> {};

}  // namespace

TEST_P(WalkSpeed, StickDirectionSetsTheSpeed) {
  const SpeedCase c = GetParam();
  EXPECT_NEAR(HoldStick(c.x, c.y), walker().walkSpeed * c.factor, 0.05f);
}

// A sideways push of 0.2 gives 0.2 * 0.8 = 0.16 of the walk speed, while the same push forward
// gives nothing. The diagonal (1, 1) is about 1.41 long, yet must not be faster than straight
// ahead.
INSTANTIATE_TEST_SUITE_P(Cases, WalkSpeed,
                         ::testing::Values(SpeedCase{0, 1, 1.0f},      // forward
                                           SpeedCase{1, 0, 0.8f},      // strafe
                                           SpeedCase{0, -1, 0.6f},     // back
                                           SpeedCase{0, 0.2f, 0.0f},   // inside the dead zone
                                           SpeedCase{0.2f, 0, 0.16f},  // sideways has none
                                           SpeedCase{1, 1, 1.0f}));    // diagonal keeps the speed

TEST_F(Movement, WeaponBonusAndCrouchScaleTheWalk) {
  // The walk speed expected for a weapon is its record's bonus times 5, so a bonus of 0.9 means
  // 4.5.
  const auto bonus = [](WeaponEnum w) {
    return QM01::WeaponProxy::Instance().FindWeaponByWeaponNameEnum(w)->MoveSpeedBonus * 5.0f;
  };
  EXPECT_FLOAT_EQ(walker().walkSpeed, bonus(WeaponEnum::AKMS));
  Send(QM05::CmdEnum::SwitchWeapon, 3);  // pistol
  Step(30);
  const float pistol = walker().walkSpeed;
  EXPECT_FLOAT_EQ(pistol, bonus(WeaponEnum::M1911));
  EXPECT_NEAR(HoldStick(0, 1), pistol, 0.05f);
  Press(QM05::CmdEnum::Squat);
  Step(5);
  ASSERT_TRUE(Crouched());
  // Crouching multiplies the weapon's speed rather than replacing it: 4.5 would become 4.5 * 0.55
  // = 2.475.
  EXPECT_NEAR(HoldStick(0, 1, 4.0f), pistol * 0.55f, 0.05f);
}

TEST_F(Movement, BootsWearOnePointPerSecondAndSpeedUpUntilTheNextStop) {
  player().PlayerEntity()->SetShoesDurability(100);
  // Read with the boots already on: walkSpeed leaves their bonus out, so the same value serves for
  // the speeds with and without it.
  const float plain = walker().walkSpeed;
  EXPECT_NEAR(HoldStick(0, 1, 10.0f), plain * 1.2f, 0.05f);
  // Ten seconds of walking cost ten points, which takes 100 to 90 and the bar to 0.9.
  EXPECT_NEAR(player().PlayerEntity()->ShoesDurability(), 90.0f, 0.1f);
  EXPECT_NEAR(GameHud::Fill(*hud, "ImgShoesDurability"), 0.9f, 0.001f);

  player().PlayerEntity()->SetShoesDurability(0.5f);  // runs out while moving
  // Half a point is gone after about half a second, but the player has not stopped, so the bonus
  // must still be there after two.
  EXPECT_NEAR(HoldStick(0, 1, 2.0f), plain * 1.2f, 0.05f);
  // The wear may carry the value a little below zero, so an exact 0 is not expected.
  EXPECT_LE(player().PlayerEntity()->ShoesDurability(), 0.0f);
  Stop();
  EXPECT_NEAR(HoldStick(0, 1), plain, 0.05f);
}

TEST_F(Movement, CrosshairWidensWhileMovingAndNarrowsAtRest) {
  // With the HUD's own frame steps off, its crosshair keeps the size the walker last gave it.
  hud->SetEnabled(false);
  Send(QM05::CmdEnum::PlayerMove, engine::Vector3(0, 1, 0));
  Step(30);
  EXPECT_FLOAT_EQ(walker().StarExpand(), 20.0f);
  // The moving crosshair is 20 of base size plus 20 from the walker; what remains is the weapon's
  // share. At rest the walker's 20 goes away and the other two stay.
  const float weapon = Star() - 40.0f;
  EXPECT_GE(weapon, 0.0f);
  Send(QM05::CmdEnum::PlayerMove, engine::Vector3(0, 0, 0));
  Step(60);
  EXPECT_FLOAT_EQ(walker().StarExpand(), 0.0f);
  EXPECT_FLOAT_EQ(Star(), 20.0f + weapon);
}

TEST_F(Movement, EachSquatTogglesOnceWithinTheCrouchDelay) {
  Press(QM05::CmdEnum::Squat);
  Step();
  EXPECT_TRUE(Crouched());
  Step(14);  // 0.3 s later
  Press(QM05::CmdEnum::Squat);
  Step();
  EXPECT_TRUE(Crouched());
  Step(20);
  Press(QM05::CmdEnum::Squat);
  Step();
  EXPECT_FALSE(Crouched());
  const auto squats = ViewsOf(PlayerViewEvents::SetSquat);
  // Three presses make two toggles. The second press falls within the delay and is dropped for
  // good: had it been kept for later, the third would have crouched the player again.
  ASSERT_EQ(squats.size(), 2u);
  EXPECT_TRUE(engine::PayloadCast<bool>(squats[0].payload));
  EXPECT_FALSE(engine::PayloadCast<bool>(squats[1].payload));
}

// The HUD may send a Squat between frames; the frame after it must toggle whether or not a
// physics step runs first.
TEST_F(Movement, ASquatSentBetweenFramesTogglesInTheNextFrame) {
  // Three rounds cover crouching, standing up and crouching again.
  for (int frame = 0; frame < 3; ++frame) {
    const bool before = Crouched();
    Send(QM05::CmdEnum::Squat);
    Step();
    EXPECT_NE(Crouched(), before) << "frame " << frame;
    Step(40);  // past the crouch delay
  }
}

TEST_F(Movement, TwoSquatsInOneStepCountAsOne) {
  Press(QM05::CmdEnum::Squat);
  Press(QM05::CmdEnum::Squat);
  Step(40);
  EXPECT_TRUE(Crouched());
  // Two toggles could also cancel out or end in the same stance, so the events are counted as
  // well.
  EXPECT_EQ(CountOf(PlayerViewEvents::SetSquat), 1);
}

TEST_F(Movement, StandingUpNeedsHeadroom) {
  Press(QM05::CmdEnum::Squat);
  Step(40);
  ASSERT_TRUE(Crouched());
  const float crouchedHeight = player().GetComponent<engine::CapsuleCollider>()->height;
  EXPECT_FLOAT_EQ(crouchedHeight, walker().crouchingCapsuleHeight);
  // The slab spans y from 1.75 to 1.95. It is added once the player is crouched, so that it never
  // overlaps the standing body.
  AddBox({0, 1.85f, 0}, {4, 0.2f, 4});  // a ceiling below the standing head
  views.clear();
  Press(QM05::CmdEnum::Squat);
  Step(40);
  EXPECT_TRUE(Crouched());
  EXPECT_EQ(CountOf(PlayerViewEvents::SetSquat), 0);
}

TEST_F(Movement, JumpWaitsForTheGroundAndTheLandingPause) {
  const float floorY = player().transform().position().y;
  Press(QM05::CmdEnum::Jump);
  Step();
  EXPECT_TRUE(walker().jumping);
  int frames = 0;
  // The frame limit ends the loop if the jump never lifts the body; the assertion after it then
  // fails instead of the test hanging.
  while (player().transform().position().y < floorY + 0.6f && frames < 45) {
    Step();
    ++frames;
  }
  ASSERT_LT(frames, 45);
  EXPECT_FALSE(walker().grounded);

  StepSeconds(0.3f);              // past the 0.5 s after which a grounded body would land
  EXPECT_TRUE(walker().jumping);  // still in the air: no landing, so no second jump
  const float rising = player().rigidbody()->velocity().y;
  Press(QM05::CmdEnum::Jump);  // in mid-air: dropped at the end of the frame
  Step();
  EXPECT_FALSE(input().jumpPress);
  // With gravity alone the vertical speed keeps falling. A second lift would raise it.
  EXPECT_LT(player().rigidbody()->velocity().y, rising);
  float top = 0;
  int frames2 = 0;
  // 180 frames are three seconds, a bound for a body that never lands.
  while (walker().jumping && frames2 < 180) {
    Step();
    ++frames2;
    top = std::max(top, player().transform().position().y);
  }
  ASSERT_LT(frames2, 180);
  EXPECT_LT(top, floorY + 2.0f);  // no second lift from the air
  EXPECT_TRUE(walker().grounded);

  Press(QM05::CmdEnum::Jump);  // just landed: the landing pause drops it
  // Two frames are enough for an accepted jump to show, as the last jump below proves, so the
  // pause is what stops this one.
  Step(2);
  EXPECT_FALSE(walker().jumping);
  StepSeconds(0.4f);  // after the landing
  Press(QM05::CmdEnum::Jump);
  Step(2);
  EXPECT_TRUE(walker().jumping);
}

TEST_F(Movement, JumpWhileCrouchedIsDropped) {
  Press(QM05::CmdEnum::Squat);
  Step(40);
  Press(QM05::CmdEnum::Jump);
  Step(40);
  EXPECT_FALSE(walker().jumping);
  // The press is cleared, not saved up, so it cannot fire later when the player stands.
  EXPECT_FALSE(input().jumpPress);
}

TEST_F(Movement, PushingIntoAWallKeepsTheForwardInputBackingAwayPasses) {
  // The box's near face is at z = 0.95, close enough for 50 frames of walking to press the body
  // against it.
  AddBox({0, 1, 1.2f}, {6, 2, 0.5f});
  Send(QM05::CmdEnum::PlayerMove, engine::Vector3(0, 1, 0));
  Step(50);
  EXPECT_FLOAT_EQ(walker().inputY, 1.0f);
  Send(QM05::CmdEnum::PlayerMove, engine::Vector3(0, 0.1f, 0));
  Step();
  EXPECT_FLOAT_EQ(walker().inputY, 1.0f);  // blocked: the previous input stays
  Send(QM05::CmdEnum::PlayerMove, engine::Vector3(0, -0.5f, 0));
  Step();
  EXPECT_FLOAT_EQ(walker().inputY, -0.5f);
}

TEST_F(Movement, BodyTurnsWithTheViewAndWalksWhereItLooks) {
  auto& rig = *walker().CameraObj;
  Send(QM05::CmdEnum::PlayerRotate, engine::Vector2(300, 0));
  Step(10);
  // The turning input is set back to zero before the angle is read, so that view and body are
  // compared at rest.
  Send(QM05::CmdEnum::PlayerRotate, engine::Vector2(0, 0));
  Step();
  const float yaw = rig.eulerAngles().y;
  // Without a real turn the comparisons below would pass trivially.
  ASSERT_GT(engine::Mathf::Abs(engine::Mathf::DeltaAngle(0.0f, yaw)), 10.0f);
  // DeltaAngle takes the short way round the circle, so 359 and 1 degrees differ by 2 and not by
  // 358.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(player().transform().eulerAngles().y, yaw), 0.0f, 0.01f);
  HoldStick(0, 1, 2.0f);
  engine::Vector3 v = player().rigidbody()->velocity();
  v.y = 0;
  engine::Vector3 look = rig.forward();
  look.y = 0;
  // Both vectors are flattened to the floor, so looking up or down does not matter. A dot product
  // of 0.999 allows about 2.6 degrees between them.
  EXPECT_GT(engine::Vector3::Dot(v.normalized(), look.normalized()), 0.999f);
}

TEST_F(Movement, ClimbsALowStepButNotAWall) {
  const float floorY = player().transform().position().y;
  AddBox({0, 0.15f, 6}, {6, 0.3f, 10});    // a 0.3 m step from z = 1 to 11
  AddBox({0, 0.9f, 10.5f}, {6, 1.2f, 1});  // on it, a wall 1.2 m high
  HoldStick(0, 1, 1.0f);
  EXPECT_GT(player().transform().position().z, 3.0f);
  EXPECT_NEAR(player().transform().position().y, floorY + 0.3f, 0.05f);
  HoldStick(0, 1, 2.0f);
  // The wall's face is at z = 10, and the body's centre must stay at least 0.45 m in front of it.
  EXPECT_LT(player().transform().position().z, 10.0f - 0.45f);
  EXPECT_NEAR(player().transform().position().y, floorY + 0.3f, 0.05f);
}

// The ground's tag picks the landing sound; ground without a sound of its own keeps the last.
TEST_F(Movement, TheGroundsTagPicksTheLandingClip) {
  Footsteps& steps = *player().GetComponentInChildren<Footsteps>(true);
  // The sounds are eight silent samples; only which object is chosen matters, as the checks
  // compare pointers.
  const auto clip = [](const char* name) {
    return std::make_shared<engine::AudioClip>(name, 1, 8000, std::vector<std::int16_t>(8));
  };
  steps.woodLand = clip("wood");
  steps.metalLand = clip("metal");
  const engine::Vector3 at = player().transform().position();
  struct Case {
    const char* tag;
    const std::shared_ptr<engine::AudioClip>* expected;
  };
  // The untagged ground expects the wood sound left from the case before, so the order of the
  // cases matters. Going back to wood after metal shows that the choice is not made just once.
  const Case cases[] = {{"Wood", &steps.woodLand},
                        {"Untagged", &steps.woodLand},
                        {"Metal", &steps.metalLand},
                        {"Wood", &steps.woodLand}};
  float z = 20.0f;
  for (const Case& c : cases) {
    AddBox({at.x, 0.5f, z}, {2, 1, 2}, c.tag);
    // Each box is 1 m high, so the player is raised by that much to stand on it. The boxes lie 10
    // m apart and are only 2 m deep, so each landing touches a single one.
    player().transform().SetPosition({at.x, at.y + 1.0f, z});
    Step(20);
    EXPECT_EQ(walker().landfx, *c.expected) << c.tag;
    // The material name follows the tag even when the landing sound does not: untagged ground is
    // recorded here while the wood clip stays.
    EXPECT_EQ(steps.materialType, c.tag);
    z += 10.0f;
  }
}

TEST_F(Movement, UpwardSpeedIsCapped) {
  // 30 is far above the limit of 9, so a single frame must already cut it down.
  player().rigidbody()->SetVelocity({0, 30, 0});
  Step();
  EXPECT_LE(player().rigidbody()->velocity().y, 9.0f + 1e-3f);
}

TEST_F(Movement, DeadPlayerDoesNotMove) {
  player().ApplyDamage(engine::Vector3(0, 0, 1), "Bot", "AKMS", 1000, false);
  EXPECT_NEAR(HoldStick(0, 1), 0.0f, 0.05f);
}
