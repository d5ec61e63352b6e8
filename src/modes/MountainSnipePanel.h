#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/WidgetIndex.h"

namespace QM01 {

class MountainSnipeChapter;
class MountainSnipeChapterModel;
class MountainSnipeLevel;

struct MountainSnipePanelData : engine::PanelData {};

// The mountain-snipe entry page: the chapters, pages of sixteen levels of the chosen chapter
// with the passed ones marked, and play. Its layout is
// content/Resources/UI/MountainSnipePanel.layout.
class MountainSnipePanel : public HxFramework::DataPanel<MountainSnipePanelData> {
 public:
  static constexpr std::string_view Name = "MountainSnipePanel";
  static constexpr int kLevelsPerPage = 16;
  // The width of one page of levels.
  static constexpr float kPageWidth = 848.0f;

  std::vector<engine::Ref<MountainSnipeChapter>> ChapterUIList;
  std::vector<engine::Ref<MountainSnipeLevel>> LevelUIList;
  int LevelPage = 0;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& data) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& data) override;
  void OnShow() override;
  void ClearUIComponents() override;
  Method ListenerMethod(std::string_view name) override;

  void CreateChapter();
  // An id that names no chapter changes nothing.
  void SeleictChapter(int id);
  void CreateAllLevel(const MountainSnipeChapterModel& chapter);
  engine::Ref<MountainSnipeLevel> CreateLevel(int index);
  void NextPage();
  void LastPage();
  void OnPlayBtnClick();

  const WidgetIndex& widgets() const { return widgets_; }

 protected:
  void Update() override;

 private:
  void BindButtons();
  void SlideToPage();
  void OpenCoinsByAd();
  void OpenSetting();
  void GoToWeapons();
  // Holds the group weakly: the panel may close before the fade ends.
  static engine::Sequence FadeIn(engine::Ref<engine::CanvasGroup> group);

  WidgetIndex widgets_;
};

}  // namespace QM01
