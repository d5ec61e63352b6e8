/*
 * Runs one tab button that has a selected and an unselected look, each with its own icon. Awake
 * finds the widgets, InitUI ties the tab to its panel and record and loads the icons, and RelashUI
 * switches between the looks. A press only informs the panel; the tab's look changes when RelashUI
 * is next called with the new selection.
 */
#include "menu/WeaponTypeItemUI.h"

#include "data/ResourceConstPath.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "menu/AudioControl.h"
#include "menu/WeaponPanel.h"
#include "menu/WeaponTypeData.h"

ENGINE_COMPONENT(QM01::WeaponTypeItemUI)

namespace QM01 {

void WeaponTypeItemUI::Awake() {
  UnSelectRoot = transform().Find("UnSelectRoot");
  UnSelectTypeIcon = FindWidget<engine::Image>("UnSelectRoot/UnSelectTypeIcon");
  SelectRoot = transform().Find("SelectRoot");
  SelectTypeIcon = FindWidget<engine::Image>("SelectRoot/SelectTypeIcon");
  WeaponTypeButton = gameObject().GetComponent<engine::Button>();
  if (WeaponTypeButton) WeaponTypeButton->onClick.AddListener([this] { OnClick(); });
}

void WeaponTypeItemUI::Clear() {
  weaponPanel = {};
  WeaponTypeData = nullptr;
  UnSelectRoot = {};
  UnSelectTypeIcon = {};
  SelectRoot = {};
  SelectTypeIcon = {};
  WeaponTypeButton = {};
}

void WeaponTypeItemUI::InitUI(WeaponPanel& panel, const QM01::WeaponTypeData& data,
                              const QM01::WeaponTypeData* selected) {
  weaponPanel = engine::Ref<WeaponPanel>(panel);
  WeaponTypeData = &data;
  // The enumerator's name ends both sprite paths, so renaming a WeaponType value means renaming
  // its two icons as well.
  const std::string type(engine::EnumNames<QM01::WeaponType>::Name(data.WeaponType));
  if (UnSelectTypeIcon)
    UnSelectTypeIcon->SetSprite(std::string(ResourceConstPath::WeaponTypeUnSelectBasePath) + type);
  if (SelectTypeIcon)
    SelectTypeIcon->SetSprite(std::string(ResourceConstPath::WeaponTypeSelectBasePath) + type);
  RelashUI(selected);
}

void WeaponTypeItemUI::RelashUI(const QM01::WeaponTypeData* selected) {
  // Compares addresses, so selected must be the very record given to InitUI; an equal copy would
  // not match. The null test keeps a tab without a record from matching a null selection.
  const bool isSelected = WeaponTypeData && WeaponTypeData == selected;
  if (SelectRoot) SelectRoot->gameObject().SetActive(isSelected);
  if (UnSelectRoot) UnSelectRoot->gameObject().SetActive(!isSelected);
}

void WeaponTypeItemUI::OnClick() {
  AudioControl::PlayRSSound("btn");
  if (weaponPanel && WeaponTypeData) weaponPanel->SwitchSelectWeaponType(*WeaponTypeData);
}

}  // namespace QM01
