#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

namespace HxSDK::SelfAds {

// One game of the self-promotion games list, shared by its list and the surfaces that show it.
class SelfAd {
 public:
  static constexpr std::string_view kImageFolder = "SelfAds/Image/";
  static constexpr std::string_view kDefaultIcon = "DefaultIcon";
  static constexpr std::string_view kDefaultImage1 = "DefaultImage1";
  static constexpr std::string_view kDefaultImage2 = "DefaultImage2";

  int Id = 0;
  std::string Name;
  std::string Pacakge;
  std::string Icon;
  std::string IconURL;
  std::string Image;
  std::string ImageURL;
  float Weight = 0.0f;
  float WeightStart = 0.0f;
  float WeightEnd = 0.0f;
  bool IsRemote = false;

  bool IsInWeight(float w) const { return w >= WeightStart && w < WeightEnd; }
  std::shared_ptr<engine::Sprite> GetSpriteIcon() const;
  std::shared_ptr<engine::Sprite> GetSpriteImage(std::string_view defaultImage) const;
  // A remote entry's picture is a downloaded file (PNG or JPEG, told by its bytes), decoded
  // afresh at each call; a built-in one comes from the resource folder. A missing one gives the
  // default picture; one that does not decode gives nothing.
  static std::shared_ptr<engine::Sprite> GetSprite(bool isRemote, const std::string& fileName,
                                                   std::string_view defaultFileName);
};

using SelfAdPtr = std::shared_ptr<SelfAd>;

}  // namespace HxSDK::SelfAds
