/*
 * Fills a reward cell from a carrier: it chooses the weapon image or the item image, builds the
 * caption and leaves the item collapsed for a reveal. The caption helpers are static, so other
 * cells can use them without an instance.
 */
#include "menu/GiftBoxRewardItem.h"

#include "data/Language.h"
#include "data/ResourceConstPath.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(QM01::GiftBoxRewardItem)

namespace QM01 {

void GiftBoxRewardItem::Resolve() {
  if (!ResolveCell()) return;
  ItemImg = FindWidget<engine::Image>("Content/ItemRoot/ItemImg");
  ItemWeaponImg = FindWidget<engine::Image>("Content/ItemRoot/ItemWeaponImg");
}

void GiftBoxRewardItem::Clear() {
  GiftBoxRewardCell::Clear();
  ItemImg = ItemWeaponImg = {};
}

std::string GiftBoxRewardItem::WithCount(std::string name, int count) {
  // A count of 0 also gets its suffix, as X0.
  if (count != 1) name += "<color=#FFFFFF>X" + std::to_string(count) + "</color>";
  return name;
}

std::string GiftBoxRewardItem::PropText(const std::string& displayName) {
  const auto key = engine::EnumNames<LanguageKey>::Parse(displayName);
  return key ? Language::GetLanguage(*key) : displayName;
}

void GiftBoxRewardItem::SetUp(const RewardItemCarrier& carrier) {
  Resolve();
  const bool weapon = carrier.RewardType == RewardItemTypeEnum::Weapon;
  // The reward type is tested first, so a weapon carrier never counts as fragments, whatever its
  // prop type says.
  IsFlagment = !weapon && carrier.PropType == PropEnum::Fragments;
  if (ItemWeaponImg) ItemWeaponImg->gameObject().SetActive(weapon);
  if (ItemImg) ItemImg->gameObject().SetActive(!weapon);
  if (weapon) {
    if (ItemWeaponImg) ItemWeaponImg->SetSprite(carrier.SpritePath);
  } else if (ItemImg) {
    // A fragment carrier's own path can hold the picture of the weapon, so the common fragment
    // picture is taken from the table instead. The lookup throws if the table has no such entry.
    ItemImg->SetSprite(IsFlagment ? ResourceConstPath::PropSpritePathDic().at(PropEnum::Fragments)
                                  : carrier.SpritePath);
  }
  const std::string name = weapon ? carrier.DisplayName : PropText(carrier.DisplayName);
  if (ItemCntText) ItemCntText->SetText(WithCount(name, carrier.RewardCnt));
  ShowHidden();
}

}  // namespace QM01
