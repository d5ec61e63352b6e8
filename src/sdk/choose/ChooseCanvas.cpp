/*
 * Drives a choice canvas from the first tap to the answer. After Awake, BuildItems gives each item
 * with a button a listener that calls Select, which stores the value where kind() points and lets
 * Update start the close button's countdown. The close button and Update's time-out both end in
 * DestroySelf, which passes the stored value to the action.
 */
#include "sdk/choose/ChooseCanvas.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Expand.h"
#include "sdk/config/SDKConfig.h"

namespace HxSDK {

namespace {

// Searches from the start after each removal, so joined remains go too: "aabb" without "ab" ends
// empty. An empty part is refused because find would match it forever.
std::string WithoutEvery(std::string text, std::string_view part) {
  for (auto at = text.find(part); !part.empty() && at != std::string::npos; at = text.find(part))
    text.erase(at, part.size());
  return text;
}

void ShowMark(engine::Transform& item, bool shown) {
  if (auto mark = item.Find("ImgSelected")) mark->gameObject().SetActive(shown);
}

}  // namespace

std::string ChooseCanvas::TemplateFor(std::string_view width, std::string_view widthLP) {
  const bool landscape = engine::Screen::width() >= engine::Screen::height();
  // Both conditions must hold for widthLP: 1920 by 1080 with AltMediation takes it, with
  // MainMediation it does not. A square screen counts as landscape.
  const bool alt =
      Config::SDKConfig::Instance().MediationEnum() != Config::MediationEnum::MainMediation;
  return std::string(alt && landscape ? widthLP : width);
}

void ChooseCanvas::Awake() {
  if (m_BtnClose) {
    m_BtnClose->onClick.AddListener([self = engine::Ref<ChooseCanvas>(this)] {
      if (self) self->DestroySelf();
    });
    m_BtnClose->gameObject().SetActive(false);
  }
}

void ChooseCanvas::BuildItems() {
  LangItemParent = Expand::FindAllChild(transform(), "Content");
  if (!LangItemParent) return;
  const std::string_view prefix = kind().itemPrefix;
  for (int i = 0; i < LangItemParent->childCount(); ++i) {
    const engine::Ref<engine::Transform> item = LangItemParent->GetChild(i);
    ShowMark(*item, false);
    const auto button = item->gameObject().GetComponent<engine::Button>();
    if (!button) continue;
    // The listener holds Refs and tests both, since the canvas or the item may be gone when it
    // runs.
    button->onClick.AddListener([self = engine::Ref<ChooseCanvas>(this), item,
                                 value = WithoutEvery(item->gameObject().name, prefix)] {
      if (self && item) self->Select(value, *item);
    });
  }
}

void ChooseCanvas::Select(const std::string& value, engine::Transform& tapped) {
  *kind().result = value;
  engine::Log::Error(value);
  for (int i = 0; i < LangItemParent->childCount(); ++i) {
    engine::Transform& item = *LangItemParent->GetChild(i);
    ShowMark(item, &item == &tapped);
  }
  // Not set back afterwards, so further taps do not restart the countdown.
  IsShowBtnClose = true;
}

void ChooseCanvas::Update() {
  const float dt = engine::Time::deltaTime();
  if (IsShowBtnClose && m_BtnClose && !m_BtnClose->gameObject().activeSelf()) {
    ShowBtnCloseTime -= dt;
    if (ShowBtnCloseTime <= 0.0f) m_BtnClose->gameObject().SetActive(true);
  }
  ClosePlaneTime -= dt;
  if (m_TxtTip) {
    // Rounds down, so 14.98 s left reads 14.
    const int left = static_cast<int>(std::floor(ClosePlaneTime));
    m_TxtTip->SetText("Auto close after " + std::to_string(left) + "s and show in next time");
  }
  if (ClosePlaneTime <= 0.0f) DestroySelf();
}

void ChooseCanvas::DestroySelf() {
  // A tap on close and the time-out can fall in one frame; the caller hears once.
  if (closed_) return;
  // Set before the action runs, so a DestroySelf call from inside it returns at once.
  closed_ = true;
  const Kind k = kind();
  const Action action = *k.action;  // the callback may show the next canvas
  if (action) action(*k.result);
  engine::Destroy(engine::Ref<engine::SceneObject>(gameObject()));
}

}  // namespace HxSDK
