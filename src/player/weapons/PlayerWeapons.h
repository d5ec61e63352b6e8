#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "profile/GameMode.h"
#include "profile/WeaponType.h"

namespace engine {
class AudioSource;
class SceneObject;
class Transform;
}  // namespace engine

class CameraControl;
class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
class WeaponBehavior;

// The player's weapon rack. Positions: 0 knife, 1 assault rifle, 2 sniper rifle, 3 rocket
// launcher, 4 pistol, 5 grenade, 6 zombie arm or a picked-up weapon. Callers name a weapon by its
// slot id, the position minus 1.
class PlayerWeapons : public engine::Component {
 public:
  // Position of the weapon a match starts with; -1 lets the rack choose from the profile. It
  // outlives the rack, so the next match starts with the weapon used last.
  static int firstWeapon;

  int backupWeapon = 1;
  int grenadeWeapon = 0;
  int totalWeapons = 0;
  int currentWeapon = 0;
  int currentGrenade = 0;
  engine::Ref<engine::Transform> pivotVBot;
  std::vector<engine::Ref<engine::SceneObject>> weaponOrder;
  std::vector<engine::Ref<WeaponBehavior>> weaponBehaviors;
  std::vector<engine::Ref<engine::SceneObject>> grenadeOrder;
  engine::Ref<WeaponBehavior> CurrentWeaponBehaviorComponent;
  engine::Ref<WeaponBehavior> GrenadeWeaponBehaviorComponent;
  float switchTime = -10.0f;
  bool switching = false;
  float sprintSwitchTime = -10.0f;
  bool sprintSwitching = false;
  bool displayingGrenade = false;
  float grenDisplayTime = -10.0f;
  int prevWepToGrenIndex = 0;
  bool pullGrenadeState = false;
  bool grenadeThrownState = false;
  bool offhandThrowActive = false;
  std::shared_ptr<engine::AudioClip> changesnd;
  std::vector<engine::Ref<engine::AudioSource>> aSources;
  engine::Ref<engine::AudioSource> aSource;
  bool audioPaused = false;
  engine::Color waterMuzzleFlashColor;
  float shellParentTime = 0.5f;
  float shellDzParentTime = 0.1f;
  float shellBtParentTime = 0.2f;
  std::string weaponPath = "WeaponPrefab/";
  engine::Ref<engine::SceneObject> Unarmed;

  static void Describe(engine::Fields& f);

  int LastWeaponId() const { return lastWeaponId_; }
  void SetLastWeaponId(int value) { lastWeaponId_ = value; }
  int CurWeaponId() const { return curWeaponId_; }
  void SetCurWeaponId(int value) { curWeaponId_ = value; }

  void CreateWeapon(int weaponTypeIndex, QM01::WeaponType weaponType, const std::string& weaponName,
                    float damage, int magazineCapacity, int ammo, int range, float fireRate,
                    float moveSpeed);
  void SwitchWeapon(int weaponId);
  engine::Sequence SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow);
  void CreateZombieArm(int armIndex);
  void SupplyAllAmmo();
  void UpdateTotalWeapons();
  void PlayReadySnd();

  // The weapon component at a position, or none.
  engine::Ref<WeaponBehavior> WeaponAt(int position) const;
  // The first weapon position by the profile's last weapon type and the match mode, before the
  // knife rule of the rack's start.
  static int ChooseFirstWeapon(int saved, QM01::WeaponType lastType, ::GameMode mode);

  void Start() override;
  void Update() override;

 private:
  // Instantiates a weapon template under the pivot; none when the template is missing.
  engine::Ref<engine::SceneObject> MakeWeaponObject(const std::string& templateName,
                                                    const std::string& objectName);
  // Puts a new object into a position: a real weapon there is destroyed and the rack switches.
  void PlaceWeapon(int position, engine::Ref<engine::SceneObject> weapon);
  void Renumber();
  void SelectGrenade();
  void ApplyRecordToWalkerAndHud(const WeaponBehavior& weapon);
  engine::Sequence ReadySoundAfterStart();
  void ShowLoadedRocket(const WeaponBehavior& launcher);
  engine::Sequence GrenadeReset();
  void StartSelect(int index, bool isOffhandThrow, bool endOffhandThrow);

  engine::Ref<FPSPlayer> player_;
  engine::Ref<FPSRigidBodyWalker> walker_;
  engine::Ref<InputControl> input_;
  engine::Ref<Ironsights> sights_;
  engine::Ref<CameraControl> camera_;
  int lastWeaponId_ = 0;
  int curWeaponId_ = 0;
};
