/*
 * Lays tweens and callbacks on one timeline and plays them as a single tween. The adding calls
 * work out a start time and pass it to Place, which keeps the entries sorted and grows the
 * duration. Each Render folds the position into a loop and a local time, then Goto seeks the
 * children and fires the callbacks crossed since the last cursor.
 */
#include "engine/ui/TweenSequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineError.h"
#include "engine/ui/Easing.h"

namespace engine {

void TweenSequence::Place(Entry entry) {
  if (entry.tween) {
    if (entry.tween.get() == this || entry.tween->inSequence()) {
      throw EngineError("a tween can be placed in one sequence only, once");
    }
    entry.tween->owner_ = this;
    // An endless child has no finite end to extend the duration by, so it plays once.
    if (entry.tween->loops_ < 0) entry.tween->loops_ = 1;
    ExtendDuration(entry.start + entry.tween->delay() + entry.tween->fullDuration());
  } else {
    ExtendDuration(entry.start);
  }
  lastStart_ = entry.start;
  const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                                   [](float s, const Entry& e) { return s < e.start; });
  entries_.insert(at, std::move(entry));
}

TweenSequence& TweenSequence::Append(const TweenPtr& tween) {
  Place({duration(), tween, {}});
  return *this;
}

TweenSequence& TweenSequence::Join(const TweenPtr& tween) {
  Place({lastStart_, tween, {}});
  return *this;
}

TweenSequence& TweenSequence::Insert(float at, const TweenPtr& tween) {
  Place({std::max(0.0f, at), tween, {}});
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  // A Join after the gap starts where the gap starts: with a 0.3 s timeline and a 1 s interval, at
  // 0.3, not 1.3.
  lastStart_ = duration();
  ExtendDuration(duration() + std::max(0.0f, seconds));
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
  Place({duration(), nullptr, std::move(callback)});
  return *this;
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> callback) {
  Place({std::max(0.0f, at), nullptr, std::move(callback)});
  return *this;
}

void TweenSequence::Render(float position) {
  const float d = duration();
  int loop = 0;
  float local = 0.0f;
  if (d > 0.0f) {
    loop = static_cast<int>(std::floor(position / d));
    local = position - static_cast<float>(loop) * d;
    // The very end belongs to the last loop: with d = 1 and two loops, position 2 gives loop 2,
    // pulled back to loop 1 at local 1.
    if (loops() >= 0 && loop >= loops()) {
      loop = loops() - 1;
      local = d;
    }
  } else {
    loop = std::max(loops(), 1) - 1;
  }
  const bool yoyo = loopType() == LoopType::Yoyo;
  if (loop != lastLoop_) {
    // Finish the pass we were in, then start the next from its beginning (or turn round).
    const bool wasBackward = yoyo && lastLoop_ % 2 == 1;
    Goto(wasBackward ? 0.0f : d, true);
    if (killed()) return;
    if (!yoyo) {
      Goto(0.0f, false);
      // Below zero, so a callback at time 0 counts as passed again in the new loop.
      cursor_ = -1.0f;
    }
    lastLoop_ = loop;
  }
  float t = d > 0.0f ? d * Easing::Evaluate(ease(), local / d) : 0.0f;
  if (yoyo && loop % 2 == 1) t = d - t;
  Goto(t, true);
}

void TweenSequence::Goto(float t, bool callbacks) {
  const bool forward = t >= cursor_;
  const float from = cursor_;
  cursor_ = t;
  const std::size_t count = entries_.size();
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = forward ? k : count - 1 - k;
    const float start = entries_[i].start;
    // Entries are never taken out, so the sequence keeps each child alive through its seek.
    if (Tween* child = entries_[i].tween.get()) {
      child->Seek(t - start);
    } else if (callbacks) {
      // Half-open, so a callback landed on exactly fires once: moving from 0.2 to 0.3 fires one at
      // 0.3, moving on from 0.3 does not.
      const bool passed = forward ? (from < start && start <= t) : (t <= start && start < from);
      if (passed) {
        // Copied because the callback may add entries and so move the vector's storage.
        const std::function<void()> callback = entries_[i].callback;
        RunCallback(callback);
      }
    }
    if (killed()) return;
  }
}

}  // namespace engine
