#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Payload.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "hud/GamePanelExpan.h"
#include "match/NpcManager.h"
#include "npc/Npc.h"
#include "player/weapons/IKillTarget.h"
#include "profile/GameMode.h"
#include "support/GameTest.h"
#include "support/SilentHud.h"

class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class SmoothMouseLook;
class WeaponBehavior;

// Records what the weapon and the look control ask of the HUD.
class WeaponHud : public SilentHud {
 public:
  struct Damage {
    std::string text;
    bool headShoot;
  };
  std::vector<float> stars;
  std::vector<Damage> damages;
  std::vector<bool> starColors;
  std::vector<int> clips;

  void RefreshMagazine(QM01::WeaponType, int clip, int) override { clips.push_back(clip); }
  void RefresbStar(float size) override { stars.push_back(size); }
  void CreateDamage(const std::string& text, engine::Vector3, bool head) override {
    damages.push_back({text, head});
  }
  void ChangeStarColor(bool hasEnemy) override { starColors.push_back(hasEnemy); }
};

// A single-player level's manager that needs a set number of kills.
class KillTargetManager : public NpcManager, public IKillTarget {
 public:
  int need = 5;
  int kills = 4;
  int NeedKillNum() const override { return need; }
  int KillNum() const override { return kills; }
};

// A floor, the HUD stand-in, and a player rig built in code: the player root (player, input,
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

  engine::Ref<WeaponHud> hud;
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
