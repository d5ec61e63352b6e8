// SdkTools' helpers that depend on the platform: writable paths, store pages, sharing.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "sdk/AppOpenSwitch.h"
#include "sdk/Review.h"
#include "sdk/SdkTools.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/GameEvent2.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/tools/PackageId.h"
#include "services/Intents.h"
#include "services/ServiceSettings.h"

namespace HxSDK {

namespace {

std::string ParentOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// On a desktop the program's folder may not be writable and is shared by every user, so the
// SDK's files go to a folder of their own beside the user's save.
std::string DesktopFolder() {
  const std::filesystem::path folder =
      std::filesystem::path(engine::Application::persistentDataPath()) / "SdkFiles";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return folder.string();
}

constexpr std::string_view kStoreApp = "com.android.vending";
constexpr std::string_view kStoreDetails = "market://details?id=";
constexpr std::string_view kStoreSearch = "market://search?q=pub:";

// Package ids end up inside addresses; one that is not a package name could add a query, a
// fragment or another scheme.
std::string CheckedPackage(std::string_view package) {
  if (!Tools::PackageId::IsValid(package))
    throw std::invalid_argument("not a package id: \"" + std::string(package) + "\"");
  return std::string(package);
}

// The store's web page of an app, for people who open the shared text elsewhere; a setting that
// is not an https address is not put in a text that others will tap.
std::string StoreWebDetails() {
  const std::string& url = services::ServiceSettings::Current().storeWebDetailsUrl;
  if (url.starts_with("https://")) return url;
  throw std::invalid_argument("the store page setting is not https: \"" + url + "\"");
}

void Trace(const char* step, std::string_view package) {
  Analytics::Analytics::Event(std::vector<std::string>{"Other", step, std::string(package)}, {});
}

}  // namespace

std::string SdkTools::PathForFile(std::string_view fileName) {
  const std::string name(fileName);
  switch (engine::Application::platform()) {
    case engine::PlatformKind::IOS: {
      std::string path = engine::Application::persistentDataPath();
      path = path.substr(0, path.size() >= 5 ? path.size() - 5 : 0);
      return ParentOf(path) + "/Documents/" + name;
    }
    case engine::PlatformKind::Android:
      return ParentOf(engine::Application::persistentDataPath()) + "/" + name;
    case engine::PlatformKind::LinuxDesktop:
    case engine::PlatformKind::MacEditor:
      break;
  }
  return DesktopFolder() + "/" + name;
}

void SdkTools::Rate(std::string_view package) {
  engine::Log::Info("Rate: " + std::string(package));
  Trace("Rate", package);
  GameEvent2::ClickRate();
  HxSDK::AppOpenSwitch::DelayEnableShow();
  Review::ShowReview();
}

void SdkTools::MoreGame() {
  engine::Application::OpenURL(std::string(kStoreSearch) +
                               Config::SDKConfig::Instance().PublishName());
}

void SdkTools::Download(std::string_view package) {
  engine::Log::Info("Download: " + std::string(package));
  Trace("Download", package);
  GameEvent2::ClickDownload();
  OpenGooglePlay(package);
}

void SdkTools::OpenGooglePlay(std::string_view package) {
  if (!Tools::PackageId::IsValid(package)) {
    engine::Log::Error("not a package id: \"" + std::string(package) + "\"");
    return;
  }
  try {
    OpenMarket1(package);
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
    try {
      OpenMarket2(package);
    } catch (const std::exception& fallback) {
      engine::Log::Error(fallback.what());
    }
  }
}

void SdkTools::OpenMarket1(std::string_view package) {
  services::Intents::Instance().ViewInPackage(std::string(kStoreDetails) + CheckedPackage(package),
                                              std::string(kStoreApp));
}

void SdkTools::OpenMarket2(std::string_view package) {
  services::Intents::Instance().View(std::string(kStoreDetails) + CheckedPackage(package));
}

void SdkTools::ShareOther(std::string_view package) {
  engine::Log::Info("ShareOther:" + std::string(package));
  Trace("ShareOther", package);
  GameEvent2::ClickShare();
  HxSDK::AppOpenSwitch::DelayEnableShow();
  try {
    const std::string product = engine::Application::productName();
    services::Intents::Instance().ShareText(
        product,
        product + " Great Game. Download Url " + StoreWebDetails() + CheckedPackage(package),
        "Share Games");
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  }
}

bool SdkTools::IsPhone() {
  return static_cast<float>(engine::Screen::width()) /
             static_cast<float>(engine::Screen::height()) >
         1.6f;
}

bool SdkTools::isIPhoneX() { return engine::Screen::safeArea().y > 0.0f; }

}  // namespace HxSDK
