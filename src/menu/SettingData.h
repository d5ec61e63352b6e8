#pragma once

namespace QM01 {

// The six settings as the settings panel shows them: a copy of the saved ones, taken when the
// panel opens or resets.
struct SettingData {
  float Sensitivity = 0.18f;
  float SniperSensitivity = 0.3f;
  float SoundEffect = 1.0f;
  float Music = 1.0f;
  bool AutomaticLocking = true;
  bool AutoShot = false;
};

}  // namespace QM01
