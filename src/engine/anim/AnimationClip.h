#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/WrapMode.h"

namespace engine {

class Transform;

// A legacy clip: a length and curves that drive transform values of the player's object or of
// objects below it. Content asset "<path>.clip.json":
// {"length": 1, "wrapMode": "Once", "curves": [{"path": "Lid", "property": "localEulerAngles.x",
//  "keys": [[0, 0], [1, 90]]}]} ("path" "" or absent = the player's own object).
class AnimationClip {
 public:
  enum class Property { LocalPosition, LocalEulerAngles, LocalScale };

  struct Binding {
    std::string path;
    Property property = Property::LocalPosition;
    int axis = 0;  // x, y, z
    AnimationCurve curve;
  };

  std::string name;
  float length = 1.0f;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<Binding> curves;

  // Writes every bound value at `time` seconds into the clip (already wrapped by the caller).
  void SampleAt(Transform& root, float time) const;

  static std::shared_ptr<AnimationClip> FromFile(const std::filesystem::path& file);
  static std::shared_ptr<AnimationClip> Load(const std::string& path);
};

}  // namespace engine
