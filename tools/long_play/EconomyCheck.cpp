/*
 * Compares the loaded profile with fixed bounds and with the furthest progress seen so far. The
 * constructor fills that record from the file, and each check takes a fresh snapshot of the
 * unlocks, reports values below the record, raises it where they are higher and writes it back.
 * The profile must be loaded before a check, since the values come from its shared proxies.
 */
#include "EconomyCheck.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "profile/DailyRewardModelProxy.h"
#include "profile/GameDataConst.h"
#include "profile/MountainSnipeChapterProxy.h"
#include "profile/PVELevelModel.h"
#include "profile/PVELevelProxy.h"
#include "profile/PVPMapModel.h"
#include "profile/PVPMapProxy.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "profile/VORXMapProxy.h"
#include "profile/WatchADRewardBoxModelProxy.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"
#include "profile/ZombieMapProxy.h"

namespace {

// The mode leads each key, so maps of the same name in two modes keep separate records.
template <class Proxy>
void AddMaps(const char* mode, std::map<std::string, int>& unlocks) {
  for (const QM01::PVPMapModel* map : Proxy::Instance().MapList())
    unlocks[std::string(mode) + " map " + map->MapName] = map->Unlocked() ? 1 : 0;
}

}  // namespace

EconomyCheck::EconomyCheck(std::filesystem::path unlocksFile) : file_(std::move(unlocksFile)) {
  Load();
}

std::map<std::string, int> EconomyCheck::Unlocks() {
  std::map<std::string, int> unlocks;
  AddMaps<QM01::PVPMapProxy>("team", unlocks);
  AddMaps<QM01::ZombieMapProxy>("zombie", unlocks);
  AddMaps<QM01::VORXMapProxy>("battle-royale", unlocks);
  for (const QM01::PVELevelModel* level : QM01::PVELevelProxy::Instance().LeveList())
    unlocks["PVE level " + std::to_string(level->LeveId)] = level->Unlocked() ? 1 : 0;
  const auto& chapters = QM01::MountainSnipeChapterProxy::Instance().ChapterList;
  // Chapters are keyed by their place in the list, so reordering them would compare one chapter
  // with another's record.
  for (std::size_t i = 0; i < chapters.size(); ++i)
    unlocks["mountain-snipe chapter " + std::to_string(i)] = chapters[i].LastLevelId();
  return unlocks;
}

std::vector<std::string> EconomyCheck::Check() {
  std::vector<std::string> broken;
  const QM01::PlayerModel& player = QM01::PlayerModelProxy::Instance().PlayerModel();
  if (player.CurCoin() < 0) broken.push_back("coins " + std::to_string(player.CurCoin()));
  for (const QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().WeaponList()) {
    // Fragments won after the unlock are kept; a weapon holding its need must be unlocked.
    if (weapon->FragmentsNumber > 0 && !weapon->UnLocked() &&
        weapon->CurFragment() >= weapon->FragmentsNumber)
      broken.push_back(weapon->Name + " holds " + std::to_string(weapon->CurFragment()) +
                       " fragments of " + std::to_string(weapon->FragmentsNumber) +
                       " and is still locked");
  }
  for (const QM01::IWatchAdRewardModel* reward :
       QM01::WatchADRewardBoxModelProxy::Instance().RewardList()) {
    // Both ends of the range are allowed: 0 means the day's claims are used up, the constant that
    // none is.
    const int left = reward->CurDayEnableObtainCnt();
    if (left < 0 || left > QM01::GameDataConst::AdRewardSingleDayEnableObtainTime)
      broken.push_back("ad reward " + reward->Name() + " has " + std::to_string(left) +
                       " claims left today");
  }
  const int signDays = player.DailyRewardSignDays();
  if (signDays < 0 || signDays > QM01::DailyRewardModelProxy::kDaysPerRound)
    broken.push_back("sign-in days " + std::to_string(signDays));
  for (const auto& [name, now] : Unlocks()) {
    // A name not seen before starts at 0. The best is never lowered: with 1 on record and 0 now,
    // the loss is reported at this check and at each later one until the unlock returns.
    int& best = reached_[name];
    if (now < best)
      broken.push_back(name + " went back from " + std::to_string(best) + " to " +
                       std::to_string(now));
    best = std::max(best, now);
  }
  // Written even when bounds are broken, so the record survives a restart.
  Keep();
  return broken;
}

void EconomyCheck::Load() {
  std::ifstream in(file_);
  std::string line;
  // A file that can't be opened yields no lines and leaves the record empty. The last tab splits
  // the line, so a name may itself hold tabs; a non-numeric value makes stoi throw.
  while (std::getline(in, line)) {
    const std::size_t tab = line.rfind('\t');
    if (tab != std::string::npos) reached_[line.substr(0, tab)] = std::stoi(line.substr(tab + 1));
  }
}

void EconomyCheck::Keep() const {
  std::ofstream out(file_, std::ios::trunc);
  for (const auto& [name, best] : reached_) out << name << '\t' << best << '\n';
}
