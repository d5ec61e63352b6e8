#pragma once
#include <string>

#include "profile/PVPCamp.h"

namespace QM05 {

// One participant's row of a match result table.
class AIPVPSettleMentData {
 public:
  virtual ~AIPVPSettleMentData() = default;

  int HeadId = 0;
  std::string FlagLocalPath;
  std::string Name;
  int KillNumber = 0;
  int DieNumber = 0;
  bool IsMvp = false;
  int CupNum = 0;
  PVPCamp Camp = PVPCamp::RED;
  bool IsPlayer = false;
  float Experience = 0.0f;
  int TeamOrder = 0;
  int GiveLikeCnt = 0;
};

}  // namespace QM05
