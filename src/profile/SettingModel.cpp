#include "profile/SettingModel.h"

#include <string_view>

#include "engine/store/KeyValueStore.h"

namespace QM01 {
namespace {

engine::KeyValueStore& Store() { return engine::KeyValueStore::Current(); }

// Settings count anything but a stored 0 as true.
bool ReadBool(std::string_view key, bool fallback) {
  return Store().GetInt(key, fallback ? 1 : 0) != 0;
}

}  // namespace

SettingModel::SettingModel() {
  auto& store = Store();
  SetSensitivity(store.GetFloat("SettingModel_Sensitivity", 0.18f));
  SetSniperSensitivity(store.GetFloat("SettingModel_SniperSensitivity", 0.3f));
  SetSoundEffect(store.GetFloat("SettingModel_SoundEffect", 1.0f));
  SetMusic(store.GetFloat("SettingModel_Music", 1.0f));
  SetAutomaticLocking(ReadBool("SettingModel_AutomaticLocking", true));
  SetAutoShot(ReadBool("SettingModel_AutoShot", false));
}

void SettingModel::SetSensitivity(float value) {
  mSensitivity = value;
  Store().SetFloat("SettingModel_Sensitivity", value);
}

void SettingModel::SetSniperSensitivity(float value) {
  mSniperSensitivity = value;
  Store().SetFloat("SettingModel_SniperSensitivity", value);
}

void SettingModel::SetSoundEffect(float value) {
  mSoundEffect = value;
  Store().SetFloat("SettingModel_SoundEffect", value);
}

void SettingModel::SetMusic(float value) {
  mMusic = value;
  Store().SetFloat("SettingModel_Music", value);
}

void SettingModel::SetAutomaticLocking(bool value) {
  mAutomaticLocking = value;
  Store().SetInt("SettingModel_AutomaticLocking", value ? 1 : 0);
}

void SettingModel::SetAutoShot(bool value) {
  mAutoShot = value;
  Store().SetInt("SettingModel_AutoShot", value ? 1 : 0);
}

void SettingModel::SetDefaultValueAction() {
  SetAutomaticLocking(true);
  SetAutoShot(false);
  SetSensitivity(0.18f);
  SetSniperSensitivity(0.3f);
  SetSoundEffect(1.0f);
  SetMusic(1.0f);
}

}  // namespace QM01
