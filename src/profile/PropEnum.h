/*
 * Numbers the prop kinds and ties each to its text name, by which WatchADRewardBoxModelProxy
 * parses the names in its table.
 */
#pragma once
#include "engine/core/EnumNames.h"

// Reward and consumable kinds.
enum class PropEnum : int {
  None = -1,
  // Counts on from None, so Grenade is 0 and GrenadeMore 10. A kind put in the middle would shift
  // the numbers after it, and StoreCodec saves enumerations by number.
  Grenade,
  Fragments,
  BloodPack,
  Gold,
  LargeGold,
  RPGbullet,
  Helmet,
  Boots,
  Bullet,
  RemoveAds,
  GrenadeMore,
};

ENGINE_ENUM_NAMES(PropEnum, {{PropEnum::None, "None"},
                             {PropEnum::Grenade, "Grenade"},
                             {PropEnum::Fragments, "Fragments"},
                             {PropEnum::BloodPack, "BloodPack"},
                             {PropEnum::Gold, "Gold"},
                             {PropEnum::LargeGold, "LargeGold"},
                             {PropEnum::RPGbullet, "RPGbullet"},
                             {PropEnum::Helmet, "Helmet"},
                             {PropEnum::Boots, "Boots"},
                             {PropEnum::Bullet, "Bullet"},
                             {PropEnum::RemoveAds, "RemoveAds"},
                             {PropEnum::GrenadeMore, "GrenadeMore"}})
