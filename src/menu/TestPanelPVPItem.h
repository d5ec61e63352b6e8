#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "profile/PVPMapModel.h"

namespace QM01 {

// One team map in the developer data editor: unlock it, or set its MVP count.
class TestPanelPVPItem : public engine::UIElement {
 public:
  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "TestPanelPVPItem"; }
  void Clear() override;

  void Init(PVPMapModel& model);

  PVPMapModel* mapModel = nullptr;
  engine::Ref<engine::Text> MapNameText;
  engine::Ref<engine::InputField> ModifyMVPCntInputField;
  engine::Ref<engine::Button> ModifyMVPCntBtn;
  engine::Ref<engine::Button> UnLockMapBtn;

 protected:
  void OnCreate() override;

 private:
  void OnModifyMVPCntBtnClick();
  void OnUnLockMapBtnClick();
};

}  // namespace QM01
