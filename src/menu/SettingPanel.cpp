/*
 * Runs the settings pop-up: its sliders, switches, language list and closing buttons. OnInit
 * indexes the widgets, hooks the clicks and creates the mediator; OnOpen has the mediator fill its
 * page record, which FillElements then puts on the widgets. A slider or switch change goes out as
 * a command at once, so closing has no settings left to send. Continue, Replay and Home go through
 * CloseWithResult, which closes the panel and hands the result to the opener's callback. The name
 * tables at the top tie each row's widgets to its command and are read by index, so their order
 * matters.
 */
#include "menu/SettingPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/UIUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Vector3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Ease.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/PanelMethodNames.h"
#include "engine/ui/TweenId.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILayer.h"
#include "framework/CommandDispatcher.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "menu/AudioControl.h"
#include "menu/GuidePanel.h"
#include "menu/MenuPanel.h"
#include "menu/PanelProtocol.h"
#include "menu/SettingPanelMediator.h"
#include "menu/TestAB.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/GameMode.h"
#include "profile/MatchState.h"
#include "sdk/SDKImp.h"
#include "sdk/SDKMgr.h"

ENGINE_COMPONENT(QM01::SettingPanel)

namespace QM01 {

using engine::Ease;
using engine::Ref;
using engine::SystemLanguage;
using engine::Transform;
using engine::TweenTime;

namespace {

// The name has to match the one ListenerMethod answers to.
const bool kMethods = engine::PanelMethodNames::Declare("SettingPanel", {"SetLanguage"});

// The window's full size is 0.85, not 1, so the show tween stops there.
constexpr float kShownScale = 0.85f;
constexpr float kShowSeconds = 0.4f;
constexpr float kRowDelay = 0.1f;
constexpr float kRowSeconds = 0.3f;
constexpr float kCloseSeconds = 0.3f;
constexpr float kClosedScale = 0.5f;
constexpr float kKnobSeconds = 0.3f;
constexpr float kWindowBannerY = 60.0f;

// The widget names of one slider row, the command that carries its value and the text key of its
// label.
struct SliderNames {
  const char* label;
  const char* slider;
  const char* value;
  const char* reduce;
  const char* add;
  CmdEnum command;
  LanguageKey key;
};

// In the fill order: sensitivity, sniper sensitivity, music, sound effects.
constexpr SliderNames kSliders[] = {
    {"TxtSensitivity", "SensitivitySlider", "TxtSensitivityValue", "SensitivityReduceBtn",
     "SensitivityAddBtn", CmdEnum::ModifySensitivity, LanguageKey::Sensitivity},
    {"TxtSniperSensitivity", "SniperSensitivitySlider", "TxtSniperSensitivityValue",
     "SniperSensitivityReduceBtn", "SniperSensitivityAddBtn", CmdEnum::ModifySniperSensitivity,
     LanguageKey::SniperSensitivity},
    {"TxtMusic", "MusicSlider", "TxtMusicValue", "MusicReduceBtn", "MusicAddBtn",
     CmdEnum::ModifyMusic, LanguageKey::Music},
    {"TxtSoundEffect", "SoundEffectSlider", "TxtSoundEffectValue", "SoundEffectReduceBtn",
     "SoundEffectAddBtn", CmdEnum::ModifySoundEffect, LanguageKey::Sounds},
};

// Each side of a switch has a place for the knob and two texts, of which PlaceSwitch shows one at
// a time.
struct SwitchNames {
  const char* label;
  const char* button;
  const char* onPos;
  const char* offPos;
  const char* onText;
  const char* offText;
  const char* onBlackText;
  const char* offBlackText;
  CmdEnum command;
  LanguageKey key;
};

// The order has to follow SwitchIndex, which picks from both this table and switches_.
constexpr SwitchNames kSwitches[] = {
    {"TxtAutomaticLocking", "BtnAutomaticLockingOnOffBtn", "AutomaticLockingOnPos",
     "AutomaticLockingOffPos", "AutomaticLockingOnText", "AutomaticLockingOffText",
     "AutomaticLockingOnBlackText", "AutomaticLockingOffBlackText", CmdEnum::ModifyAutomaticLocking,
     LanguageKey::AutoLock},
    {"TxtAutoShot", "BtnAutoShotOnOffBtn", "AutoShootOnPos", "AutoShootOffPos", "AutoShotOnText",
     "AutoShotOffText", "AutoShotOnBlackText", "AutoShotOffBlackText", CmdEnum::ModifyAutoShot,
     LanguageKey::AutoShoot},
};

// A language's place here is its entry in the dropdown, so this list and LanguageNames must keep
// the same order: entry 2 is Korean in both.
constexpr SystemLanguage kLanguages[] = {
    SystemLanguage::English,
    SystemLanguage::Japanese,
    SystemLanguage::Korean,
    SystemLanguage::ChineseSimplified,
    SystemLanguage::ChineseTraditional,
    SystemLanguage::Spanish,
    SystemLanguage::Portuguese,
    SystemLanguage::German,
    SystemLanguage::Russian,
    SystemLanguage::French,
    SystemLanguage::Arabic,
    SystemLanguage::Vietnamese,
    SystemLanguage::Thai,
};

// Each language by its own name, so a player who cannot read the current one finds theirs.
const std::vector<std::string>& LanguageNames() {
  static const std::vector<std::string> names = {
      "English", "日本語",  "한국어",   "简体中文", "繁體中文",   "Español", "Português",
      "Deutsch", "Русский", "Français", "العربية",  "Tiếng Việt", "ไทย"};
  return names;
}

// A GamePanel stands for being in a match; the click sound, the language list and the banner calls
// depend on it.
bool HudExists() { return static_cast<bool>(engine::PanelManager::Get("GamePanel")); }

// The payload's type goes with the command: sliders send a float, switches a bool.
void Send(CmdEnum command, engine::Payload payload = {}) {
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(static_cast<int>(command),
                                                           std::move(payload));
}

}  // namespace

// Lookups --------------------------------------------------------------------------------------

Ref<Transform> SettingPanel::W(std::string_view name) const { return widgets_.Find(name); }

void SettingPanel::Show(std::string_view name, bool shown) const { widgets_.Show(name, shown); }

bool SettingPanel::Shown(std::string_view name) const { return widgets_.Shown(name); }

void SettingPanel::OnClick(std::string_view button, void (SettingPanel::*handler)()) {
  const Ref<engine::Button> b = C<engine::Button>(button);
  // A missing button is logged and skipped, so the others still get their handlers.
  if (!b) {
    engine::Log::Error("SettingPanel has no button " + std::string(button));
    return;
  }
  b->onClick.AddListener([this, handler] { (this->*handler)(); });
}

void SettingPanel::PlayButtonSound() const {
  if (HudExists()) {
    MatchState::Current().PlaySound("btn", 1.0f);
  } else {
    AudioControl::PlayRSSound("btn");
  }
}

// Hooks ----------------------------------------------------------------------------------------

void SettingPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  // FindRows and the Show calls below look names up in this index, so it has to be built first.
  widgets_.Build(transform());
  FindRows();
  OnClick("SensitivityAddBtn", &SettingPanel::OnSensitivityAdd);
  OnClick("SensitivityReduceBtn", &SettingPanel::OnSensitivityReduce);
  OnClick("SniperSensitivityAddBtn", &SettingPanel::OnSniperSensitivityAdd);
  OnClick("SniperSensitivityReduceBtn", &SettingPanel::OnSniperSensitivityReduce);
  OnClick("SoundEffectAddBtn", &SettingPanel::OnSoundEffectAdd);
  OnClick("SoundEffectReduceBtn", &SettingPanel::OnSoundEffectReduce);
  OnClick("MusicAddBtn", &SettingPanel::OnMusicAdd);
  OnClick("MusicReduceBtn", &SettingPanel::OnMusicReduce);
  OnClick("BtnAutomaticLockingOnOffBtn", &SettingPanel::OnAutomaticLockingClick);
  OnClick("BtnAutoShotOnOffBtn", &SettingPanel::OnAutoShotClick);
  OnClick("OhterPanelPrivacyBtn", &SettingPanel::OnPrivacyClick);
  OnClick("OtherPanelResetBtn", &SettingPanel::OnResetClick);
  OnClick("CloseBtn", &SettingPanel::OnContinueClick);
  OnClick("PVEContinueBtn", &SettingPanel::OnContinueClick);
  OnClick("PVPContinueBtn", &SettingPanel::OnContinueClick);
  OnClick("PVEReplayBtn", &SettingPanel::OnReplayClick);
  OnClick("PVEHomeBtn", &SettingPanel::OnHomeClick);
  OnClick("PVPHomeBtn", &SettingPanel::OnHomeClick);
  // Created even without an application root to register it with, because OnOpen, FillElements and
  // the switches reach the page record through it.
  mediator = std::make_shared<SettingPanelMediator>(Ref<engine::Component>(*this));
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance()) {
    root->RegisterMediator(mediator);
  }
  SetFixedTexts();
  OnClick("BtnGuide", &SettingPanel::OnGuideClick);
  Show("BtnGuide", GuidePanel::isAddGuide);
  // The digit in the name is the configuration: BtnTest2 chooses configuration 2. The number is
  // captured by value, so each listener keeps its own, and a missing button is passed over without
  // a log.
  for (int config = 0; config < 4; ++config) {
    const std::string name = "BtnTest" + std::to_string(config);
    if (const Ref<engine::Button> b = C<engine::Button>(name)) {
      b->onClick.AddListener([this, config] { OnTestClick(config); });
    }
  }
}

void SettingPanel::OnOpen(const std::shared_ptr<engine::PanelData>& uiData) {
  // Data of another type leaves this null, which OpenPosition reads as Other and CloseWithResult
  // as having no callback.
  openData = std::dynamic_pointer_cast<SettingOpenData>(uiData);
  // CloseWithResult set this flag and switched the buttons off; both are undone here, or a panel
  // opened again could not be closed by its buttons.
  resultChosen_ = false;
  for (const char* name : {"PVEHomeBtn", "PVEReplayBtn", "PVEContinueBtn", "PVPHomeBtn",
                           "PVPContinueBtn", "CloseBtn"}) {
    if (const Ref<engine::Button> b = C<engine::Button>(name)) b->interactable = true;
  }
  // FillElements reads the mediator's page record, so the record has to be brought up to date
  // first.
  mediator->InitOrRelashPageData();
  FillElements();
}

void SettingPanel::OnShow() {
  PlayShowAnimation();
  SelectLanguage();
  // Picking a language closes all panels and loads UIScene, so the list stays hidden while a match
  // is on.
  Show("DdLanguage", !HudExists());
  PlaceWindow(UIUtil::BANNER_SIZE() / 2.0f);
  // At each show, not once: the switch's scene object may start after the panel was made.
  Show("TestABParent", TestAB::OpenTestAB());
  const Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance();
  if (!sdk) return;
  if (HudExists()) sdk->ShowBanner("GamePanel");
  sdk->ShowBanner("");
}

void SettingPanel::OnHide() {
  // The class id covers the show, knob and closing tweens. The timer in CloseWithResult carries no
  // id, so it runs on and still delivers its result.
  engine::Tweens::Kill(engine::TweenId::Of<SettingPanel>());
  // FillElements binds them again at the next opening.
  UnbindSliders();
  if (const Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance()) sdk->HideBanner();
}

void SettingPanel::OnClose() {
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance()) {
    // Undoes the registration made in OnInit; the mediator is removed by its name, not by its
    // pointer.
    root->RemoveMediator(std::string(SettingPanelMediator::NAME));
  }
  if (!HudExists()) return;
  if (const Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance()) sdk->HideBanner();
}

void SettingPanel::ClearUIComponents() {
  UIPanel::ClearUIComponents();
  widgets_ = {};
  sliders_ = {};
  switches_ = {};
}

// Gives callers that know the method by name a way to SetLanguage. The payload has to hold an int,
// the dropdown entry; another name gets an empty method.
engine::UIPanel::Method SettingPanel::ListenerMethod(std::string_view name) {
  if (name == "SetLanguage") {
    return [this](const engine::Payload& p) { SetLanguage(engine::PayloadCast<int>(p)); };
  }
  return {};
}

OPEN_SETTING_POS SettingPanel::OpenPosition() const {
  return openData ? openData->Data : OPEN_SETTING_POS::Other;
}

// Repeated at each update, so the window follows CanSetBannerSize when its answer changes. This
// height replaces the one OnShow set.
void SettingPanel::Update() { PlaceWindow(kWindowBannerY); }

// Elements ---------------------------------------------------------------------------------------

void SettingPanel::FindRows() {
  // Row i takes its widgets from table entry i, the pairing SetSliderValue relies on to send the
  // right command. A widget that is not found leaves an empty ref, which is checked where it is
  // used.
  for (int i = 0; i < kSliderCount; ++i) {
    sliders_[i].slider = C<engine::Slider>(kSliders[i].slider);
    sliders_[i].valueText = C<engine::Text>(kSliders[i].value);
  }
  for (int i = 0; i < kSwitchCount; ++i) {
    const SwitchNames& n = kSwitches[i];
    SwitchRow& row = switches_[i];
    row.button = C<engine::Button>(n.button);
    row.onPos = W(n.onPos);
    row.offPos = W(n.offPos);
    row.onText = C<engine::Text>(n.onText);
    row.offText = C<engine::Text>(n.offText);
    row.onBlackText = C<engine::Text>(n.onBlackText);
    row.offBlackText = C<engine::Text>(n.offBlackText);
  }
}

void SettingPanel::SetFixedTexts() const {
  const auto set = [this](std::string_view name, LanguageKey key) {
    if (const Ref<engine::Text> t = C<engine::Text>(name)) t->SetText(Language::GetLanguage(key));
  };
  set("TitleText", LanguageKey::Settings);
  for (const SliderNames& n : kSliders) set(n.label, n.key);
  for (const SwitchNames& n : kSwitches) {
    set(n.label, n.key);
    set(n.onText, LanguageKey::On);
    set(n.onBlackText, LanguageKey::On);
    set(n.offText, LanguageKey::Off);
    set(n.offBlackText, LanguageKey::Off);
  }
  // These labels are reached through their button, as a text somewhere below it, not by a name of
  // their own.
  const auto label = [this](std::string_view button, LanguageKey key) {
    if (const Ref<Transform> b = W(button)) {
      if (const auto t = b->gameObject().GetComponentInChildren<engine::Text>(true)) {
        t->SetText(Language::GetLanguage(key));
      }
    }
  };
  label("PVEHomeBtn", LanguageKey::Home);
  label("PVPHomeBtn", LanguageKey::Home);
  label("OhterPanelPrivacyBtn", LanguageKey::Privacy);
  label("OtherPanelResetBtn", LanguageKey::Reset);
  label("PVEContinueBtn", LanguageKey::Continue);
  label("PVPContinueBtn", LanguageKey::Continue);
  label("PVEReplayBtn", LanguageKey::Replay);
  label("BtnGuide", LanguageKey::VideoTutorial);
}

std::string SettingPanel::PercentText(float value) {
  // Rounded, not cut off: 0.346 gives 34.6 and so "35%". In the default rounding mode an exact
  // half goes to the even number, so 0.125 gives "12%".
  const float product = value * 100.0f;
  return std::to_string(static_cast<int>(std::nearbyint(product))) + "%";
}

// Loading, stepping, dragging and resetting all set a slider's value through here, so handle,
// percentage and command stay in step. It also means that opening the panel sends the four slider
// values again.
void SettingPanel::SetSliderValue(SliderIndex index, float value) {
  SliderRow& row = sliders_[index];
  // The slider's own listener calls this method, so a set that notified would come straight back
  // in.
  if (row.slider) row.slider->SetValueWithoutNotify(value);
  if (row.valueText) row.valueText->SetText(PercentText(value));
  Send(kSliders[index].command, engine::Payload(value));
  // UpdateAudioSetting is given no value, so it has to follow the command that carries the new
  // one.
  if (index == kMusic || index == kSoundEffect) AudioControl::Instance()->UpdateAudioSetting();
}

// The sign of `step` gives the direction, and the result stays within 0 and 1: 0.95 with a step of
// 0.1 becomes 1. At the end of the range a further click plays the sound but sends no command.
void SettingPanel::StepSlider(SliderIndex index, float step) {
  PlayButtonSound();
  const Ref<engine::Slider>& slider = sliders_[index].slider;
  if (!slider) return;
  const float value = slider->value();
  if (step > 0.0f) {
    if (value >= 1.0f) return;
    SetSliderValue(index, std::min(value + step, 1.0f));
  } else {
    if (value <= 0.0f) return;
    const float lowered = value + step;
    SetSliderValue(index, lowered <= 0.0f ? 0.0f : lowered);
  }
}

// One listener per slider, however often the panel opens.
void SettingPanel::BindSliders() {
  UnbindSliders();
  for (int i = 0; i < kSliderCount; ++i) {
    SliderRow& row = sliders_[i];
    if (!row.slider) continue;
    const auto index = static_cast<SliderIndex>(i);
    // The returned handle is kept so that UnbindSliders can remove exactly this listener.
    row.listener = row.slider->onValueChanged.AddListener(
        [this, index](float v) { SetSliderValue(index, v); });
  }
}

void SettingPanel::UnbindSliders() {
  for (SliderRow& row : sliders_) {
    if (row.slider && row.listener != 0) row.slider->onValueChanged.RemoveListener(row.listener);
    // 0 means no listener is bound, so unbinding twice does no harm.
    row.listener = 0;
  }
}

void SettingPanel::FillElements() {
  const SettingData& data = *mediator->PageData->SettingData;
  SetSliderValue(kSensitivity, data.Sensitivity);
  SetSliderValue(kSniperSensitivity, data.SniperSensitivity);
  SetSliderValue(kMusic, data.Music);
  SetSliderValue(kSoundEffect, data.SoundEffect);
  // Without animation the knobs jump to their saved side; a click on the switch is what makes them
  // slide.
  PlaceSwitch(kAutomaticLocking, data.AutomaticLocking, false);
  PlaceSwitch(kAutoShot, data.AutoShot, false);
  BindSliders();
  // A position other than PVE or PVP gets the general panel, so one of the three button rows is
  // shown. VisibleRow later reads this choice back from the widgets.
  const OPEN_SETTING_POS position = OpenPosition();
  const bool pve = position == OPEN_SETTING_POS::PVE;
  const bool pvp = position == OPEN_SETTING_POS::PVP;
  Show("PanelImg", !pve && !pvp);
  Show("PanelGameImg", pve || pvp);
  Show("OtherBtnRoot", !pve && !pvp);
  Show("PVEBtnRoot", pve);
  Show("PVPBtnRoot", pvp);
}

void SettingPanel::PlaceSwitch(SwitchIndex index, bool on, bool animate) {
  SwitchRow& row = switches_[index];
  // The knob is the first child of the button. If it is missing, the texts below still change with
  // the setting.
  if (row.button && row.button->transform().childCount() > 0) {
    Transform& knob = *row.button->transform().GetChild(0);
    const Ref<Transform>& target = on ? row.onPos : row.offPos;
    if (target && animate) {
      // On real time, so the knob also slides while the game behind the panel is stopped.
      engine::Tweens::Move(knob, target->position(), kKnobSeconds)
          ->SetId(engine::TweenId::Of<SettingPanel>())
          .SetUpdate(TweenTime::Real);
    } else if (target) {
      knob.SetPosition(target->position());
    }
  }
  const auto show = [](const Ref<engine::Text>& text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
  };
  // The side in force shows its black text and the other side its plain one: switched on, the
  // black On and the plain Off are visible.
  show(row.onBlackText, on);
  show(row.onText, !on);
  show(row.offText, on);
  show(row.offBlackText, !on);
}

void SettingPanel::FlipSwitch(SwitchIndex index) {
  PlayButtonSound();
  SettingData& data = *mediator->PageData->SettingData;
  // A reference, so the flip lands in the page record itself and the next click starts from it.
  // StepSlider differs: it takes its starting value from the widget.
  bool& value = index == kAutomaticLocking ? data.AutomaticLocking : data.AutoShot;
  value = !value;
  PlaceSwitch(index, value, true);
  Send(kSwitches[index].command, engine::Payload(value));
}

// Language ---------------------------------------------------------------------------------------

bool SettingPanel::LanguageOfEntry(int entry, SystemLanguage& language) {
  // An entry outside the list, negative ones included, returns false and leaves `language`
  // untouched.
  if (entry < 0 || entry >= static_cast<int>(std::size(kLanguages))) return false;
  language = kLanguages[entry];
  return true;
}

int SettingPanel::EntryOfLanguage(SystemLanguage language) {
  for (int i = 0; i < static_cast<int>(std::size(kLanguages)); ++i) {
    if (kLanguages[i] == language) return i;
  }
  // A language that is not in the list is shown as entry 0, English.
  return 0;
}

void SettingPanel::SelectLanguage() {
  // The flag does two jobs: it keeps the list from being filled twice, and until it is set
  // SetLanguage ignores its calls, so one arriving during the filling changes nothing.
  if (canSwitchLanguage) return;
  if (const Ref<engine::Dropdown> list = C<engine::Dropdown>("DdLanguage")) {
    list->ClearOptions();
    list->AddOptions(LanguageNames());
    list->SetValueWithoutNotify(EntryOfLanguage(Language::MySystemLanguage()));
  }
  canSwitchLanguage = true;
}

void SettingPanel::SetLanguage(int entry) {
  if (!canSwitchLanguage) return;
  SystemLanguage language{};
  if (!LanguageOfEntry(entry, language)) return;
  // Set before the pages are opened again, so they start in the new language. Texts written once,
  // like those of SetFixedTexts, do not follow a change by themselves.
  Language::SetMySystemLanguage(language);
  // This closes the settings panel too, so the steps after it use no member.
  engine::PanelManager::CloseAll();
  engine::SceneManager::LoadScene("UIScene");
  engine::PanelManager::OpenPanel("HomePanel", engine::UILayer::Common, nullptr);
  engine::PanelManager::OpenPanel("MenuPanel", engine::UILayer::PopUp, nullptr);
}

// Window and animations -------------------------------------------------------------------------

void SettingPanel::PlaceWindow(float bannerY) {
  if (const Ref<engine::RectTransform> window = C<engine::RectTransform>("WindowBg")) {
    // When CanSetBannerSize says no, the window sits at height 0, whatever height was passed.
    window->SetAnchoredPosition({0.0f, UIUtil::CanSetBannerSize() ? bannerY : 0.0f});
  }
}

Ref<Transform> SettingPanel::VisibleRow() const {
  // Reads what FillElements showed, so it has to run after it; with neither match row shown, the
  // general row is the answer.
  if (Shown("PVEBtnRoot")) return W("PVEBtnRoot");
  if (Shown("PVPBtnRoot")) return W("PVPBtnRoot");
  return W("OtherBtnRoot");
}

void SettingPanel::PlayShowAnimation() {
  const Ref<Transform> window = W("WindowBg");
  if (!window) return;
  const engine::TweenId id = engine::TweenId::Of<SettingPanel>();
  // An earlier show or closing tween would pull at the same scale.
  engine::Tweens::Kill(id);
  window->SetLocalScale(engine::Vector3::zero());
  auto sequence = engine::Tweens::NewSequence();
  sequence->SetId(id).SetUpdate(TweenTime::Real);
  auto grow = engine::Tweens::Scale(*window, kShownScale, kShowSeconds);
  grow->SetEase(Ease::OutBack).SetId(id);
  sequence->Append(grow).AppendInterval(kRowDelay);
  const Ref<Transform> row = VisibleRow();
  if (!row) return;
  // The row waits for the window and a beat, 0.4 + 0.1 = 0.5 s. Its children are all inserted at
  // that moment, so they pop up together and the entrance ends at 0.8 s.
  const float rowsAt = kShowSeconds + kRowDelay;
  for (int c = 0; c < row->childCount(); ++c) {
    Transform& child = *row->GetChild(c);
    child.SetLocalScale(engine::Vector3::zero());
    auto pop = engine::Tweens::Scale(child, 1.0f, kRowSeconds);
    pop->SetEase(Ease::OutBack).SetId(id);
    sequence->Insert(rowsAt, pop);
  }
}

// The result goes to the opener on a timer of its own: Home closes the panel before the shrink
// ends, and a closed panel's hide kills its tweens.
void SettingPanel::CloseWithResult(SETTING_BTN result, bool closeAtOnce) {
  // Set first, so that a second click during the closing time is turned away by the handlers and
  // one opening gives one result.
  resultChosen_ = true;
  for (const char* name : {"PVEHomeBtn", "PVEReplayBtn", "PVEContinueBtn", "PVPHomeBtn",
                           "PVPContinueBtn", "CloseBtn"}) {
    if (const Ref<engine::Button> b = C<engine::Button>(name)) b->interactable = false;
  }
  // Copied now, so the timer still has it after the panel has closed.
  PanelHideCallBack<SETTING_BTN> callback = openData ? openData->OnPanelHideCallBack : nullptr;
  if (const Ref<Transform> window = W("WindowBg")) {
    engine::Tweens::Scale(*window, kClosedScale, kCloseSeconds)
        ->SetEase(Ease::InBack)
        .SetId(engine::TweenId::Of<SettingPanel>())
        .SetUpdate(TweenTime::Real);
  }
  // The timer fires 0.3 s later, when the panel may already be gone, so it holds a ref it can
  // check instead of relying on `this`.
  const Ref<SettingPanel> self(*this);
  if (closeAtOnce) engine::PanelManager::Close(*this);
  auto timer = engine::Tweens::NewSequence();
  timer->AppendInterval(kCloseSeconds).AppendCallback([self, result, callback] {
    // Skipped when the panel is already closing, as it is after closeAtOnce.
    if (self && !self->isClosing()) engine::PanelManager::Close(*self);
    // Going home from a team match is reported as a failed level; Continue and Replay report
    // nothing here.
    if (result == SETTING_BTN::Home && GameInfoProxy::Instance().GameMode == ::GameMode::Team) {
      if (const Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance()) {
        sdk->LevelFailed(UIUtil::PVPNum(), 0.0f, "");
      }
    }
    // Called after the close, so the opener's next step finds this panel already on its way out.
    if (callback) callback(result);
  });
  // On game time, a stopped game would hold the result back.
  timer->SetUpdate(TweenTime::Real);
}

// Buttons ----------------------------------------------------------------------------------------

void SettingPanel::OnContinueClick() {
  // The close button and both Continue buttons share this handler, so closing the panel counts as
  // Continue.
  if (resultChosen_) return;
  PlayButtonSound();
  CloseWithResult(SETTING_BTN::Continue, false);
}

void SettingPanel::OnReplayClick() {
  if (resultChosen_) return;
  PlayButtonSound();
  CloseWithResult(SETTING_BTN::Replay, false);
}

void SettingPanel::OnHomeClick() {
  if (resultChosen_) return;
  PlayButtonSound();
  // Home is the one result that does not wait for the shrink before closing.
  CloseWithResult(SETTING_BTN::Home, true);
}

void SettingPanel::OnPrivacyClick() {
  PlayButtonSound();
  HxSDK::SDKMgr::ShowPrivacy();
}

void SettingPanel::OnResetClick() {
  PlayButtonSound();
  // These four values have to match the defaults in SettingData. They go out as commands before
  // ReSet, and FillElements then shows the mediator's record, switches included.
  SetSliderValue(kSensitivity, 0.18f);
  SetSliderValue(kSniperSensitivity, 0.3f);
  SetSliderValue(kMusic, 1.0f);
  SetSliderValue(kSoundEffect, 1.0f);
  mediator->ReSet();
  FillElements();
}

void SettingPanel::OnGuideClick() {
  engine::PanelManager::OpenPanel("GuidePanel", engine::UILayer::PopUp, nullptr);
}

// A new configuration can change the home page's look, so the home page is drawn again.
void SettingPanel::OnTestClick(int config) {
  // Chosen before the home page is drawn again, so the new drawing can take it up.
  SDKImp::ChooseABTestConfigs(std::to_string(config));
  const Ref<MenuPanel> menu = engine::PanelManager::Get<MenuPanel>();
  if (!menu) return;
  const Ref<engine::UIPanel>& page = MenuPanel::CurMenuUIPanel();
  // With another page in front, opening the home page is enough. When the home page is already
  // there, it is hidden and opened again to redraw it, and the menu around it is refreshed after
  // that.
  if (!page || page->panelName() != "HomePanel") {
    menu->OpenHomePanel();
    return;
  }
  engine::PanelManager::Hide(*page);
  engine::PanelManager::OpenPanel("HomePanel", engine::UILayer::Common, nullptr);
  menu->RefreshPanel();
}

}  // namespace QM01
