#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "profile/WeaponType.h"

class WeaponBehavior;

// What the pilot reads of the weapon in hand each frame, as the HUD's ammunition read-out shows
// it, counting the rounds that leave a gun's magazine.
class RunnerHud : public engine::Component {
 public:
  QM01::WeaponType type = QM01::WeaponType::Assault;
  int clip = -1;
  int ammo = -1;
  // A full magazine of the weapon in hand.
  int magazine = 0;
  // The weapon fires once a press.
  bool semiAuto = false;
  // A bow: it shoots a bolt when the press is let go, the harder the longer it was drawn.
  bool drawnWeapon = false;
  // How far it is drawn, from 0 to 1 at full draw.
  float draw = 0.0f;
  // The bolt's launch speed at full draw, in metres a second; 0 when unknown.
  float boltSpeed = 0.0f;
  // Rounds gone from a gun's magazine; grenades are counted by their own display.
  int roundsFired = 0;

  static void Describe(engine::Fields&) {}

 protected:
  void LateUpdate() override;

 private:
  WeaponBehavior* last_ = nullptr;
};
