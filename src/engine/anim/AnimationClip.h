#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/WrapMode.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {

class Transform;

// A legacy clip: a length and curves that drive values of the player's object or of objects
// below it. Content asset "<path>.clip.json":
// {"length": 1, "wrapMode": "Once", "curves": [{"path": "Lid", "property": "localEulerAngles.x",
//  "keys": [[0, 0], [1, 90]]}]} ("path" "" or absent = the player's own object).
// Properties: localPosition, localEulerAngles, localScale (.x, .y, .z); color (.r, .g, .b, .a)
// of the object's image or text, else of its renderer's own material; alpha of its canvas group;
// active, which holds each key's value until the next key (on while it is 0.5 or more).
class AnimationClip {
 public:
  enum class Property { LocalPosition, LocalEulerAngles, LocalScale, Color, Alpha, Active };

  struct Binding {
    std::string path;
    Property property = Property::LocalPosition;
    int axis = 0;  // x, y, z; or r, g, b, a
    AnimationCurve curve;
  };

  std::string name;
  float length = 1.0f;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<Binding> curves;

  // Writes every bound value at `time` seconds into the clip (already wrapped by the caller);
  // a binding whose object lacks the component it drives is skipped.
  void SampleAt(Transform& root, float time) const;
  // What a player that samples one tree again and again keeps per binding: the object it drives
  // below `root` (null where there is none), the angles last written through it with the rotation
  // they made (while the object still holds that rotation the next write starts from those angles
  // instead of deriving them back out of the rotation, the costly half of an angle write), and
  // where its curve was last read.
  struct Target {
    Transform* object = nullptr;
    Quaternion rotation;
    Vector3 degrees;
    bool written = false;
    std::size_t key = 0;
  };
  // One target per binding. The objects stay valid while `root` lives and its treeVersion()
  // holds: an object leaves the tree, which moves the version, before it is freed.
  std::vector<Target> FindTargets(const Transform& root) const;
  // Writes into `targets`, found below `root` at its present treeVersion(), as SampleAt would.
  // Showing or hiding an object runs callbacks: when they change the tree or destroy `root`, the
  // pass stops and returns false, touching `targets` no more (their owner may be gone with the
  // tree).
  bool SampleInto(const Transform& root, std::vector<Target>& targets, float time) const;

  static std::shared_ptr<AnimationClip> FromFile(const std::filesystem::path& file);
  static std::shared_ptr<AnimationClip> Load(const std::string& path);

 private:
  // Per binding, the angles its last write turned into a rotation, for the next figure playing
  // this clip in step: it takes the rotation as it is when setting it again gives the same bits,
  // instead of working it out of the angles once more.
  struct Turn {
    Vector3 degrees;
    Quaternion rotation;
    bool reusable = false;
  };

  void WriteAngle(std::size_t binding, float time, Target& last) const;

  mutable std::vector<Turn> turns_;
};

}  // namespace engine
