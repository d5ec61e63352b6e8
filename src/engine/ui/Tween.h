#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/scene/RefTarget.h"
#include "engine/ui/Ease.h"
#include "engine/ui/TweenId.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };
ENGINE_ENUM_NAMES(LoopType, {{LoopType::Restart, "Restart"},
                             {LoopType::Yoyo, "Yoyo"},
                             {LoopType::Incremental, "Incremental"}})

// Which clock drives a tween: the scaled game clock (stands still at time scale 0) or real time.
enum class TweenTime { Scaled, Real };

class TweenSequence;

// A value animated over time. Made by Tweens (which runs it each frame) and chained:
//   Tweens::Fade(image, 0.0f, 1.0f)->SetEase(Ease::Linear).SetDelay(0.5f).OnComplete(done);
// Start values are taken when the tween starts (after its delay), so chained tweens on one
// target follow each other.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  static constexpr Ease kDefaultEase = Ease::OutQuad;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetId(TweenId id);
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // count -1 loops forever.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetUpdate(TweenTime time);
  // Kill-by-target key; when `guard` is given and destroyed the tween stops quietly.
  Tween& SetTarget(const void* key);
  Tween& SetTarget(const RefTarget& guarded);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  // Stops the tween where it is (or first jumps to its end and completes it).
  void Kill(bool complete = false);
  // Jumps to the end, runs OnComplete and ends the tween.
  void Complete();

  const TweenId& id() const { return id_; }
  const void* target() const { return targetKey_; }
  float duration() const { return duration_; }
  float delay() const { return delay_; }
  int loops() const { return loops_; }
  TweenTime updateTime() const { return time_; }
  // Delay plus every loop; infinite for endless loops.
  float fullDuration() const;
  // Time played since the start, delay excluded.
  float elapsed() const { return position_; }
  bool isActive() const { return !killed_; }
  bool isComplete() const { return complete_; }
  bool inSequence() const { return owner_ != nullptr; }

  std::shared_ptr<Tween> ptr() { return shared_from_this(); }

  // Frame step of a tween that runs on its own; false once it has ended.
  bool Step(float deltaSeconds);

 protected:
  explicit Tween(float duration, Ease ease = kDefaultEase) : duration_(duration), ease_(ease) {}

  // Takes the start values from the target.
  virtual void Startup() {}
  // Applies eased progress `t` within loop `loop`.
  virtual void Apply(float t, int loop) = 0;
  // Sequences place their children by time; single tweens by eased progress.
  virtual void Render(float position);

  LoopType loopType() const { return loopType_; }
  Ease ease() const { return ease_; }
  void ExtendDuration(float end) { duration_ = duration_ > end ? duration_ : end; }
  bool alive() const;
  void RunCallback(const std::function<void()>& callback);
  bool killed() const { return killed_; }

 private:
  friend class TweenSequence;

  // Moves a child of a sequence to `time` since its place on the sequence's timeline.
  void Seek(float time);
  void Begin();
  void Finish();
  void EndQuietly();

  float duration_ = 0.0f;
  Ease ease_ = kDefaultEase;
  float delay_ = 0.0f;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  TweenTime time_ = TweenTime::Scaled;
  TweenId id_;
  const void* targetKey_ = nullptr;
  Ref<RefTarget> guard_;
  bool guarded_ = false;
  std::function<void()> onUpdate_;
  std::function<void()> onComplete_;
  std::function<void()> onKill_;

  float delayLeft_ = 0.0f;
  float position_ = 0.0f;
  bool started_ = false;
  bool rendered_ = false;
  bool complete_ = false;
  bool killed_ = false;
  TweenSequence* owner_ = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
