/*
 * Declares the rating pop-up, whose widgets are listed by name in Describe, hooked up in OnInit,
 * animated at each OnShow and released in ClearUIComponents.
 */
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"

namespace QM01 {

// Has no fields of its own; it gives DataPanel a data type.
struct RatePanelData : engine::PanelData {};

// Asks for a rating: five stars records it and opens the store's review, fewer only close.
// Its layout is content/Resources/UI/RatePanel.layout.
class RatePanel : public HxFramework::DataPanel<RatePanelData> {
 public:
  static constexpr std::string_view Name = "RatePanel";

  std::vector<engine::Ref<engine::RectTransform>> StarBtnList;
  // The order matters: an entry's index sets when its star appears, and empty entries are skipped.
  std::vector<engine::Ref<engine::RectTransform>> StarImgList;
  engine::Ref<engine::RectTransform> ImgBG;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Button> CloseBtn;
  engine::Ref<engine::Text> RateDescText;
  engine::Ref<engine::Button> LessStarBtn;
  engine::Ref<engine::Button> FiveStarBtn;

  static void Describe(engine::Fields& f);

  void OnInit(const std::shared_ptr<engine::PanelData>& data) override;
  void OnShow() override;
  void OnHide() override;
  void ClearUIComponents() override;

 private:
  void OnFiveStarBtnClick();
  void OnLessStarBtnClick();
  // Hides the panel after the closing tween, or directly when ImgBG is missing.
  void CloseWindow();
};

}  // namespace QM01
