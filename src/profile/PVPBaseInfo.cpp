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
  // In float, so that no count can overflow the sum.
  Experience = static_cast<float>(killNumber_) * 10.0f - static_cast<float>(dieNumber_) * 5.0f;
}

}  // namespace QM01
