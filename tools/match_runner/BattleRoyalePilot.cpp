/*
 * Steers the player through a battle royale by putting the flight and the fall in front of an
 * ordinary PlayerPilot. Until the player is down, Step works only the jump button; after that it
 * hands each frame to pilot_, which was given Errand to ask for places to go. Taken loot is
 * counted apart from this, by a view event listened to for as long as the object lives.
 */
#include "BattleRoyalePilot.h"

#include <limits>
#include <memory>

#include "HudFeed.h"
#include "RunnerHud.h"
#include "engine/core/Time.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "framework/ViewDispatcher.h"
#include "match/BattleRoyaleNpcManager.h"
#include "match/GameManager.h"
#include "match/Prop.h"
#include "player/EffectsViewEvents.h"
#include "player/body/FPSPlayer.h"

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Loot is worth a detour for this long after landing, and this far.
constexpr float kLootingSeconds = 30.0f;
constexpr float kLootReach = 60.0f;
// The player heads inwards this far before the edge of the circle.
constexpr float kCircleMargin = 8.0f;

// Null when the match has another kind of NPC manager; Step and Errand then do nothing.
std::shared_ptr<BattleRoyaleNpcManager> Manager() {
  return std::dynamic_pointer_cast<BattleRoyaleNpcManager>(GameManager::Instance().NpcManager());
}

float FlatDistance(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.z}, {b.x, b.z}); }

// Loot that goes when touched; a weapon or a box waits for a choice on the HUD instead.
bool TakenByTouch(PropType kind) { return kind != PropType::Weapon && kind != PropType::Box; }

}  // namespace

// The errand callback and the listener both hold this object's address, so a copy would go on
// calling the first one.
BattleRoyalePilot::BattleRoyalePilot()
    : pilot_(false, [this](Vector3 from) { return Errand(from); }),
      lootListener_(HxFramework::Handler::Of(this, &BattleRoyalePilot::OnLootTaken)) {
  pilot_.ShootAcrossDetours();
  HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(EffectsViewEvents::GetProp,
                                                                lootListener_);
}

BattleRoyalePilot::~BattleRoyalePilot() {
  HxFramework::MVC::ViewDispatcher::Instance().RemoveEventListener(EffectsViewEvents::GetProp,
                                                                   lootListener_);
}

void BattleRoyalePilot::OnLootTaken(const engine::Payload&) { ++lootTaken_; }

void BattleRoyalePilot::Step(HudFeed& feed, const RunnerHud& hud) {
  const std::shared_ptr<BattleRoyaleNpcManager> manager = Manager();
  FPSPlayer* player = FPSPlayer::Instance.get();
  if (!manager || !player) return;
  if (player->isLanding) {
    // The jump button, pressed once the plane has flown over the middle of the map.
    const Ref<Transform> plane = manager->Plane;
    // The dot product turns negative once the map's origin lies behind the plane: flying along +z,
    // it is 50 at z = -50 and -50 at z = 50.
    if (!jumped_ && !player->StartFalling && plane &&
        Vector3::Dot(plane->forward(), Vector3::zero() - plane->position()) < 0.0f) {
      pilot_.controls().BrollyHop();
    }
    // Latched from the fall itself, not from the press, so the button is pressed again each frame
    // until the fall begins.
    jumped_ = jumped_ || player->StartFalling;
    return;
  }
  // Negative means not landed yet; the time is taken once, before pilot_ first runs, because
  // Errand measures the looting time from it.
  if (landedAt_ < 0.0f) landedAt_ = engine::Time::time();
  pilot_.Step(feed, hud);
}

Ref<Transform> BattleRoyalePilot::Errand(Vector3 from) const {
  const std::shared_ptr<BattleRoyaleNpcManager> manager = Manager();
  if (!manager) return {};
  const Vector3 centre = manager->Poison ? manager->Poison->position() : Vector3::zero();
  // With a radius of 40 the player turns inwards beyond 32 from the centre. This comes before
  // loot, so no pickup holds the player at the edge.
  if (FlatDistance(from, centre) > manager->CurPoisonRadius() - kCircleMargin) {
    Ref<Transform> inside;
    float best = std::numeric_limits<float>::infinity();
    if (const Ref<engine::SceneObject> points = engine::SceneObject::Find("PathPoint")) {
      for (int i = 0; i < points->transform().childCount(); ++i) {
        const Ref<Transform> point = points->transform().GetChild(i);
        const float distance = FlatDistance(point->position(), centre);
        if (distance < best) {
          best = distance;
          inside = point;
        }
      }
    }
    return inside;
  }
  if (engine::Time::time() - landedAt_ > kLootingSeconds) return {};
  Ref<Transform> loot;
  // Starting from the reach makes one comparison do both jobs: loot 60 or more away never
  // qualifies, and of two at 40 and 25 the nearer wins.
  float best = kLootReach;
  for (const Ref<Prop>& prop : engine::FindObjectsOfType<Prop>()) {
    if (!prop || !TakenByTouch(prop->MyPropType)) continue;
    const float distance = FlatDistance(from, prop->transform().position());
    if (distance < best) {
      best = distance;
      loot = Ref<Transform>(prop->transform());
    }
  }
  return loot;
}
