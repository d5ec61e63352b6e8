#pragma once

namespace QM01 {

// Where the player stands when the settings open; nothing fills it yet.
struct PlayerSettingData {
  bool IsPVP = false;
  bool IsHome = false;
  bool IsMainPlot = false;
};

}  // namespace QM01
