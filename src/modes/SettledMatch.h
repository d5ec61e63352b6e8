#pragma once
#include <memory>
#include <variant>

#include "modes/PVPSettleMentPageData.h"
#include "modes/SettlementPageData.h"

namespace QM01 {

// The match settled last and what of it was paid out. A match's result is written and credited
// once however often its results open: a later panel for the same match record (a level's or a
// camp match's roster) shows the same page and pays or hands over only what is still owed.
struct SettledMatch {
  // The page as it was scored: a level's results or a scoreboard's camps.
  using Page = std::variant<SettlementPageData, PVPSettleMentPageData>;

  std::weak_ptr<const void> record;
  Page page;
  bool coinsCredited = false;
  bool fragmentsSent = false;
  // The extra coins of the level results' wheel or of the scoreboard's tripling ad.
  bool extraCredited = false;
  // The scoreboard's hand-over to the settlement reward panel, which settles the trophies.
  bool handedOver = false;

  // The entry of that match record; empty when it was not scored yet.
  static std::shared_ptr<SettledMatch> Find(const std::shared_ptr<const void>& record);
  // Keeps the page as the record's result; it replaces the match scored before.
  static std::shared_ptr<SettledMatch> Remember(const std::shared_ptr<const void>& record,
                                                Page page);
};

}  // namespace QM01
