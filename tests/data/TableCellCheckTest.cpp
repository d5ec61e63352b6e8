/*
 * Checks that enumeration and map id cells are validated when they are read and that the error
 * says where the bad cell is. Each case writes a one-column table, reads one row through the real
 * table class and compares part of the DataError text. A last test reads cells at the edges of the
 * allowed ranges and expects plain values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DataFixture.h"
#include "data/DataError.h"
#include "data/tables/DailyRewardData.h"
#include "data/tables/LotteryData.h"
#include "data/tables/PVPMapData.h"
#include "data/tables/VORXMapData.h"
#include "data/tables/WeaponData.h"
#include "data/tables/ZombieMapData.h"

namespace {

// `fault` need only be a part of the message, so a case may give the whole text or just the piece
// that matters to it.
struct CellCase {
  std::string name;
  std::string file;
  std::string text;
  std::function<void()> read;  // reads row "0" of the table
  std::string fault;           // what the error must say
};

class BadCell : public DataFixture, public ::testing::WithParamInterface<CellCase> {};

TEST_P(BadCell, IsAnErrorNamingTableRowAndColumn) {
  // The table object is created inside `read`, so the file has to be written first.
  WriteTable(GetParam().file, GetParam().text);
  try {
    GetParam().read();
    // Reached only if the read returned normally. An exception of another type is not caught below
    // and fails the test as well.
    FAIL() << "the cell was read";
  } catch (const DataError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().fault), std::string::npos) << error.what();
  }
}

void ReadWeaponType() { (void)WeaponData().GetWeaponType("0"); }
void ReadApproach() { (void)WeaponData().GetApproachList("0"); }

// Both ends of the ranges are tried: weapon types 9 and -1 against 0..6, qualities 3 and -2
// against -1..2. A list item is quoted as it was split, so "1, 7" reports " 7" with its space. In
// the last case row "1" repeats id 1 where 2 is required.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCell,
    ::testing::Values(
        CellCase{"WeaponTypePastTheLast", "Weapon.txt", "[0]\nWeaponType=9\n", ReadWeaponType,
                 "Weapon.txt row \"0\" column WeaponType: 9 is outside 0..6"},
        CellCase{"NegativeWeaponType", "Weapon.txt", "[0]\nWeaponType=-1\n", ReadWeaponType,
                 "column WeaponType: -1 is outside 0..6"},
        CellCase{"ApproachPastTheLast", "Weapon.txt", "[0]\nApproach=1, 7\n", ReadApproach,
                 "Weapon.txt row \"0\" column Approach: \" 7\" is not an approach number 0..5"},
        CellCase{"ApproachNotANumber", "Weapon.txt", "[0]\nApproach=1,x\n", ReadApproach,
                 "column Approach: \"x\" is not an approach"},
        CellCase{"EmptyApproachItem", "Weapon.txt", "[0]\nApproach=1,,5\n", ReadApproach,
                 "column Approach: \"\" is not an approach"},
        CellCase{"LotteryQualityPastGold", "Lottery.txt", "[0]\nQuality=3\n",
                 [] { (void)LotteryData().GetQuality("0"); },
                 "Lottery.txt row \"0\" column Quality: 3 is outside -1..2"},
        CellCase{"DailyRewardQualityBelowNone", "DailyReward.txt", "[0]\nQuality=-2\n",
                 [] { (void)DailyRewardData().GetQuality("0"); },
                 "DailyReward.txt row \"0\" column Quality: -2 is outside -1..2"},
        CellCase{"PvpMapIdNotRowPlusOne", "PVPMap.txt", "[0]\nMapId=2\n",
                 [] { (void)PVPMapData().GetMapId("0"); },
                 "PVPMap.txt row \"0\" column MapId: 2 must equal the row's number plus one"},
        CellCase{"VorxMapIdZero", "VORXMap.txt", "[0]\nMapId=0\n",
                 [] { (void)VORXMapData().GetMapId("0"); }, "VORXMap.txt row \"0\" column MapId"},
        CellCase{"ZombieMapIdOfAnotherRow", "ZombieMap.txt", "[0]\nMapId=1\n[1]\nMapId=1\n",
                 [] { (void)ZombieMapData().GetMapId("1"); },
                 "ZombieMap.txt row \"1\" column MapId: 1 must equal"}),
    [](const auto& info) { return info.param.name; });

TEST_F(DataFixture, GoodEnumerationAndMapCellsRead) {
  // 6 is the highest weapon type, 0 and 5 are the lowest and highest approach numbers, and the
  // spaces around the list items must not matter.
  WriteTable("Weapon.txt", "[0]\nWeaponType=6\nApproach= 0 , 5\n");
  WriteTable("ZombieMap.txt", "[0]\nMapId=1\n[1]\nMapId=2\n");
  EXPECT_EQ(WeaponData().GetWeaponType("0"), 6);
  EXPECT_EQ(WeaponData().GetApproachList("0"), (std::vector<int>{0, 5}));
  EXPECT_EQ(ZombieMapData().GetMapId("1"), 2);
}

}  // namespace
