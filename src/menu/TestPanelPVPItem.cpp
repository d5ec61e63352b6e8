/*
 * Shows one map's name and MVP count in a row and writes edits straight back to its model.
 * OnCreate finds the widgets and binds the buttons, and Init then attaches the model; until that
 * happens the click handlers do nothing.
 */
#include "menu/TestPanelPVPItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "menu/TestSetPanel.h"

ENGINE_COMPONENT(QM01::TestPanelPVPItem)

namespace QM01 {

void TestPanelPVPItem::OnCreate() {
  MapNameText = FindWidget<engine::Text>("MapNameText");
  ModifyMVPCntInputField = FindWidget<engine::InputField>("ModifyMVPCntInputField");
  ModifyMVPCntBtn = FindWidget<engine::Button>("ModifyMVPCntBtn");
  UnLockMapBtn = FindWidget<engine::Button>("UnLockMapBtn");
  if (ModifyMVPCntBtn) ModifyMVPCntBtn->onClick.AddListener([this] { OnModifyMVPCntBtnClick(); });
  if (UnLockMapBtn) UnLockMapBtn->onClick.AddListener([this] { OnUnLockMapBtnClick(); });
}

void TestPanelPVPItem::Clear() {
  MapNameText = {};
  ModifyMVPCntInputField = {};
  ModifyMVPCntBtn = {};
  UnLockMapBtn = {};
}

void TestPanelPVPItem::Init(PVPMapModel& model) {
  // The row keeps only a plain pointer, so the model must outlive it.
  mapModel = &model;
  if (MapNameText) MapNameText->SetText(model.MapName);
  if (ModifyMVPCntInputField) ModifyMVPCntInputField->SetText(std::to_string(model.MVPCnt()));
  gameObject().SetActive(true);
}

void TestPanelPVPItem::OnModifyMVPCntBtnClick() {
  if (!mapModel || !ModifyMVPCntInputField) return;
  // Text that does not parse as a whole number leaves the stored count as it was.
  if (const auto count = TestSetPanel::WholeNumber(ModifyMVPCntInputField->text()))
    mapModel->SetMVPCnt(*count);
}

void TestPanelPVPItem::OnUnLockMapBtnClick() {
  // An unlocked map is left alone, so its setter is not called again.
  if (mapModel && !mapModel->Unlocked()) mapModel->SetUnlocked(true);
}

}  // namespace QM01
