/*
 * Steps through numbered video pages, showing one child object at a time, and moves on by itself
 * once a video's clock stands still. OnShow starts the run, and both the next button and Update
 * advance it through NextGuide, which hands over to Skip after the last page. Skip decides whether
 * the time scale returns to 1 and closes the panel.
 */
#include "menu/GuidePanel.h"

#include <string>

#include "data/Language.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/PanelManager.h"
#include "hud/GamePanel.h"
#include "profile/GameInfoProxy.h"

ENGINE_COMPONENT(QM01::GuidePanel)

namespace QM01 {

bool GuidePanel::isAddGuide = false;

namespace {

// Off again after a reset of the run's static state.
const bool kGuideSwitchResets =
    (engine::StaticState::Register([] { GuidePanel::isAddGuide = false; }), true);

// A player whose clock stands this long has reached the end of its video.
constexpr float kEndedAfterSeconds = 0.2f;

}  // namespace

void GuidePanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  BtnLastGuide = FindWidget<engine::Button>("BtnLastGuide");
  BtnNextGuide = FindWidget<engine::Button>("BtnNextGuide");
  BtnSkip = FindWidget<engine::Button>("BtnSkip");
  TxtSkip = FindWidget<engine::Text>("BtnSkip/TxtSkip");
  TxtVideoTutorial = FindWidget<engine::Text>("TxtVideoTutorial");
  if (TxtSkip) TxtSkip->SetText(Language::GetLanguage(LanguageKey::Skip));
  if (TxtVideoTutorial)
    TxtVideoTutorial->SetText(Language::GetLanguage(LanguageKey::VideoTutorial));
  // The listeners capture this reference and test it before each call, so a click does nothing
  // once it is empty.
  const engine::Ref<GuidePanel> self(this);
  if (BtnNextGuide)
    BtnNextGuide->onClick.AddListener([self] {
      if (self) self->NextGuide();
    });
  if (BtnLastGuide)
    BtnLastGuide->onClick.AddListener([self] {
      if (self) self->LastGuide();
    });
  if (BtnSkip)
    BtnSkip->onClick.AddListener([self] {
      if (self) self->Skip();
    });
}

void GuidePanel::OnShow() {
  if (GameInfoProxy::Instance().GameMode != ::GameMode::Team) engine::Time::SetTimeScale(0.0f);
  // NextGuide increments before it shows, so -1 leads to page 0.
  m_GuideIndex = -1;
  NextGuide();
}

void GuidePanel::ShowGuide(int index) {
  // The first four children are taken as the pages, so the pages must come before the buttons and
  // texts in the hierarchy, or those would be hidden too.
  for (int i = 0; i < kPageCount && i < transform().childCount(); ++i) {
    transform().GetChild(i)->gameObject().SetActive(false);
  }
  if (index >= transform().childCount()) return;
  engine::SceneObject& page = transform().GetChild(index)->gameObject();
  page.SetActive(true);
  m_VideoPlayer = page.GetComponentInChildren<engine::VideoPlayer>(true);
  if (m_VideoPlayer) {
    // The file is named after the page index, so page 2 plays 2.mp4 from the streaming assets
    // folder.
    m_VideoPlayer->SetUrl(engine::Application::streamingAssetsPath() + "/" + std::to_string(index) +
                          ".mp4");
  }
  // Each page starts its own count; with the old time kept, a new video's clock would seem to
  // stand still until it passed that time.
  m_LastTime = 0.0;
  m_WaitTime = 0.0f;
}

void GuidePanel::NextGuide() {
  ++m_GuideIndex;
  // The last page has index 3, so going forward from it gives 4 and ends the tutorial.
  if (m_GuideIndex > kPageCount - 1) return Skip();
  ShowGuide(m_GuideIndex);
}

void GuidePanel::LastGuide() {
  if (m_GuideIndex <= 0) return;
  --m_GuideIndex;
  ShowGuide(m_GuideIndex);
}

void GuidePanel::Skip() {
  // With a game panel present and first unset, the time scale is left as it is, so closing does
  // not set the match running.
  if (!engine::PanelManager::Get<QM05::GamePanel>() || first) engine::Time::SetTimeScale(1.0f);
  Close();
}

void GuidePanel::Update() {
  if (!m_VideoPlayer) return;
  const double t = m_VideoPlayer->time();
  // An advancing clock means the video is still playing, so there is nothing to count in this
  // frame.
  if (t > m_LastTime) {
    m_LastTime = t;
    return;
  }
  // A clock still at 0 has not started, so the wait before playback is not taken for the end.
  if (t <= 0.0) return;
  // Not reset while the clock moves, so short stalls add up.
  m_WaitTime += engine::Time::unscaledDeltaTime();
  // The wait is summed in unscaled time because the time scale may be 0 here, which would hold a
  // scaled sum at zero. At 60 frames a second the limit is passed after about a dozen frames
  // without progress.
  if (m_WaitTime > kEndedAfterSeconds) NextGuide();
}

void GuidePanel::ClearUIComponents() {
  UIPanel::ClearUIComponents();
  m_VideoPlayer = {};
  BtnLastGuide = {};
  BtnNextGuide = {};
  BtnSkip = {};
  TxtSkip = {};
  TxtVideoTutorial = {};
}

}  // namespace QM01
