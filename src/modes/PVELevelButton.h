#pragma once
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenId.h"
#include "engine/ui/UIElement.h"

namespace QM01 {

class PVEPanel;
struct PVELevelData;

// One numbered level of the level strip, cloned from one of the panel's two templates and
// pooled across openings.
class PVELevelButton : public engine::UIElement {
 public:
  // Points into the mediator's page, which outlives every button of the panel.
  const PVELevelData* levelData = nullptr;
  engine::Ref<PVEPanel> pvePanel;

  engine::Ref<engine::Transform> Root;
  engine::Ref<engine::Transform> UnLockRoot;
  engine::Ref<engine::Transform> UnLockNormalImg;
  engine::Ref<engine::Transform> UnLockSelectImg;
  engine::Ref<engine::Transform> StarImg2;
  engine::Ref<engine::Transform> StarImg1;
  engine::Ref<engine::Transform> StarImg0;
  engine::Ref<engine::Button> SwitchBtn;
  engine::Ref<engine::Transform> MaxUnLockRoot;
  engine::Ref<engine::Transform> MaxUnLockNormalImg;
  engine::Ref<engine::Transform> MaxUnLockSelectImg;
  engine::Ref<engine::Transform> MaxUnLockPromptImg;
  engine::Ref<engine::Button> RewardCoinRoot;
  engine::Ref<engine::Transform> LockRoot;
  engine::Ref<engine::Text> LevelIdText;

  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "PVELevelButton"; }
  void Clear() override;

  void Init(PVEPanel& panel, const PVELevelData& level, int curLevelId, int maxUnLockLevelId);
  void Refresh(int curLevelId, int maxUnLockLevelId);

 protected:
  void OnCreate() override;
  void OnRelease() override;

 private:
  engine::TweenId TweenTag() const;
  void DrawUnlocked(bool selected, bool isMax);
  void OnSwitchClick();
  void OnRewardCoinClick();

  // Where the bobbing prompt and the pulsing bubble rest.
  engine::Vector3 promptStart_;
  engine::Vector3 coinStart_;
  bool startsTaken_ = false;
};

}  // namespace QM01
