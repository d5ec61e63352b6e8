#pragma once
#include <string>

#include "engine/ui/PanelData.h"

namespace QM01 {

// The player-info pop-up's choices, and the payload of the command that saves them.
class PlayerInfoPageData : public engine::PanelData {
 public:
  int FlagTotalCnt = 0;  // the number of countries
  int HeadTotalCnt = 0;  // the number of portraits
  std::string PlayerName;
  int HeadId = 0;  // 0 to HeadTotalCnt - 1
  int FlagId = 0;  // a row of the country table
};

}  // namespace QM01
