#pragma once
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "framework/ui/DataPanel.h"

namespace QM01 {

struct GuidePanelData : engine::PanelData {};

// Four tutorial videos one after another, with back, forward and skip; the game stands still
// while they play, except in team matches.
class GuidePanel : public HxFramework::DataPanel<GuidePanelData> {
 public:
  static constexpr std::string_view Name = "GuidePanel";
  static constexpr int kPageCount = 4;

  // The settings panel offers the tutorial only while it is set; nothing sets it.
  static bool isAddGuide;

  engine::Ref<engine::VideoPlayer> m_VideoPlayer;
  // Set by an opener inside a match, so that skipping lets the game run again.
  bool first = false;
  int m_GuideIndex = -1;
  double m_LastTime = 0.0;
  float m_WaitTime = 0.0f;

  engine::Ref<engine::Button> BtnLastGuide;
  engine::Ref<engine::Button> BtnNextGuide;
  engine::Ref<engine::Button> BtnSkip;
  engine::Ref<engine::Text> TxtSkip;
  engine::Ref<engine::Text> TxtVideoTutorial;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void ClearUIComponents() override;

  void NextGuide();
  void LastGuide();
  void Skip();

 protected:
  void Update() override;

 private:
  void ShowGuide(int index);
};

}  // namespace QM01
