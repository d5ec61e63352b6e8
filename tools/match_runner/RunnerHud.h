#pragma once
#include "engine/scene/Fields.h"
#include "profile/WeaponType.h"
#include "support/SilentHud.h"

// The runner's stand-in for the match HUD: it shows nothing and remembers what a HUD would show
// that the pilot needs (the magazine of the weapon in hand), counting the rounds that leave it.
class RunnerHud : public SilentHud {
 public:
  QM01::WeaponType type = QM01::WeaponType::Assault;
  int clip = -1;
  int ammo = -1;
  // Rounds gone from a gun's magazine; grenades are counted by their own display.
  int roundsFired = 0;

  static void Describe(engine::Fields&) {}

  void RefreshMagazine(QM01::WeaponType typeValue, int clipValue, int ammoValue) override {
    if (typeValue == type && typeValue != QM01::WeaponType::Prop && clipValue < clip)
      roundsFired += clip - clipValue;
    type = typeValue;
    clip = clipValue;
    ammo = ammoValue;
  }
};
