#pragma once
#include <functional>
#include <utility>

#include "PilotControls.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class HudFeed;
class RunnerHud;

// Plays the player as a person would, through controls that send the HUD's commands or touch the
// HUD itself: turns to and shoots at the nearest enemy it can see (a bow drawn full and aimed over
// the target by its bolt's drop), walks the navigation path towards the nearest one otherwise,
// reloads, switches away from an empty weapon, throws grenades at groups, picks up
// weapons laid on the ground when its own run low (and fetches one where guns lie ready and it
// holds none), heals and closes the weapon-switch window.
class PlayerPilot {
 public:
  // Where to walk, from the player's position, when no enemy is in sight; empty for the nearest
  // enemy.
  using Errand = std::function<engine::Ref<engine::Transform>(engine::Vector3)>;
  // Above a bot's feet: its chest, and the middle of its head.
  static constexpr float kChestHeight = 1.3f;
  static constexpr float kHeadHeight = 1.98f;
  // Degrees off the aim point at which the pilot shoots.
  static constexpr float kAimedDegrees = 4.0f;
  // The longest look drag in one frame, in pixels. Upwards the look finger rests nearer the
  // screen's edge: a longer drag would take it off the screen, so it would be put down again
  // every frame and never turn the view.
  static constexpr float kMaxLook = 400.0f;
  static constexpr float kMaxLookUp = 240.0f;

  // Only annihilation lays guns out for the taking.
  explicit PlayerPilot(bool fetchesLaidWeapons = false, Errand errand = {})
      : fetchesLaidWeapons_(fetchesLaidWeapons), errand_(std::move(errand)) {}

  void Step(HudFeed& feed, const RunnerHud& hud);
  // Where its decisions go from now on; the HUD's commands until this is called. The controls
  // must outlive the pilot.
  void SetControls(PilotControls& controls) { controls_ = &controls; }
  // Where the pilot's input goes: the fingers when set, otherwise the commands.
  PilotControls& controls() { return controls_ ? *controls_ : commands_; }
  // Shots go to the head rather than the chest, as a player does against the levels' tough,
  // slow enemies.
  void AimAtHeads() { shotHeight_ = kHeadHeight; }
  // Fights as a player does against a few tough enemies: stays on the enemy it is wearing
  // down, backs off from one that comes too close, tops the magazine up between fights and
  // heals before it is nearly dead.
  void FightCarefully() { careful_ = true; }
  // On maps cut by water and drops, an enemy in sight that only a long walk round would reach is
  // shot at from where the player stands, out of a rifle's best reach or not.
  void ShootAcrossDetours() { shootsAcrossDetours_ = true; }
  // Whether walking from `from` to `to` takes far longer than the straight line, or cannot be done.
  static bool Detoured(engine::Vector3 from, engine::Vector3 to);

 private:
  struct Aim {
    engine::Ref<engine::Transform> target;
    float distance = 0.0f;
    // Reached on foot only the long way round, or not at all: across water or down a drop.
    bool detour = false;
  };

  Aim NearestVisible(const HudFeed& feed, engine::Vector3 eye) const;
  // The careful player's target: the one it last shot at while still in sight, or else the
  // nearest in sight.
  Aim ChooseTarget(const HudFeed& feed, engine::Vector3 eye);
  bool InSight(const engine::Ref<engine::Transform>& enemy, engine::Vector3 eye,
               float& distance) const;
  // Where to step with `target` at `distance`: nearer when far, away when too near, else stay.
  engine::Vector3 Approach(const HudFeed& feed, const RunnerHud& hud, const Aim& aim) const;
  void TopUp(const RunnerHud& hud, float now);
  engine::Ref<engine::Transform> NearestByPath(const HudFeed& feed, engine::Vector3 from) const;
  engine::Vector3 NextCorner(engine::Vector3 from, engine::Vector3 to) const;
  void Look(engine::Vector3 eye, engine::Vector3 forward, engine::Vector3 point, bool& aimed,
            float tolerance = kAimedDegrees);
  static float HeadTolerance(float distance);
  // Draws a bow to the full and lets it go on the aim; the next draw waits for the bolt to leave.
  void Draw(const RunnerHud& hud, bool aimed, float now);
  // Between the bursts of an automatic weapon.
  bool Resting(const RunnerHud& hud, float now);
  void Zoom(const RunnerHud& hud, bool in, float now);
  void Move(engine::Vector3 forward, engine::Vector3 direction);
  void Fire(bool on);
  // Enemies standing close around `target`, itself included.
  int GroupAround(const HudFeed& feed, const engine::Ref<engine::Transform>& target) const;
  void StartThrow(float now);
  // Pulls the grenade once it is drawn and lets it go; false once the throw is over.
  bool Throwing(const RunnerHud& hud, float now);
  void KeepArmed(HudFeed& feed, const RunnerHud& hud, float now);
  // Where guns lie ready on the map, walks to the nearest at the start and takes it, and later
  // trades the empty knife a dry gun falls back to for its own rifle; false when not fetching.
  bool FetchLaidWeapon(HudFeed& feed, const RunnerHud& hud, engine::Vector3 eye,
                       engine::Vector3 forward, float now);

  CommandControls commands_;
  float shotHeight_ = kChestHeight;
  bool careful_ = false;
  bool shootsAcrossDetours_ = false;
  float restUntil_ = 0.0f;
  float nextZoom_ = 0.0f;
  engine::Ref<engine::Transform> target_;
  PilotControls* controls_ = nullptr;
  bool fetchesLaidWeapons_;
  Errand errand_;
  bool firing_ = false;
  // The magazine when the fire button last went down.
  int clipAtPress_ = 0;
  float pressedAt_ = 0.0f;
  // A bow let go at loosedAt_ with clipAtLoose_ rounds, until its bolt leaves.
  bool loosing_ = false;
  int clipAtLoose_ = 0;
  float loosedAt_ = 0.0f;
  bool tookLaidWeapon_ = false;
  // A grenade throw under way: asked for at throwStart_, pulled from pullStart_ (0: not yet).
  float throwStart_ = -1.0f;
  float pullStart_ = 0.0f;
  float lastThrow_ = 0.0f;
  float nextGrenade_ = 5.0f;
  float nextSwitch_ = 0.0f;
  float nextPickUp_ = 0.0f;
  float nextMedkit_ = 0.0f;
  float nextReload_ = 0.0f;
};
