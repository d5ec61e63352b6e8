/*
 * Reads a value at a time in three steps: the time is wrapped into the span of the keys, the first
 * key after it is found, and that key is blended with the one before. Both Evaluate overloads take
 * this path; the one with a cursor first tries the curve's last reading, then the reader's own key
 * index, before it searches. All of this rests on keys_ staying in time order, which the
 * constructor and AddKey keep.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cstring>

#include "engine/anim/AssetJson.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Mathf.h"

namespace engine {

namespace {

const bool kRegistered = [] {
  ResourceFolder::RegisterLoader<AnimationCurve>(".curve.json", &AnimationCurve::FromFile);
  return true;
}();

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  const float t = (time - a.time) / span;
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent +
         (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * span * b.inTangent;
}

float WrapInto(CurveWrap wrap, float offset, float span) {
  switch (wrap) {
    case CurveWrap::Loop:
      return Mathf::Repeat(offset, span);
    case CurveWrap::PingPong:
      return Mathf::PingPong(offset, span);
    case CurveWrap::Clamp:
      break;
  }
  return Mathf::Clamp(offset, 0.0f, span);
}

}  // namespace

// The sort is stable, so keys that share a time stay in the order given.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  // The same slope leaving one key and entering the next makes the cubic a straight line; equal
  // times take 0 instead of dividing by zero.
  const float slope = timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

int AnimationCurve::AddKey(Keyframe key) {
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                   [](float t, const Keyframe& k) { return t < k.time; });
  // The index is taken before the insertion, which may invalidate `at`. A key with an existing
  // time goes after the ones already there.
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  lastRead_.valid = false;
  return static_cast<int>(index);
}

// Needs at least one key. With keys from 1 to 3, time 3.5 is offset 2.5: Loop reads at 1.5,
// PingPong at 2.5 and Clamp at 3. A time exactly on the last key is not wrapped, so it reads that
// key even when looping.
float AnimationCurve::WrapTime(float time) const {
  const float first = keys_.front().time;
  const float last = keys_.back().time;
  const float span = last - first;
  if (span <= 0.0f) return first;
  if (time < first) return first + WrapInto(preWrapMode, time - first, span);
  if (time > last) return first + WrapInto(postWrapMode, time - first, span);
  return time;
}

std::size_t AnimationCurve::After(float time) const {
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float x, const Keyframe& k) { return x < k.time; });
  return static_cast<std::size_t>(next - keys_.begin());
}

float AnimationCurve::Between(std::size_t next, float time) const {
  if (next == 0) return keys_.front().value;
  if (next == keys_.size()) return keys_.back().value;
  return Hermite(keys_[next - 1], keys_[next], time);
}

bool AnimationCurve::Follows(std::size_t next, float time) const {
  // Keys are in time order, so exactly one index has its key after `time` and the one before
  // it at or before `time`.
  return next <= keys_.size() && (next == 0 || keys_[next - 1].time <= time) &&
         (next == keys_.size() || time < keys_[next].time);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1) return keys_.front().value;
  const float t = WrapTime(time);
  return Between(After(t), t);
}

float AnimationCurve::Evaluate(float time, std::size_t& cursor) const {
  if (keys_.size() < 2) return Evaluate(time);
  const float t = WrapTime(time);
  // The value is a function of the keys and the time's bits alone.
  if (lastRead_.valid && std::memcmp(&lastRead_.time, &t, sizeof t) == 0) {
    cursor = lastRead_.next;
    return lastRead_.value;
  }
  // A stale cursor is harmless, since Follows checks its range before reading a key.
  if (!Follows(cursor, t)) {
    cursor = Follows(cursor + 1, t) ? cursor + 1 : After(t);
  }
  const float value = Between(cursor, t);
  lastRead_ = {t, value, cursor, true};
  return value;
}

std::shared_ptr<AnimationCurve> AnimationCurve::FromFile(const std::filesystem::path& file) {
  const nlohmann::json root = AssetJson::Read(file);
  return std::make_shared<AnimationCurve>(AssetJson(file.string()).Curve(root, ""));
}

std::shared_ptr<AnimationCurve> AnimationCurve::Load(const std::string& path) {
  (void)kRegistered;
  return ResourceFolder::Load<AnimationCurve>(path);
}

}  // namespace engine
