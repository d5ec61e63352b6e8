#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace QM01 {

class WeaponPanel;
struct WeaponItemData;
struct WeaponTypeData;

// The selected weapon's stats in the shop, measured against the best of its tab, with the
// buy-with-coins button.
class WeaponParameter : public engine::UIElement {
 public:
  // The share of a bar the tab's best value fills.
  static constexpr float ParameterPercent = 0.8f;

  const WeaponItemData* weaponData = nullptr;
  engine::Ref<WeaponPanel> weaponPanel;
  engine::Ref<engine::Text> WeaponNameText;
  engine::Ref<engine::Transform> Damage;
  engine::Ref<engine::Text> DamageTxt;
  engine::Ref<engine::Text> DamageValueText;
  engine::Ref<engine::Image> DamageProgressImg;
  engine::Ref<engine::Transform> Ammo;
  engine::Ref<engine::Text> AmmoTxt;
  engine::Ref<engine::Text> AmmoValueText;
  engine::Ref<engine::Image> AmmoProgressImg;
  engine::Ref<engine::Text> FireRateTxt;
  engine::Ref<engine::Text> FireRateValueText;
  engine::Ref<engine::Image> FireRateProgressImg;
  engine::Ref<engine::Text> RangeTxt;
  engine::Ref<engine::Text> RangeValueText;
  engine::Ref<engine::Image> RangeProgressImg;
  engine::Ref<engine::Button> BuyGoldBtn;
  engine::Ref<engine::Text> BuyGoldCntText;
  engine::Ref<engine::Text> TxtBuy;

  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "WeaponParameter"; }
  void Clear() override;

  void ReflashUI(const WeaponItemData& item, const WeaponTypeData& tab);
  void OnBuyGoldBtnClick();

  // value / best × ParameterPercent; 0 when the tab has no best value.
  static float Fill(float value, float best);
  // "10.0/s" for a whole rate, "7.5/s" for a fractional one.
  static std::string FireRateText(float fireRate);

 protected:
  void Awake() override;
};

}  // namespace QM01
