#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

class LongPlayAds;

namespace engine {
class UIPanel;
}

// The menu's intents, played on the real pages: each opens its page, presses its buttons as a
// finger does and closes the page again, so every guard that holds is the page's own. Now and
// then an intent tries what its page must refuse (a buy short of coins, a claim past the day's
// count, a second sign-in on one day, a draw without the coins) and checks that nothing changed.
// Rewarded ads are answered by `ads`, which the run registered: when one fails, the ad-failed tip
// must show, nothing may be paid or counted and the page that asked stays; the player taps the
// tip away and presses again.
class MenuActions {
 public:
  MenuActions(std::uint32_t seed, const LongPlayAds& ads);

  // Each is true when its page took the intent.
  bool ClaimDailyReward();
  bool ClaimAdReward();
  bool BuyWeapon();
  bool EquipWeapon();
  bool DrawLottery();
  // The coins-by-ad pop-up from the shop's coin button, its ad watched.
  bool GetCoinsByAd();

  // What was done, in order, with "-refused" for each try a page turned down as it must.
  const std::string& done() const { return done_; }
  // A page that let through what it must refuse, or that lacked a button it shows; one line each.
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  int Below(int count);
  bool Sometimes();
  void Note(std::string_view what);
  bool Fault(std::string what);
  // Taps the widget at `path` below the panel; false, with a fault, when the panel has none.
  bool Tap(const engine::UIPanel& panel, std::string_view path);
  // A tap on a button a page must refuse: true when the touch lands on it, or when the page hides
  // it (a refusal the player sees); false when it is there but scrolled away or covered.
  bool TryTap(const engine::UIPanel& panel, std::string_view path);
  // A try the page must refuse, noted as `what` and "-refused": `state` reads what must stay as
  // it was, and `tryIt` answers whether the try reached its button.
  template <class State>
  void Refused(std::string_view what, const State& state, const auto& tryIt);
  enum class AdAnswer { Missed, Paid, Failed };
  // A press that may ask for a rewarded ad, noted as `what` and "-failed" each time its ad
  // fails, and pressed again, a few times at most. Missed when `press` did not reach its button;
  // Failed when every ad failed.
  template <class State>
  AdAnswer PressForAd(std::string_view what, const engine::UIPanel& page, const State& state,
                      const auto& press);
  // After an ad of `what` failed: the wait overlay counts down to the ad-failed tip, and a tap
  // takes it away. A fault when the tip never shows or stays.
  void DismissAdFailedTip(std::string_view what);

  std::mt19937 random_;
  const LongPlayAds& ads_;
  std::string done_;
  std::vector<std::string> faults_;
};
