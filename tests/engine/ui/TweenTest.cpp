/*
 * Checks the easing curves against known points, then runs tweens and sequences frame by frame and
 * compares the values they write with hand-worked ones. The running tests share a fixed frame time
 * of an eighth of a second, so a count of steps translates directly into a place on a timeline.
 * Tweens register themselves when created and advance on Step; the tests then end them by id, by
 * target, from a callback or by destroying the object. Where a kill is tested, further steps
 * follow to show that the value no longer moves.
 */
#include "engine/ui/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Easing.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, AtKnownPoints) {
  EXPECT_NEAR(Easing::Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-5f);
}

// The out curves mirror the in curves, as 1 minus the in value at 1 - t: OutCubic at 0.5 is 1 -
// 0.125 = 0.875. The in-out curves squeeze the in curve into the first half, so InOutBounce at
// 0.25 is half of InBounce at 0.5, 0.234375 / 2. Back and Elastic leave the range from 0 to 1 on
// purpose, so results must not be clamped.
INSTANTIATE_TEST_SUITE_P(
    Table, EaseValues,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::InSine, 0.5f, 0.29289322f},
        EaseCase{Ease::OutSine, 0.5f, 0.70710678f}, EaseCase{Ease::InOutSine, 0.25f, 0.14644661f},
        EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
        EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
        EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
        EaseCase{Ease::InOutCubic, 0.25f, 0.0625f}, EaseCase{Ease::InQuart, 0.5f, 0.0625f},
        EaseCase{Ease::OutQuart, 0.5f, 0.9375f}, EaseCase{Ease::InExpo, 0.5f, 0.03125f},
        EaseCase{Ease::OutExpo, 0.5f, 0.96875f}, EaseCase{Ease::InOutExpo, 0.25f, 0.015625f},
        EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
        EaseCase{Ease::InElastic, 0.5f, -0.015625f}, EaseCase{Ease::OutElastic, 0.5f, 1.015625f},
        EaseCase{Ease::InBounce, 0.5f, 0.234375f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
        EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f}));

TEST(EaseEnds, EveryEaseStartsAtZeroAndEndsAtOne) {
  // The loop walks the enum by number and takes InOutBounce as its last value. An ease added
  // behind it would not be visited here.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f) << e;
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f) << e;
  }
}

// Frames of 1/8 s land exactly on the times the timelines use.
class TweenRun : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Runtime::SetFrameTime(0.125f);
  }

  // The lambdas refer to the caller's variable through the reference, so that variable has to
  // outlive the tween. Linear easing keeps expected values equal to the share of time passed.
  TweenPtr Count(float& value, float to, float duration) {
    return Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; },
                             to, duration)
        ->SetEase(Ease::Linear)
        .ptr();
  }
};

TEST_F(TweenRun, PunchSwingsAndReturnsToTheStart) {
  Ref<SceneObject> icon = SceneObject::Create("Icon");
  Tweens::PunchScale(icon->transform(), {0.2f, 0.2f, 0.2f}, 0.8f, 6, 0.5f)->SetEase(Ease::InCubic);
  Tweens::PunchPosition(icon->transform(), {10, 0, 0}, 1.0f, 10, 1.0f);
  bool moved = false;
  // Eight frames make one second, exactly the longer punch; the scale punch of 0.8 s ends in the
  // seventh frame. The moved flag is there because a punch that did nothing would also finish at
  // its start value.
  for (int i = 0; i < 8; ++i) {
    Step();
    moved |= std::abs(icon->transform().localScale().x - 1.0f) > 0.01f;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(icon->transform().localScale(), Vector3::one());
  EXPECT_EQ(icon->transform().localPosition(), Vector3::zero());
  EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenRun, SequenceCallbacksFireAtTheirTimes) {
  std::vector<std::pair<char, int>> fired;
  int frame = 0;
  float value = 0;
  auto seq = Tweens::NewSequence();
  // The interval and the tween take half a second each, which puts A at frame 4 and B at frame 8.
  // InsertCallback names an absolute time, 0.25 s or frame 2, and does not push the end back. The
  // ninth frame shows that nothing fires twice.
  seq->AppendInterval(0.5f)
      .AppendCallback([&] { fired.emplace_back('A', frame); })
      .Append(Count(value, 1.0f, 0.5f))
      .AppendCallback([&] { fired.emplace_back('B', frame); })
      .InsertCallback(0.25f, [&] { fired.emplace_back('C', frame); });
  seq->OnComplete([&] { fired.emplace_back('E', frame); });
  for (frame = 1; frame <= 9; ++frame) {
    Step();
    if (frame == 6) {
      EXPECT_FLOAT_EQ(value, 0.5f);
    }
  }
  const std::vector<std::pair<char, int>> expected{{'C', 2}, {'A', 4}, {'B', 8}, {'E', 8}};
  EXPECT_EQ(fired, expected);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenRun, JoinedTweensRunTogetherAndChainedOnesTakeTheirStartLate) {
  Ref<SceneObject> badge = SceneObject::Create("Badge");
  badge->transform().SetLocalScale(Vector3::zero());
  float alpha = 1;
  auto seq = Tweens::NewSequence();
  // Join starts with the tween appended before it, so alpha and the first scale share the first
  // quarter second. The last tween has to read its start when its turn comes: halfway from 1.2 to
  // 1.0 is 1.1, while a start of 0 taken at creation would give 0.5.
  seq->Append(Tweens::Scale(badge->transform(), 1.2f, 0.25f)->SetEase(Ease::Linear))
      .Join(Count(alpha, 0.0f, 0.25f))
      .Append(Tweens::Scale(badge->transform(), 1.0f, 0.25f)->SetEase(Ease::Linear));
  Step();
  EXPECT_NEAR(badge->transform().localScale().x, 0.6f, 1e-5f);
  EXPECT_NEAR(alpha, 0.5f, 1e-5f);
  Step(2);
  EXPECT_NEAR(badge->transform().localScale().x, 1.1f, 1e-5f);
  Step();
  EXPECT_NEAR(badge->transform().localScale().x, 1.0f, 1e-5f);
}

TEST_F(TweenRun, KillByIdLeavesTheValueOrCompletesIt) {
  float kept = 0;
  float completed = 0;
  int completions = 0;
  Count(kept, 10, 1.0f)->SetId("HomePanelLotteryIconImg").OnComplete([&] { ++completions; });
  Count(completed, 10, 1.0f)->SetId(TweenId::Of<TweenRun>()).OnComplete([&] { ++completions; });
  Step(4);
  // After four frames both values are at 5. A plain kill leaves the value there and skips
  // OnComplete; passing true jumps to the end value and runs it, hence the single completion
  // below.
  EXPECT_EQ(Tweens::Kill("HomePanelLotteryIconImg"), 1);
  EXPECT_EQ(Tweens::Kill(TweenId::Of<TweenRun>(), true), 1);
  Step(8);
  EXPECT_FLOAT_EQ(kept, 5.0f);
  EXPECT_FLOAT_EQ(completed, 10.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::Kill("HomePanelLotteryIconImg"), 0);
}

TEST_F(TweenRun, AFullTurnPassesEveryAngleWhileTheShortWayStandsStill) {
  Ref<SceneObject> full = SceneObject::Create("CountDownRoot");
  // Without the rotate mode a target of -360 degrees is the same orientation as the start, so the
  // short way has no distance to cover.
  Ref<SceneObject> shortWay = SceneObject::Create("Other");
  Tweens::LocalRotate(full->transform(), {0, 0, -360}, 1.0f, RotateMode::FastBeyond360)
      ->SetEase(Ease::Linear)
      .SetLoops(-1);
  Tweens::LocalRotate(shortWay->transform(), {0, 0, -360}, 1.0f)->SetEase(Ease::Linear);
  const auto forward = [](const Ref<SceneObject>& o) {
    return o->transform().localRotation() * Vector3::up();
  };
  Step(2);  // a quarter turn clockwise: up points to the right
  EXPECT_NEAR(forward(full).x, 1.0f, 1e-4f);
  EXPECT_NEAR(forward(shortWay).y, 1.0f, 1e-4f);
  Step(2);
  EXPECT_NEAR(forward(full).y, -1.0f, 1e-4f);
  Step(5);  // the second turn has begun
  // Nine frames are 1.125 s, an eighth of a turn into the second loop, and the sine of 45 degrees
  // is 0.7071.
  EXPECT_NEAR(forward(full).x, 0.7071f, 1e-3f);
}

TEST_F(TweenRun, InstanceIdsTellObjectsOfOneKindApartInTweenIds) {
  Ref<SceneObject> box = SceneObject::Create("GiftBox");
  Ref<SceneObject> copy = Instantiate(box);
  EXPECT_NE(box->GetInstanceID(), copy->GetInstanceID());
  EXPECT_NE(box->GetInstanceID(), box->transform().GetInstanceID());
  // The instance number makes the id differ between the original and its copy, so killing one
  // leaves the other running: b reaches 8 * 0.25 = 2.
  const auto wobbleId = [](const SceneObject& o) {
    return TweenId("PVEGiftBoxCloseImgPunch" + std::to_string(o.GetInstanceID()));
  };
  float a = 0;
  float b = 0;
  Count(a, 8, 1.0f)->SetId(wobbleId(*box));
  Count(b, 8, 1.0f)->SetId(wobbleId(*copy));
  EXPECT_EQ(Tweens::Kill(wobbleId(*box)), 1);
  Step(2);
  EXPECT_FLOAT_EQ(a, 0.0f);
  EXPECT_FLOAT_EQ(b, 2.0f);
}

TEST_F(TweenRun, KillByTargetTouchesOnlyThatTarget) {
  Ref<SceneObject> a = SceneObject::Create("A");
  Ref<SceneObject> b = SceneObject::Create("B");
  Tweens::LocalMove(a->transform(), {8, 0, 0}, 1.0f)->SetEase(Ease::Linear);
  Tweens::LocalMove(b->transform(), {8, 0, 0}, 1.0f)->SetEase(Ease::Linear);
  Step(2);
  // The tween is found through the transform it moves, so the transform and not the scene object
  // has to be passed.
  EXPECT_EQ(Tweens::KillTarget(&a->transform()), 1);
  Step(2);
  EXPECT_FLOAT_EQ(a->transform().localPosition().x, 2.0f);
  EXPECT_FLOAT_EQ(b->transform().localPosition().x, 4.0f);
}

TEST_F(TweenRun, RealTimeTweensRunWhileTheGameClockStands) {
  float scaled = 0;
  float real = 0;
  Count(scaled, 1, 0.5f);
  Count(real, 1, 0.5f)->SetUpdate(TweenTime::Real);
  // With the time scale at 0 the frames still last an eighth of a second in real time, so the real
  // tween gets halfway in two steps. The other one loses nothing and needs its full four frames
  // later.
  Time::SetTimeScale(0.0f);
  Step(2);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(real, 0.5f);
  Time::SetTimeScale(1.0f);
  Step(4);
  EXPECT_FLOAT_EQ(scaled, 1.0f);
}

TEST_F(TweenRun, DelayAndLoopTypes) {
  float restart = 0, yoyo = 0, incremental = 0;
  Count(restart, 1, 0.5f)->SetLoops(2, LoopType::Restart).SetDelay(0.25f);
  Count(yoyo, 1, 0.5f)->SetLoops(2, LoopType::Yoyo);
  Count(incremental, 1, 0.5f)->SetLoops(2, LoopType::Incremental);
  Step(2);
  EXPECT_FLOAT_EQ(restart, 0.0f);
  EXPECT_FLOAT_EQ(yoyo, 0.5f);
  // One second has passed. The delay took 0.25 s of it, so restart is 0.75 s into its loops and
  // halfway through the second. Yoyo has come back to 0, and incremental has added its second loop
  // to the first.
  Step(6);
  EXPECT_FLOAT_EQ(restart, 0.5f);  // second loop, restarted
  EXPECT_FLOAT_EQ(yoyo, 0.0f);
  EXPECT_FLOAT_EQ(incremental, 2.0f);
  Step(2);
  EXPECT_FLOAT_EQ(restart, 1.0f);
}

TEST_F(TweenRun, EndlessLoopingSequenceKeepsGoingUntilKilled) {
  Ref<SceneObject> icon = SceneObject::Create("Icon");
  int pulses = 0;
  auto seq = Tweens::NewSequence();
  // One round takes 0.25 + 0.25 s with the callback at its end, so the eight frames below hold two
  // rounds.
  seq->Append(Tweens::PunchScale(icon->transform(), {0.2f, 0.2f, 0}, 0.25f, 6, 0.5f))
      .AppendInterval(0.25f)
      .AppendCallback([&] { ++pulses; });
  seq->SetLoops(-1).SetId("Pulse");
  Step(8);
  EXPECT_EQ(pulses, 2);
  EXPECT_EQ(Tweens::Kill("Pulse"), 1);
  Step(4);
  EXPECT_EQ(pulses, 2);
}

TEST_F(TweenRun, KillsFromCallbacksAndDestroyedTargetsAreSafe) {
  float a = 0, b = 0;
  // The creation order matters: b's tween runs before a's within a frame, so it gets one step of
  // 0.125 before a's update callback kills it. That callback also ends the tween it is running in.
  TweenPtr second = Count(b, 1, 1.0f);
  TweenPtr first = Count(a, 1, 1.0f);
  first->OnUpdate([&] {
    second->Kill();
    first->Kill();
  });
  auto seq = Tweens::NewSequence();
  seq->AppendCallback([&] { Tweens::Kill("Self"); }).AppendInterval(1.0f);
  seq->SetId("Self");

  Ref<SceneObject> doomed = SceneObject::Create("Doomed");
  bool completed = false;
  Tweens::Move(doomed->transform(), {5, 5, 5}, 1.0f)->OnComplete([&] { completed = true; });
  // The target goes away while its tween is running. The tween has to drop out of the active count
  // without reporting completion.
  Destroy(doomed);
  Step(10);
  EXPECT_EQ(Tweens::activeCount(), 0);
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(b, 0.125f);  // ran its first frame before the other tween killed it
}

TEST_F(TweenRun, AnEmptySequenceCompletesOnTheNextUpdate) {
  bool done = false;
  auto seq = Tweens::NewSequence();
  seq->SetId("PVPMatchPanel").OnComplete([&] { done = true; });
  // Completion waits for an update even with nothing to play, which leaves the caller time to
  // attach OnComplete after creating the sequence.
  EXPECT_FALSE(done);
  Step();
  EXPECT_TRUE(done);
}

}  // namespace
