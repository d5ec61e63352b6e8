/*
 * Declares the shop card, which keeps plain pointers to the record and tab it shows and refs to
 * the widgets it draws them with. InitUI has to come before a redraw or a tap can have an effect.
 */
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

// One weapon card of the shop's list; the shop clones it from the template in its layout and
// reuses the cards across tabs.
class WeaponItemUI : public engine::UIElement {
 public:
  engine::Ref<WeaponPanel> weaponPanel;
  // Not owned. InitUI stores the addresses of the record and tab it is given, so both must stay
  // alive and in place while the card is bound to them.
  WeaponItemData* weaponItemData = nullptr;
  const WeaponTypeData* weaponTypeData = nullptr;
  engine::Ref<engine::Transform> SelectRoot;
  engine::Ref<engine::Image> WeaponImg;
  engine::Ref<engine::Image> PropImg;
  engine::Ref<engine::Button> WeaponButton;
  engine::Ref<engine::Transform> FragmentRoot;
  engine::Ref<engine::Image> FragmentProgess;
  engine::Ref<engine::Text> FragmentCntText;
  engine::Ref<engine::Transform> PropRoot;
  engine::Ref<engine::Text> PropCntText;
  engine::Ref<engine::Transform> UnLockLogoImg;
  engine::Ref<engine::Transform> LockRoot;
  engine::Ref<engine::Text> WeaponNameText;

  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "WeaponItemUI"; }
  void Clear() override;

  void InitUI(WeaponPanel& panel, WeaponItemData& item, const WeaponTypeData& tab, int selectId);
  void RelashUI(int selectId);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClick();
  void OnWeaponEquip();
  void DrawEquipState();

  // True from the first InitUI until OnDestroy, so that the card registers with the panel once.
  bool listening_ = false;
};

}  // namespace QM01
