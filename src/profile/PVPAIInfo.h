#pragma once
#include <string>

#include "profile/PVPBaseInfo.h"

namespace QM01 {

// A generated opponent or team-mate.
class PVPAIInfo : public PVPBaseInfo {
 public:
  int AIId = 0;
  int HeadId = 0;
  int FlagId = 0;
  std::string Name;
  int CupNum = 0;
};

}  // namespace QM01
