/*
 * Keeps each setting in a field and in its saved key, with every setter writing both.
 */
#include "profile/SettingModel.h"

namespace QM01 {

// A missing key yields its default, which the setter then saves: sensitivity becomes a stored
// 0.18. A flag stored as 2 reads as true and is written back as 1.
SettingModel::SettingModel() {
  SetSensitivity(sensitivityKey_.Get());
  SetSniperSensitivity(sniperSensitivityKey_.Get());
  SetSoundEffect(soundEffectKey_.Get());
  SetMusic(musicKey_.Get());
  SetAutomaticLocking(automaticLockingKey_.Get());
  SetAutoShot(autoShotKey_.Get());
}

void SettingModel::SetSensitivity(float value) {
  mSensitivity = value;
  sensitivityKey_.Set(value);
}

void SettingModel::SetSniperSensitivity(float value) {
  mSniperSensitivity = value;
  sniperSensitivityKey_.Set(value);
}

void SettingModel::SetSoundEffect(float value) {
  mSoundEffect = value;
  soundEffectKey_.Set(value);
}

void SettingModel::SetMusic(float value) {
  mMusic = value;
  musicKey_.Set(value);
}

void SettingModel::SetAutomaticLocking(bool value) {
  mAutomaticLocking = value;
  automaticLockingKey_.Set(value);
}

void SettingModel::SetAutoShot(bool value) {
  mAutoShot = value;
  autoShotKey_.Set(value);
}

// Must match the defaults in the header, or a reset would differ from a fresh profile.
void SettingModel::SetDefaultValueAction() {
  SetAutomaticLocking(true);
  SetAutoShot(false);
  SetSensitivity(0.18f);
  SetSniperSensitivity(0.3f);
  SetSoundEffect(1.0f);
  SetMusic(1.0f);
}

}  // namespace QM01
