/*
 * Drives one shared loading screen that outlives scene changes. Show stores the total time, makes
 * the object if needed and resets it; Update then moves the bar from the elapsed game time and
 * hides the screen when it is full. A sequence started in OnEnable closes the screen shortly after
 * the total time, which also covers a screen without a slider.
 */
#include "sdk/loading/OpenAppLoading.h"

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WaitSeconds.h"

ENGINE_COMPONENT(HxSDK::OpenAppLoading)

namespace HxSDK {

namespace {

constexpr const char* kCloseSequence = "close";

struct State {
  engine::Ref<OpenAppLoading> instance;
  float time = OpenAppLoading::kDefaultTime;
};

State& state() {
  static State* const made = [] {
    auto* s = new State();
    // A static reset drops the instance and restores the default time.
    engine::StaticState::Register([s] { *s = State(); });
    return s;
  }();
  return *made;
}

}  // namespace

engine::Ref<OpenAppLoading> OpenAppLoading::Instance() { return state().instance; }

float OpenAppLoading::M_time() { return state().time; }

void OpenAppLoading::SetM_time(float value) { state().time = value; }

void OpenAppLoading::Show(float timeIndex) {
  // Stored before the object is made or activated, because OnEnable reads it to schedule the
  // close.
  SetM_time(timeIndex);
  if (!state().instance) {
    // A square screen counts as landscape.
    const bool portrait = engine::Screen::width() < engine::Screen::height();
    const auto made = engine::ResourceFolder::Load<engine::ObjectTemplate>(
        portrait ? "OpenAppLoadingV" : "OpenAppLoading");
    if (!made) return;
    const engine::Ref<engine::SceneObject> object = engine::Instantiate(made);
    state().instance = object->GetComponent<OpenAppLoading>();
    if (!state().instance) return;
    engine::DontDestroyOnLoad(object);
  }
  OpenAppLoading& screen = *state().instance;
  screen.gameObject().SetActive(true);
  if (screen.m_Slider) screen.m_Slider->SetValue(0.0f);
  screen.m_IsCanClose = false;
  screen.CurTime = 0.0f;
  screen.MinLoadTime = 2.0f;
  screen.MinLoadValue = 0.95f;
}

void OpenAppLoading::OnEnable() {
  // Restarting the clock here keeps the time spent hidden out of the first Update.
  time = engine::Time::time();
  if (m_Slider) m_Slider->SetValue(0.0f);
  StartSequence(kCloseSequence, CloseLater(M_time() + 0.5f));
}

engine::Sequence OpenAppLoading::CloseLater(float seconds) {
  co_await engine::WaitSeconds(seconds);
  HideS();
}

void OpenAppLoading::Update() {
  const float now = engine::Time::time();
  CurTime += now - time;
  time = now;
  if (!m_Slider) return;
  m_Slider->SetValue(BarValue());
  m_IsCanClose = m_Slider->value() >= 1.0f;
  if (!m_IsCanClose) return;
  gameObject().SetActive(false);
  m_Slider->SetValue(0.0f);
}

float OpenAppLoading::BarValue() const {
  // With the defaults and a total of 5 s, the bar starts at 0.5, reads 0.725 at 1 s, 0.95 at 2 s,
  // 0.975 at 3.5 s and 1.0 at 5 s.
  if (CurTime < MinLoadTime)
    return StartLoadValue + CurTime / MinLoadTime * (MinLoadValue - StartLoadValue);
  // A total time within the first stretch leaves no second one: the bar waits at its first
  // mark for the timed close instead of dividing by zero or running backwards.
  const float rest = M_time() - MinLoadTime;
  if (rest <= 0.0f) return MinLoadValue;
  return MinLoadValue + (1.0f - MinLoadValue) * (CurTime - MinLoadTime) / rest;
}

// Closes whatever the bar shows, unlike Hide, which needs it to be full.
void OpenAppLoading::HideS() {
  StopSequence(kCloseSequence);
  gameObject().SetActive(false);
}

void OpenAppLoading::Hide() {
  StopSequence(kCloseSequence);
  if (m_IsCanClose) gameObject().SetActive(false);
}

}  // namespace HxSDK
