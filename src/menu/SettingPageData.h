#pragma once
#include <memory>

#include "menu/PlayerSettingData.h"
#include "menu/SettingData.h"

namespace QM01 {

// The settings panel's page record.
struct SettingPageData {
  std::shared_ptr<::QM01::SettingData> SettingData = std::make_shared<::QM01::SettingData>();
  ::QM01::PlayerSettingData PlayerSettingData;
};

}  // namespace QM01
