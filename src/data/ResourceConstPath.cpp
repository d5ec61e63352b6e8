/*
 * Supplies resource paths and display names by enumerator or by head id. Each map is a
 * function-local static, built at the first call and then shared by reference, so its construction
 * does not depend on the order of other files' statics. PropNameDic takes its keys from
 * PropSpritePathDic, so a prop added there gets a name as well. Head ids count from 0 while the
 * numbers in the image names count from 1.
 */
#include "data/ResourceConstPath.h"

#include "engine/core/Random.h"

namespace {

// The exclusive upper bound of RandomHeadImgId, so the numbers in the random heads' paths run from
// 01 to 11.
constexpr int kHeadImgCount = 11;

// Pads to two digits: head 8 gives "09" and head 9 gives "10". The id is not checked here, so it
// must come in range.
std::string WithNumber(std::string_view base, int headId) {
  const int number = headId + 1;
  return std::string(base) + (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

const ResourceConstPath::PropPathMap& ResourceConstPath::PropSpritePathDic() {
  static const PropPathMap paths{
      {PropEnum::Grenade, "Props/Grenade"},     {PropEnum::Fragments, "Props/Fragments"},
      {PropEnum::BloodPack, "Props/BloodPack"}, {PropEnum::Gold, "Props/Gold"},
      {PropEnum::LargeGold, "Props/LargeGold"}, {PropEnum::RPGbullet, "Props/RPGBullet"},
      {PropEnum::Helmet, "Props/Helmet"},       {PropEnum::Boots, "Props/Boots"},
      {PropEnum::Bullet, "Props/Boots"},  // bullets have no image of their own
      {PropEnum::RemoveAds, "Props/RemoveAds"},
  };
  return paths;
}

const ResourceConstPath::PropPathMap& ResourceConstPath::PropNameDic() {
  // Each prop with an image is named by its own member name.
  static const PropPathMap names = [] {
    PropPathMap made;
    // Only the keys matter here; the paths are ignored.
    for (const auto& [prop, path] : PropSpritePathDic())
      made.emplace(prop, engine::EnumNames<PropEnum>::Name(prop));
    return made;
  }();
  return names;
}

const ResourceConstPath::GiftBoxPathMap& ResourceConstPath::GiftBoxOpenSpritePathDic() {
  static const GiftBoxPathMap paths{{QM01::GiftBoxEnum::GoldBox, "GiftBox/jinkai"},
                                    {QM01::GiftBoxEnum::SilverBox, "GiftBox/yinkai"},
                                    {QM01::GiftBoxEnum::IronBox, "GiftBox/tongkai"}};
  return paths;
}

const ResourceConstPath::GiftBoxPathMap& ResourceConstPath::GiftBoxCloseSpritePathDic() {
  static const GiftBoxPathMap paths{{QM01::GiftBoxEnum::GoldBox, "Props/GoldBox"},
                                    {QM01::GiftBoxEnum::SilverBox, "Props/SilverBox"},
                                    {QM01::GiftBoxEnum::IronBox, "Props/IronBox"}};
  return paths;
}

const ResourceConstPath::GiftBoxPathMap& ResourceConstPath::GiftBoxNameDic() {
  // These are display texts with a space in them, not paths, although they share the path maps'
  // type.
  static const GiftBoxPathMap names{{QM01::GiftBoxEnum::GoldBox, "Gold Box"},
                                    {QM01::GiftBoxEnum::SilverBox, "Silver Box"},
                                    {QM01::GiftBoxEnum::IronBox, "Iron Box"}};
  return names;
}

std::string ResourceConstPath::GetPlayerHeadImgPath(int headId) {
  return WithNumber(PlayerHeadImgBasePath, headId);
}

std::string ResourceConstPath::GetPlayerUpterPartImgPath(int headId) {
  return WithNumber(PlayerUpterPartImgBasePath, headId);
}

int ResourceConstPath::RandomHeadImgId() { return engine::Random::Range(0, kHeadImgCount); }
