/*
 * Turns an entry's file name into a sprite. Picture looks for the entry's own file, and GetSprite
 * loads the default when that gives null.
 */
#include "ads/selfads/SelfAd.h"

#include <exception>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "sdk/SdkTools.h"

namespace HxSDK::SelfAds {

std::shared_ptr<engine::Sprite> SelfAd::GetSpriteIcon() const {
  return GetSprite(IsRemote, Icon, kDefaultIcon);
}

std::shared_ptr<engine::Sprite> SelfAd::GetSpriteImage(std::string_view defaultImage) const {
  return GetSprite(IsRemote, Image, defaultImage);
}

namespace {

std::shared_ptr<engine::Sprite> Picture(bool isRemote, const std::string& fileName) {
  if (fileName.empty()) return nullptr;
  if (!isRemote) return engine::Sprite::Load(std::string(SelfAd::kImageFolder) + fileName);
  const std::filesystem::path path = SdkTools::PathForFile(fileName);
  // A download that has not arrived yet ends here, so the default shows until a later call finds
  // the file.
  if (!std::filesystem::is_regular_file(path)) return nullptr;
  return engine::Sprite::FromPicture(path);
}

}  // namespace

std::shared_ptr<engine::Sprite> SelfAd::GetSprite(bool isRemote, const std::string& fileName,
                                                  std::string_view defaultFileName) {
  // Covers both loads, so a throw from the default picture is also logged and becomes null.
  try {
    if (std::shared_ptr<engine::Sprite> sprite = Picture(isRemote, fileName)) return sprite;
    return engine::Sprite::Load(std::string(kImageFolder) + std::string(defaultFileName));
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
    return nullptr;
  }
}

}  // namespace HxSDK::SelfAds
