#include "MenuActions.h"

#include <array>
#include <vector>

#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "engine/core/Payload.h"
#include "framework/CommandDispatcher.h"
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

void Send(CmdEnum command, const engine::Payload& payload = {}) {
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(static_cast<int>(command), payload);
}

QM01::PlayerModel& Player() { return QM01::PlayerModelProxy::Instance().PlayerModel(); }

std::int64_t Today() { return DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now()); }

}  // namespace

MenuActions::MenuActions(std::uint32_t seed) : random_(seed) {}

int MenuActions::Below(int count) {
  return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

std::string MenuActions::Any() {
  using Action = bool (MenuActions::*)();
  static constexpr std::array<std::pair<const char*, Action>, 11> kActions = {{
      {"buy", &MenuActions::BuyWeapon},
      {"earn", &MenuActions::EarnCoins},
      {"spend", &MenuActions::SpendCoins},
      {"daily", &MenuActions::ClaimDailyReward},
      {"lottery", &MenuActions::DrawLottery},
      {"ad", &MenuActions::ClaimAdReward},
      {"refill", &MenuActions::RefillAdRewards},
      {"settings", &MenuActions::ChangeSettings},
      {"name", &MenuActions::ChangeName},
      {"equip", &MenuActions::EquipWeapon},
      {"fragments", &MenuActions::GainFragments},
  }};
  const auto& [name, action] =
      kActions[static_cast<std::size_t>(Below(static_cast<int>(kActions.size())))];
  return (this->*action)() ? name : "";
}

// The shop's buy button: the price first, then the unlock, for a weapon not yet owned.
bool MenuActions::BuyWeapon() {
  std::vector<const QM01::WeaponModel*> offers;
  for (const QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().WeaponList()) {
    if (!weapon->UnLocked() && weapon->Price > 0 && weapon->Price <= Player().CurCoin())
      offers.push_back(weapon);
  }
  if (offers.empty()) return false;
  const QM01::WeaponModel& weapon =
      *offers[static_cast<std::size_t>(Below(static_cast<int>(offers.size())))];
  Send(CmdEnum::PlayerCostCoin, weapon.Price);
  Send(CmdEnum::UnLockWeapon, weapon.Id);
  return true;
}

// Coins as the result panels, the offline reward and coins by ad credit them.
bool MenuActions::EarnCoins() {
  Send(CmdEnum::PlayerObtainCoin, 50 * (1 + Below(40)));
  return true;
}

bool MenuActions::SpendCoins() {
  const int cost = 10 * (1 + Below(50));
  if (Player().CurCoin() < cost) return false;
  Send(CmdEnum::PlayerCostCoin, cost);
  return true;
}

// The daily reward page: a finished round gives way to the next on a later day, and one day of
// the round can be signed a day.
bool MenuActions::ClaimDailyReward() {
  QM01::PlayerModel& player = Player();
  constexpr int kDays = QM01::DailyRewardModelProxy::kDaysPerRound;
  const bool newDay = player.DailyRewardLastSignDate() < Today();
  if (player.DailyRewardSignDays() == kDays && newDay) player.SetDailyRewardSignDays(0);
  if (!newDay || player.DailyRewardSignDays() >= kDays) return false;
  const auto& rows = QM01::DailyRewardModelProxy::Instance().DailyRewardList();
  const std::size_t row = static_cast<std::size_t>(
      kDays * (player.DailyRewardSignRoundNumber() > 0 ? 1 : 0) + player.DailyRewardSignDays());
  if (row >= rows.size()) return false;
  Send(CmdEnum::DailyRewardSinged, rows[row].Id);
  return true;
}

// The lottery's coin button: the spin's price, then the draw.
bool MenuActions::DrawLottery() {
  if (Player().CurCoin() < QM01::GameDataConst::LotteryCostCoinCnt) return false;
  Send(CmdEnum::PlayerCostCoin, QM01::GameDataConst::LotteryCostCoinCnt);
  Send(CmdEnum::StartLottery);
  return true;
}

bool MenuActions::ClaimAdReward() {
  std::vector<int> open;
  for (const QM01::IWatchAdRewardModel* reward :
       QM01::WatchADRewardBoxModelProxy::Instance().RewardList()) {
    if (reward->CurDayEnableObtainCnt() > 0) open.push_back(reward->Id());
  }
  if (open.empty()) return false;
  Send(CmdEnum::AdRewardObtainReward,
       open[static_cast<std::size_t>(Below(static_cast<int>(open.size())))]);
  return true;
}

bool MenuActions::RefillAdRewards() {
  const std::int64_t lastClaim = Player().AdRewardLastObtainTime();
  if (lastClaim >= Today()) return false;
  Send(CmdEnum::AdRewardResetAllCurDayEnableObtainCnt);
  return true;
}

bool MenuActions::ChangeSettings() {
  const float value = static_cast<float>(1 + Below(10)) / 10.0f;
  switch (Below(6)) {
    case 0:
      Send(CmdEnum::ModifySensitivity, value);
      break;
    case 1:
      Send(CmdEnum::ModifySniperSensitivity, value);
      break;
    case 2:
      Send(CmdEnum::ModifyMusic, value);
      break;
    case 3:
      Send(CmdEnum::ModifySoundEffect, value);
      break;
    case 4:
      Send(CmdEnum::ModifyAutomaticLocking, Below(2) == 1);
      break;
    default:
      Send(CmdEnum::ModifyAutoShot, Below(2) == 1);
      break;
  }
  return true;
}

// The profile pop-up saves the name, the portrait and the flag together.
bool MenuActions::ChangeName() {
  QM01::PlayerInfoPageData page;
  page.PlayerName = "Player " + std::to_string(++names_);
  page.HeadId = Below(4);
  page.FlagId = Below(8);
  Send(CmdEnum::ModifyPlayerBaseInfo, page);
  return true;
}

bool MenuActions::EquipWeapon() {
  std::vector<int> owned;
  for (const QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().WeaponList()) {
    if (weapon->UnLocked()) owned.push_back(weapon->Id);
  }
  if (owned.empty()) return false;
  Send(CmdEnum::EquipWeapon,
       owned[static_cast<std::size_t>(Below(static_cast<int>(owned.size())))]);
  return true;
}

// Fragments as a result panel hands them out, for a weapon still locked.
bool MenuActions::GainFragments() {
  std::vector<int> locked;
  for (const QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().FragmentWeaponList()) {
    if (!weapon->UnLocked()) locked.push_back(weapon->Id);
  }
  if (locked.empty()) return false;
  const int weaponId = locked[static_cast<std::size_t>(Below(static_cast<int>(locked.size())))];
  Send(CmdEnum::WeaponObtainFragment, std::vector<int>{weaponId, 1 + Below(5)});
  return true;
}
