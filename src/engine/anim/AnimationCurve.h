#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/CurveWrap.h"
#include "engine/anim/Keyframe.h"

namespace engine {

// A keyframed value curve, cubic between keys by their tangents. Content asset
// "<path>.curve.json": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, ...],
// "preWrapMode": "Clamp", "postWrapMode": "Clamp"}; a key may also be written [t, v] or
// [t, v, in, out].
class AnimationCurve {
 public:
  CurveWrap preWrapMode = CurveWrap::Clamp;
  CurveWrap postWrapMode = CurveWrap::Clamp;

  AnimationCurve() = default;
  // Keys are kept in time order.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // An empty curve reads 0; a single key reads its value everywhere.
  float Evaluate(float time) const;
  // The same value, for a reader that samples one curve again and again: `cursor` keeps which
  // key followed its last time, and a time in that span or the next is found without a search.
  // The curve also keeps the last value read this way, for readers that follow one another at
  // the same time (figures playing one clip in step).
  float Evaluate(float time, std::size_t& cursor) const;

  // Returns the index of the new key.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

  static std::shared_ptr<AnimationCurve> FromFile(const std::filesystem::path& file);
  static std::shared_ptr<AnimationCurve> Load(const std::string& path);

 private:
  float WrapTime(float time) const;
  // The index of the first key after `time` (the count of keys when there is none).
  std::size_t After(float time) const;
  // Whether `next` is the first key after `time`: the one a search of the keys would find.
  bool Follows(std::size_t next, float time) const;
  // The value at `time` within the keys' span, `next` being the first key after it.
  float Between(std::size_t next, float time) const;

  std::vector<Keyframe> keys_;
  // The last read by a cursor, at its wrapped time; adding a key forgets it.
  struct Reading {
    float time = 0.0f;
    float value = 0.0f;
    std::size_t next = 0;
    bool valid = false;
  };
  mutable Reading lastRead_;
};

}  // namespace engine
