#pragma once

namespace QM05 {

// The numbers the settlement takes from the set-up match's map: the entry fee and the cups a
// win gives and a loss takes. Kept apart from the panel, whose widget headers clash with the
// map tables' text helpers.
struct SettlementMap {
  int fee = 0;
  int winCup = 0;
  int loseCup = 0;

  // The battle royale's current map or, for every other mode, the current PVP map; zeros when
  // there is none.
  static SettlementMap Current();
  // Moves the current map's saved cups.
  static void AddCups(int change);
};

}  // namespace QM05
