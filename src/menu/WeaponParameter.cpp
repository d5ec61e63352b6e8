/*
 * Shows one weapon's stats as numbers and bars, and passes a press of the buy button to the shop
 * panel. Awake finds the widgets and writes the fixed captions, so it has to run before ReflashUI
 * can draw anything. ReflashUI takes the weapon together with its tab, because the bars and the
 * ammo text are relative to the tab's maxima. It also remembers the weapon for the buy button,
 * which does nothing beyond its sound until both weaponData and weaponPanel are set.
 */
#include "menu/WeaponParameter.h"

#include <string>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "menu/AudioControl.h"
#include "menu/WeaponItemData.h"
#include "menu/WeaponPanel.h"
#include "menu/WeaponTypeData.h"

ENGINE_COMPONENT(QM01::WeaponParameter)

namespace QM01 {

namespace {

// An empty reference is skipped, so a layout without this widget loses only its text.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetFill(const engine::Ref<engine::Image>& image, float value) {
  if (image) image->SetFillAmount(value);
}

}  // namespace

void WeaponParameter::Awake() {
  // These paths must match the node names in the layout; a slash steps down to a child.
  WeaponNameText = FindWidget<engine::Text>("WeaponNameText");
  Damage = transform().Find("Damage");
  DamageTxt = FindWidget<engine::Text>("Damage/DamageTxt");
  DamageValueText = FindWidget<engine::Text>("Damage/DamageValueText");
  DamageProgressImg = FindWidget<engine::Image>("Damage/DamageProgressImg");
  Ammo = transform().Find("Ammo");
  AmmoTxt = FindWidget<engine::Text>("Ammo/AmmoTxt");
  AmmoValueText = FindWidget<engine::Text>("Ammo/AmmoValueText");
  AmmoProgressImg = FindWidget<engine::Image>("Ammo/AmmoProgressImg");
  FireRateTxt = FindWidget<engine::Text>("FireRate/FireRateTxt");
  FireRateValueText = FindWidget<engine::Text>("FireRate/FireRateValueText");
  FireRateProgressImg = FindWidget<engine::Image>("FireRate/FireRateProgressImg");
  RangeTxt = FindWidget<engine::Text>("Range/RangeTxt");
  RangeValueText = FindWidget<engine::Text>("Range/RangeValueText");
  RangeProgressImg = FindWidget<engine::Image>("Range/RangeProgressImg");
  BuyGoldBtn = FindWidget<engine::Button>("BuyGoldBtn");
  BuyGoldCntText = FindWidget<engine::Text>("BuyGoldBtn/BuyGoldCntText");
  TxtBuy = FindWidget<engine::Text>("BuyGoldBtn/TxtBuy");
  if (BuyGoldBtn) BuyGoldBtn->onClick.AddListener([this] { OnBuyGoldBtnClick(); });
  // These four captions are read once, whereas TxtBuy is looked up again on each ReflashUI.
  SetText(DamageTxt, Language::GetLanguage(LanguageKey::Damage));
  SetText(AmmoTxt, Language::GetLanguage(LanguageKey::Ammo));
  SetText(FireRateTxt, Language::GetLanguage(LanguageKey::FireRate));
  SetText(RangeTxt, Language::GetLanguage(LanguageKey::Range));
}

void WeaponParameter::Clear() {
  // With the record and the panel dropped, a later press of the buy button only plays its sound.
  weaponData = nullptr;
  weaponPanel = {};
  WeaponNameText = {};
  Damage = {};
  DamageTxt = {};
  DamageValueText = {};
  DamageProgressImg = {};
  Ammo = {};
  AmmoTxt = {};
  AmmoValueText = {};
  AmmoProgressImg = {};
  FireRateTxt = {};
  FireRateValueText = {};
  FireRateProgressImg = {};
  RangeTxt = {};
  RangeValueText = {};
  RangeProgressImg = {};
  BuyGoldBtn = {};
  BuyGoldCntText = {};
  TxtBuy = {};
}

float WeaponParameter::Fill(float value, float best) {
  // The guard prevents a division by zero. With a best of 60, a value of 30 fills 30 × 0.8 / 60 =
  // 0.4 of the bar, and the best weapon itself fills 0.8.
  return best > 0.0f ? value * ParameterPercent / best : 0.0f;
}

std::string WeaponParameter::FireRateText(float fireRate) {
  const std::string text = engine::TextFormat::FormatFloat(fireRate);
  // Text with neither a point nor an exponent counts as whole, so "10" gains ".0" while "7.5" does
  // not. The exponent check matters because ".0" after something like "1E+08" would not be a valid
  // number.
  const bool whole = text.find_first_of(".eE") == std::string::npos;
  return text + (whole ? ".0/s" : "/s");
}

void WeaponParameter::ReflashUI(const WeaponItemData& item, const WeaponTypeData& tab) {
  // Keeps the address, not a copy, so the record must stay alive while it is shown, and a purchase
  // sees its state at the time of the press.
  weaponData = &item;
  SetText(WeaponNameText, item.DisplayName);
  SetFill(DamageProgressImg, Fill(item.Damage, tab.MaxDamage));
  SetFill(FireRateProgressImg, Fill(item.FireRate, tab.MaxFireRate));
  SetFill(RangeProgressImg, Fill(item.Range, tab.MaxRange));
  SetFill(AmmoProgressImg, Fill(static_cast<float>(item.Ammo), static_cast<float>(tab.MaxAmmo)));
  SetText(DamageValueText, engine::TextFormat::FormatFloat(item.Damage));
  // Shows the weapon's ammo against the tab's best, for example "30/120".
  SetText(AmmoValueText, std::to_string(item.Ammo) + "/" + std::to_string(tab.MaxAmmo));
  SetText(FireRateValueText, FireRateText(item.FireRate));
  SetText(RangeValueText, engine::TextFormat::FormatFloat(item.Range) + "m");
  SetText(TxtBuy, Language::GetLanguage(LanguageKey::Buy));
  // Owned weapons, and locked ones that are not sold for gold, hide the button. The price is
  // written only when the button shows, so an old price may remain on the hidden one.
  const bool buyable = !item.UnLocked && item.HasApproach(ApproachEnum::Gold);
  if (BuyGoldBtn) BuyGoldBtn->gameObject().SetActive(buyable);
  if (buyable) SetText(BuyGoldCntText, std::to_string(item.Price));
}

void WeaponParameter::OnBuyGoldBtnClick() {
  AudioControl::PlayRSSound("btn");
  if (weaponData && weaponPanel) weaponPanel->BuyWeaponByGold(*weaponData);
}

}  // namespace QM01
