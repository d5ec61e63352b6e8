/*
 * Copies the shipped tables into the test's own folder, empties one of them and checks that
 * building its proxy throws a DataError naming that file. Each parameter pairs a file name with
 * the call that reads it, so a new table needs only one more case. The copy has to be complete
 * before the one file is overwritten.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ContentDir.h"
#include "ProfileFixture.h"
#include "data/DataError.h"
#include "profile/DailyRewardModelProxy.h"
#include "profile/LotteryItemModelProxy.h"
#include "profile/PVELevelProxy.h"
#include "profile/PVPCountryProxy.h"
#include "profile/PVPMapProxy.h"
#include "profile/VORXMapProxy.h"
#include "profile/WatchADRewardBoxModelProxy.h"
#include "profile/WeaponProxy.h"
#include "profile/ZombieMapProxy.h"

namespace {

struct EmptyCase {
  std::string file;
  std::function<void()> read;
};

// GoogleTest finds this by argument lookup and shows the file name instead of the raw bytes of the
// struct.
void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.file; }

// The shipped tables with one of them emptied.
class EmptyTable : public ProfileFixture, public ::testing::WithParamInterface<EmptyCase> {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    std::filesystem::create_directories(datasDir());
    std::filesystem::copy(std::filesystem::path(FPS_CONTENT_DIR) / "Datas", datasDir(),
                          std::filesystem::copy_options::recursive);
    // From here on the copies are read, which is why the expected message holds a path under
    // datasDir().
    UseFixtureTables();
  }
};

TEST_P(EmptyTable, FailsNamingTheFileInsteadOfReadingNoRows) {
  WriteTable(GetParam().file, "");
  try {
    GetParam().read();
    // FAIL returns from the test without throwing, so the handler below cannot swallow it.
    FAIL() << "read an empty " << GetParam().file;
  } catch (const DataError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find((datasDir() / GetParam().file).string() + " has no rows"),
              std::string::npos)
        << message;
  }
}

// The lambdas put off Instance() until the test body, since the cases are built before SetUp has
// made any folder. Test names may not contain a dot, so "Weapon.txt" is cut to "Weapon".
INSTANTIATE_TEST_SUITE_P(
    Tables, EmptyTable,
    ::testing::Values(EmptyCase{"Weapon.txt", [] { QM01::WeaponProxy::Instance(); }},
                      EmptyCase{"PVPName.txt", [] { QM01::PVPCountryProxy::Instance(); }},
                      EmptyCase{"PVPMap.txt", [] { QM01::PVPMapProxy::Instance(); }},
                      EmptyCase{"VORXMap.txt", [] { QM01::VORXMapProxy::Instance(); }},
                      EmptyCase{"ZombieMap.txt", [] { QM01::ZombieMapProxy::Instance(); }},
                      EmptyCase{"LevelData.txt", [] { QM01::PVELevelProxy::Instance(); }},
                      EmptyCase{"DailyReward.txt", [] { QM01::DailyRewardModelProxy::Instance(); }},
                      EmptyCase{"Lottery.txt", [] { QM01::LotteryItemModelProxy::Instance(); }},
                      EmptyCase{"ADReward.txt",
                                [] { QM01::WatchADRewardBoxModelProxy::Instance(); }}),
    [](const auto& info) { return info.param.file.substr(0, info.param.file.find('.')); });

}  // namespace
