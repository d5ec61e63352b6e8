/*
 * Checks that EnumNames turns listed enumerators into their exact text and back, and refuses other
 * letter case, padding, partial names and joined lists.
 */
#include <gtest/gtest.h>

#include "engine/core/EnumNames.h"

namespace sample {

enum class Weapon { Rifle, Pistol, Knife = 7 };
// Knife has no entry, so its name comes back empty and the text "Knife" does not parse.
ENGINE_ENUM_NAMES(Weapon, {{Weapon::Rifle, "Rifle"}, {Weapon::Pistol, "Pistol"}})

}  // namespace sample

namespace {

using engine::EnumNames;
using sample::Weapon;

TEST(EnumNames, ParsesExactNamesAndNamesValues) {
  EXPECT_EQ(EnumNames<Weapon>::Parse("Rifle"), Weapon::Rifle);
  EXPECT_EQ(EnumNames<Weapon>::Parse("Pistol"), Weapon::Pistol);
  EXPECT_EQ(EnumNames<Weapon>::Name(Weapon::Pistol), "Pistol");
  EXPECT_EQ(EnumNames<Weapon>::Name(Weapon::Knife), "");
}

class EnumNearMiss : public ::testing::TestWithParam<const char*> {};

TEST_P(EnumNearMiss, IsRejected) { EXPECT_FALSE(EnumNames<Weapon>::Parse(GetParam())); }

// 0, 1 and 7 are the enumerators' underlying values, so numeric text is refused even when it
// matches one.
INSTANTIATE_TEST_SUITE_P(Cases, EnumNearMiss,
                         ::testing::Values("0", "1", "7", "-1", "rifle", "RIFLE", " Rifle",
                                           "Rifle ", "Rifl", "Rifles", "Rifle,Pistol", "",
                                           "Knife"));

}  // namespace
