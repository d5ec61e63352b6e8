#pragma once
#include "profile/PVPCamp.h"

namespace QM01 {

// One row of a PVP roster. Kills and deaths set the score used for ranking and the MVP.
class PVPBaseInfo {
 public:
  virtual ~PVPBaseInfo() = default;

  int KillNumber() const { return killNumber_; }
  void SetKillNumber(int value);
  int DieNumber() const { return dieNumber_; }
  void SetDieNumber(int value);

  float Experience = 0;
  PVPCamp Camp = PVPCamp::RED;
  bool IsMVP = false;

 private:
  void UpdateExperience();

  int killNumber_ = 0;
  int dieNumber_ = 0;
};

}  // namespace QM01
