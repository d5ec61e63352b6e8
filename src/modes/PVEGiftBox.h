#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenId.h"
#include "engine/ui/UIElement.h"

namespace QM01 {

class PVEPanel;
struct PVEGiftBoxData;

// One chapter star box on the star bar; it can be opened once the stars reach its threshold.
class PVEGiftBox : public engine::UIElement {
 public:
  // Points into the mediator's page.
  const PVEGiftBoxData* boxData = nullptr;
  engine::Ref<PVEPanel> pvpPanel;

  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Transform> BoxOpenImg;
  engine::Ref<engine::Transform> BoxCloseImg;
  engine::Ref<engine::Text> OpenStarNumText;

  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "PVEGiftBox"; }
  void Clear() override;

  void Init(PVEPanel& panel, const PVEGiftBoxData& box, int totalStarCnt);
  void Refresh(int totalStarCnt);

 protected:
  void OnCreate() override;
  void OnRelease() override;

 private:
  engine::TweenId PunchTag() const;
  void OnClick();
};

}  // namespace QM01
