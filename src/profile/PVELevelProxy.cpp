/*
 * Builds the PVE levels from the level table and the three star boxes from the reward data, then
 * moves the player through them. Level numbers are 1-based and are resolved by Level, which gives
 * nullptr outside the table. The current level and the box round live in the player model, while
 * each level and box saves its own state. Once all three boxes are open, ReflashGiftBox starts a
 * new round with new thresholds.
 */
#include "profile/PVELevelProxy.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "data/tables/LevelDataData.h"
#include "profile/PlayerModelProxy.h"
#include "profile/Saturating.h"
#include "profile/WatchADRewardBoxModelProxy.h"

namespace QM01 {
namespace {

// The stars a box of this round opens at; a round count from an edited save stops at the bound.
int OpenStars(int round, int offset) {
  // Computed in 64 bits, since the product could overflow an int before the clamp takes effect.
  const std::int64_t stars =
      std::int64_t{round} * PVELevelProxy::kStarsPerRound + std::int64_t{offset};
  return static_cast<int>(std::clamp<std::int64_t>(stars, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

PVELevelProxy::PVELevelProxy() {
  const LevelDataData table;
  table.RequireRows();
  for (int row = 0; row < table.m_Num; ++row) {
    const std::string key = std::to_string(row);
    // Row 0 becomes level 1, the numbering that Level undoes. Each record has its own allocation,
    // so the pointers kept in leveList_ stay valid while records_ grows.
    auto& level = *records_.emplace_back(std::make_unique<PVELevelModel>(row, row + 1));
    level.EnemyNum = table.GetEnemyNum(key);
    level.EnemyHP = table.GetEnemyHP(key);
    level.MapName = table.GetMap(key);
    level.EnemyDamage = table.GetEnemyDamage(key);
    leveList_.push_back(&level);
  }
  WatchADRewardBoxModelProxy& rewards = WatchADRewardBoxModelProxy::Instance();
  for (const GiftBoxData& data : rewards.GiftBoxDataList()) {
    auto box = std::make_unique<PVEGiftBoxModel>(data.Name, data.BoxEnum);
    box->SetItemList(std::make_shared<const std::vector<GiftBoxRewardItemModel>>(
        rewards.AnalysisProps(data.PropSring)));
    // If two entries name the same box, the later one replaces the earlier; a box without an entry
    // leaves its slot empty.
    Slot(data.BoxEnum) = std::move(box);
  }
}

// Returns the owning pointer by reference so that the constructor can fill it. Any value other
// than gold or silver selects the iron box.
std::unique_ptr<PVEGiftBoxModel>& PVELevelProxy::Slot(GiftBoxEnum giftBoxEnum) {
  switch (giftBoxEnum) {
    case GiftBoxEnum::GoldBox:
      return gold_;
    case GiftBoxEnum::SilverBox:
      return silver_;
    case GiftBoxEnum::IronBox:
      break;
  }
  return iron_;
}

PVELevelModel* PVELevelProxy::Level(int levelId) const {
  if (levelId < 1 || levelId > static_cast<int>(leveList_.size())) return nullptr;
  return leveList_[levelId - 1];
}

void PVELevelProxy::UnLockNextLevelLevel() {
  // The current level's number is the position of the level after it.
  PVELevelModel* next =
      Level(SaturatingAdd(PlayerModelProxy::Instance().PlayerModel().CurPVELevelId(), 1));
  // next is null after the last level. Skipping an unlocked level avoids a needless write and view
  // event.
  if (next && !next->Unlocked()) next->SetUnlocked(true);
}

// The comparison is strict: with 10 levels, 9 gives true and 10 gives false, so for a level number
// it tells whether another level follows.
bool PVELevelProxy::CheckLevelExist(int curLeveId) const {
  return curLeveId < static_cast<int>(leveList_.size());
}

// Empty when the current level id is outside the table.
std::string PVELevelProxy::GetCurLevelName() const {
  const PVELevelModel* level = Level(PlayerModelProxy::Instance().PlayerModel().CurPVELevelId());
  return level ? level->MapName : std::string();
}

PVELevelModel* PVELevelProxy::SetCurLevelToNextLevel() {
  PlayerModel& player = PlayerModelProxy::Instance().PlayerModel();
  // After the last level the player stays on it.
  const int last = static_cast<int>(leveList_.size());
  // With 10 levels, a player on 9 moves to 10, and one on 10 gets min(11, 10) = 10.
  player.SetCurPVELevelId(std::min(SaturatingAdd(player.CurPVELevelId(), 1), last));
  return Level(player.CurPVELevelId());
}

void PVELevelProxy::OpenGiftBox(GiftBoxEnum giftBoxEnum) {
  // Without this check Slot would turn an unknown value into the iron box.
  if (giftBoxEnum != GiftBoxEnum::GoldBox && giftBoxEnum != GiftBoxEnum::SilverBox &&
      giftBoxEnum != GiftBoxEnum::IronBox)
    return;
  // The slot may be empty when the reward data has no such box.
  if (const auto& box = Slot(giftBoxEnum)) box->SetIsOpened(true);
}

// Starts the next round only when all three boxes exist and are open; otherwise nothing changes,
// so it may be called at any time.
void PVELevelProxy::ReflashGiftBox() {
  if (!iron_ || !silver_ || !gold_) return;
  if (!iron_->IsOpened() || !silver_->IsOpened() || !gold_->IsOpened()) return;
  PlayerModel& player = PlayerModelProxy::Instance().PlayerModel();
  player.SetPVEGiftBoxObtainRound(SaturatingAdd(player.PVEGiftBoxObtainRound(), 1));
  const int round = player.PVEGiftBoxObtainRound();
  iron_->SetIsOpened(false);
  silver_->SetIsOpened(false);
  gold_->SetIsOpened(false);
  // With round 0 these offsets equal the first thresholds that PVEGiftBoxModel sets for itself, so
  // both places have to change together.
  iron_->SetOpenStarCnt(OpenStars(round, 30));
  silver_->SetOpenStarCnt(OpenStars(round, 60));
  gold_->SetOpenStarCnt(OpenStars(round, 90));
}

// Sets the flag for a known level and ignores other numbers; paying out CoinCnt is not part of it.
void PVELevelProxy::LevelIsReceiveCoin(int levelId) {
  if (PVELevelModel* level = Level(levelId)) level->SetIsReceiveCoin(true);
}

}  // namespace QM01
