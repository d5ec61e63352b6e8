#pragma once
#include "engine/scene/Fields.h"
#include "support/SilentHud.h"

// The runner's stand-in for the match HUD: it shows nothing and remembers what a HUD would show
// that the pilot needs (the magazine of the weapon in hand).
class RunnerHud : public SilentHud {
 public:
  int clip = -1;
  int ammo = -1;

  static void Describe(engine::Fields&) {}

  void RefreshMagazine(QM01::WeaponType, int clipValue, int ammoValue) override {
    clip = clipValue;
    ammo = ammoValue;
  }
};
