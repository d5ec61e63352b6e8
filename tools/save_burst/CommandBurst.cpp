/*
 * Sends randomly drawn menu commands to the game's profile. Any picks an action; the action reads
 * the profile to see whether it is possible now, sends its commands through PopupWidgets and
 * returns whether it did. The actions meet only in the profile, so each guard sees what the
 * earlier commands left there. The command registry and the store must be set up before the first
 * action. The same seed repeats a run only while the guards answer alike, because a refused action
 * may draw fewer numbers.
 */
#include "CommandBurst.h"

#include <array>
#include <vector>

#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "engine/core/Payload.h"
#include "menu/PopupWidgets.h"
#include "profile/CmdEnum.h"
#include "profile/DailyRewardModelProxy.h"
#include "profile/GameDataConst.h"
#include "profile/PlayerInfoPageData.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WatchADRewardBoxModelProxy.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"

namespace {

using QM01::CmdEnum;
using QM01::PopupWidgets;

QM01::PlayerModel& Player() { return QM01::PlayerModelProxy::Instance().PlayerModel(); }

// The start of the current day; a stored stamp smaller than this belongs to an earlier day.
std::int64_t Today() { return DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now()); }

}  // namespace

CommandBurst::CommandBurst(std::uint32_t seed) : random_(seed) {}

// Both ends of the distribution are included, so the result runs from 0 to count - 1. The count
// must be at least 1, which is why the actions return on an empty list before they draw.
int CommandBurst::Below(int count) {
  return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

std::string CommandBurst::Any() {
  using Action = bool (CommandBurst::*)();
  // Each action has the same chance, 1 in 11. The array size is written out and must grow with the
  // list; a size above the number of rows would leave null entries for the draw to hit.
  static constexpr std::array<std::pair<const char*, Action>, 11> kActions = {{
      {"buy", &CommandBurst::BuyWeapon},
      {"earn", &CommandBurst::EarnCoins},
      {"spend", &CommandBurst::SpendCoins},
      {"daily", &CommandBurst::ClaimDailyReward},
      {"lottery", &CommandBurst::DrawLottery},
      {"ad", &CommandBurst::ClaimAdReward},
      {"refill", &CommandBurst::RefillAdRewards},
      {"settings", &CommandBurst::ChangeSettings},
      {"name", &CommandBurst::ChangeName},
      {"equip", &CommandBurst::EquipWeapon},
      {"fragments", &CommandBurst::GainFragments},
  }};
  const auto& [name, action] =
      kActions[static_cast<std::size_t>(Below(static_cast<int>(kActions.size())))];
  return (this->*action)() ? name : "";
}

// The shop's buy button: the price first, then the unlock, for a weapon not yet owned.
bool CommandBurst::BuyWeapon() {
  std::vector<const QM01::WeaponModel*> offers;
  for (const QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().WeaponList()) {
    // Only weapons the player can pay for now become offers, so the price sent below is covered by
    // the coins. Weapons without a price above zero are left out.
    if (!weapon->UnLocked() && weapon->Price > 0 && weapon->Price <= Player().CurCoin())
      offers.push_back(weapon);
  }
  if (offers.empty()) return false;
  const QM01::WeaponModel& weapon =
      *offers[static_cast<std::size_t>(Below(static_cast<int>(offers.size())))];
  PopupWidgets::Send(CmdEnum::PlayerCostCoin, weapon.Price);
  PopupWidgets::Send(CmdEnum::UnLockWeapon, weapon.Id);
  return true;
}

// Coins as the result panels, the offline reward and coins by ad credit them.
bool CommandBurst::EarnCoins() {
  // Whole steps of 50 from 50 to 2000: a draw of 0 gives 50 and a draw of 39 gives 50 * 40 = 2000.
  PopupWidgets::Send(CmdEnum::PlayerObtainCoin, 50 * (1 + Below(40)));
  return true;
}

bool CommandBurst::SpendCoins() {
  // From 10 to 500 in steps of 10. The cost is drawn before the guard, so a refused spend still
  // uses up a random number.
  const int cost = 10 * (1 + Below(50));
  if (Player().CurCoin() < cost) return false;
  PopupWidgets::Send(CmdEnum::PlayerCostCoin, cost);
  return true;
}

// The daily reward page: a finished round gives way to the next on a later day, and one day of
// the round can be signed a day.
bool CommandBurst::ClaimDailyReward() {
  QM01::PlayerModel& player = Player();
  constexpr int kDays = QM01::DailyRewardModelProxy::kDaysPerRound;
  const bool newDay = player.DailyRewardLastSignDate() < Today();
  // Has to come before the guard below, which would refuse a round that is still full. The reset
  // goes straight to the model, not through a command.
  if (player.DailyRewardSignDays() == kDays && newDay) player.SetDailyRewardSignDays(0);
  if (!newDay || player.DailyRewardSignDays() >= kDays) return false;
  const auto& rows = QM01::DailyRewardModelProxy::Instance().DailyRewardList();
  // The table holds the first round's days and then one block shared by all later rounds. With two
  // days signed, the row is 2 in the first round and kDays + 2 in a later one.
  const std::size_t row = static_cast<std::size_t>(
      kDays * (player.DailyRewardSignRoundNumber() > 0 ? 1 : 0) + player.DailyRewardSignDays());
  // A table with fewer rows than the two blocks need ends in a refusal, not in a read past its
  // end.
  if (row >= rows.size()) return false;
  PopupWidgets::Send(CmdEnum::DailyRewardSinged, rows[row].Id);
  return true;
}

// The lottery's coin button: the spin's price, then the draw.
bool CommandBurst::DrawLottery() {
  if (Player().CurCoin() < QM01::GameDataConst::LotteryCostCoinCnt) return false;
  PopupWidgets::Send(CmdEnum::PlayerCostCoin, QM01::GameDataConst::LotteryCostCoinCnt);
  PopupWidgets::Send(CmdEnum::StartLottery);
  return true;
}

// Gathers the rewards that still have claims left today and picks one of them with equal chance.
bool CommandBurst::ClaimAdReward() {
  std::vector<int> open;
  for (const QM01::IWatchAdRewardModel* reward :
       QM01::WatchADRewardBoxModelProxy::Instance().RewardList()) {
    if (reward->CurDayEnableObtainCnt() > 0) open.push_back(reward->Id());
  }
  if (open.empty()) return false;
  PopupWidgets::Send(CmdEnum::AdRewardObtainReward,
                     open[static_cast<std::size_t>(Below(static_cast<int>(open.size())))]);
  return true;
}

bool CommandBurst::RefillAdRewards() {
  const std::int64_t lastClaim = Player().AdRewardLastObtainTime();
  // Goes by the time of the last claim: one made since the start of today refuses the refill.
  if (lastClaim >= Today()) return false;
  PopupWidgets::Send(CmdEnum::AdRewardResetAllCurDayEnableObtainCnt);
  return true;
}

bool CommandBurst::ChangeSettings() {
  // Gives 0.1 to 1.0 in tenths, never 0. It is drawn ahead of the switch even when an on/off
  // setting is picked, which then makes a draw of its own.
  const float value = static_cast<float>(1 + Below(10)) / 10.0f;
  switch (Below(6)) {
    case 0:
      PopupWidgets::Send(CmdEnum::ModifySensitivity, value);
      break;
    case 1:
      PopupWidgets::Send(CmdEnum::ModifySniperSensitivity, value);
      break;
    case 2:
      PopupWidgets::Send(CmdEnum::ModifyMusic, value);
      break;
    case 3:
      PopupWidgets::Send(CmdEnum::ModifySoundEffect, value);
      break;
    case 4:
      PopupWidgets::Send(CmdEnum::ModifyAutomaticLocking, Below(2) == 1);
      break;
    default:
      PopupWidgets::Send(CmdEnum::ModifyAutoShot, Below(2) == 1);
      break;
  }
  return true;
}

// The profile pop-up saves the name, the portrait and the flag together.
bool CommandBurst::ChangeName() {
  QM01::PlayerInfoPageData page;
  // The counter rises first, so the names run Player 1, Player 2 and on, and each differs from the
  // one this object sent before. It starts over with each new CommandBurst.
  page.PlayerName = "Player " + std::to_string(++names_);
  page.HeadId = Below(4);
  page.FlagId = Below(8);
  PopupWidgets::Send(CmdEnum::ModifyPlayerBaseInfo, page);
  return true;
}

// The draw is among all owned weapons and does not leave out one that is already equipped.
bool CommandBurst::EquipWeapon() {
  std::vector<int> owned;
  for (const QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().WeaponList()) {
    if (weapon->UnLocked()) owned.push_back(weapon->Id);
  }
  if (owned.empty()) return false;
  PopupWidgets::Send(CmdEnum::EquipWeapon,
                     owned[static_cast<std::size_t>(Below(static_cast<int>(owned.size())))]);
  return true;
}

// Fragments as a result panel hands them out, for a weapon still locked.
bool CommandBurst::GainFragments() {
  std::vector<int> locked;
  for (const QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().FragmentWeaponList()) {
    if (!weapon->UnLocked()) locked.push_back(weapon->Id);
  }
  if (locked.empty()) return false;
  const int weaponId = locked[static_cast<std::size_t>(Below(static_cast<int>(locked.size())))];
  // The command takes both numbers in one vector, the weapon id first and then the amount, 1 to 5;
  // a draw of 2 sends 3 fragments.
  PopupWidgets::Send(CmdEnum::WeaponObtainFragment, std::vector<int>{weaponId, 1 + Below(5)});
  return true;
}
