/*
 * Builds the settings model, which loads the saved values, and forwards each change to its
 * setters, which save at once, so neither a change nor a reset needs a separate save.
 */
#include "profile/SettingProxy.h"

namespace QM01 {

SettingProxy::SettingProxy() : setting_(std::make_unique<SettingModel>()) {}

void SettingProxy::ModifySensitivity(float value) { setting_->SetSensitivity(value); }

void SettingProxy::SetSniperSensitivity(float value) { setting_->SetSniperSensitivity(value); }

void SettingProxy::SetSoundEffect(float value) { setting_->SetSoundEffect(value); }

void SettingProxy::SetMusic(float value) { setting_->SetMusic(value); }

void SettingProxy::ModifyAutomaticLocking(bool value) { setting_->SetAutomaticLocking(value); }

void SettingProxy::SetAutoShot(bool value) { setting_->SetAutoShot(value); }

void SettingProxy::ReSet() { setting_->SetDefaultValueAction(); }

}  // namespace QM01
