#include "data/ResourceConstPath.h"

#include "engine/core/Random.h"

namespace {

constexpr int kHeadImgCount = 11;

std::string WithNumber(std::string_view base, int headId) {
  const int number = headId + 1;
  return std::string(base) + (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

const ResourceConstPath::PathMap& ResourceConstPath::PropSpritePathDic() {
  static const PathMap paths{
      {"Grenade", "Props/Grenade"},     {"Fragments", "Props/Fragments"},
      {"BloodPack", "Props/BloodPack"}, {"Gold", "Props/Gold"},
      {"LargeGold", "Props/LargeGold"}, {"RPGbullet", "Props/RPGBullet"},
      {"Helmet", "Props/Helmet"},       {"Boots", "Props/Boots"},
      {"Bullet", "Props/Boots"},  // bullets have no image of their own
      {"RemoveAds", "Props/RemoveAds"},
  };
  return paths;
}

const ResourceConstPath::PathMap& ResourceConstPath::PropNameDic() {
  static const PathMap names{
      {"Grenade", "Grenade"},     {"Fragments", "Fragments"}, {"BloodPack", "BloodPack"},
      {"Gold", "Gold"},           {"LargeGold", "LargeGold"}, {"RPGbullet", "RPGbullet"},
      {"Helmet", "Helmet"},       {"Boots", "Boots"},         {"Bullet", "Bullet"},
      {"RemoveAds", "RemoveAds"},
  };
  return names;
}

const ResourceConstPath::PathMap& ResourceConstPath::GiftBoxOpenSpritePathDic() {
  static const PathMap paths{{"GoldBox", "GiftBox/jinkai"},
                             {"SilverBox", "GiftBox/yinkai"},
                             {"IronBox", "GiftBox/tongkai"}};
  return paths;
}

const ResourceConstPath::PathMap& ResourceConstPath::GiftBoxCloseSpritePathDic() {
  static const PathMap paths{
      {"GoldBox", "Props/GoldBox"}, {"SilverBox", "Props/SilverBox"}, {"IronBox", "Props/IronBox"}};
  return paths;
}

const ResourceConstPath::PathMap& ResourceConstPath::GiftBoxNameDic() {
  static const PathMap names{
      {"GoldBox", "Gold Box"}, {"SilverBox", "Silver Box"}, {"IronBox", "Iron Box"}};
  return names;
}

std::string ResourceConstPath::GetPlayerHeadImgPath(int headId) {
  return WithNumber(PlayerHeadImgBasePath, headId);
}

std::string ResourceConstPath::GetPlayerUpterPartImgPath(int headId) {
  return WithNumber(PlayerUpterPartImgBasePath, headId);
}

int ResourceConstPath::RandomHeadImgId() { return engine::Random::Range(0, kHeadImgCount); }
