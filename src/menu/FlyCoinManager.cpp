/*
 * Flies coin particles to an icon while a counter climbs to the new balance. FlyCoin stores the
 * targets and starts the FlyCoinAni sequence, which takes a snapshot of the live particles, gives
 * each a flight time and moves them every frame until none is left or the icon is hidden. Each
 * drop in the particle count raises the counter and pulses the icon. One shared instance holds the
 * particle buffer and the flights, so only one flight sequence may run at a time.
 */
#include "menu/FlyCoinManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EndOfFrame.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WaitSeconds.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Tweens.h"
#include "menu/AudioControl.h"

ENGINE_COMPONENT(QM01::FlyCoinManager)

namespace QM01 {

using engine::Ref;
using engine::Vector3;

namespace {

constexpr const char* kTweenId = "FlyCoinManager";
// Flight times count distance in hundreds of reference pixels, the interface's world unit on
// the phones' camera canvas, so the fly keeps its pace at every screen size.
constexpr float kReferencePixelsPerUnit = 100.0f;

Ref<FlyCoinManager>& Current() {
  static Ref<FlyCoinManager> instance;
  // Runs once, on first use, and registers the reset that empties the reference together with the
  // engine's other static state.
  static const bool registered = [] {
    engine::StaticState::Register([] { instance = {}; });
    return true;
  }();
  (void)registered;
  return instance;
}

Vector3 Flat(Vector3 v) { return {v.x, v.y, 0.0f}; }

}  // namespace

Ref<FlyCoinManager> FlyCoinManager::Instance() {
  Ref<FlyCoinManager>& instance = Current();
  // A manager placed in the scene is preferred, as one created here has no particle system and
  // only sets the counter.
  if (!instance) instance = engine::FindObjectOfType<FlyCoinManager>();
  if (!instance)
    instance = engine::SceneObject::Create("FlyCoinManager")->AddComponent<FlyCoinManager>();
  return instance;
}

void FlyCoinManager::Awake() {
  Ref<FlyCoinManager>& instance = Current();
  if (instance && instance.get() != this) {
    // A second manager removes its whole object and leaves the first in charge.
    engine::Destroy(Ref<engine::SceneObject>(gameObject()));
    return;
  }
  instance = Ref<FlyCoinManager>(*this);
  // The buffer has room for as many particles as the system may hold, so reads need no resizing. A
  // negative limit becomes 0 before the cast to an unsigned size.
  initCoinParticles.assign(
      CoinParticle ? static_cast<std::size_t>(std::max(CoinParticle->maxParticles, 0)) : 0,
      engine::Particle{});
}

void FlyCoinManager::OnDestroy() {
  Ref<FlyCoinManager>& instance = Current();
  // A duplicate being destroyed must not clear the reference to the manager still in use.
  if (instance.get() == this) instance = {};
}

void FlyCoinManager::FlyCoin(Ref<engine::Text> text, Ref<engine::Transform> icon, int pre,
                             int coinCnt) {
  coinCntText = std::move(text);
  coinTransform = std::move(icon);
  if (CoinParticle) CoinParticle->SetTriggerCollider(0, coinTransform);
  preCoinCount = pre;
  // A balance of 100 with 50 coins counts from 100 towards 150.
  aimCoinCount = preCoinCount + coinCnt;
  // Two sequences would write to the same buffer, flights and counter, so the running one is
  // stopped first.
  if (flyCoroutine) StopSequence(flyCoroutine);
  flyCoroutine = StartSequence(FlyCoinAni());
  // A pulse cut short by the restart could leave the icon enlarged.
  if (coinTransform) coinTransform->SetLocalScale(Vector3::one());
}

void FlyCoinManager::StopFlyCoin() {
  if (!flyCoroutine) return;
  StopSequence(flyCoroutine);
  HideParticles();
  engine::Tweens::Kill(kTweenId);
}

bool FlyCoinManager::IconShown() const {
  return coinTransform && coinTransform->gameObject().activeInHierarchy();
}

void FlyCoinManager::ShowCount(int count) const {
  if (coinCntText) coinCntText->SetText(std::to_string(count));
}

void FlyCoinManager::HideParticles() const {
  if (!CoinParticle) return;
  CoinParticle->Stop();
  CoinParticle->gameObject().SetActive(false);
}

engine::Sequence FlyCoinManager::FlyCoinAni() {
  // A manager made on demand has no particles to fly: the counter takes the new balance at once.
  if (!CoinParticle) {
    if (IconShown()) ShowCount(aimCoinCount);
    co_return;
  }
  ShowCount(preCoinCount);
  CoinParticle->gameObject().SetActive(true);
  CoinParticle->Play();
  // Gives the system time to emit before the snapshot is taken.
  co_await engine::WaitSeconds(0.1f);
  int count = CoinParticle->GetParticles(initCoinParticles);
  if (!IconShown() || count == 0) {
    HideParticles();
    co_return;
  }

  const Vector3 icon = Flat(coinTransform->position());
  // The lower bound keeps the division by unit defined when the icon is scaled to zero.
  const float scale = std::max(coinTransform->lossyScale().x, 1e-6f);
  const float unit = kReferencePixelsPerUnit * scale;
  // A sequence stopped midway leaves its flights behind; they are dropped here.
  flights_.clear();
  flights_.reserve(static_cast<std::size_t>(count));
  std::vector<float> distances;
  distances.reserve(static_cast<std::size_t>(count));
  float nearest = 100000.0f;
  for (int i = 0; i < count; ++i) {
    const engine::Particle& p = initCoinParticles[static_cast<std::size_t>(i)];
    const Vector3 start = Flat(p.position);
    const float d = Vector3::Distance(start, icon) / unit;
    nearest = std::min(nearest, d);
    distances.push_back(d);
    flights_.push_back({p.id, start, 0.0f});
  }
  for (std::size_t i = 0; i < flights_.size(); ++i)
    flights_[i].arriveTime = (distances[i] - nearest) * 0.25f + 0.4f;

  float moveTimeTemp = 0.0f;
  int lastParticleNumber = count;
  float lastTime = 0.0f;
  while (true) {
    count = CoinParticle->GetParticles(initCoinParticles);
    if (count == 0) break;
    if (!IconShown()) {
      engine::Tweens::Kill(kTweenId);
      break;
    }
    moveTimeTemp += engine::Time::deltaTime();
    MoveParticles(count, moveTimeTemp);
    CoinParticle->SetParticles(initCoinParticles, count);
    if (count < lastParticleNumber) {
      // The step is 2 per frame with a loss, however many coins vanished, and is capped at the
      // target: 100 to 105 shows 102, 104, 105.
      preCoinCount = std::min(preCoinCount + 2, aimCoinCount);
      ShowCount(preCoinCount);
      PulseIcon();
      lastParticleNumber = count;
      // Keeps the sound from repeating within 0.08 seconds when coins land close together.
      if (engine::Time::time() - lastTime > 0.08f) {
        lastTime = engine::Time::time();
        AudioControl::PlayRSSound("GetCoin");
      }
    }
    // Hands control back until the next frame; particles and delta time would not advance
    // otherwise.
    co_await engine::EndOfFrame();
  }
  if (IconShown()) {
    // The steps of 2 seldom add up to the exact gain, so the final balance is set outright.
    ShowCount(aimCoinCount);
    coinTransform->SetLocalScale(Vector3::one());
  }
  HideParticles();
  flights_.clear();
  flights_.shrink_to_fit();
}

// Live particles keep their emission order as others die, and so do the flights: one walk
// pairs them by id. A particle emitted after the take has no flight and is left alone.
void FlyCoinManager::MoveParticles(int count, float moveTimeTemp) {
  // Read again each frame, so the coins follow an icon that moves.
  const Vector3 target = coinTransform->position();
  std::size_t f = 0;
  for (int i = 0; i < count; ++i) {
    engine::Particle& p = initCoinParticles[static_cast<std::size_t>(i)];
    while (f < flights_.size() && flights_[f].id < p.id) ++f;
    if (f == flights_.size()) break;
    const Flight& flight = flights_[f];
    if (flight.id != p.id) continue;
    // The arrival time is at least 0.4, so this never divides by zero. At 0.45 of 0.9 seconds,
    // without a curve, the coin is halfway.
    const float progress = moveTimeTemp / flight.arriveTime;
    const float k = std::clamp(FlyCoinSpeedCurve ? FlyCoinSpeedCurve->Evaluate(progress) : progress,
                               0.0f, 1.0f);
    p.position = flight.start + (target - flight.start) * k;
  }
}

// The caller must have checked that the icon exists. The old pulse is killed and the scale reset
// first, so quick hits do not build on a half-grown icon; two yoyo loops bring it to 1.3 and back
// to 1.
void FlyCoinManager::PulseIcon() const {
  engine::Transform& icon = *coinTransform;
  engine::Tweens::KillTarget(&icon);
  icon.SetLocalScale(Vector3::one());
  engine::Tweens::Scale(icon, 1.3f, 0.1f)->SetLoops(2, engine::LoopType::Yoyo).SetId(kTweenId);
}

}  // namespace QM01
