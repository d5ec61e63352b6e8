/*
 * Declares a panel whose edits live in the mediator's page data rather than in its own fields. The
 * widget references are bound by name through Describe, and the code checks them before use, so a
 * layout may lack some. The remaining fields carry the entrance from one call to the next: the
 * list's positions and the two handles that can stop it.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Vector3.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"

namespace QM01 {

class PlayerInfoPanelMediator;
class PlayerInfoSVHead;
class PlayerInfoSVCountryFlag;

struct PlayerInfoPanelData : engine::PanelData {};

// The profile pop-up: the name shown in matches, the head and the flag, saved on confirm.
// Its layout is content/Resources/UI/PlayerInfoPanel.layout.
class PlayerInfoPanel : public HxFramework::DataPanel<PlayerInfoPanelData> {
 public:
  static constexpr std::string_view Name = "PlayerInfoPanel";

  // Null until OnInit; everything that touches the page data relies on it.
  std::shared_ptr<PlayerInfoPanelMediator> mediator;
  // World positions, taken anew at each show: here where the list rests, below where it waits off
  // screen.
  engine::Vector3 svHeadViewPortInitPos;
  engine::Vector3 svHeadViewPortOutPos;

  engine::Ref<engine::RectTransform> WindowBg;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Button> CloseBtn;
  engine::Ref<engine::InputField> IptName;
  engine::Ref<engine::Image> HeadImg;
  engine::Ref<engine::Image> FlagImg;
  engine::Ref<PlayerInfoSVHead> SVHead;
  engine::Ref<PlayerInfoSVCountryFlag> SVCountryFlag;
  engine::Ref<engine::Button> SumitBtn;
  engine::Ref<engine::Text> TxtOk;

  static void Describe(engine::Fields& f);

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;
  void ClearUIComponents() override;

  // The items' taps.
  void OnChangeSelectHeadIdOption(int headId);
  void OnChangeFlagOption(int flagId);
  void ChangeName(const std::string& text);

 protected:
  // Also called directly during OnShow, so the lift is there before the list is measured.
  void Update() override;

 private:
  void RegisterMediator();
  void DestroyMediator();
  void RefreshPreviews();
  void OnNameEdited(const std::string& text);
  void OnSumitBtnClick();
  void OnCloseBtnClick();
  void CloseWindow();
  void StopTimedSequences();
  void MeasureHeadViewport();
  void PlaceHeadViewportOutOfScreen();

  // Where the layout puts the list inside its window.
  engine::Vector3 headViewportLayoutPos_;
  // Kept so that a hide or a new show can stop an unfinished entrance.
  engine::TweenPtr showSequence_;
  // Stays empty until the entrance reaches its flag step.
  engine::SequenceHandle flagReveal_;
};

}  // namespace QM01
