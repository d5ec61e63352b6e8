// table-check: reads every data table the way the game does and lists every fault it finds.
// Exits 0 when there is none, 1 when there is any, 2 on wrong arguments.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ContentDir.h"
#include "data/BaseData.h"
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
#include "engine/core/Log.h"

namespace {

constexpr const char* kUsage = "usage: table-check [DATAS_FOLDER]\n";

using Findings = std::vector<std::string>;

// Runs one read and turns a thrown std::exception into one finding, its what() text, so the caller
// carries on with the next read. Anything thrown that does not derive from std::exception passes
// through here and through main's handler as well.
template <class Read>
void Try(Findings& findings, Read read) {
  try {
    read();
  } catch (const std::exception& e) {
    findings.push_back(e.what());
  }
}

// Reads the table and, for rows "0" to its count - 1 as the game reads them, every getter given,
// so one bad cell does not hide the next.
template <class Table, class... Getters>
void Check(Findings& findings, Getters... getters) {
  // Held in an optional because the constructor itself may throw; the object has to outlive the
  // lambda that builds it.
  std::optional<Table> table;
  Try(findings, [&] { table.emplace(); });
  // A table that failed to construct has no rows to ask for, so it adds its one finding and the
  // run moves on to the next table.
  if (!table) return;
  // Has its own Try, so a failure here is recorded and the row loop still runs. With m_Num at 0
  // the loop does nothing, which leaves this call as the one check after loading.
  Try(findings, [&] { table->RequireRows(); });
  for (int row = 0; row < table->m_Num; ++row) {
    // The fold calls the getters left to right, each in its own Try. With m_Num at 3 and four
    // getters that makes 12 reads, keys "0" to "2", and up to 12 findings. The values are
    // discarded; only a throw counts.
    const std::string key = std::to_string(row);
    (Try(findings, [&] { (void)((*table).*getters)(key); }), ...);
  }
}

// Its rows are named by text keys, not numbers; reading it whole is the check.
void CheckLanguage(Findings& findings) {
  std::optional<LanguageData> table;
  Try(findings, [&] { table.emplace(); });
  if (table) Try(findings, [&] { table->RequireRows(); });
}

// Getters are listed by hand, so one added to a table class is not exercised until it is named
// here. Findings keep the order of these calls, then row, then getter.
Findings CheckAll() {
  Findings f;
  Check<ADRewardData>(f, &ADRewardData::GetName, &ADRewardData::GetDisplayName,
                      &ADRewardData::GetFreeTimes, &ADRewardData::GetProps);
  Check<DailyRewardData>(f, &DailyRewardData::GetProp, &DailyRewardData::GetNumberRound,
                         &DailyRewardData::GetQuality);
  CheckLanguage(f);
  Check<LevelDataData>(f, &LevelDataData::GetEnemyNum, &LevelDataData::GetEnemyDamage,
                       &LevelDataData::GetEnemyHP, &LevelDataData::GetMap);
  Check<LotteryBoxData>(f, &LotteryBoxData::GetRewardItems, &LotteryBoxData::GetCount);
  Check<LotteryData>(f, &LotteryData::GetRewardItems, &LotteryData::GetProbability,
                     &LotteryData::GetQuality, &LotteryData::GetCount);
  Check<PVPMapData>(f, &PVPMapData::GetMapId, &PVPMapData::GetMapName, &PVPMapData::GetMVPReward,
                    &PVPMapData::GetMapUnlockLevel, &PVPMapData::GetWinAddTrophy,
                    &PVPMapData::GetLostSubtractTrophy, &PVPMapData::GetChapterMaxTrophy,
                    &PVPMapData::GetEnterFee);
  Check<PVPNameData>(f, &PVPNameData::GetCountryNameCN, &PVPNameData::GetCountryNameEN,
                     &PVPNameData::GetFlags, &PVPNameData::GetName);
  Check<VORXMapData>(f, &VORXMapData::GetMapId, &VORXMapData::GetMapName,
                     &VORXMapData::GetMVPReward, &VORXMapData::GetMapUnlockLevel,
                     &VORXMapData::GetWinAddTrophy, &VORXMapData::GetLostSubtractTrophy,
                     &VORXMapData::GetChapterMaxTrophy, &VORXMapData::GetEnterFee);
  Check<WeaponData>(f, &WeaponData::GetName, &WeaponData::GetDisplayName, &WeaponData::GetTryWeapon,
                    &WeaponData::GetWeaponType, &WeaponData::GetUnlockSequence,
                    &WeaponData::GetFragmentsNumber, &WeaponData::GetDamage,
                    &WeaponData::GetMagazineCapacity, &WeaponData::GetAmmo, &WeaponData::GetRange,
                    &WeaponData::GetFireRate, &WeaponData::GetMoveSpeedBonus, &WeaponData::GetPrice,
                    &WeaponData::GetApproachList, &WeaponData::GetPVEDamage,
                    &WeaponData::GetWeaponLevel);
  Check<ZombieMapData>(f, &ZombieMapData::GetMapId, &ZombieMapData::GetMapName,
                       &ZombieMapData::GetMapUnlockLevel);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  // A lone argument starting with a dash is taken as an option, so a folder named "-x" must be
  // given as "./-x". "--help" prints to stdout and exits 0; another option, or two arguments,
  // prints to stderr and exits 2.
  if (argc > 2 || (argc == 2 && std::string(argv[1]).starts_with("-"))) {
    std::fputs(kUsage, argc == 2 && std::string(argv[1]) == "--help" ? stdout : stderr);
    return argc == 2 && std::string(argv[1]) == "--help" ? 0 : 2;
  }
  const std::filesystem::path folder =
      argc == 2 ? std::filesystem::path(argv[1]) : std::filesystem::path(FPS_CONTENT_DIR) / "Datas";
  engine::Log::SetEnabled(false);
  try {
    // Must come before CheckAll: the tables are constructed without arguments, so the folder is
    // not handed to them there.
    BaseData::SetDatasFolder(folder);
    const Findings findings = CheckAll();
    // Findings go to stderr and the summary to stdout, so the two can be redirected separately.
    for (const std::string& finding : findings) std::fprintf(stderr, "%s\n", finding.c_str());
    std::printf("table-check: %zu finding(s) in %s\n", findings.size(), folder.c_str());
    return findings.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    // Reached by what Try does not wrap, such as a throw from SetDatasFolder. The exit code is 1,
    // as for findings, but no summary line is printed.
    std::fprintf(stderr, "table-check: %s\n", e.what());
    return 1;
  }
}
