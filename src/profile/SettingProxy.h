#pragma once
#include <memory>

#include "framework/Singleton.h"
#include "profile/SettingModel.h"

namespace QM01 {

// Owns the saved settings for the whole run.
class SettingProxy : public HxFramework::Singleton<SettingProxy> {
 public:
  SettingProxy();

  SettingModel& Setting() { return *setting_; }

  void ModifySensitivity(float value);
  void SetSniperSensitivity(float value);
  void SetSoundEffect(float value);
  void SetMusic(float value);
  void ModifyAutomaticLocking(bool value);
  void SetAutoShot(bool value);
  // Every setting back to its default.
  void ReSet();

 private:
  std::unique_ptr<SettingModel> setting_;
};

}  // namespace QM01
