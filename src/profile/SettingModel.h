#pragma once

#include "profile/StoredValue.h"

namespace QM01 {

// The player's saved settings. Loading writes every key back, so all six exist after the first
// run; setters write at once and raise nothing (readers take the value at their next use).
class SettingModel {
 public:
  SettingModel();

  float mSensitivity = 0.18f;
  float mSniperSensitivity = 0.3f;
  float mSoundEffect = 1.0f;
  float mMusic = 1.0f;
  bool mAutomaticLocking = true;
  bool mAutoShot = false;

  float Sensitivity() const { return mSensitivity; }
  void SetSensitivity(float value);
  float SniperSensitivity() const { return mSniperSensitivity; }
  void SetSniperSensitivity(float value);
  float SoundEffect() const { return mSoundEffect; }
  void SetSoundEffect(float value);
  float Music() const { return mMusic; }
  void SetMusic(float value);
  bool AutomaticLocking() const { return mAutomaticLocking; }
  void SetAutomaticLocking(bool value);
  bool AutoShot() const { return mAutoShot; }
  void SetAutoShot(bool value);

  void SetDefaultValueAction();

 private:
  // The keys with the defaults of a fresh profile; the values live in the public fields.
  StoredKey<float> sensitivityKey_{"SettingModel_Sensitivity", 0.18f};
  StoredKey<float> sniperSensitivityKey_{"SettingModel_SniperSensitivity", 0.3f};
  StoredKey<float> soundEffectKey_{"SettingModel_SoundEffect", 1.0f};
  StoredKey<float> musicKey_{"SettingModel_Music", 1.0f};
  StoredKey<bool, NonZeroFlag> automaticLockingKey_{"SettingModel_AutomaticLocking", true};
  StoredKey<bool, NonZeroFlag> autoShotKey_{"SettingModel_AutoShot", false};
};

}  // namespace QM01
