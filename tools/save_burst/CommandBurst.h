#pragma once
#include <cstdint>
#include <random>
#include <string>

// A stream of menu intents for the save's kill test, sent straight as the commands the panels
// send, in their order: the burst is about every write reaching the file, so it skips the pages
// and their animations and keeps just enough sense that the profile stays one a player could
// have (a buy needs the coins, a sign-in a new day). Every action returns whether it sent
// anything. The long play drives the pages themselves (see MenuActions).
class CommandBurst {
 public:
  explicit CommandBurst(std::uint32_t seed);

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
