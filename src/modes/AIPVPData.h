#pragma once
#include <string>

#include "profile/PVPCamp.h"

namespace QM01 {

// One generated player as the matchmaking screen shows him.
struct AIPVPData {
  int HeadId = 0;
  // The flag image's name under "Flag/".
  std::string FlagLocalPath;
  std::string Name;
  PVPCamp Camp = PVPCamp::RED;
  int CupNum = 0;
};

}  // namespace QM01
