#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Payload.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "hud/GamePanel.h"
#include "match/NpcManager.h"
#include "npc/Npc.h"
#include "player/weapons/IKillTarget.h"
#include "profile/GameMode.h"
#include "support/GameHud.h"
#include "support/GameTest.h"

class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class SmoothMouseLook;
class WeaponBehavior;

// A single-player level's manager that needs a set number of kills.
class KillTargetManager : public NpcManager, public IKillTarget {
 public:
  int need = 5;
  int kills = 4;
  int NeedKillNum() const override { return need; }
  int KillNum() const override { return kills; }
};

// A floor, the HUD, and a player rig built in code: the player root (player, input,
// idle walker), a look object with the look control, the main camera below it and a gun below
// the camera whose muzzle points along the view.
class WeaponRig : public GameTest {
 protected:
  void SetUp() override;

  // Sets the match mode before anything starts; the stub manager answers kill targets.
  void SetMode(GameMode mode);
  // A named assault gun with a deep magazine; `configure` runs before its first frame. The rig
  // then steps past the gun's recovery delay.
  engine::Ref<WeaponBehavior> MakeGun(const std::function<void(WeaponBehavior&)>& configure = {});
  // Steps whole frames of the current frame time for about this long.
  void StepSeconds(float seconds);
  // The fire button as the HUD holds it: a finger on it keeps the look control from releasing it.
  void Press(bool down);
  // Holds fire for about this long and returns the rounds that left the magazine.
  int HoldFire(float seconds);
  // An NPC from the shipped template, facing the player.
  engine::Ref<Npc> SpawnNpc(NpcCamp camp, engine::Vector3 position, int maxHp = 150,
                            float invincibleTime = 0.0f);
  engine::Ref<engine::Transform> Cover(engine::Vector3 centre, engine::Vector3 size);
  std::vector<engine::Payload> ViewsOf(int id) const;

  // What the HUD shows of the weapon: the floating damage numbers (oldest first; red ones are
  // headshots), the crosshair's width and whether it is red, and the assault slot's magazine.
  struct Damage {
    std::string text;
    bool headShoot;
  };
  std::vector<Damage> Damages() const;
  float Star() const;
  bool StarRed() const;
  std::string AssaultClip() const;

  engine::Ref<QM05::GamePanel> hud;
  std::shared_ptr<engine::SilentAudioBackend> audio;
  std::shared_ptr<KillTargetManager> manager;
  engine::Ref<FPSPlayer> player;
  engine::Ref<InputControl> input;
  engine::Ref<FPSRigidBodyWalker> walker;
  engine::Ref<SmoothMouseLook> look;
  engine::Ref<engine::Transform> camera;
  engine::Ref<WeaponBehavior> gun;
  std::vector<engine::Ref<engine::Transform>> enemies;
  std::vector<engine::Ref<engine::Transform>> avoidPoints;

 private:
  struct View {
    int id;
    engine::Payload payload;
  };
  std::vector<View> views_;
};
