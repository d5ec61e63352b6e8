#include "profile/PVPBaseInfo.h"

namespace QM01 {

void PVPBaseInfo::SetKillNumber(int value) {
  killNumber_ = value;
  UpdateExperience();
}

void PVPBaseInfo::SetDieNumber(int value) {
  dieNumber_ = value;
  UpdateExperience();
}

void PVPBaseInfo::UpdateExperience() {
  Experience = static_cast<float>(killNumber_ * 10 - dieNumber_ * 5);
}

}  // namespace QM01
