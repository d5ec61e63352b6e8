#pragma once
#include <string>

#include "profile/PVPCamp.h"

namespace QM01 {

// The player as the matchmaking screen shows him.
struct PlayerPVPData {
  int HeadId = 0;
  // The flag image's name under "Flag/".
  std::string FlagPath;
  std::string Name;
  PVPCamp Camp = PVPCamp::BLUE;
};

}  // namespace QM01
