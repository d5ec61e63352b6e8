#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LongPlayAds.h"
#include "engine/store/KeyValueStore.h"
#include "profile/GameMode.h"

// One stop of the long play on the player's save: a visit to the menu's pages (the day's rewards,
// a buy, a lottery draw), a match of the given mode played by the runner's pilots, and the result's
// coins credited as the menu credits them on the way back. A share of the rewarded ads fail, the
// menu's and the revive offers' alike.
// The game starts afresh from the save each time, as after a restart, so every value a match or the
// menu wrote must be on the save.
class LongPlayMatch {
 public:
  struct Outcome {
    std::string mode;
    std::string map;
    std::string result;  // "win", "lose", or "none" when the match did not settle
    int coinsWon = 0;
    std::string menu;  // what the menu's pages took, in order
    int reviveAdsFailed = 0;
    // Pages that let through what they must refuse, or that did not do what was pressed, and
    // revive offers that a failed ad took.
    std::vector<std::string> faults;
  };

  // `index` counts matches from the first of the whole play: it picks the map, the seed and the
  // day (a new day every third match, so the daily and ad rewards come round).
  LongPlayMatch(std::shared_ptr<engine::KeyValueStore> save, int index);

  // `inspect` runs once the result is credited, while the profile is still loaded.
  Outcome Play(GameMode mode, const std::function<void()>& inspect);

 private:
  void Start();
  void VisitMenu(Outcome& outcome);
  std::string SetUp(GameMode mode);
  int CreditResult(GameMode mode);

  std::shared_ptr<engine::KeyValueStore> save_;
  int index_;
  LongPlayAds ads_;
};
