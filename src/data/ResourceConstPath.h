#pragma once
#include <map>
#include <string>
#include <string_view>

#include "profile/GiftBoxEnum.h"
#include "profile/PropEnum.h"

// Resource-folder paths of the interface's images and the weapon and prop models.
class ResourceConstPath {
 public:
  static constexpr std::string_view Weapon3DBasePath = "Weapon3D/";
  static constexpr std::string_view Prop3DBasePath = "Props3D/";
  static constexpr std::string_view WeaponSpriteBasePath = "WeaponUI/";
  static constexpr std::string_view CountryFlagBasePath = "Flag/";
  static constexpr std::string_view PlayerHeadImgBasePath = "Portrait/Head/Avatar";
  static constexpr std::string_view PlayerUpterPartImgBasePath = "Portrait/UpperPart/Avatar";
  static constexpr std::string_view ChapterIconBasePath = "ChapterIcon/";
  static constexpr std::string_view WeaponTypeSelectBasePath = "WeaponType/Select/";
  static constexpr std::string_view WeaponTypeUnSelectBasePath = "WeaponType/UnSelect/";

  // `None` and `GrenadeMore` have no entry, so `at()` of them throws at the caller.
  using PropPathMap = std::map<PropEnum, std::string>;
  using GiftBoxPathMap = std::map<QM01::GiftBoxEnum, std::string>;
  static const PropPathMap& PropSpritePathDic();
  static const PropPathMap& PropNameDic();
  static const GiftBoxPathMap& GiftBoxOpenSpritePathDic();
  static const GiftBoxPathMap& GiftBoxCloseSpritePathDic();
  static const GiftBoxPathMap& GiftBoxNameDic();

  // "Portrait/Head/Avatar" and headId + 1 in two digits at least (head 0 is "...Avatar01").
  static std::string GetPlayerHeadImgPath(int headId);
  static std::string GetPlayerUpterPartImgPath(int headId);
  // A head id from 0 to 10.
  static int RandomHeadImgId();
};
