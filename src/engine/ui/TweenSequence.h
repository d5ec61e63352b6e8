#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Tween.h"

namespace engine {

// A timeline of tweens and callbacks that plays as one tween (ids, loops, kills and callbacks
// apply to the whole). Tweens placed in it leave the frame's own list.
//   auto seq = Tweens::NewSequence();
//   seq->Append(Tweens::Scale(window, 1.2f, 0.3f)).Join(Tweens::Fade(mask, 0.8f, 0.3f))
//       .AppendInterval(1.0f).AppendCallback([] { ... });
class TweenSequence : public Tween {
 public:
  TweenSequence() : Tween(0.0f, Ease::Linear) {}

  // At the current end of the timeline.
  TweenSequence& Append(const TweenPtr& tween);
  // At the start of the entry added last.
  TweenSequence& Join(const TweenPtr& tween);
  TweenSequence& Insert(float at, const TweenPtr& tween);
  TweenSequence& AppendInterval(float seconds);
  TweenSequence& AppendCallback(std::function<void()> callback);
  TweenSequence& InsertCallback(float at, std::function<void()> callback);

  TweenSequence& Append(Tween& tween) { return Append(tween.ptr()); }
  TweenSequence& Join(Tween& tween) { return Join(tween.ptr()); }
  TweenSequence& Insert(float at, Tween& tween) { return Insert(at, tween.ptr()); }

 protected:
  void Apply(float, int) override {}
  void Render(float position) override;

 private:
  struct Entry {
    float start = 0.0f;
    TweenPtr tween;
    std::function<void()> callback;
  };

  void Place(Entry entry);
  // Moves every entry to timeline time t; callbacks fire when t passes them.
  void Goto(float t, bool callbacks);

  std::vector<Entry> entries_;  // by start time, in order of adding among equals
  float lastStart_ = 0.0f;
  float cursor_ = -1.0f;
  int lastLoop_ = 0;
};

}  // namespace engine
