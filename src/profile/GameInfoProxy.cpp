/*
 * Builds the record of the next match: a roster of camps for team, zombie and battle-ground
 * matches, or enemy figures for PVE and mountain sniping. Each set-up replaces its record with a
 * new object, so a holder of the old shared pointer keeps the old data.
 */
#include "profile/GameInfoProxy.h"

#include <filesystem>
#include <fstream>

#include "profile/MountainSnipeChapterProxy.h"
#include "profile/PVELevelProxy.h"
#include "profile/PlayerModelProxy.h"

namespace QM01 {
namespace {

constexpr int kBattleGroundsCampCount = 10;
constexpr float kMountainSnipeEnemyDamage = 0.1f;

}  // namespace

void GameInfoProxy::CreateRoster(int campCount) {
  PVPInfo = std::make_shared<PVPInfoModel>();
  PVPInfo->CreateCamp(campCount);
}

void GameInfoProxy::GameModeToPVPAndCreatePVP() { CreateRoster(TeamCampCount); }

void GameInfoProxy::GameModeToZombieAndCreateZombie() { CreateRoster(TeamCampCount); }

void GameInfoProxy::GameInfoGameModeToCreateBattleGrounds() {
  CreateRoster(kBattleGroundsCampCount);
}

void GameInfoProxy::GameModeToPVEAndCreatePVE() {
  auto info = std::make_shared<PVEInfoModel>();
  info->CurrentLevelId = PlayerModelProxy::Instance().PlayerModel().CurPVELevelId();
  // Level ids start at 1, so level 1 is entry 0. An id outside the list makes at() throw before
  // PVEInfo is replaced.
  const auto& level =
      *PVELevelProxy::Instance().LeveList().at(static_cast<std::size_t>(info->CurrentLevelId - 1));
  info->EnemyNum = level.EnemyNum;
  info->EnemyHP = level.EnemyHP;
  info->EnemyDamage = level.EnemyDamage;
  PVEInfo = std::move(info);
}

void GameInfoProxy::GameModeToMountainSnipe() {
  auto info = std::make_shared<PVEInfoModel>();
  info->CurrentLevelId = MountainSnipeChapterProxy::Instance().GetLastChapter().Id;
  // Integer division adds one enemy every three chapters: chapter 7 gives 7 / 3 + 2 = 4.
  info->EnemyNum = info->CurrentLevelId / 3 + 2;
  info->EnemyDamage = kMountainSnipeEnemyDamage;
  MountainSnipeInfo = std::move(info);
}

void GameInfoProxy::CreateTextFile(const std::string& filePath, const std::string& content) {
  // Removing a path that does not exist is no error, so a first write works too.
  std::filesystem::remove(filePath);
  std::ofstream(filePath) << content;
}

}  // namespace QM01
