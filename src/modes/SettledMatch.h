#pragma once
#include <memory>

#include "modes/SettlementPageData.h"
#include "profile/PVEInfoModel.h"

namespace QM01 {

// The level match scored last and what of it was paid out. A match's result is written and
// credited once however often its results panel opens: a later panel for the same match record
// shows the same page and pays only what is still owed.
struct SettledMatch {
  std::weak_ptr<const PVEInfoModel> record;
  SettlementPageData page;
  bool coinsCredited = false;
  bool fragmentsSent = false;
  // The wheel's extra coins.
  bool extraCredited = false;

  // The entry of that match record; empty when it was not scored yet.
  static std::shared_ptr<SettledMatch> Find(const std::shared_ptr<PVEInfoModel>& record);
  // Keeps the page as the record's result; it replaces the match scored before.
  static std::shared_ptr<SettledMatch> Remember(const std::shared_ptr<PVEInfoModel>& record,
                                                const SettlementPageData& page);
};

}  // namespace QM01
