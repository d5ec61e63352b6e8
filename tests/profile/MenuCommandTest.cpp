/*
 * Sends menu commands through the dispatcher and checks the view events they raise, what they
 * leave in the models and the key-value store, and how a bad payload is refused. One table of
 * cases, kCommands, feeds two parameterised suites: one runs against proxies that are already
 * built, the other before a proxy exists. The single tests that follow cover edges such as
 * repeated commands, unknown ids, counters at the limits of their type and changes of day. Models
 * live in singleton proxies that read the store when they are built, so a test that edits the
 * store behind a built proxy has to Reset it before the new value shows. A command manager must be
 * created before Send can reach a handler.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "data/tables/LevelDataData.h"
#include "engine/core/LogSink.h"
#include "engine/core/Payload.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "framework/CommandDispatcher.h"
#include "framework/mvc/CmdManagerBase.h"
#include "framework/mvc/HxMVCApplication.h"
#include "profile/CmdEnum.h"
#include "profile/CmdManager.h"
#include "profile/GameInfoProxy.h"
#include "profile/IWatchAdRewardModel.h"
#include "profile/LotteryGiftBoxModelProxy.h"
#include "profile/LotteryItemModelProxy.h"
#include "profile/MountainSnipeChapterProxy.h"
#include "profile/PVELevelProxy.h"
#include "profile/PVPBaseInfo.h"
#include "profile/PVPMapModel.h"
#include "profile/PVPMapProxy.h"
#include "profile/PlayerInfoPageData.h"
#include "profile/PlayerModelProxy.h"
#include "profile/SettingProxy.h"
#include "profile/VORXMapProxy.h"
#include "profile/WatchADRewardBoxModelProxy.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"
#include "profile/ZombieMapProxy.h"

using QM01::CmdEnum;
using QM01::RewardItemCarrier;

namespace {

// Asks the proxy again on each call instead of keeping a reference, so a test that resets
// PlayerModelProxy gets the rebuilt model from its next call.
QM01::PlayerModel& Model() { return QM01::PlayerModelProxy::Instance().PlayerModel(); }

// The payload keeps the type of the expression passed in. The float commands therefore need 0.5f:
// a plain 2.5 is a double, which the suites below expect to be refused. The default is an empty
// payload, for commands that take none.
void Send(int id, const engine::Payload& payload = {}) {
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(id, payload);
}

RewardItemCarrier Prop(PropEnum prop, int count) {
  RewardItemCarrier item;
  item.RewardType = QM01::RewardItemTypeEnum::Prop;
  item.PropType = prop;
  item.RewardCnt = count;
  return item;
}

RewardItemCarrier Weapon(WeaponEnum weapon) {
  RewardItemCarrier item;
  item.RewardType = QM01::RewardItemTypeEnum::Weapon;
  item.WeaponNameEnum = weapon;
  item.RewardCnt = 1;
  return item;
}

QM01::PlayerInfoPageData PlayerInfo(std::string name, int headId, int flagId) {
  QM01::PlayerInfoPageData page;
  page.PlayerName = std::move(name);
  page.HeadId = headId;
  page.FlagId = flagId;
  return page;
}

// Midnight of the current day. Lottery and sign-in dates are compared with this, while ad claims
// and the quit time are compared with the full time stamp.
std::int64_t Today() { return DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now()); }

// Gives -1 when no reward has the id. Claims can also take a real count below zero, so the callers
// use id 0, whose day starts at 3.
int AdClaimsLeft(int id) {
  for (const QM01::IWatchAdRewardModel* reward :
       QM01::WatchADRewardBoxModelProxy::Instance().RewardList())
    if (reward->Id() == id) return reward->CurDayEnableObtainCnt();
  return -1;
}

}  // namespace

// The menu commands on the shipped tables, every proxy already built so that only the command's
// own view events are recorded.
class MenuCommandTest : public ProfileFixture {
 protected:
  // The base set-up comes first, then the command manager, then the proxies. The Instance()
  // results are dropped because the calls are made for their side effect: the first one builds the
  // singleton.
  void SetUp() override {
    ProfileFixture::SetUp();
    HxFramework::MVC::CmdManagerBase::Create<QM01::CmdManager>();
    Model();
    QM01::WeaponProxy::Instance();
    QM01::WatchADRewardBoxModelProxy::Instance();
    QM01::LotteryItemModelProxy::Instance();
    QM01::LotteryGiftBoxModelProxy::Instance();
    QM01::PVELevelProxy::Instance();
    QM01::PVPMapProxy::Instance();
    QM01::VORXMapProxy::Instance();
    QM01::ZombieMapProxy::Instance();
    QM01::SettingProxy::Instance();
    QM01::MountainSnipeChapterProxy::Instance();
    events.clear();
  }
};

// One row of kCommands. The rows are filled by position, so the order of the fields matters, and a
// row that needs `arrange` but no `eventCheck` has to pass nullptr in between. New optional fields
// belong at the end.
struct CommandCase {
  CmdEnum id;
  engine::Payload payload;  // empty: the command takes none
  // Compared as a whole list, so order and repeats count: StartLottery must give 1011 and then
  // 1005, and PlayerClearLotteryCnt must give 1012 three times before 1005.
  std::vector<int> events;
  // Checks the effect; may replace the check of `events` when it takes the ids.
  std::function<void()> effect;
  std::function<void(const std::vector<int>&)> eventCheck = nullptr;
  // Puts the profile where the command has something to do; its events are not counted.
  std::function<void()> arrange = nullptr;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CommandCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << static_cast<int>(c.id); }

// GoogleTest builds a new fixture for each case, so expected values count from a fresh profile and
// not from the previous row. With 2000 coins at the start, gaining 500 gives 2500 and paying 2500
// gives -500.
class MenuCommands : public MenuCommandTest, public ::testing::WithParamInterface<CommandCase> {};

// Runs a row in a fixed order: arrange, send, compare the events, check the effect. `eventCheck`
// takes the place of the exact comparison where the number of events depends on the shipped
// tables, and a null `effect` means that the events are the whole check.
TEST_P(MenuCommands, ReachTheirHandlerAndRaiseTheirViewEvents) {
  const CommandCase& c = GetParam();
  if (c.arrange) {
    c.arrange();
    events.clear();
  }
  Send(static_cast<int>(c.id), c.payload);
  if (c.eventCheck)
    c.eventCheck(EventIds());
  else
    EXPECT_EQ(EventIds(), c.events);
  if (c.effect) c.effect();
}

// A std::string works as the wrong type because no row carries one; a new command that takes a
// string would need another choice here. The exception must also travel out through Dispatch, so a
// dispatcher that swallowed it would fail this test.
TEST_P(MenuCommands, RejectAPayloadOfTheWrongTypeToTheSender) {
  const CommandCase& c = GetParam();
  if (!c.payload.has_value()) GTEST_SKIP() << "takes no payload";
  EXPECT_THROW(Send(static_cast<int>(c.id), std::string("wrong")), engine::PayloadTypeError);
}

namespace {

// The lambdas in kCommands are created outside a fixture and cannot call its store(), so they come
// here, and the current store is looked up when a check runs. Most checks pass -1 as the default
// so that a missing key fails instead of passing for a stored 0.
engine::KeyValueStore& Saved() { return engine::KeyValueStore::Current(); }

// Dereferences the lookup result directly, so the weapon has to be a row of the table.
bool Unlocked(WeaponEnum weapon) {
  return QM01::WeaponProxy::Instance().FindWeaponByWeaponNameEnum(weapon)->UnLocked();
}

// Every id of the list is `id`, and there are `count()` of them.
std::function<void(const std::vector<int>&)> Repeated(int id, std::function<std::size_t()> count) {
  // Both values are captured by copy because the lambda outlives this call. `count` is a function
  // and not a number because kCommands is built before a test runs, when the proxies are not there
  // to be counted.
  return [id, count](const std::vector<int>& ids) {
    // all_of is true for an empty list, so without this size check a command that raised nothing
    // would pass.
    EXPECT_EQ(ids.size(), count());
    EXPECT_TRUE(std::all_of(ids.begin(), ids.end(), [id](int i) { return i == id; }));
  };
}

// Rows of the shipped weapon table: 0 M1911 (the default pistol), 1 M9, 2 CZ83 (40 fragments).
const std::vector<CommandCase> kCommands = {
    {CmdEnum::EquipWeapon,
     1,
     {1007},
     [] { EXPECT_EQ(Saved().GetInt("WeaponTypeModel_EquipWeaponId_Pistol", -1), 1); }},
    {CmdEnum::EquipWeaponByWeaponEnum,
     WeaponEnum::M9,
     {1007},
     [] { EXPECT_EQ(Saved().GetInt("WeaponTypeModel_EquipWeaponId_Pistol", -1), 1); }},
    {CmdEnum::TryUseWeapon,
     1,
     {1008},
     [] { EXPECT_EQ(Saved().GetInt("Weapon_TryUseCnt_1", -1), 1); }},
    {CmdEnum::UnLockWeapon, 1, {1006}, [] { EXPECT_TRUE(Unlocked(WeaponEnum::M9)); }},
    {CmdEnum::UnLockWeaponByWeaponEnum,
     WeaponEnum::CZ83,
     {1006},
     [] { EXPECT_TRUE(Unlocked(WeaponEnum::CZ83)); }},
    {CmdEnum::UnLockAllWeapon,
     {},
     {},
     [] { EXPECT_TRUE(Model().IsUnLockAllWeapon()); },
     [](const std::vector<int>& ids) {
       // At least one 1006 and the closing 1009. This has to be an ASSERT, since back() and end()
       // - 1 below are undefined on an empty list. It leaves this lambda alone, so the row's
       // effect is still checked.
       ASSERT_GE(ids.size(), 2u);
       EXPECT_EQ(ids.back(), 1009);
       EXPECT_TRUE(std::all_of(ids.begin(), ids.end() - 1, [](int i) { return i == 1006; }));
     }},
    // M9 (row 1) is locked: on trial and equipped, each match uses up one trial.
    {CmdEnum::ReduceEquippedWeaponTryUseCnt,
     {},
     {1008},
     [] { EXPECT_EQ(Saved().GetInt("Weapon_TryUseCnt_1", -1), 0); },
     nullptr,
     [] {
       // The trial brings the count of row 1 to 1 and equipping puts that row in the pistol slot,
       // so the command under test has a count to lower from 1 to 0.
       Send(static_cast<int>(CmdEnum::TryUseWeapon), 1);
       Send(static_cast<int>(CmdEnum::EquipWeapon), 1);
     }},
    // With its trial used up, the pistol slot goes back to the default M1911 (row 0).
    {CmdEnum::UnEquipTryUseWeapon,
     {},
     {1007},
     [] { EXPECT_EQ(Saved().GetInt("WeaponTypeModel_EquipWeaponId_Pistol", -1), 0); },
     nullptr,
     [] {
       // The third command takes the trial from 1 to 0 while row 1 still sits in the pistol slot.
       // That is the state the command under test has to clear; without it the slot would have no
       // used-up trial to give back.
       Send(static_cast<int>(CmdEnum::TryUseWeapon), 1);
       Send(static_cast<int>(CmdEnum::EquipWeapon), 1);
       Send(static_cast<int>(CmdEnum::ReduceEquippedWeaponTryUseCnt));
     }},
    {CmdEnum::PVPSwitchMap, 3, {1001}, [] { EXPECT_EQ(Model().CurPVPMapId(), 3); }},
    {CmdEnum::ZombieSwitchMap, 2, {1002}, [] { EXPECT_EQ(Model().CurZombieMapId(), 2); }},
    {CmdEnum::PVESwitchLevel,
     4,
     {1004},
     [] { EXPECT_EQ(Saved().GetInt("PlayerModel_CurPVELevelId", -1), 4); }},
    {CmdEnum::PVEPanelOpenMapGiftBox,
     QM01::GiftBoxEnum::GoldBox,
     {1019},
     [] { EXPECT_EQ(Saved().GetInt("PVEGiftBoxModel_IsOpened_GoldBox", -1), 1); }},
    {CmdEnum::PVELevelIsReceiveCoin,
     5,
     {1020},
     [] { EXPECT_EQ(Saved().GetInt("PVELevelModel_IsReceiveCoin_5", -1), 1); }},
    {CmdEnum::PVPMapUnLock,
     2,
     {1017},
     [] { EXPECT_TRUE(QM01::PVPMapProxy::Instance().MapAt(2)->Unlocked()); }},
    {CmdEnum::ZombieMapUnLock,
     2,
     {1017},
     [] { EXPECT_TRUE(QM01::ZombieMapProxy::Instance().MapAt(2)->Unlocked()); }},
    {CmdEnum::PVPMapObtainMVP,
     2,
     {1016},
     [] { EXPECT_EQ(Saved().GetInt("TeamMapModel_MVPCnt2", -1), 1); }},
    {CmdEnum::QuitApplication,
     {},
     {},
     [] {
       // The exact match relies on the clock standing still between the command and this check.
       EXPECT_EQ(Saved().GetLong("PlayerModel_QuitApplicationTime", -1),
                 DateTimeUtil::DateTimeToTimeStamp(DateTime::Now()));
     }},
    {CmdEnum::PVPPanelOpenMapGiftBox,
     1,
     {1015},
     [] { EXPECT_TRUE(QM01::PVPMapProxy::Instance().MapAt(1)->GiftBox->IsOpened()); }},
    {CmdEnum::PlayerObtainCoin, 500, {1000}, [] { EXPECT_EQ(Model().CurCoin(), 2500); }},
    {CmdEnum::PlayerCostCoin, 2500, {1000}, [] { EXPECT_EQ(Model().CurCoin(), -500); }},
    {CmdEnum::StartLottery,
     {},
     {1011, 1005},
     [] {
       EXPECT_EQ(Model().LotteryCnt(), 1);
       // The day is kept as midnight and not as the moment of the spin, so spins at different
       // hours of one day carry the same value.
       EXPECT_EQ(Model().LastLotteryDateTime(), Today());
     }},
    {CmdEnum::LotteryOpenGiftBox,
     QM01::GiftBoxEnum::SilverBox,
     {1012},
     [] { EXPECT_EQ(Saved().GetInt("LotteryGiftBoxModelSilverBox_IsOpen", -1), 1); }},
    {CmdEnum::PlayerClearLotteryCnt,
     {},
     {1012, 1012, 1012, 1005},
     [] { EXPECT_EQ(Saved().GetInt("PlayerModel_LotteryCnt", -1), 0); }},
    {CmdEnum::ObtainRewardItemCmd,
     Prop(PropEnum::LargeGold, 500),
     {1000},
     [] { EXPECT_EQ(Model().CurCoin(), 2500); }},
    {CmdEnum::ObtainRewardItemListCmd,
     std::vector<RewardItemCarrier>{Prop(PropEnum::Gold, 10), Weapon(WeaponEnum::M4A1),
                                    Prop(PropEnum::RemoveAds, 1), Prop(PropEnum::GrenadeMore, 2)},
     {1000, 1006, 1007, 1010},
     [] {
       // 2000 at the start plus 10 from the Gold prop. RemoveAds adds nothing to the four expected
       // events, just as when it is sent alone in RewardsThatGrantNothing.
       EXPECT_EQ(Model().CurCoin(), 2010);
       EXPECT_TRUE(Unlocked(WeaponEnum::M4A1));
       EXPECT_EQ(QM01::WeaponProxy::Instance()
                     .FindWeaponByWeaponNameEnum(WeaponEnum::Grenade)
                     ->ObtainCount(),
                 7);
     }},
    {CmdEnum::AdRewardResetAllCurDayEnableObtainCnt,
     {},
     {},
     nullptr,
     Repeated(1013,
              [] { return QM01::WatchADRewardBoxModelProxy::Instance().RewardList().size(); })},
    {CmdEnum::AdRewardObtainReward,
     0,
     {1013, 1014},
     [] {
       // The full time of the claim, not midnight as for the lottery and the sign-in.
       EXPECT_EQ(Model().AdRewardLastObtainTime(),
                 DateTimeUtil::DateTimeToTimeStamp(DateTime::Now()));
     }},
    {CmdEnum::DailyRewardSinged,
     3,
     {1024},
     [] {
       // The 3 in the payload does not become the day count: one sign-in on a fresh profile counts
       // as 1. The round number stays 0 because it moves when the count reaches 7.
       EXPECT_EQ(Model().DailyRewardSignDays(), 1);
       EXPECT_EQ(Saved().GetLong("PlayerModel_DailyRewardLastSignDate", -1), Today());
       EXPECT_EQ(Model().DailyRewardSignRoundNumber(), 0);
     }},
    {CmdEnum::WeaponObtainFragment,
     std::vector<int>{2, 40},
     {1006},
     [] { EXPECT_EQ(Saved().GetInt("Weapon_CurFragment_2", -1), 40); }},
    {CmdEnum::SetPlayerWinsStreak, true, {}, [] { EXPECT_EQ(Model().CurWinningStreak(), 1); }},
    {CmdEnum::ModifyPlayerBaseInfo,
     PlayerInfo("Ada", 7, 12),
     {1021},
     [] {
       // The store and the model are both read: the first shows that the change outlives this run,
       // the second that readers in the same run see it without a reset.
       EXPECT_EQ(Saved().GetString("PlayerModel_CurName"), "Ada");
       EXPECT_EQ(Saved().GetInt("PlayerModel_CurHeadId", -1), 7);
       EXPECT_EQ(Saved().GetInt("PlayerModel_CurFlagId", -1), 12);
       EXPECT_EQ(Model().CurName(), "Ada");
     }},
    {CmdEnum::ModifySensitivity,
     0.5f,
     {},
     [] { EXPECT_FLOAT_EQ(Saved().GetFloat("SettingModel_Sensitivity", -1), 0.5f); }},
    {CmdEnum::ModifySniperSensitivity,
     0.6f,
     {},
     [] { EXPECT_FLOAT_EQ(Saved().GetFloat("SettingModel_SniperSensitivity", -1), 0.6f); }},
    {CmdEnum::ModifySoundEffect,
     0.25f,
     {},
     [] { EXPECT_FLOAT_EQ(Saved().GetFloat("SettingModel_SoundEffect", -1), 0.25f); }},
    {CmdEnum::ModifyMusic,
     0.75f,
     {},
     [] { EXPECT_FLOAT_EQ(Saved().GetFloat("SettingModel_Music", -1), 0.75f); }},
    {CmdEnum::ModifyAutomaticLocking,
     false,
     {},
     [] { EXPECT_EQ(Saved().GetInt("SettingModel_AutomaticLocking", -1), 0); }},
    {CmdEnum::ModifyAutoShot,
     true,
     {},
     [] { EXPECT_EQ(Saved().GetInt("SettingModel_AutoShot", -1), 1); }},
    {CmdEnum::ResetSetting,
     {},
     {},
     [] {
       // `arrange` moved the value to 0.5 beforehand, so 0.18 here cannot be left over from a
       // fresh profile. The store is checked as well because the reset has to write the default,
       // or the next run would read 0.5 again.
       EXPECT_FLOAT_EQ(QM01::SettingProxy::Instance().Setting().Sensitivity(), 0.18f);
       EXPECT_FLOAT_EQ(Saved().GetFloat("SettingModel_Sensitivity", -1), 0.18f);
     },
     nullptr,
     [] { Send(static_cast<int>(CmdEnum::ModifySensitivity), 0.5f); }},
    {CmdEnum::GameInfoGameModeToPVPAndCreatePVP,
     {},
     {},
     [] { EXPECT_EQ(QM01::GameInfoProxy::Instance().PVPInfo->AIList.size(), 9u); }},
    {CmdEnum::GameInfoGameModeToZombieAndCreateZombie,
     {},
     {},
     [] { EXPECT_EQ(QM01::GameInfoProxy::Instance().PVPInfo->AIList.size(), 9u); }},
    {CmdEnum::GameInfoGameModeToPVEAndCreatePVE,
     {},
     {},
     [] {
       // The expected numbers are read from the table itself, so new balancing data does not break
       // the row. Level ids count from 1 and the table's row keys from 0, so a fresh profile at
       // level 1 takes its enemies from row "0".
       const LevelDataData levels;
       const auto& info = *QM01::GameInfoProxy::Instance().PVEInfo;
       EXPECT_EQ(info.CurrentLevelId, 1);
       EXPECT_EQ(info.EnemyNum, levels.GetEnemyNum("0"));
       EXPECT_EQ(info.EnemyHP, levels.GetEnemyHP("0"));
       EXPECT_FLOAT_EQ(info.EnemyDamage, levels.GetEnemyDamage("0"));
     }},
    {CmdEnum::GameInfoGameModeToMountainSnipe,
     {},
     {},
     [] { EXPECT_EQ(QM01::GameInfoProxy::Instance().MountainSnipeInfo->EnemyNum, 2); }},
    {CmdEnum::GameInfoGameModeToCreateBattleGrounds,
     {},
     {},
     [] { EXPECT_EQ(QM01::GameInfoProxy::Instance().PVPInfo->AIList.size(), 19u); }},
};

}  // namespace

// The command id serves as the name of the test. GoogleTest demands unique names within a suite,
// so a command can have one row in kCommands; a second scenario for the same id needs a test of
// its own.
INSTANTIATE_TEST_SUITE_P(All, MenuCommands, ::testing::ValuesIn(kCommands), [](const auto& info) {
  return std::to_string(static_cast<int>(info.param.id));
});

// No table can be read here, so a handler that reached for a proxy before checking its payload
// would fail with the table's error instead of the payload's.
class MenuCommandsBeforeAnyProxy : public ProfileFixture,
                                   public ::testing::WithParamInterface<CommandCase> {
 protected:
  // The tables are swapped before the manager is created, so a manager that built a proxy while
  // registering its handlers would be caught here too.
  void SetUp() override {
    ProfileFixture::SetUp();
    UseFixtureTables();
    HxFramework::MVC::CmdManagerBase::Create<QM01::CmdManager>();
  }
};

// 2.5 is a double, which no row carries. The rows with a float payload have to refuse it as well,
// so a handler may not convert between number types.
TEST_P(MenuCommandsBeforeAnyProxy, CheckTheirPayloadFirst) {
  const CommandCase& c = GetParam();
  if (!c.payload.has_value()) GTEST_SKIP() << "takes no payload";
  EXPECT_THROW(Send(static_cast<int>(c.id), 2.5), engine::PayloadTypeError);
}

INSTANTIATE_TEST_SUITE_P(All, MenuCommandsBeforeAnyProxy, ::testing::ValuesIn(kCommands),
                         [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param.id));
                         });

// The three payloads have the right type, vector<int>, but hold 0, 1 and 3 numbers, so they get
// past a plain type check and must be stopped by the count. The handler needs exactly two: the
// weapon's id and the number of fragments.
TEST_F(MenuCommandTest, AFragmentPayloadOfTheWrongShapeIsAPayloadError) {
  for (const std::vector<int>& payload :
       {std::vector<int>{}, std::vector<int>{2}, std::vector<int>{2, 40, 1}}) {
    // Caught by hand instead of with EXPECT_THROW because the text of the error is checked too.
    // ADD_FAILURE is reached when Send returns normally, and a different exception would escape
    // and fail the test.
    try {
      Send(static_cast<int>(CmdEnum::WeaponObtainFragment), payload);
      ADD_FAILURE() << payload.size() << " numbers were taken";
    } catch (const engine::PayloadTypeError& error) {
      EXPECT_NE(std::string(error.what()).find("expected vector<int> of 2"), std::string::npos)
          << error.what();
    }
  }
  // Two of the refused payloads begin with 2, so a handler that used the numbers before counting
  // them would have left this key behind.
  EXPECT_FALSE(store().HasKey("Weapon_CurFragment_2"));
  EXPECT_TRUE(events.empty());
}

TEST_F(MenuCommandTest, APveLevelOutsideTheTableIsRefusedAndLogged) {
  // Saves a valid level first, so that the later check for 4 shows that the refused levels did not
  // overwrite it.
  Send(static_cast<int>(CmdEnum::PVESwitchLevel), 4);
  const int levels = static_cast<int>(QM01::PVELevelProxy::Instance().LeveList().size());
  events.clear();
  // Valid ids run from 1 to `levels`, so 0 and levels + 1 are the nearest values outside on either
  // side.
  for (const int level : {0, -1, levels + 1}) {
    Send(static_cast<int>(CmdEnum::PVESwitchLevel), level);
    EXPECT_TRUE(log().Contains("level " + std::to_string(level) + " is not in the level table"))
        << level;
  }
  EXPECT_EQ(store().GetInt("PlayerModel_CurPVELevelId", -1), 4);
  EXPECT_TRUE(events.empty());
  // The last level has to be accepted, which catches a range check that is off by one at the upper
  // end.
  Send(static_cast<int>(CmdEnum::PVESwitchLevel), levels);
  EXPECT_EQ(store().GetInt("PlayerModel_CurPVELevelId", -1), levels);
}

// A save holding a level the table lacks (written by hand or by an older build) must not make
// every PVE start throw; it reads as the first level.
class SavedPveLevel : public ProfileFixture, public ::testing::WithParamInterface<int> {};

// The value must be in the store before the player model is first built. That is why this suite
// derives from ProfileFixture: the set-up of MenuCommandTest would already have read the profile.
TEST_P(SavedPveLevel, OutsideTheTableStillSetsUpAPveMatch) {
  store().SetInt("PlayerModel_CurPVELevelId", GetParam());
  HxFramework::MVC::CmdManagerBase::Create<QM01::CmdManager>();
  EXPECT_NO_THROW(Send(static_cast<int>(CmdEnum::GameInfoGameModeToPVEAndCreatePVE)));
  EXPECT_EQ(Model().CurPVELevelId(), 1);
  // The log has to name the key, so that a player's log shows which saved value was replaced.
  EXPECT_TRUE(log().Contains("PlayerModel_CurPVELevelId"));
}

// 0 lies just below the first level id and 181 lies past the end of the table.
INSTANTIATE_TEST_SUITE_P(Levels, SavedPveLevel, ::testing::Values(0, 181));

// Sending to an id without a handler passes quietly: no exception and no event.
TEST_F(MenuCommandTest, UnassignedIdsHaveNoHandler) {
  auto& commands = HxFramework::MVC::CommandDispatcher::Instance();
  for (int id : {1038, 1039}) {
    EXPECT_FALSE(commands.HasKey(id));
    Send(id, 5);
  }
  EXPECT_TRUE(events.empty());
}

// ClearAll drops the handlers registered in SetUp, so the ones that run here come from the
// HxMVCApplication component. Had it registered them twice, one Send would give 3000 coins and two
// 1000 events.
TEST_F(MenuCommandTest, TheMvcRootBuildsEachCommandOnce) {
  HxFramework::MVC::CommandDispatcher::Instance().ClearAll();
  engine::SceneObject::Create("Root")->AddComponent<HxFramework::MVC::HxMVCApplication>();
  Send(static_cast<int>(CmdEnum::PlayerObtainCoin), 500);
  EXPECT_EQ(Model().CurCoin(), 2500);
  EXPECT_EQ(EventIds(), (std::vector<int>{1000}));
}

// A fresh profile already has M1911 in the pistol slot, so this choice changes nothing and must
// stay silent. None matches no row and has to be ignored without an exception.
TEST_F(MenuCommandTest, EquippingTheEquippedWeaponByNameRaisesNothing) {
  Send(static_cast<int>(CmdEnum::EquipWeaponByWeaponEnum), WeaponEnum::M1911);
  EXPECT_TRUE(events.empty());
  Send(static_cast<int>(CmdEnum::EquipWeaponByWeaponEnum), WeaponEnum::None);
  EXPECT_TRUE(events.empty()) << "no row of that name";
}

TEST_F(MenuCommandTest, FragmentsForAMissingWeaponChangeNothing) {
  Send(static_cast<int>(CmdEnum::WeaponObtainFragment), std::vector<int>{999, 20});
  EXPECT_TRUE(events.empty());
  // Looks through ids 0 to 44, so a handler that fell back to another weapon's row would be
  // noticed.
  for (int id = 0; id < 45; ++id)
    EXPECT_FALSE(store().HasKey("Weapon_CurFragment_" + std::to_string(id)));
}

// Unlike equipping by name, these commands do not drop a repeat: the second trophy raises its own
// 1016 and takes the count from 1 to 2.
TEST_F(MenuCommandTest, ARepeatedChoiceIsSavedAndAnnouncedAgain) {
  Send(static_cast<int>(CmdEnum::PVPSwitchMap), 1);
  Send(static_cast<int>(CmdEnum::PVPMapObtainMVP), 2);
  Send(static_cast<int>(CmdEnum::PVPMapObtainMVP), 2);
  EXPECT_EQ(EventIds(), (std::vector<int>{1001, 1016, 1016}));
  EXPECT_EQ(store().GetInt("PlayerModel_CurPVPMapId", -1), 1);
  EXPECT_EQ(QM01::PVPMapProxy::Instance().MapAt(2)->MVPCnt(), 2);
}

TEST_F(MenuCommandTest, TheSeventhSignInOfARoundCountsTheRound) {
  store().SetInt("PlayerModel_DailyRewardSignDays", 5);
  // SetUp built the player model before the 5 was written, so the proxy is dropped and the next
  // Send reads the profile again. The sign-ins then count 6 and 7, and the round number moves at
  // 7. Both are sent on one day of the clock, so the command itself does not limit sign-ins to one
  // a day.
  QM01::PlayerModelProxy::Reset();
  Send(static_cast<int>(CmdEnum::DailyRewardSinged), 6);
  EXPECT_EQ(Model().DailyRewardSignRoundNumber(), 0) << "sixth day";
  Send(static_cast<int>(CmdEnum::DailyRewardSinged), 7);
  EXPECT_EQ(Model().DailyRewardSignDays(), 7);
  EXPECT_EQ(Model().DailyRewardSignRoundNumber(), 1);
  EXPECT_EQ(EventIds(), (std::vector<int>{1024, 1024}));
}

TEST_F(MenuCommandTest, TwoSpinsOnOneDayCountTwo) {
  Send(static_cast<int>(CmdEnum::StartLottery));
  Send(static_cast<int>(CmdEnum::StartLottery));
  EXPECT_EQ(Model().LotteryCnt(), 2);
  EXPECT_EQ(Model().LastLotteryDateTime(), Today());
  // The first event of a spin is 1011, and its payload is the list of items drawn, one for each of
  // the three reels. PayloadCast has to name the exact vector type that was sent.
  const auto reels =
      engine::PayloadCast<std::vector<QM01::LotteryItemModel>>(events.front().payload);
  EXPECT_EQ(reels.size(), 3u);
}

// An empty list, a prop that raises no event, the default pistol and an ad id without a row. They
// must be accepted without an exception and leave the starting 2000 coins alone.
TEST_F(MenuCommandTest, RewardsThatGrantNothing) {
  Send(static_cast<int>(CmdEnum::ObtainRewardItemListCmd), std::vector<RewardItemCarrier>{});
  Send(static_cast<int>(CmdEnum::ObtainRewardItemCmd), Prop(PropEnum::RemoveAds, 1));
  Send(static_cast<int>(CmdEnum::ObtainRewardItemCmd), Weapon(WeaponEnum::M1911));
  Send(static_cast<int>(CmdEnum::AdRewardObtainReward), 999);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Model().CurCoin(), 2000);
}

TEST_F(MenuCommandTest, SwitchingAutoFireIsLogged) {
  Send(static_cast<int>(CmdEnum::ModifyAutoShot), true);
  Send(static_cast<int>(CmdEnum::ModifyAutoShot), false);
  // The match includes the level, so the same text logged at another level would not pass.
  EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "setTrue"));
  EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "setFalse"));
}

// A long career, or a save edited by hand, brings a counter to the edge of its type.
TEST_F(MenuCommandTest, CountersStopAtTheirBounds) {
  // Static constants need no capture, which lets the lambdas below with an empty capture list use
  // them.
  static constexpr int kMax = std::numeric_limits<int>::max();
  static constexpr int kMin = std::numeric_limits<int>::min();
  static constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
  static constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();
  // These references are used by the whole table of cases, so a case must not reset the weapon or
  // map proxy.
  QM01::WeaponModel& weapon = *QM01::WeaponProxy::Instance().FragmentWeaponList().front();
  QM01::PVPMapModel& map = *QM01::PVPMapProxy::Instance().MapAt(1);
  auto& player = QM01::PlayerModelProxy::Instance();
  // `arrange` puts a counter at or near its limit, `act` pushes it past, and `read` must then give
  // `expected`. The two offline cases have an empty `act` because the reading itself does the
  // arithmetic.
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<void()> act;
    std::function<int()> read;
    int expected;
  };
  // With 5 coins, a cost of kMin means adding 2147483648, and negating kMin already overflows an
  // int, so the sum has to be worked out in a wider type before it is cut to kMax. In the offline
  // cases even a 64-bit difference can overflow: a quit stamp far ahead stops at kMin, while one
  // far behind stops at 86400 seconds, one day.
  const std::vector<Case> cases = {
      {"coins gained", [] { Model().SetCurCoin(kMax - 5); },
       [] { Send(static_cast<int>(CmdEnum::PlayerObtainCoin), 10); },
       [] { return Model().CurCoin(); }, kMax},
      {"coins spent", [] { Model().SetCurCoin(kMin + 5); },
       [] { Send(static_cast<int>(CmdEnum::PlayerCostCoin), 10); },
       [] { return Model().CurCoin(); }, kMin},
      {"a negative cost", [] { Model().SetCurCoin(5); },
       [] { Send(static_cast<int>(CmdEnum::PlayerCostCoin), kMin); },
       [] { return Model().CurCoin(); }, kMax},
      {"reward coins", [] { Model().SetCurCoin(kMax - 1); },
       [] { Send(static_cast<int>(CmdEnum::ObtainRewardItemCmd), Prop(PropEnum::Gold, 300)); },
       [] { return Model().CurCoin(); }, kMax},
      {"fragments", [&] { weapon.SetCurFragment(kMax - 1); }, [&] { weapon.AddFragment(5); },
       [&] { return weapon.CurFragment(); }, kMax},
      {"MVP trophies", [&] { map.SetMVPCnt(kMax); },
       [] { QM01::PVPMapProxy::Instance().PVPMapObtainMVP(1); }, [&] { return map.MVPCnt(); },
       kMax},
      {"sign-in days", [] { Model().SetDailyRewardSignDays(kMax); },
       [] { Send(static_cast<int>(CmdEnum::DailyRewardSinged), 1); },
       [] { return Model().DailyRewardSignDays(); }, kMax},
      {"sign-in rounds", [] { Model().SetDailyRewardSignRoundNumber(kMax); },
       [] { Send(static_cast<int>(CmdEnum::DailyRewardSinged), 1); },
       [] { return Model().DailyRewardSignRoundNumber(); }, kMax},
      {"lotteries", [] { Model().SetLotteryCnt(kMax); }, [&] { player.AddCurDayLotteryCnt(1); },
       [] { return Model().LotteryCnt(); }, kMax},
      {"winning streak", [] { Model().SetCurWinningStreak(kMax); },
       [&] { player.SetWinsStreak(true); }, [] { return Model().CurWinningStreak(); }, kMax},
      {"offline, quit stamp far ahead", [] { Model().SetQuitApplicationTime(kLongMax); }, [] {},
       [&] { return player.GetOfflineTime(); }, kMin},
      {"offline, quit stamp far behind", [] { Model().SetQuitApplicationTime(kLongMin); }, [] {},
       [&] { return player.GetOfflineTime(); }, 86400},
  };
  // The cases share one fixture and run in order, so each `arrange` that touches a counter sets an
  // absolute value and does not build on what an earlier case left.
  for (const Case& c : cases) {
    c.arrange();
    c.act();
    EXPECT_EQ(c.read(), c.expected) << c.what;
  }
}

// The balance and the day's ad claims have no floor: the senders check them first. They stop at
// the type's bounds instead of wrapping.
TEST_F(MenuCommandTest, CoinsAndAdClaimsHaveNoFloor) {
  static constexpr int kMin = std::numeric_limits<int>::min();
  Model().SetCurCoin(30);
  Send(static_cast<int>(CmdEnum::PlayerCostCoin), 100);
  EXPECT_EQ(Model().CurCoin(), -70);
  EXPECT_EQ(Saved().GetInt("PlayerModel_CurCoin", 0), -70);
  // Gaining kMin coins from -70 would pass the lower end of int, so the balance has to stop
  // exactly there.
  Send(static_cast<int>(CmdEnum::PlayerObtainCoin), kMin);
  EXPECT_EQ(Model().CurCoin(), kMin);

  // Reward 0 allows 3 claims a day. Ten claims in a row go through and leave 3 - 10 = -7, since
  // the command does not check what is left.
  for (int i = 0; i < 10; ++i) Send(static_cast<int>(CmdEnum::AdRewardObtainReward), 0);
  EXPECT_EQ(AdClaimsLeft(0), 3 - 10);
  // Sets the count through the model because claims lower it by one at a time. The claim that
  // follows must leave it at kMin instead of wrapping to a large positive count.
  for (QM01::IWatchAdRewardModel* reward :
       QM01::WatchADRewardBoxModelProxy::Instance().RewardList())
    if (reward->Id() == 0) reward->SetCurDayEnableObtainCnt(kMin);
  Send(static_cast<int>(CmdEnum::AdRewardObtainReward), 0);
  EXPECT_EQ(AdClaimsLeft(0), kMin);
}

// Counts that cannot be below zero stop there: fragments taken away or a lottery count set below
// zero must not leave a debt that later reads as a huge number.
TEST_F(MenuCommandTest, CountsTakenPastZeroStopAtZero) {
  static constexpr int kMin = std::numeric_limits<int>::min();
  static constexpr int kMax = std::numeric_limits<int>::max();
  QM01::WeaponModel& weapon = *QM01::WeaponProxy::Instance().FragmentWeaponList().front();
  QM01::WeaponModel& grenades =
      *QM01::WeaponProxy::Instance().FindWeaponByWeaponNameEnum(WeaponEnum::Grenade);
  // `key` is null where the model alone is checked; otherwise the store has to hold the corrected
  // value too, so that a later run does not read the -3.
  struct Case {
    const char* what;
    std::function<void()> act;
    std::function<int()> read;
    const char* key;
    int expected;
  };
  const std::vector<Case> cases = {
      {"fragments taken away", [&] { weapon.AddFragment(kMin); },
       [&] { return weapon.CurFragment(); }, nullptr, 0},
      {"a lottery count set below zero", [] { Model().SetLotteryCnt(-3); },
       [] { return Model().LotteryCnt(); }, "PlayerModel_LotteryCnt", 0},
      {"consumables rewarded past the bound",
       [&] {
         // One below the limit plus 5 would overflow, so this case covers the upper end of the
         // grenade count, not zero.
         grenades.SetObtainCount(kMax - 1);
         Send(static_cast<int>(CmdEnum::ObtainRewardItemCmd), Prop(PropEnum::Grenade, 5));
       },
       [&] { return grenades.ObtainCount(); }, nullptr, kMax},
  };
  for (const Case& c : cases) {
    c.act();
    EXPECT_EQ(c.read(), c.expected) << c.what;
    if (c.key) {
      EXPECT_EQ(Saved().GetInt(c.key, -1), c.expected) << c.what;
    }
  }
}

// 2e10 is more than nine times the largest int, so the experience can exceed it only if the
// product with the kill count is formed in floating point. An int product would have wrapped
// before the conversion.
TEST_F(MenuCommandTest, TheExperienceOfAKillCountAtItsBoundDoesNotWrap) {
  QM01::PVPBaseInfo info;
  info.SetKillNumber(std::numeric_limits<int>::max());
  EXPECT_GT(info.Experience, 2e10f);
}

// The last second a signed 32-bit count of seconds holds: 2038-01-19 03:14:07 UTC, 05:14:07 in the
// tests' local time.
constexpr std::int64_t kLast32BitSecond = std::numeric_limits<std::int32_t>::max();

// A later run of the game reads the profile again.
void Restart() {
  // The store is left as it is; the two proxies are built again from it at their next Instance(),
  // and day changes are applied by then. Take the models anew after this call instead of keeping
  // references across it.
  QM01::PlayerModelProxy::Reset();
  QM01::WatchADRewardBoxModelProxy::Reset();
}

TEST_F(MenuCommandTest, AnAdClaimPast2038KeepsItsDay) {
  // One hour past the limit, 06:14:07 local time, so the claim's time stamp no longer fits in 32
  // bits. Cut to that size it would land on another day, and the restart below would refill the
  // claims.
  clock().Set(kLast32BitSecond + 3600);
  Send(static_cast<int>(CmdEnum::AdRewardObtainReward), 0);
  const int left = AdClaimsLeft(0);

  clock().Advance(3 * 3600);  // 09:14, the same day
  Restart();
  EXPECT_EQ(AdClaimsLeft(0), left);

  clock().Advance(86400);
  Restart();
  EXPECT_EQ(AdClaimsLeft(0), left + 1) << "the next day gives the full allowance";
}

TEST_F(MenuCommandTest, SevenSignInsAfterTwoDaysAwayAcross2038) {
  // The clock moves on after each sign-in, so when this returns it already stands one day after
  // the last one.
  const auto signDays = [this](int days) {
    for (int day = 1; day <= days; ++day) {
      Send(static_cast<int>(CmdEnum::DailyRewardSinged), day);
      clock().Advance(86400);
    }
  };
  // A whole round on the last seven days before the boundary.
  clock().Set(kLast32BitSecond - 7 * 86400);
  // SetUp built the profile at the fixture's own time, so it is read again now that the clock has
  // moved.
  Restart();
  signDays(7);
  EXPECT_EQ(Model().DailyRewardSignRoundNumber(), 1);

  // The seven sign-ins left the clock exactly on the last 32-bit second. Two more days take it
  // past the limit, so this round's dates need 64 bits.
  clock().Advance(2 * 86400);
  Restart();
  EXPECT_EQ(Model().DailyRewardSignDays(), 0) << "a finished round starts again on a later day";
  signDays(6);
  // Sent outside signDays so that the clock stays on the day of the seventh sign-in. The
  // comparison with Today() and the restart on the same day below both depend on that.
  Send(static_cast<int>(CmdEnum::DailyRewardSinged), 7);
  EXPECT_EQ(Model().DailyRewardSignDays(), 7);
  EXPECT_EQ(Model().DailyRewardSignRoundNumber(), 2);
  EXPECT_EQ(Model().DailyRewardLastSignDate(), Today());

  Restart();
  EXPECT_EQ(Model().DailyRewardSignDays(), 7) << "the same day keeps the finished round";
  clock().Advance(86400);
  Restart();
  EXPECT_EQ(Model().DailyRewardSignDays(), 0);
}
