#pragma once
#include "engine/core/EnumNames.h"

namespace QM05 {

// The windows of the in-match store.
enum class StoreWindowType : int {
  Weapon = 0,
  Grenade = 2,
  BloodPack = 3,
};

ENGINE_ENUM_NAMES(StoreWindowType, {{StoreWindowType::Weapon, "Weapon"},
                                    {StoreWindowType::Grenade, "Grenade"},
                                    {StoreWindowType::BloodPack, "BloodPack"}})

}  // namespace QM05
