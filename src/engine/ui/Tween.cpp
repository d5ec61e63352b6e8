/*
 * Advances an animated value through delay, loops and easing, and runs its callbacks. Step drives
 * a tween by frame time and ends it when done, while Seek places a sequence's child at a given
 * time and leaves it alive, so it can be moved back and played again. Both call Begin once the
 * delay has passed, then Render, which hands eased progress to Apply. Callbacks may kill the
 * tween, so killed_ is checked again after them.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/MissingReferenceError.h"
#include "engine/ui/Easing.h"

namespace engine {

Tween& Tween::SetId(TweenId id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  // Once started, a new delay no longer affects the waiting time.
  if (!started_) delayLeft_ = delay_;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  // Any negative count becomes -1 and 0 becomes 1.
  loops_ = count < 0 ? -1 : std::max(1, count);
  if (owner_ && loops_ < 0) loops_ = 1;  // a sequence cannot hold an endless child
  loopType_ = type;
  return *this;
}

Tween& Tween::SetUpdate(TweenTime time) {
  time_ = time;
  return *this;
}

Tween& Tween::SetTarget(const void* key) {
  targetKey_ = key;
  return *this;
}

Tween& Tween::SetTarget(const RefTarget& guarded) {
  targetKey_ = &guarded;
  guard_ = Ref<RefTarget>(const_cast<RefTarget*>(&guarded));
  // Tells a tween that never had a guard from one whose guard has gone; in both cases guard_ is
  // null.
  guarded_ = true;
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  onKill_ = std::move(callback);
  return *this;
}

float Tween::fullDuration() const {
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return duration_ * static_cast<float>(loops_);
}

bool Tween::alive() const { return !guarded_ || guard_.get() != nullptr; }

void Tween::RunCallback(const std::function<void()>& callback) {
  if (!callback) return;
  // One faulty callback must not stop every other tween of the frame.
  try {
    const std::function<void()> keep = callback;  // the callback may replace itself
    keep();
  } catch (const std::exception& error) {
    Log::Error(std::string("tween callback failed: ") + error.what());
  }
}

void Tween::Begin() {
  started_ = true;
  delayLeft_ = 0.0f;
  Startup();
}

void Tween::Render(float position) {
  int loop = 0;
  float t = 1.0f;
  if (duration_ > 0.0f) {
    loop = static_cast<int>(std::floor(position / duration_));
    float local = position - static_cast<float>(loop) * duration_;
    // At the very end the division lands one loop too far. With duration 2 and 3 loops, position 6
    // gives loop 3 and local 0; this turns it into loop 2 at its end, so t is 1.
    if (loops_ >= 0 && loop >= loops_) {
      loop = loops_ - 1;
      local = duration_;
    }
    t = local / duration_;
  } else {
    loop = std::max(loops_, 1) - 1;
  }
  // Odd loops run backwards: with duration 2, position 2.5 is loop 1 at 0.25, which becomes 0.75
  // before easing.
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
  Apply(Easing::Evaluate(ease_, t), loopType_ == LoopType::Incremental ? loop : 0);
}

bool Tween::Step(float deltaSeconds) {
  if (killed_) return false;
  if (!alive()) {
    EndQuietly();
    return false;
  }
  if (!started_) {
    delayLeft_ -= deltaSeconds;
    if (delayLeft_ > 0.0f) return true;
    // Time beyond the delay is played at once: 0.1 left and a 0.25 step give 0.15 of play. Read
    // before Begin, which zeroes delayLeft_.
    deltaSeconds = -delayLeft_;
    Begin();
  }
  const float full = fullDuration();
  position_ += deltaSeconds;
  const bool done = position_ >= full;
  if (done) position_ = full;
  try {
    Render(position_);
  } catch (const MissingReferenceError&) {
    EndQuietly();
    return false;
  }
  if (killed_) return false;
  RunCallback(onUpdate_);
  if (done && !killed_) Finish();
  return !killed_;
}

void Tween::Seek(float time) {
  if (killed_) return;
  if (!alive()) {
    EndQuietly();
    return;
  }
  float p = time - delay_;
  if (!started_) {
    // Still within the delay, so the start values are not taken yet.
    if (p < 0.0f) return;
    Begin();
  }
  const float full = fullDuration();
  p = std::clamp(p, 0.0f, full);
  // position_ starts at 0, so rendered_ is needed to let a first seek to 0 draw.
  if (rendered_ && p == position_) return;
  position_ = p;
  rendered_ = true;
  try {
    Render(p);
  } catch (const MissingReferenceError&) {
    EndQuietly();
    return;
  }
  RunCallback(onUpdate_);
  if (p >= full) {
    // Completion is reported once per arrival at the end; seeking back before it re-arms the
    // callback.
    if (!complete_) {
      complete_ = true;
      RunCallback(onComplete_);
    }
  } else {
    complete_ = false;
  }
}

void Tween::Finish() {
  complete_ = true;
  RunCallback(onComplete_);
  // A Kill from inside onComplete_ has already run onKill_, which must not run twice.
  if (killed_) return;
  killed_ = true;
  RunCallback(onKill_);
}

void Tween::EndQuietly() { killed_ = true; }

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete) {
    Complete();
    return;
  }
  killed_ = true;
  RunCallback(onKill_);
}

void Tween::Complete() {
  if (killed_ || complete_) return;
  if (!alive()) {
    EndQuietly();
    return;
  }
  if (!started_) Begin();
  position_ = loops_ < 0 ? duration_ : fullDuration();
  try {
    Render(position_);
  } catch (const MissingReferenceError&) {
    EndQuietly();
    return;
  }
  if (killed_) return;
  RunCallback(onUpdate_);
  Finish();
}

}  // namespace engine
