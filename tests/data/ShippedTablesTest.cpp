/*
 * Reads the tables that ship with the game through their own classes, so that a bad cell fails
 * here and not during play. Each table is walked from row "0" to its last row, and a callback
 * calls the getters, which throw on a cell they cannot read. The language table is keyed by name
 * instead, so it is walked by the list of language keys and each of its columns must hold text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/BaseData.h"
#include "data/LanguageKey.h"
#include "data/StringUtil.h"
#include "data/tables/ADRewardData.h"
#include "data/tables/DailyRewardData.h"
#include "data/tables/LanguageData.h"
#include "data/tables/LevelDataData.h"
#include "data/tables/LotteryBoxData.h"
#include "data/tables/LotteryData.h"
#include "data/tables/PVPMapData.h"
#include "data/tables/PVPNameData.h"
#include "data/tables/VORXMapData.h"
#include "data/tables/WeaponData.h"
#include "data/tables/ZombieMapData.h"
#include "support/GameTest.h"

namespace {

// Reads every row of a shipped table through its class and hands each row key to `readRow`,
// which reads every column; any missing or mistyped cell fails with the table's error.
template <class Table>
void ReadEveryRow(const std::function<void(const Table&, const std::string&)>& readRow) {
  const Table table;
  // Without this check an empty table would pass, because the loop below would have nothing to
  // read.
  ASSERT_GT(table.m_Num, 0) << table.fileName() << " has no rows";
  for (int i = 0; i < table.m_Num; ++i) {
    const std::string row = std::to_string(i);
    // Row keys have to run from "0" to m_Num - 1 without a gap. A failed assertion leaves only
    // this function, so the caller still goes on to the next table.
    ASSERT_TRUE(table.HasKey(row)) << table.fileName() << " lacks row " << row;
    // A throw ends the reading of this row, and the loop then carries on with the next one, so one
    // run reports every bad row.
    EXPECT_NO_THROW(readRow(table, row)) << table.fileName() << " row " << row;
  }
}

// Serves both map tables that share these getters. Map ids count from one while rows count from
// zero, so row "0" must hold id 1.
template <class MapTable>
void ReadMapRow(const MapTable& t, const std::string& r) {
  EXPECT_EQ(t.GetMapId(r), std::stoi(r) + 1);
  EXPECT_FALSE(t.GetMapName(r).empty());
  t.GetMVPReward(r);
  t.GetMapUnlockLevel(r);
  t.GetWinAddTrophy(r);
  t.GetLostSubtractTrophy(r);
  t.GetChapterMaxTrophy(r);
  t.GetEnterFee(r);
}

TEST_F(GameTest, EveryShippedTableReadsInFull) {
  // The commas only chain the calls in order. The values are dropped, since what counts is that no
  // getter throws.
  ReadEveryRow<ADRewardData>([](const ADRewardData& t, const std::string& r) {
    t.GetName(r), t.GetDisplayName(r), t.GetFreeTimes(r), t.GetProps(r);
  });
  ReadEveryRow<DailyRewardData>([](const DailyRewardData& t, const std::string& r) {
    t.GetProp(r), t.GetNumberRound(r), t.GetQuality(r);
  });
  ReadEveryRow<LevelDataData>([](const LevelDataData& t, const std::string& r) {
    t.GetEnemyNum(r), t.GetEnemyDamage(r), t.GetEnemyHP(r), t.GetMap(r);
  });
  ReadEveryRow<LotteryData>([](const LotteryData& t, const std::string& r) {
    t.GetRewardItems(r), t.GetProbability(r), t.GetQuality(r), t.GetCount(r);
  });
  ReadEveryRow<LotteryBoxData>(
      [](const LotteryBoxData& t, const std::string& r) { t.GetRewardItems(r), t.GetCount(r); });
  ReadEveryRow<PVPMapData>(ReadMapRow<PVPMapData>);
  ReadEveryRow<VORXMapData>(ReadMapRow<VORXMapData>);
  ReadEveryRow<PVPNameData>([](const PVPNameData& t, const std::string& r) {
    t.GetCountryNameCN(r), t.GetCountryNameEN(r), t.GetFlags(r), t.GetName(r);
  });
  ReadEveryRow<WeaponData>([](const WeaponData& t, const std::string& r) {
    t.GetName(r), t.GetDisplayName(r), t.GetTryWeapon(r), t.GetWeaponType(r),
        t.GetUnlockSequence(r), t.GetFragmentsNumber(r), t.GetDamage(r), t.GetMagazineCapacity(r),
        t.GetAmmo(r), t.GetRange(r), t.GetFireRate(r), t.GetMoveSpeedBonus(r), t.GetPrice(r),
        t.GetPVEDamage(r), t.GetWeaponLevel(r);
    // The cell is fetched as raw text, so it is also parsed here. Spaces go first, which turns a
    // cell such as "1, 7" into "1,7" before it is split into numbers.
    BaseData::GetIntArray(StringUtil::ReplaceWhitespace(t.GetApproach(r), ""));
  });
  // This table gets its own callback because only three of its columns are read, fewer than
  // ReadMapRow asks for.
  ReadEveryRow<ZombieMapData>([](const ZombieMapData& t, const std::string& r) {
    EXPECT_EQ(t.GetMapId(r), std::stoi(r) + 1);
    t.GetMapName(r), t.GetMapUnlockLevel(r);
  });
}

TEST_F(GameTest, ShippedLanguageTableHasEveryTextOfEveryKey) {
  const LanguageData table;
  const auto& keys = engine::EnumNames<LanguageKey>::table();
  // The loops below start from the keys and would not notice a row that names none of them. The
  // equal count closes that gap.
  EXPECT_EQ(table.m_Num, static_cast<int>(keys.size())) << "rows that name no key, or missing keys";
  using Getter = const std::string& (LanguageData::*)(std::string_view) const;
  // Pairs each column's name with its getter, so that a failure can say which language lacks the
  // text.
  const std::pair<const char*, Getter> columns[] = {
      {"Chinese", &LanguageData::GetChinese},
      {"English", &LanguageData::GetEnglish},
      {"Japanese", &LanguageData::GetJapanese},
      {"Korean", &LanguageData::GetKorean},
      {"ChineseTraditional", &LanguageData::GetChineseTraditional},
      {"Spanish", &LanguageData::GetSpanish},
      {"Portuguese", &LanguageData::GetPortuguese},
      {"German", &LanguageData::GetGerman},
      {"Russian", &LanguageData::GetRussian},
      {"French", &LanguageData::GetFrench},
      {"Arabic", &LanguageData::GetArabic},
      {"Vietnamese", &LanguageData::GetVietnamese},
      {"Thai", &LanguageData::GetThai},
  };
  for (const auto& [key, name] : keys) {
    for (const auto& [column, get] : columns) {
      // The try sits inside the inner loop, so a cell that throws is recorded as a failure and the
      // remaining languages and keys are still checked.
      try {
        EXPECT_FALSE((table.*get)(name).empty()) << name << " has no " << column << " text";
      } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
      }
    }
  }
}

}  // namespace
