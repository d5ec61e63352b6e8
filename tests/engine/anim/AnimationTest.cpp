/*
 * Plays clips through the Animation component and reads the outcome from the objects they drive:
 * transforms, colours, a group's alpha and active flags. Tests start a clip, step a number of
 * frames at 60 per second and compare with the value the clip should have reached by then. The
 * component keeps one state per clip, holding its time and whether it is enabled, and the tests
 * read or move those states directly.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

// A box with a lid: "AnimLidOpen" (2 s, once) turns the lid and stretches the box, "AnimSpin"
// (1 s, loop) lifts the box 2 units per loop.
class AnimationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    box_ = engine::SceneObject::Create("Box");
    lid_ = engine::SceneObject::Create("Lid");
    lid_->transform().SetParent(box_->transform(), false);
    player_ = box_->AddComponent<engine::Animation>();
    // Keeps the component from starting by itself, so playback begins only where a test calls
    // Play.
    player_->playAutomatically = false;
    // The clip member is what Play() without a name starts; the list adds clips that are reached
    // by name.
    player_->clip = engine::AnimationClip::Load("Test/AnimLidOpen");
    player_->clips = {engine::AnimationClip::Load("Test/AnimSpin")};
  }

  float LidAngle() { return lid_->transform().localEulerAngles().x; }

  engine::Ref<engine::SceneObject> box_;
  engine::Ref<engine::SceneObject> lid_;
  engine::Ref<engine::Animation> player_;
};

TEST_F(AnimationTest, PlaysTheDefaultClipOnceOntoTheTransforms) {
  ASSERT_TRUE(player_->Play());
  EXPECT_TRUE(player_->IsPlaying("AnimLidOpen"));
  Step(60);  // 1 s of 2
  // Half of the 2 s clip has run, so the lid is at half of its 90 degrees.
  EXPECT_NEAR((*player_)["AnimLidOpen"]->normalizedTime(), 0.5f, 1e-4f);
  EXPECT_NEAR(LidAngle(), 45.0f, 0.05f);
  EXPECT_NEAR(box_->transform().localScale().y, 1.25f, 1e-3f);
  // Makes 121 frames in all, one more than 2 s needs, so rounding in the summed frame times cannot
  // leave the clip just short of its end.
  Step(61);
  // Ended on its last frame, then stopped and rewound.
  EXPECT_NEAR(LidAngle(), 90.0f, 0.05f);
  EXPECT_FALSE(player_->isPlaying());
  // Only the state is rewound; the lid keeps the 90 degrees written last.
  EXPECT_FLOAT_EQ((*player_)["AnimLidOpen"]->time, 0.0f);
}

TEST_F(AnimationTest, PlayingByNameStopsTheOthersAndLoopsCountOn) {
  player_->Play();
  ASSERT_TRUE(player_->Play("AnimSpin"));
  EXPECT_FALSE(player_->IsPlaying("AnimLidOpen"));
  Step(150);  // 2.5 loops
  engine::AnimationState* spin = player_->GetState("AnimSpin");
  // normalizedTime keeps the finished loops in its whole part. The pose uses the fraction alone:
  // 0.5 of a 2 unit lift is 1.0.
  EXPECT_NEAR(spin->normalizedTime(), 2.5f, 1e-3f);
  EXPECT_NEAR(box_->transform().localPosition().y, 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ(spin->length(), 1.0f);
  // An unknown name is refused without a throw, and the state pointer taken above is still used
  // afterwards.
  EXPECT_FALSE(player_->Play("Nothing"));
  EXPECT_EQ(player_->GetState("Nothing"), nullptr);
  player_->Stop();
  EXPECT_FALSE(player_->isPlaying());
  EXPECT_FLOAT_EQ(spin->normalizedTime(), 0.0f);
}

TEST_F(AnimationTest, SteppedByHandWhileTimeStandsStill) {
  // Frames still run at scale 0 but add no time, so the clip stays enabled at its start.
  engine::Time::SetTimeScale(0.0f);
  player_->Play();
  Step(30);
  EXPECT_FLOAT_EQ(LidAngle(), 0.0f);
  for (engine::AnimationState& state : player_->states()) {
    // Picks out the playing state; 0.75 of 90 degrees is 67.5.
    if (state.enabled) state.SetNormalizedTime(0.75f);
  }
  // Writes the pose at once, with no frame in between; the state goes on counting as playing.
  player_->Sample();
  EXPECT_NEAR(LidAngle(), 67.5f, 0.05f);
  EXPECT_TRUE(player_->IsPlaying("AnimLidOpen"));
}

TEST_F(AnimationTest, PlaysAutomaticallyWhenEnabledAndNotWhileDisabled) {
  auto other = engine::SceneObject::Create("Other");
  auto automatic = other->AddComponent<engine::Animation>();
  EXPECT_FALSE(automatic->isPlaying());  // no clip yet
  automatic->clip = engine::AnimationClip::Load("Test/AnimSpin");
  // The clip was assigned after the component had been enabled, so the object is switched off and
  // on to give automatic play another chance to start.
  other->SetActive(false);
  other->SetActive(true);
  EXPECT_TRUE(automatic->IsPlaying("AnimSpin"));
  // Disabled before any frame has run, so the state must still stand at time 0 after the 30
  // frames.
  automatic->SetEnabled(false);
  Step(30);
  EXPECT_FLOAT_EQ(automatic->GetState("AnimSpin")->time, 0.0f);
}

// "AnimGiftReveal" (1 s, once) fades the glow image in from white to magenta, fades the box's
// canvas group to half, shows the ribbon from 0.75 s and turns the 3D lid from white to yellow.
class LegacyClipTest : public EngineTest {};

TEST_F(LegacyClipTest, DrivesColourAlphaAndActiveState) {
  auto box = engine::SceneObject::Create("GiftBox");
  box->AddComponent<engine::RectTransform>();
  engine::CanvasGroup& group = *box->AddComponent<engine::CanvasGroup>();
  auto glowObject = engine::SceneObject::Create("Glow");
  glowObject->transform().SetParent(box->transform(), false);
  engine::Image& glow = *glowObject->AddComponent<engine::Image>();
  auto ribbon = engine::SceneObject::Create("Ribbon");
  ribbon->transform().SetParent(box->transform(), false);
  auto lid = engine::SceneObject::Create("Lid");
  lid->transform().SetParent(box->transform(), false);
  engine::MeshRenderer& lidRenderer = *lid->AddComponent<engine::MeshRenderer>();
  engine::Animation& player = *box->AddComponent<engine::Animation>();
  player.playAutomatically = false;
  player.clip = engine::AnimationClip::Load("Test/AnimGiftReveal");
  ASSERT_TRUE(player.Play());
  Step(30);  // 0.5 s
  // Each value is halfway. Alpha has risen from 0, green has fallen from 1 because magenta has
  // none, and the group is midway between 1 and 0.5. The lid's blue has fallen the same way, since
  // yellow has no blue.
  EXPECT_NEAR(glow.color.a, 0.5f, 1e-3f);
  EXPECT_NEAR(glow.color.g, 0.5f, 1e-3f);
  EXPECT_NEAR(group.alpha, 0.75f, 1e-3f);
  EXPECT_FALSE(ribbon->activeSelf()) << "a switch holds its key until the next one";
  EXPECT_NEAR(lidRenderer.material().color().b, 0.5f, 1e-3f);
  // 46 frames are about 0.767 s, just beyond the ribbon's key.
  Step(16);  // past 0.75 s
  EXPECT_TRUE(ribbon->activeSelf());
  // 66 frames are 1.1 s, so the clip has ended and its final values must remain on the components.
  Step(20);
  EXPECT_NEAR(glow.color.a, 1.0f, 1e-3f);
  EXPECT_NEAR(group.alpha, 0.5f, 1e-3f);
}
