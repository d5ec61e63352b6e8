#pragma once
#include <vector>

#include "player/weapons/MultiDimensionalWeapons.h"

// The body's third-person weapon models, one entry per weapon number.
struct ThirdPersonWeapons {
  std::vector<MultiDimensionalWeapons> thirdPersonWeaponModels;
};
