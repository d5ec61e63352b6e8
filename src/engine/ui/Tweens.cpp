/*
 * Builds tweens for transforms, graphics and materials and steps them once a frame. The factories
 * wrap a getter and a setter in a tween, and Add appends it to one shared list, hooking Update
 * into the frame loop when needed. Update steps the active tweens that no sequence owns and only
 * then drops the others. Kill and KillTarget leave dead entries for that sweep, so indexes stay
 * valid while a pass is under way.
 */
#include "engine/ui/Tweens.h"

#include <algorithm>
#include <vector>

#include "engine/core/EngineError.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// State shared by the static Tweens calls. While hooked is true, further tweens do not add a
// second frame hook, which would step everything twice a frame.
struct Runner {
  std::vector<TweenPtr> running;
  bool hooked = false;
  FrameHookId hook = 0;

  Runner() {
    // The frame loop drops its hooks on a reset too, so the next tween hooks in again.
    StaticState::Register([this] {
      running.clear();
      hooked = false;
    });
  }
};

Runner& runner() {
  // Built on first use and never moved, so the pointer captured by the reset handler stays valid.
  static Runner instance;
  return instance;
}

void Hook() {
  Runner& r = runner();
  if (r.hooked) return;
  r.hooked = true;
  r.hook = FrameLoop::AddHook(FramePhase::AfterUpdate,
                              [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

// Tweens::To has already listed the tween; this adds the target, which lets KillTarget find it.
// The lambdas passed in hold the target by reference, so they must not run once it is gone.
template <class T, class Target>
TweenPtr Shortcut(Target& target, std::function<T()> get, std::function<void(const T&)> set, T end,
                  float duration) {
  TweenPtr tween = Tweens::To<T>(std::move(get), std::move(set), end, duration);
  tween->SetTarget(target);
  return tween;
}

// Builds the tween directly instead of through Tweens::To, so it has to adopt it here or no frame
// would step it.
TweenPtr Punch(Transform& target, std::function<Vector3()> get,
               std::function<void(const Vector3&)> set, Vector3 punch, float duration, int vibrato,
               float elasticity) {
  auto tween = std::make_shared<PunchTween>(std::move(get), std::move(set), punch, duration,
                                            vibrato, elasticity);
  tween->SetTarget(target);
  Tweens::Adopt(tween);
  return tween;
}

}  // namespace

void Tweens::Adopt(const TweenPtr& tween) { Add(tween); }

// Every route into the list ends here, so a tween cannot be listed without the frame hook being in
// place.
void Tweens::Add(const TweenPtr& tween) {
  Hook();
  runner().running.push_back(tween);
}

std::shared_ptr<TweenSequence> Tweens::NewSequence() {
  auto sequence = std::make_shared<TweenSequence>();
  Add(sequence);
  return sequence;
}

TweenPtr Tweens::Move(Transform& t, Vector3 to, float duration) {
  return Shortcut<Vector3>(
      t, [&t] { return t.position(); }, [&t](const Vector3& v) { t.SetPosition(v); }, to, duration);
}

TweenPtr Tweens::LocalMove(Transform& t, Vector3 to, float duration) {
  return Shortcut<Vector3>(
      t, [&t] { return t.localPosition(); }, [&t](const Vector3& v) { t.SetLocalPosition(v); }, to,
      duration);
}

TweenPtr Tweens::Scale(Transform& t, Vector3 to, float duration) {
  return Shortcut<Vector3>(
      t, [&t] { return t.localScale(); }, [&t](const Vector3& v) { t.SetLocalScale(v); }, to,
      duration);
}

TweenPtr Tweens::Scale(Transform& t, float to, float duration) {
  return Scale(t, Vector3{to, to, to}, duration);
}

// FastBeyond360 tweens the angles as plain numbers, so going from 0 to 720 makes two full turns.
// The other path tweens quaternions, where 720 degrees is the same orientation as 0 and nothing
// would turn.
TweenPtr Tweens::Rotate(Transform& t, Vector3 to, float duration, RotateMode mode) {
  if (mode == RotateMode::FastBeyond360) {
    return Shortcut<Vector3>(
        t, [&t] { return t.eulerAngles(); }, [&t](const Vector3& v) { t.SetEulerAngles(v); }, to,
        duration);
  }
  return Shortcut<Quaternion>(
      t, [&t] { return t.rotation(); }, [&t](const Quaternion& q) { t.SetRotation(q); },
      Quaternion::Euler(to), duration);
}

TweenPtr Tweens::LocalRotate(Transform& t, Vector3 to, float duration, RotateMode mode) {
  if (mode == RotateMode::FastBeyond360) {
    return Shortcut<Vector3>(
        t, [&t] { return t.localEulerAngles(); },
        [&t](const Vector3& v) { t.SetLocalEulerAngles(v); }, to, duration);
  }
  return Shortcut<Quaternion>(
      t, [&t] { return t.localRotation(); }, [&t](const Quaternion& q) { t.SetLocalRotation(q); },
      Quaternion::Euler(to), duration);
}

TweenPtr Tweens::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato,
                            float elasticity) {
  return Punch(
      t, [&t] { return t.localScale(); }, [&t](const Vector3& v) { t.SetLocalScale(v); }, punch,
      duration, vibrato, elasticity);
}

TweenPtr Tweens::PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato,
                               float elasticity) {
  return Punch(
      t, [&t] { return t.localPosition(); }, [&t](const Vector3& v) { t.SetLocalPosition(v); },
      punch, duration, vibrato, elasticity);
}

TweenPtr Tweens::PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato,
                               float elasticity) {
  return Punch(
      t, [&t] { return t.localEulerAngles(); },
      [&t](const Vector3& v) { t.SetLocalEulerAngles(v); }, punch, duration, vibrato, elasticity);
}

TweenPtr Tweens::AnchorPos(RectTransform& r, Vector2 to, float duration) {
  return Shortcut<Vector2>(
      r, [&r] { return r.anchoredPosition(); },
      [&r](const Vector2& v) { r.SetAnchoredPosition(v); }, to, duration);
}

TweenPtr Tweens::AnchorPosX(RectTransform& r, float to, float duration) {
  return Shortcut<float>(
      r, [&r] { return r.anchoredPosition().x; },
      [&r](const float& x) {
        // The other axis is read afresh at each step, so an X and a Y tween can run together on
        // one rectangle.
        r.SetAnchoredPosition({x, r.anchoredPosition().y});
      },
      to, duration);
}

TweenPtr Tweens::AnchorPosY(RectTransform& r, float to, float duration) {
  return Shortcut<float>(
      r, [&r] { return r.anchoredPosition().y; },
      [&r](const float& y) {
        r.SetAnchoredPosition({r.anchoredPosition().x, y});
      },
      to, duration);
}

TweenPtr Tweens::SizeDelta(RectTransform& r, Vector2 to, float duration) {
  return Shortcut<Vector2>(
      r, [&r] { return r.sizeDelta(); }, [&r](const Vector2& v) { r.SetSizeDelta(v); }, to,
      duration);
}

// Writes the whole colour, alpha included, so a Fade running on the same graphic competes with it;
// the one stepped later in a frame wins.
TweenPtr Tweens::Tint(Graphic& g, Color to, float duration) {
  return Shortcut<Color>(
      g, [&g] { return g.color; }, [&g](const Color& c) { g.color = c; }, to, duration);
}

TweenPtr Tweens::Fade(Graphic& g, float alpha, float duration) {
  return Shortcut<float>(
      g, [&g] { return g.color.a; }, [&g](const float& a) { g.color.a = a; }, alpha, duration);
}

TweenPtr Tweens::Fill(Image& image, float amount, float duration) {
  return Shortcut<float>(
      image, [&image] { return image.fillAmount(); },
      [&image](const float& f) { image.SetFillAmount(f); }, amount, duration);
}

TweenPtr Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
  return Shortcut<float>(
      group, [&group] { return group.alpha; }, [&group](const float& a) { group.alpha = a; }, alpha,
      duration);
}

TweenPtr Tweens::Offset(std::shared_ptr<Material> material, Vector2 to, float duration) {
  if (!material) throw EngineError("texture offset tween without a material");
  Material* key = material.get();
  // Both lambdas share ownership of the material, while the target below is just its address, the
  // key to pass to KillTarget.
  TweenPtr tween = Tweens::To<Vector2>(
      [material] { return material->mainTextureOffset(); },
      [material](const Vector2& v) { material->SetMainTextureOffset(v); }, to, duration);
  tween->SetTarget(static_cast<const void*>(key));
  return tween;
}

int Tweens::Kill(const TweenId& id, bool complete) {
  // Two empty ids compare equal, so without this an empty id would match every tween that has an
  // empty id.
  if (id.empty()) return 0;
  int killed = 0;
  auto& running = runner().running;
  // The size is read again each time round, so tweens added while killing are checked too.
  for (std::size_t i = 0; i < running.size(); ++i) {
    // A copy, not a reference: the list may reallocate during Kill, and the tween must outlive the
    // call.
    const TweenPtr tween = running[i];
    // Children of a sequence are skipped even when their id matches; they are killed through the
    // sequence that owns them.
    if (!tween->isActive() || tween->inSequence() || !(tween->id() == id)) continue;
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

// Matches by address alone, with the same skipping and copying as Kill.
int Tweens::KillTarget(const void* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  auto& running = runner().running;
  for (std::size_t i = 0; i < running.size(); ++i) {
    const TweenPtr tween = running[i];
    if (!tween->isActive() || tween->inSequence() || tween->target() != target) continue;
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

bool Tweens::IsTweening(const TweenId& id) {
  for (const TweenPtr& tween : runner().running) {
    if (tween->isActive() && !tween->inSequence() && tween->id() == id) return true;
  }
  return false;
}

// A sequence counts as one however many tweens it holds, and dead entries awaiting the sweep count
// as none.
int Tweens::activeCount() {
  int count = 0;
  for (const TweenPtr& tween : runner().running) count += tween->isActive() && !tween->inSequence();
  return count;
}

void Tweens::Update(float scaledDelta, float realDelta) {
  auto& running = runner().running;
  // Tweens made by callbacks during this pass start next frame.
  const std::size_t count = running.size();
  for (std::size_t i = 0; i < count; ++i) {
    const TweenPtr tween = running[i];
    // Checked at its turn, since a tween stepped earlier in this pass may have killed this one or
    // placed it in a sequence.
    if (!tween->isActive() || tween->inSequence()) continue;
    // Real-time tweens take the unscaled delta, so they keep moving when the time scale is 0.
    tween->Step(tween->updateTime() == TweenTime::Real ? realDelta : scaledDelta);
  }
  // Removing only after the loop keeps its indexes valid. Tweens placed in a sequence leave the
  // list here and live on through the sequence's entries.
  std::erase_if(running, [](const TweenPtr& t) { return !t->isActive() || t->inSequence(); });
}

// Drops the tweens without calling Kill on them. The frame hook stays in place, so hooked is left
// true.
void Tweens::Reset() { runner().running.clear(); }

}  // namespace engine
