/*
 * Names the places in the game that offer a rewarded ad and ties each value to its text. The text
 * is what a show request carries as its placement, so the enum and the name table have to change
 * together.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace HxSDK::Ad {

// The rewarded placements; callers pass the value's name as the placement text.
enum class RewardPos {
  // The numbers are written out, so reordering the lines does not change a value.
  PVESettlementPanel = 0,
  PVPSettlementPanel = 1,
  ZombieSettlementPanel = 2,
  VORXSettlementPanel = 3,
  SettlementRewardPanel = 4,
  WeaponPanel = 5,
  WatchADRewardPanel = 6,
  GamePanel = 7,
  LotteryPanel = 8,
  OfflineRewardPanel = 9,
  GetCoinByADPanel = 10,
  DailyRewardPanel = 11,
  ContinueGameByWatchAdPanel = 12,
  GameStorePanel = 13
};

// Each enumerator has one row, spelled exactly like it: WeaponPanel, value 5, gives "WeaponPanel".
// A new placement needs a line in both lists.
ENGINE_ENUM_NAMES(RewardPos, {{RewardPos::PVESettlementPanel, "PVESettlementPanel"},
                              {RewardPos::PVPSettlementPanel, "PVPSettlementPanel"},
                              {RewardPos::ZombieSettlementPanel, "ZombieSettlementPanel"},
                              {RewardPos::VORXSettlementPanel, "VORXSettlementPanel"},
                              {RewardPos::SettlementRewardPanel, "SettlementRewardPanel"},
                              {RewardPos::WeaponPanel, "WeaponPanel"},
                              {RewardPos::WatchADRewardPanel, "WatchADRewardPanel"},
                              {RewardPos::GamePanel, "GamePanel"},
                              {RewardPos::LotteryPanel, "LotteryPanel"},
                              {RewardPos::OfflineRewardPanel, "OfflineRewardPanel"},
                              {RewardPos::GetCoinByADPanel, "GetCoinByADPanel"},
                              {RewardPos::DailyRewardPanel, "DailyRewardPanel"},
                              {RewardPos::ContinueGameByWatchAdPanel, "ContinueGameByWatchAdPanel"},
                              {RewardPos::GameStorePanel, "GameStorePanel"}})

}  // namespace HxSDK::Ad
