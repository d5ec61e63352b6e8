#pragma once
#include <cstdint>
#include <random>
#include <string>

// The menu's intents, sent through the same commands and in the same order as the panels send
// them, each with the panel's own guard (a buy needs the coins, a sign-in needs a new day).
// Every action returns whether it sent anything.
class MenuActions {
 public:
  explicit MenuActions(std::uint32_t seed);

  // One intent drawn at random; the name of what was done, or empty when its guard said no.
  std::string Any();

  bool BuyWeapon();
  bool EarnCoins();
  bool SpendCoins();
  bool ClaimDailyReward();
  bool DrawLottery();
  bool ClaimAdReward();
  // A new day on the ad reward page refills each reward's claims.
  bool RefillAdRewards();
  bool ChangeSettings();
  bool ChangeName();
  bool EquipWeapon();
  bool GainFragments();

 private:
  int Below(int count);

  std::mt19937 random_;
  int names_ = 0;
};
