#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "sdk/config/MediationEnum.h"

namespace HxSDK {

// The SDK's helpers over the platform: shipped files by address and the ad-revenue report.
class SdkTools {
 public:
  // The address of a file shipped with the game, for the web request facility.
  static std::string GetDataFilePath(std::string_view fileName);
  // Where GetDataFilePath looks: the game's shipped files unless set (tests set fixtures).
  static void SetDataFolder(std::filesystem::path folder);
  // The SDK's own writable files, store pages and sharing (SdkToolsPlatform.cpp).
  static std::string PathForFile(std::string_view fileName);
  static void Rate(std::string_view package);
  static void MoreGame();
  static void Download(std::string_view package);
  static void OpenGooglePlay(std::string_view package);
  static void OpenMarket1(std::string_view package);
  static void OpenMarket2(std::string_view package);
  static void ShareOther(std::string_view package);
  static bool IsPhone();
  static bool isIPhoneX();
  // One paid impression: to the attribution SDK, the analytics service (when ready) and the
  // second analytics SDK. A negative revenue goes nowhere.
  static void AdRevenue(double revenue, std::string_view adUnit, std::string_view adNetwork,
                        std::string_view placement, std::string_view adFormat,
                        Config::MediationEnum mediationEnum);
};

}  // namespace HxSDK
