/*
 * Draws one shop card from a weapon record and the tab that holds it, and passes taps to the shop
 * panel. Awake looks up the widgets, InitUI binds the card to a record and registers it for equip
 * changes, and RelashUI redraws the parts that depend on selection, lock, fragments and count.
 * InitUI can run again with another record, so each redraw sets widgets both on and off instead of
 * relying on their earlier state.
 */
#include "menu/WeaponItemUI.h"

#include <string>

#include "data/ResourceConstPath.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "menu/AudioControl.h"
#include "menu/WeaponItemData.h"
#include "menu/WeaponPanel.h"
#include "menu/WeaponTypeData.h"

ENGINE_COMPONENT(QM01::WeaponItemUI)

namespace QM01 {

namespace {

void Show(const engine::Ref<engine::Transform>& widget, bool shown) {
  if (widget) widget->gameObject().SetActive(shown);
}

}  // namespace

// A path the layout lacks leaves its ref empty, and the drawing code tests each widget before
// using it.
void WeaponItemUI::Awake() {
  SelectRoot = transform().Find("SelectRoot");
  WeaponImg = FindWidget<engine::Image>("WeaponImg");
  PropImg = FindWidget<engine::Image>("PropImg");
  WeaponButton = gameObject().GetComponent<engine::Button>();
  FragmentRoot = transform().Find("FragmentRoot");
  FragmentProgess = FindWidget<engine::Image>("FragmentRoot/FragmentProgess");
  FragmentCntText = FindWidget<engine::Text>("FragmentRoot/FragmentCntText");
  PropRoot = transform().Find("PropRoot");
  PropCntText = FindWidget<engine::Text>("PropRoot/PropCntText");
  UnLockLogoImg = transform().Find("UnLockLogoImg");
  LockRoot = transform().Find("LockRoot");
  WeaponNameText = FindWidget<engine::Text>("WeaponNameText");
  if (WeaponButton) WeaponButton->onClick.AddListener([this] { OnClick(); });
}

void WeaponItemUI::OnDestroy() {
  // The panel's list holds a callback that captures this card, so the entry has to go before the
  // card does.
  if (listening_ && weaponPanel) weaponPanel->RemoveWeaponEquipListener(*this);
  listening_ = false;
  engine::UIElement::OnDestroy();
}

void WeaponItemUI::Clear() {
  weaponPanel = {};
  weaponItemData = nullptr;
  weaponTypeData = nullptr;
  SelectRoot = {};
  WeaponImg = {};
  PropImg = {};
  WeaponButton = {};
  FragmentRoot = {};
  FragmentProgess = {};
  FragmentCntText = {};
  PropRoot = {};
  PropCntText = {};
  UnLockLogoImg = {};
  LockRoot = {};
  WeaponNameText = {};
}

void WeaponItemUI::InitUI(WeaponPanel& panel, WeaponItemData& item, const WeaponTypeData& tab,
                          int selectId) {
  weaponPanel = engine::Ref<WeaponPanel>(panel);
  weaponItemData = &item;
  weaponTypeData = &tab;
  const bool isProp = item.WeaponType == WeaponType::Prop;
  // A reused card may have shown the other kind before, so both branches set both images: one
  // enabled, the other disabled.
  if (isProp) {
    const auto& sprites = ResourceConstPath::PropSpritePathDic();
    if (PropImg) {
      PropImg->SetEnabled(true);
      if (const auto sprite = sprites.find(item.PropType); sprite != sprites.end())
        PropImg->SetSprite(sprite->second);
    }
    if (WeaponImg) WeaponImg->SetEnabled(false);
  } else {
    if (WeaponImg) {
      WeaponImg->SetEnabled(true);
      WeaponImg->SetSprite(std::string(ResourceConstPath::WeaponSpriteBasePath) +
                           std::string(engine::EnumNames<WeaponEnum>::Name(item.WeaponEnum)));
    }
    if (PropImg) PropImg->SetEnabled(false);
  }
  if (WeaponNameText) WeaponNameText->SetText(item.DisplayName);
  // The registration captures the card and not the record, so one is enough for all later
  // bindings. Without this flag a reused card would be added again on each tab change and redraw
  // several times per equip.
  if (!listening_) {
    panel.AddWeaponEquipListener(*this, [this] { OnWeaponEquip(); });
    listening_ = true;
  }
  RelashUI(selectId);
}

void WeaponItemUI::RelashUI(int selectId) {
  // Does nothing until InitUI has bound a record.
  if (!weaponItemData) return;
  const WeaponItemData& item = *weaponItemData;
  const bool isProp = item.WeaponType == WeaponType::Prop;
  Show(SelectRoot, item.Id == selectId);
  Show(LockRoot, !item.UnLocked && !isProp);
  // The fragment bar is for weapons that can be earned by fragments and are still locked; it
  // disappears once the weapon is unlocked.
  const bool showFragments = item.HasApproach(ApproachEnum::Fragments) && !item.UnLocked;
  Show(FragmentRoot, showFragments);
  // With 3 of 10 fragments the text reads 3/10 and the bar fills to 0.3.
  if (showFragments) {
    if (FragmentCntText)
      FragmentCntText->SetText("<color=#FFFFFF>" + std::to_string(item.CurFragment) + "</color>/" +
                               std::to_string(item.FragmentsNumber));
    // A weapon that needs no fragments shows an empty bar rather than a broken one.
    if (FragmentProgess)
      FragmentProgess->SetFillAmount(item.FragmentsNumber > 0
                                         ? static_cast<float>(item.CurFragment) /
                                               static_cast<float>(item.FragmentsNumber)
                                         : 0.0f);
  }
  // Runs after the lock was set above, because it may hide that lock again for an equipped trial
  // weapon.
  DrawEquipState();
  if (isProp && PropCntText) PropCntText->SetText(std::to_string(item.ObtainCnt));
}

// The equipped mark and the lock; a locked weapon on trial that is equipped shows no lock.
void WeaponItemUI::DrawEquipState() {
  if (!weaponItemData || !weaponTypeData) return;
  const WeaponItemData& item = *weaponItemData;
  if (item.WeaponType == WeaponType::Prop) {
    Show(UnLockLogoImg, false);
    Show(PropRoot, true);
    return;
  }
  const bool equipped = item.Id == weaponTypeData->EquipWeaponId;
  Show(UnLockLogoImg, equipped);
  // An unlocked weapon is left alone here, since RelashUI has already hidden its lock. For a
  // locked one the lock returns as soon as another weapon is equipped.
  if (!item.UnLocked) Show(LockRoot, !equipped);
  Show(PropRoot, false);
}

// Cards that are not on display stay registered but skip the work; InitUI redraws them in full
// when they are used again.
void WeaponItemUI::OnWeaponEquip() {
  if (gameObject().activeInHierarchy()) DrawEquipState();
}

void WeaponItemUI::OnClick() {
  AudioControl::PlayRSSound("btn");
  if (weaponPanel && weaponItemData) weaponPanel->SwitchSelectWeapon(*weaponItemData);
}

}  // namespace QM01
