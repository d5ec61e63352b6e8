#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"

namespace QM01 {

class WeaponPanel;
struct WeaponTypeData;

// One type tab of the weapon shop; the shop clones it per type from the template in its layout.
class WeaponTypeItemUI : public engine::UIElement {
 public:
  engine::Ref<WeaponPanel> weaponPanel;
  const QM01::WeaponTypeData* WeaponTypeData = nullptr;
  engine::Ref<engine::Transform> UnSelectRoot;
  engine::Ref<engine::Image> UnSelectTypeIcon;
  engine::Ref<engine::Transform> SelectRoot;
  engine::Ref<engine::Image> SelectTypeIcon;
  engine::Ref<engine::Button> WeaponTypeButton;

  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "WeaponTypeItemUI"; }
  void Clear() override;

  void InitUI(WeaponPanel& panel, const QM01::WeaponTypeData& data,
              const QM01::WeaponTypeData* selected);
  void RelashUI(const QM01::WeaponTypeData* selected);

 protected:
  void Awake() override;

 private:
  void OnClick();
};

}  // namespace QM01
