/*
 * Checks what the player's HUD shows for health, hits, aiming, hunger and thirst, along with a few
 * timers and counters behind it. The fixture spawns a player with 400 hit points and an emptied
 * helmet; the tests change the player's public fields or call its methods, step the clock, and
 * read the UI objects. Health text and the pick-up sprite are updated within the call, whereas the
 * crosshair and hit marker follow in the frame's own pass, so those checks need a step first.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Payload.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "player/PlayerFixture.h"
#include "player/body/FPSPlayer.h"
#include "player/body/PlayerEntity.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace {

const engine::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
// Green is about 0.922 and blue about 0.016, so this is not the pure yellow of 1, 1, 0.
const engine::Color kYellow(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f);
const engine::Color kWhite = engine::Color::white();

class Readouts : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SpawnPlayer();
    // With no helmet left, damage comes off the hit points in full: 50 from 400 leaves 350.
    player().PlayerEntity()->SetHelmetDurability(0);
  }
  engine::Text& health() { return *player().HealthText; }
  engine::Text& shadow() { return *player().HealthText2; }
  engine::SceneObject& hitMarker() { return *player().hitmarkerUiObj; }
  engine::SceneObject& crosshair() { return *player().crosshairUiObj; }
};

// The health is what should be left after the damage, not the damage itself.
struct HealthCase {
  float health;
  const char* shown;
  engine::Color color;
};

class HealthReadout : public Readouts, public ::testing::WithParamInterface<HealthCase> {};

}  // namespace

TEST_P(HealthReadout, ShowsWholePointsAndWarnsWhenLow) {
  const HealthCase c = GetParam();
  // Turns the wanted health into damage from the full 400: for 40.5 the player takes 359.5.
  player().ApplyDamage(400.0f - c.health, {}, false);
  EXPECT_EQ(health().text, c.shown);
  EXPECT_EQ(shadow().text, c.shown);
  EXPECT_EQ(health().color, c.color);
}

// The text is rounded but the colour goes by the exact value. So 40.5 reads 40 and is still white,
// while a true 40 is yellow; 25.5 reads 26 in yellow and 25 is red. Both limits belong to the
// lower colour.
INSTANTIATE_TEST_SUITE_P(Cases, HealthReadout,
                         ::testing::Values(HealthCase{41.0f, "41", kWhite},
                                           HealthCase{40.5f, "40", kWhite},  // halves to even
                                           HealthCase{40.0f, "40", kYellow},
                                           HealthCase{25.5f, "26", kYellow},
                                           HealthCase{25.0f, "25", kRed},
                                           HealthCase{1.5f, "2", kRed}));

TEST_F(Readouts, StartShowsFullHealthAndAMedkitBringsTheColourBack) {
  EXPECT_EQ(health().text, "400");
  EXPECT_TRUE(player().healthUiObj->activeSelf());
  // Leaves 20 points, below the red limit; healing 100 gives 120, above the yellow one, so the
  // colour has to return to white.
  player().ApplyDamage(380.0f, {}, false);
  EXPECT_EQ(health().color, kRed);
  player().PlayerEntity()->SetMedkitNum(1);
  player().HealPlayer(100.0f, false);
  EXPECT_EQ(health().text, "120");
  EXPECT_EQ(health().color, kWhite);
}

TEST_F(Readouts, HitMarkerFlashesForAGunHitOnly) {
  EXPECT_FALSE(hitMarker().activeSelf());
  // Only notes the time of the hit; the marker is switched on by the next frame and is gone 0.35
  // seconds later.
  player().UpdateHitTime();
  Step(1);
  EXPECT_TRUE(hitMarker().activeSelf());
  EXPECT_FLOAT_EQ(player().hitmarkerUiImage->color.a, 0.7f);
  StepSeconds(0.35f);
  EXPECT_FALSE(hitMarker().activeSelf());

  // A swing delay above 0 is what makes a weapon count as melee, and such a weapon shows no
  // marker.
  player().WeaponBehaviorComponent->meleeSwingDelay = 0.5f;
  player().UpdateHitTime();
  Step(1);
  EXPECT_FALSE(hitMarker().activeSelf());
}

TEST_F(Readouts, CrosshairHidesWhileAimingAndReturnsAfterAPause) {
  player().zoomed = true;
  Step(1);
  EXPECT_FALSE(crosshair().activeSelf());
  // The crosshair does not return at once: it is still hidden after 0.1 seconds and back by 0.25.
  player().zoomed = false;
  StepSeconds(0.1f);
  EXPECT_FALSE(crosshair().activeSelf());
  StepSeconds(0.15f);
  EXPECT_TRUE(crosshair().activeSelf());
  EXPECT_FLOAT_EQ(player().crosshairUiImage->color.a, 1.0f);

  player().crosshairEnabled = false;
  Step(1);
  EXPECT_FLOAT_EQ(player().crosshairUiImage->color.a, 0.0f);

  // Third person keeps its crosshair while aiming.
  SmoothMouseLook::Instance->thirdPerson = true;
  // The crosshair is still disabled from the step above, so only its active state is checked here,
  // not its alpha.
  player().zoomed = true;
  Step(1);
  EXPECT_TRUE(crosshair().activeSelf());
}

TEST_F(Readouts, HungerAndThirstReadoutsStayHiddenWhileTheirFeaturesAreOff) {
  ASSERT_TRUE(player().HungerText && player().ThirstText2);
  EXPECT_TRUE(player().HungerUIText);
  EXPECT_TRUE(player().ThirstUIText);
  for (const auto& readout :
       {player().HungerText, player().HungerText2, player().ThirstText, player().ThirstText2})
    EXPECT_FALSE(readout->activeSelf()) << readout->name;
  EXPECT_TRUE(player().healthUiObj->activeSelf());
}

// While aiming: whether the crosshair stays up, and whether it can be seen.
TEST_F(Readouts, CrosshairWhileAimingFollowsTheWeaponAndTheView) {
  // The shown column is the object's active state and alpha is the image's, because the two can
  // differ: an aimed melee weapon without a kept crosshair leaves the object active but fully
  // transparent, and so does a disabled crosshair on a gun that keeps its own.
  const struct {
    bool melee, keptWhenAimed, thirdPerson, enabled;
    bool shown;
    float alpha;
  } cases[] = {
      {false, false, false, true, false, 0.0f}, {false, true, false, true, true, 1.0f},
      {false, false, true, true, true, 1.0f},   {true, false, false, true, true, 0.0f},
      {true, true, false, true, true, 1.0f},    {false, true, false, false, true, 0.0f},
  };
  WeaponBehavior& weapon = *player().WeaponBehaviorComponent;
  for (const auto& c : cases) {
    weapon.meleeSwingDelay = c.melee ? 0.5f : 0.0f;
    weapon.showAimingCrosshair = c.keptWhenAimed;
    player().crosshairEnabled = c.enabled;
    // Lowers the weapon for longer than the return pause, so that each case starts with the
    // crosshair back instead of hidden by the case before.
    player().zoomed = false;
    StepSeconds(0.3f);
    player().zoomed = true;
    // The first-person camera clears the flag every frame, so it is set for the one frame.
    SmoothMouseLook::Instance->thirdPerson = c.thirdPerson;
    Step(1);
    const std::string label = std::string("melee ") + (c.melee ? "1" : "0") + " kept " +
                              (c.keptWhenAimed ? "1" : "0") + " third " +
                              (c.thirdPerson ? "1" : "0") + " enabled " + (c.enabled ? "1" : "0");
    EXPECT_EQ(crosshair().activeSelf(), c.shown) << label;
    // The alpha of a hidden crosshair does not matter, so the 0 in the first row is not compared.
    if (c.shown) {
      EXPECT_FLOAT_EQ(player().crosshairUiImage->color.a, c.alpha) << label;
    }
  }
}

TEST_F(Readouts, CrosshairIsCentredUnlessItFollowsTheWeaponsAim) {
  auto& rect = *player().crosshairUiRect;
  engine::Transform& weapon = weapons().transform();
  // Gives the weapon's ray something to hit. The crosshair must stay in the middle even so, until
  // following is switched on.
  AddBox(weapon.position() + weapon.forward() * 10.0f, {20, 20, 1});
  Step(1);
  EXPECT_EQ(rect.anchorMin(), engine::Vector2(0.5f, 0.5f));

  player().raycastCrosshair = true;
  Step(1);
  ASSERT_TRUE(engine::Camera::main());
  engine::RaycastHit hit;
  // Repeats the ray from the weapon and projects the hit point. Viewport coordinates and anchors
  // both run from 0 to 1 across the screen, so they can be compared directly.
  ASSERT_TRUE(engine::Physics::Raycast(weapon.position(), weapon.forward(), hit, 100.0f));
  const engine::Vector3 seen = engine::Camera::main()->WorldToViewportPoint(hit.point);
  EXPECT_NEAR(rect.anchorMin().x, seen.x, 1e-4f);
  EXPECT_NEAR(rect.anchorMin().y, seen.y, 1e-4f);
  // The hit marker has to move with the crosshair, or hits would flash away from the aimed point.
  EXPECT_EQ(player().hitmarkerUiRect->anchorMax(), rect.anchorMin());
}

TEST_F(Readouts, ReticleSwitchesBetweenAimAndPickUp) {
  // Two separate sprites are needed, because the checks compare pointers and two empty ones would
  // look equal.
  player().aimingReticle = std::make_shared<engine::Sprite>();
  player().pickupTex = std::make_shared<engine::Sprite>();
  player().UpdateReticle(false);
  Step(1);  // the frame's crosshair pass keeps the pick-up mark's alpha
  EXPECT_EQ(player().crosshairUiImage->sprite, player().pickupTex);
  EXPECT_FLOAT_EQ(player().crosshairUiImage->color.a, 0.95f);
  // No step follows this call: the sprite and colour have to be right as soon as it returns.
  player().UpdateReticle(true);
  EXPECT_EQ(player().crosshairUiImage->sprite, player().aimingReticle);
  EXPECT_EQ(player().crosshairUiImage->color, player().reticleColor);
}

TEST_F(Readouts, BulletTimeLastsItsDuration) {
  player().ActivateBulletTime(0.5f);
  EXPECT_TRUE(player().bulletTimeActive);
  // Checked on both sides of the 0.5 seconds: still active at 0.4, over at 0.6.
  StepSeconds(0.4f);
  EXPECT_TRUE(player().bulletTimeActive);
  StepSeconds(0.2f);
  EXPECT_FALSE(player().bulletTimeActive);
}

TEST_F(Readouts, DamageSentAsOneMessageTakesTheDamageStep) {
  // The message carries the same three values as an ApplyDamage call and must have the same
  // effect, including the updated text.
  player().ApplyDamageEmerald({50.0f, engine::Ref<engine::Transform>{}, false});
  EXPECT_FLOAT_EQ(player().hitPoints(), 350.0f);
  EXPECT_EQ(health().text, "350");
}

TEST_F(Readouts, HungerAndThirstStayBetweenEmptyAndFull) {
  struct Case {
    float start, amount, expected;
  };
  // Sums outside the range are cut to its ends: 98 + 5 gives 100 and 3 - 5 gives 0.
  for (const Case c : {Case{10, 5, 15}, Case{98, 5, 100}, Case{3, -5, 0}}) {
    player().hungerPoints = c.start;
    player().thirstPoints = c.start;
    player().UpdateHunger(c.amount);
    player().UpdateThirst(c.amount);
    EXPECT_FLOAT_EQ(player().hungerPoints, c.expected) << c.start << " + " << c.amount;
    EXPECT_FLOAT_EQ(player().thirstPoints, c.expected) << c.start << " + " << c.amount;
  }
}
