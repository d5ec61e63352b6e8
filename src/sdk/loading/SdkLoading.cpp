/*
 * Keeps one loading overlay and drives it through static calls: Show creates it on first use and
 * re-arms it afterwards, while Hide only deactivates it. Show sets timeIndex, Update counts it
 * down, and m_TimeOutAction goes to whichever comes first, an accepted tap in ClickHide or the
 * time-out. The static methods share the Ref behind instance(), which can be empty, so they test
 * it before use.
 */
#include "sdk/loading/SdkLoading.h"

#include <utility>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(HxSDK::SdkLoading)

namespace HxSDK {

// The slot is allocated once and not freed; the registered callback only empties the Ref, so the
// returned reference stays valid across a static-state reset.
engine::Ref<SdkLoading>& SdkLoading::instance() {
  static engine::Ref<SdkLoading>* const made = [] {
    auto* ref = new engine::Ref<SdkLoading>();
    engine::StaticState::Register([ref] { *ref = {}; });
    return ref;
  }();
  return *made;
}

engine::Ref<SdkLoading> SdkLoading::Instance() { return instance(); }

void SdkLoading::Show(std::optional<std::string> timeOutTips, float timeIndex,
                      Action timeOutAction) {
  if (!instance()) {
    // A square screen takes the landscape template, since width must be strictly below height.
    const bool portrait = engine::Screen::width() < engine::Screen::height();
    const auto made = engine::ResourceFolder::Load<engine::ObjectTemplate>(portrait ? "SdkLoadingV"
                                                                                    : "SdkLoading");
    if (!made) return;
    const engine::Ref<engine::SceneObject> object = engine::Instantiate(made);
    instance() = object->GetComponent<SdkLoading>();
    if (!instance()) return;
    SdkLoading& overlay = *instance();
    if (auto text = overlay.transform().Find("ImgLoading/TxtLoading"))
      overlay.txtLoading = text->gameObject().GetComponent<engine::Text>();
    if (overlay.tapArea) {
      overlay.tapArea->onClick.AddListener([] {
        if (instance()) instance()->ClickHide();
      });
    }
    engine::DontDestroyOnLoad(object);
  }
  SdkLoading& overlay = *instance();
  overlay.m_IsHided = false;
  overlay.m_TimeOutAction = std::move(timeOutAction);
  if (overlay.txtLoading) overlay.txtLoading->SetText("Loading...");
  overlay.m_TimeOutTips = std::move(timeOutTips);
  overlay.m_IsTimeOut = false;
  overlay.timeIndex = timeIndex;
  overlay.gameObject().SetActive(true);
}

void SdkLoading::Hide() {
  if (!instance()) return;
  instance()->m_IsHided = true;
  instance()->gameObject().SetActive(false);
}

bool SdkLoading::IsHide() { return !instance() || instance()->m_IsHided; }

void SdkLoading::ClickHide() {
  // A tap is ignored while time remains; a count of exactly 0 already accepts it.
  if (timeIndex > 0.0f) return;
  Hide();
  // Forgotten before it runs, so neither a tap nor the count can call it twice.
  const Action action = std::exchange(m_TimeOutAction, nullptr);
  if (action) action();
}

void SdkLoading::Update() {
  if (!loadAni) {
    if (auto spinner = transform().Find("ImgLoading/ImgLoadBg/ImgLoad")) loadAni = spinner;
  }
  const float dt = engine::Time::unscaledDeltaTime();
  if (loadAni) loadAni->Rotate(engine::Vector3(0.0f, 0.0f, -180.0f * dt));
  timeIndex -= dt;
  if (timeIndex < 0.0f && m_TimeOutTips && txtLoading) txtLoading->SetText(*m_TimeOutTips);
  // With timeIndex 5 the hint appears after about 5 s and this branch runs after about 7 s. The
  // flag is set before the action, so IsTimeOut() is already true inside it.
  if (timeIndex < -2.0f) {
    m_IsTimeOut = true;
    const Action action = std::exchange(m_TimeOutAction, nullptr);
    if (action) action();
    Hide();
  }
}

}  // namespace HxSDK
