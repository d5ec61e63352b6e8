#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/WidgetIndex.h"
#include "framework/ui/ZRCommonUIData.h"
#include "match/OPEN_SETTING_POS.h"
#include "match/SETTING_BTN.h"

namespace QM01 {

class SettingPanelMediator;

// The settings panel's own open data; it carries nothing.
struct SettingPanelData : engine::PanelData {};

// Where the panel was opened and who hears which button closed it.
using SettingOpenData = ZRCommonUIData<OPEN_SETTING_POS, SETTING_BTN>;

// The player's settings, and inside a match the pause window: its bottom row becomes Home,
// Continue and, in the level modes, Replay, and the chosen button goes back to the match.
// Its layout is content/Resources/UI/SettingPanel.layout.
class SettingPanel : public HxFramework::DataPanel<SettingPanelData> {
 public:
  static constexpr std::string_view Name = "SettingPanel";

  float SliderAddValue = 0.05f;
  // False while the panel selects the current language itself, so that selection reloads
  // nothing.
  bool canSwitchLanguage = false;

  static void Describe(engine::Fields& f) { f("SliderAddValue", &SettingPanel::SliderAddValue); }

  std::shared_ptr<SettingPanelMediator> mediator;
  std::shared_ptr<SettingOpenData> openData;

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;
  void ClearUIComponents() override;
  Method ListenerMethod(std::string_view name) override;

  // Bound to the language list's change.
  void SetLanguage(int entry);

  // value x 100 in single precision, to the nearest whole number with halves to even, then "%".
  static std::string PercentText(float value);
  // The language list's entries; an entry outside the list has no language.
  static bool LanguageOfEntry(int entry, engine::SystemLanguage& language);
  static int EntryOfLanguage(engine::SystemLanguage language);

  // The open position, Other when the panel came without match data.
  OPEN_SETTING_POS OpenPosition() const;

 protected:
  void Update() override;

 private:
  WidgetIndex widgets_;

  enum SliderIndex { kSensitivity, kSniperSensitivity, kMusic, kSoundEffect, kSliderCount };
  enum SwitchIndex { kAutomaticLocking, kAutoShot, kSwitchCount };

  struct SliderRow {
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> valueText;
    engine::ListenerId listener = 0;
  };
  struct SwitchRow {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Transform> onPos;
    engine::Ref<engine::Transform> offPos;
    engine::Ref<engine::Text> onText, offText, onBlackText, offBlackText;
  };

  engine::Ref<engine::Transform> W(std::string_view name) const;
  template <class T>
  engine::Ref<T> C(std::string_view name) const {
    const engine::Ref<engine::Transform> t = W(name);
    return t ? t->gameObject().GetComponent<T>() : engine::Ref<T>();
  }
  void Show(std::string_view name, bool shown) const;
  bool Shown(std::string_view name) const;
  void OnClick(std::string_view button, void (SettingPanel::*handler)());
  void SetFixedTexts() const;
  void FindRows();
  void PlayButtonSound() const;

  void SetSliderValue(SliderIndex index, float value);
  void StepSlider(SliderIndex index, float step);
  void BindSliders();
  void UnbindSliders();
  void FillElements();
  void PlaceSwitch(SwitchIndex index, bool on, bool animate);
  void FlipSwitch(SwitchIndex index);
  void SelectLanguage();
  void PlaceWindow(float bannerY);
  void PlayShowAnimation();
  engine::Ref<engine::Transform> VisibleRow() const;
  void CloseWithResult(SETTING_BTN result, bool closeAtOnce);

  void OnSensitivityAdd() { StepSlider(kSensitivity, SliderAddValue); }
  void OnSensitivityReduce() { StepSlider(kSensitivity, -SliderAddValue); }
  void OnSniperSensitivityAdd() { StepSlider(kSniperSensitivity, SliderAddValue); }
  void OnSniperSensitivityReduce() { StepSlider(kSniperSensitivity, -SliderAddValue); }
  void OnSoundEffectAdd() { StepSlider(kSoundEffect, SliderAddValue); }
  void OnSoundEffectReduce() { StepSlider(kSoundEffect, -SliderAddValue); }
  void OnMusicAdd() { StepSlider(kMusic, SliderAddValue); }
  void OnMusicReduce() { StepSlider(kMusic, -SliderAddValue); }
  void OnAutomaticLockingClick() { FlipSwitch(kAutomaticLocking); }
  void OnAutoShotClick() { FlipSwitch(kAutoShot); }
  void OnPrivacyClick();
  void OnResetClick();
  void OnGuideClick();
  void OnContinueClick();
  void OnReplayClick();
  void OnHomeClick();
  void OnTestClick(int config);

  std::array<SliderRow, kSliderCount> sliders_;
  std::array<SwitchRow, kSwitchCount> switches_;
  // Set by the first of Home, Replay and Continue; the panel then takes no second result.
  bool resultChosen_ = false;
};

}  // namespace QM01
