/*
 * Lets the player pick a camp and a match length, and writes each pick straight to PVPInfoModel,
 * so both are in place before CloseAction runs. OnInit wires the buttons and labels; OnShow
 * selects the starting picks, clears leaving_ and runs the opening animation. Start and close both
 * pass through leaving_, so whichever comes first wins. While the panel is up, Update refits it to
 * the banner and keeps the guide's frame on the button that IEGuide points at.
 */
#include "hud/CampSelectPanel.h"

#include <string>
#include <utility>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/UIUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "hud/HudMenuLink.h"
#include "hud/MapPanelMode.h"
#include "profile/GameInfoProxy.h"
#include "profile/GameMode.h"
#include "profile/PVPInfoModel.h"

ENGINE_COMPONENT(QM05::CampSelectPanel)

namespace QM05 {

using engine::Ref;
using engine::Transform;

namespace {

constexpr std::string_view kFrame = "Root/ImgBg";
constexpr std::string_view kTimeGrid = "Root/ImgBg/TimeGrid";
constexpr std::string_view kStart = "Root/ImgBg/BtnStart";

// One id for the opening and closing tweens, so killing by it stops whichever is running before
// another drives the same scale.
const engine::TweenId& PanelTweens() {
  static const engine::TweenId id = engine::TweenId::Of<CampSelectPanel>();
  return id;
}

// Opened from the menu, before the match: its buttons sound through the menu audio.
void PlayButtonSound() { HudMenuLink::Current().PlayMenuSound("btn"); }

void Mark(const Ref<Transform>& option, bool selected) {
  if (const Ref<Transform> mark = option ? option->Find("ImgSelected") : Ref<Transform>())
    mark->gameObject().SetActive(selected);
}

}  // namespace

Ref<Transform> CampSelectPanel::Child(std::string_view path) const {
  return transform().Find(path);
}

void CampSelectPanel::Bind(std::string_view path, std::function<void()> action) {
  if (const auto button = FindWidget<engine::Button>(path))
    button->onClick.AddListener(std::move(action));
}

void CampSelectPanel::SetText(std::string_view path, const std::string& text) const {
  if (const auto label = FindWidget<engine::Text>(path)) label->SetText(text);
}

void CampSelectPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  Bind("Root/ImgBg/BtnPoice", [this] { SelectCmap(PVPCamp::BLUE); });
  Bind("Root/ImgBg/BtnTerrorist", [this] { SelectCmap(PVPCamp::RED); });
  // Set before the labels below are written, since both they and SelectTime add it to the option's
  // index: the first option reads 3 in BattleGrounds and 1 elsewhere.
  MinTime = QM01::GameInfoProxy::Instance().GameMode == ::GameMode::BattleGrounds ? 3 : 1;
  using K = ::LanguageKey;
  if (const Ref<Transform> grid = Child(kTimeGrid)) {
    for (int i = 0; i < grid->childCount(); ++i) {
      const Ref<Transform> option = grid->GetChild(i);
      if (const auto button = option->gameObject().GetComponent<engine::Button>())
        button->onClick.AddListener([this, i] { SelectTime(i); });
      const std::string path = std::string(kTimeGrid) + "/" + option->gameObject().name;
      SetText(path + "/TxtMinute", Language::GetLanguage(K::Minute));
      SetText(path + "/Txt", std::to_string(i + MinTime));
    }
  }
  Bind(kStart, [this] { StartGame(); });
  Bind("Root/ImgBg/BtnClose", [this] { CloseWindow(); });
  SetText("Root/ImgBg/TxtTitle", Language::GetLanguage(K::SelectTimeAndTeam));
  SetText("Root/ImgBg/BtnPoice/TxtPolice", Language::GetLanguage(K::Police));
  SetText("Root/ImgBg/BtnTerrorist/TxtTerrorist", Language::GetLanguage(K::Terrorist));
  SetText("Root/ImgBg/BtnStart/TxtBattle", Language::GetLanguage(K::Battle));
}

// The camp chosen last time stays; the length always starts at the shortest.
void CampSelectPanel::OnShow() {
  // Left set from an earlier close, this would make StartGame and CloseWindow return at once on
  // the next show.
  leaving_ = false;
  QM01::PVPInfoModel::SetPvpGameMin(1);
  SelectCmap(QM01::PVPInfoModel::CurPvpCamp());
  SelectTime(0);
  ShowLengthsOfMode();
  if (const Ref<Transform> frame = Child(kFrame)) {
    // A closing tween still running would fight over the scale and could close the panel just
    // shown.
    engine::Tweens::Kill(PanelTweens());
    frame->SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(*frame, 0.95f, 0.4f)->SetEase(engine::Ease::OutBack).SetId(PanelTweens());
  }
}

// Zombie matches offer only the three shortest lengths.
void CampSelectPanel::ShowLengthsOfMode() {
  const Ref<Transform> grid = Child(kTimeGrid);
  if (!grid) return;
  const bool zombie = MapPanelMode::Current() == ::GameMode::Zombie;
  // Indexes 3 and 4 are the fourth and fifth options. They are switched both ways, so a later show
  // in another mode brings them back.
  for (int i = 3; i < 5 && i < grid->childCount(); ++i)
    grid->GetChild(i)->gameObject().SetActive(!zombie);
}

// Stops a running animation and a guide still waiting, so neither acts on a hidden panel.
void CampSelectPanel::OnHide() {
  engine::Tweens::Kill(PanelTweens());
  StopAllSequences();
}

// The choice is stored at once, not on start, so it survives a close and OnShow selects it again.
void CampSelectPanel::SelectCmap(PVPCamp camp) {
  PlayButtonSound();
  QM01::PVPInfoModel::SetCurPvpCamp(camp);
  Mark(Child("Root/ImgBg/BtnPoice"), camp == PVPCamp::BLUE);
  Mark(Child("Root/ImgBg/BtnTerrorist"), camp == PVPCamp::RED);
}

void CampSelectPanel::SelectTime(int index) {
  PlayButtonSound();
  if (const Ref<Transform> grid = Child(kTimeGrid)) {
    for (int i = 0; i < grid->childCount(); ++i) Mark(grid->GetChild(i), i == index);
  }
  QM01::PVPInfoModel::SetPvpGameMin(index + MinTime);
}

// Runs the opener's start once: a second press in the same frame, or on the guide's copy of the
// button, starts nothing twice.
void CampSelectPanel::StartGame() {
  if (leaving_) return;
  // Set before CloseAction runs, so a press that arrives while it runs is refused.
  leaving_ = true;
  PlayButtonSound();
  if (CloseAction) CloseAction();
  Close();
}

// Closing starts no match and takes no fee. The buttons stop answering from the first press,
// so a tap during the animation starts nothing.
void CampSelectPanel::CloseWindow() {
  if (leaving_) return;
  leaving_ = true;
  PlayButtonSound();
  const Ref<Transform> frame = Child(kFrame);
  if (!frame) {
    Close();
    return;
  }
  for (std::string_view path : {kStart, std::string_view("Root/ImgBg/BtnClose")}) {
    if (const auto button = FindWidget<engine::Button>(path)) button->interactable = false;
  }
  // The tween may outlive the panel, so the callback holds a reference it can test instead of the
  // bare this pointer.
  const Ref<CampSelectPanel> self(*this);
  engine::Tweens::Scale(*frame, 0.0f, 0.4f)
      ->SetEase(engine::Ease::InBack)
      .SetId(PanelTweens())
      .OnComplete([self] {
        if (self) self->Close();
      });
}

void CampSelectPanel::Update() {
  if (const Ref<Transform> frame = Child(kFrame)) {
    if (const Ref<Transform> parent = frame->parent()) {
      if (const auto rect = parent->gameObject().GetComponent<engine::RectTransform>())
        UIUtil::SetBannerSize(*rect, 0.0f, 0.0f);
      HudMenuLink::Current().SetCanvasScaler(UIUtil::CanSetBannerSize());
      // The banner's scale goes on the frame's parent while the tweens drive the frame itself, so
      // neither overwrites the other; at rest the two multiply to 0.9 * 0.95 = 0.855 with a
      // banner.
      const float scale = UIUtil::CanSetBannerSize() ? 0.9f : 1.0f;
      parent->SetLocalScale({scale, scale, scale});
    }
  }
  if (!GuideTf) return;
  // Followed each frame because the button moves while the panel scales; GuideTf stays empty until
  // IEGuide sets it.
  if (const Ref<Transform> frame = Child("ImgFrame")) frame->SetPosition(GuideTf->position());
}

void CampSelectPanel::ShowGuide() { StartSequence(IEGuide()); }

engine::Sequence CampSelectPanel::IEGuide() {
  const Ref<Transform> guide = Child("ImgGuide");
  const Ref<Transform> frame = Child("ImgFrame");
  const Ref<Transform> start = Child(kStart);
  if (!guide || !frame || !start) co_return;
  const Ref<Transform> mask = guide->Find("ImgBg");
  guide->gameObject().SetActive(true);
  if (mask) mask->gameObject().SetActive(false);
  frame->gameObject().SetActive(false);
  // Longer than the 0.4 second opening, so a guide started with the panel copies the button at its
  // resting size and place.
  co_await engine::WaitSeconds(0.8f);
  GuideTf = start;
  if (frame->childCount() > 0) {
    const Ref<Transform> holder = frame->GetChild(0);
    const Ref<engine::SceneObject> copy =
        engine::Instantiate(Ref<engine::SceneObject>(start->gameObject()), holder);
    copy->transform().SetPosition(holder->position());
    // The copy is a new button: it carries none of the original's listeners.
    if (const auto button = copy->GetComponent<engine::Button>()) {
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([this] { StartGame(); });
    }
  }
  guide->gameObject().SetActive(false);
  // Reached only when the wait has run out; a guide stopped by OnHide leaves the key untouched.
  engine::KeyValueStore::Current().SetString("NewGuide", "");
  if (mask) mask->gameObject().SetActive(true);
  frame->gameObject().SetActive(true);
}

}  // namespace QM05
