// The revive offers drawn from the page record's weapon lists.
#include "hud/GamePageData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "profile/WeaponType.h"
#include "support/GameTest.h"

namespace {

using QM01::WeaponType;
using QM05::GamePageData;
using QM05::ReviveWeapon;

// Fills a page record by hand; `next` gives every added weapon an id of its own.
class RevivePage : public GameTest {
 public:
  // `owned` is passed twice, once as the weapon's own state and once to AddToWeaponList.
  void Assault(const std::string& name, bool owned) {
    page.AddToWeaponList(WeaponType::Assault, ReviveWeapon(next++, name, owned, 0, 1), owned);
  }

  std::vector<std::string> Offers() const {
    std::vector<std::string> names;
    for (const ReviveWeapon& w : page.ReviveAutomatics) names.push_back(w.Name);
    return names;
  }

  GamePageData page;
  int next = 1;
};

TEST_F(RevivePage, OffersUnownedFirstThenOwnedNeverTheEquippedOne) {
  // The equipped M4 has id 99 and the listed one id 1, so leaving it out cannot rest on the ids.
  page.CurEquipAutomatic = ReviveWeapon(99, "M4", true, 0, 1);
  for (const char* name : {"M4", "AK47", "AUG"}) Assault(name, true);
  for (const char* name : {"SCAR", "FAMAS"}) Assault(name, false);
  page.RandomReviveWeapon();
  const std::vector<std::string> offers = Offers();
  // Order within each half is random, hence the sets. Five weapons less the equipped one fill the
  // four cards exactly: two unowned, then two owned.
  EXPECT_EQ(std::set<std::string>(offers.begin(), offers.begin() + 2),
            (std::set<std::string>{"SCAR", "FAMAS"}));
  EXPECT_EQ(std::set<std::string>(offers.begin() + 2, offers.end()),
            (std::set<std::string>{"AK47", "AUG"}));
  // Drawing uses the lists up, the skipped M4 included.
  EXPECT_TRUE(page.UnLockAutomaticList.empty());
  EXPECT_TRUE(page.LockAutomaticList.empty());
}

// A type short of weapons leaves the rest of its cards empty instead of reading an empty list.
TEST_F(RevivePage, AShortListLeavesTheLastOffersEmpty) {
  page.CurEquipAutomatic = ReviveWeapon(99, "M4", true, 0, 1);
  // Planted in the last slot to show that a draw also clears what an earlier one left there.
  page.ReviveAutomatics[3] = ReviveWeapon(7, "Stale", false, 0, 1);
  Assault("M4", true);
  Assault("AK47", false);
  page.RandomReviveWeapon();
  EXPECT_EQ(Offers(), (std::vector<std::string>{"AK47", "", "", ""}));
  EXPECT_TRUE(page.ReviveSnipers[0].Name.empty());
}

TEST_F(RevivePage, TheTrialWeaponOutlivesTheRecord) {
  GamePageData::PveTestWeapon() = ReviveWeapon(5, "AUG", false, 0, 1);
  const GamePageData next;
  ASSERT_TRUE(GamePageData::PveTestWeapon());
  EXPECT_EQ(GamePageData::PveTestWeapon()->Name, "AUG");
  // With no weapons listed there is nothing to choose, and the failed draw leaves the earlier
  // trial weapon standing.
  GamePageData empty;
  EXPECT_FALSE(empty.PveRandomWeapon());
  EXPECT_EQ(GamePageData::PveTestWeapon()->Name, "AUG");
}

}  // namespace
