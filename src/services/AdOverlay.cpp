/*
 * Mirrors the mediation network's state on a canvas by polling it each frame, not by listening to
 * callbacks, which arrive on a worker thread. Ensure makes the persistent canvas; LateUpdate then
 * creates, shows, hides and places the banners, and SyncCard does the same for the full-screen
 * card. The overlay holds only the scene objects it made, no ad state of its own. The close button
 * calls the network, and the card goes once showing() is empty.
 */
#include "services/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdMediationSdk.h"

ENGINE_COMPONENT(services::AdOverlay)

namespace services {
namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

// Above every canvas of the game.
constexpr int kSortingOrder = 30000;

// The slot itself is never freed, so no destructor runs for it at exit. The handler given to
// StaticState empties the Ref, after which Ensure builds a new overlay.
Ref<AdOverlay>& stored() {
  static Ref<AdOverlay>* const slot = [] {
    auto* made = new Ref<AdOverlay>();
    engine::StaticState::Register([made] { *made = {}; });
    return made;
  }();
  return *slot;
}

Ref<SceneObject> Child(const Ref<SceneObject>& parent, const std::string& name, Vector2 anchorMin,
                       Vector2 anchorMax, Vector2 size, Vector2 position) {
  const Ref<SceneObject> child = SceneObject::Create(name);
  child->transform().SetParent(Ref<engine::Transform>(parent->transform()), false);
  engine::RectTransform& rect = *child->AddComponent<engine::RectTransform>();
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return child;
}

Ref<engine::Text> Label(const Ref<SceneObject>& parent, const std::string& name,
                        const std::string& text, int size, Vector2 position) {
  // The width is relative to the parent's, since the anchors span it: -24 leaves a 616-unit label
  // in the 640-unit card.
  const Ref<SceneObject> object =
      Child(parent, name, {0.0f, 0.5f}, {1.0f, 0.5f}, {-24.0f, 60.0f}, position);
  Ref<engine::Text> label = object->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = size;
  label->color = Color(1.0f, 1.0f, 1.0f);
  label->alignment = engine::TextAnchor::MiddleCenter;
  // A label must not catch taps, as the "X" lies over the close button.
  label->raycastTarget = false;
  return label;
}

std::string FormatTitle(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
      return "Rewarded ad";
    case AdFormat::AppOpen:
      return "App-open ad";
    default:
      return "Interstitial ad";
  }
}

}  // namespace

// Repeated calls are fine: while stored() holds an overlay, they return at once.
void AdOverlay::Ensure() {
  if (stored()) return;
  const Ref<SceneObject> object = SceneObject::Create("AdOverlay");
  object->AddComponent<engine::RectTransform>();
  Ref<engine::Canvas> canvas = object->AddComponent<engine::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  object->AddComponent<engine::CanvasScaler>()->screenMatchMode = engine::ScreenMatchMode::Expand;
  stored() = object->AddComponent<AdOverlay>();
  engine::DontDestroyOnLoad(object);
}

Ref<SceneObject> AdOverlay::MakeBanner(const Key& key) {
  const bool rectangle = key.first == AdFormat::MRec;
  // Hung from the top left, as the network measures its layout; Place sizes it.
  const Vector2 topLeft{0.0f, 1.0f};
  const Ref<SceneObject> banner =
      Child(Ref<SceneObject>(gameObject()), "Ad " + key.second, topLeft, topLeft, {0, 0}, {0, 0});
  // With anchor and pivot both at the top left, the position Place sets is the banner's own
  // corner, and a larger size grows right and down. Until Place runs, later in the same LateUpdate
  // pass, the banner has no size.
  banner->GetComponent<engine::RectTransform>()->SetPivot(topLeft);
  banner->AddComponent<engine::Image>()->color = Color(0.95f, 0.8f, 0.2f, 0.92f);
  const Ref<engine::Text> label =
      Label(banner, "Label", rectangle ? "Ad: medium rectangle" : "Ad: banner", 24, {0, 0});
  label->color = Color(0.1f, 0.1f, 0.1f);
  return banner;
}

void AdOverlay::Place(SceneObject& banner, const engine::Rect& layout) const {
  const Ref<engine::Canvas> canvas = GetComponent<engine::Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  engine::RectTransform& rect = *banner.GetComponent<engine::RectTransform>();
  // Layout y grows downwards and canvas y upwards, hence the minus. At scale 2, a layout at (100,
  // 40) of 640 by 100 pixels becomes position (50, -20) and size 320 by 50.
  rect.SetAnchoredPosition(Vector2{layout.x, -layout.y} * (1.0f / scale));
  rect.SetSizeDelta(Vector2{layout.width, layout.height} * (1.0f / scale));
}

void AdOverlay::MakeCard() {
  card_ = Child(Ref<SceneObject>(gameObject()), "FullScreenAd", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  card_->AddComponent<engine::Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.85f);
  const Ref<SceneObject> panel =
      Child(card_, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {640.0f, 400.0f}, {0, 0});
  panel->AddComponent<engine::Image>()->color = Color(0.2f, 0.35f, 0.6f);
  title_ = Label(panel, "Title", "", 40, {0, 60});
  countdown_ = Label(panel, "Countdown", "", 28, {0, -40});
  const Ref<SceneObject> close =
      Child(panel, "Close", {1.0f, 1.0f}, {1.0f, 1.0f}, {64.0f, 64.0f}, {-40.0f, -40.0f});
  close->AddComponent<engine::Image>()->color = Color(0.9f, 0.9f, 0.9f);
  // The handler captures nothing and looks the network up when tapped, so it does not depend on
  // this overlay's lifetime.
  close->AddComponent<engine::Button>()->onClick.AddListener(
      [] { AdMediationSdk::Instance().CloseShowing(); });
  Label(close, "X", "X", 32, {0, 0})->color = Color(0.1f, 0.1f, 0.1f);
}

void AdOverlay::LateUpdate() {
  const AdMediationSdk& network = AdMediationSdk::Instance();
  for (const auto& [key, view] : network.banners()) {
    // A new key gets an empty Ref here, which is the sign that its object has yet to be made.
    // Hidden banners stay in the map, inactive, and are used again.
    Ref<SceneObject>& banner = banners_[key];
    if (!banner) banner = MakeBanner(key);
    banner->SetActive(view.shown && view.loaded);
    // Repeated each frame because the banner can be moved or resized and the canvas scale can
    // change.
    Place(*banner, network.GetBannerLayout(key.first, key.second));
  }
  SyncCard();
}

void AdOverlay::SyncCard() {
  const auto& showing = AdMediationSdk::Instance().showing();
  // The card is built for the first full-screen ad and then reused, so it may still be null when
  // nothing is showing.
  if (!showing) {
    if (card_) card_->SetActive(false);
    return;
  }
  if (!card_) MakeCard();
  card_->SetActive(true);
  // Both times are real time since start-up. For a 5 s ad started at 10.0, at 12.3 there are 2.7 s
  // left, shown as 3; past the end the count stays at 0.
  const float left = showing->length - (engine::Time::realtimeSinceStartup() - showing->startedAt);
  const int seconds = static_cast<int>(std::ceil(std::max(left, 0.0f)));
  title_->text = FormatTitle(showing->format);
  countdown_->text = showing->format == AdFormat::Rewarded
                         ? "Reward in " + std::to_string(seconds) + " s"
                         : "Closes in " + std::to_string(seconds) + " s";
}

}  // namespace services
