/*
 * Loads animation clips from JSON and writes their curves onto an object tree at a given time.
 * FromFile turns each curve entry into a binding of path, property, axis and curve. SampleAt looks
 * the targets up as it goes, while FindTargets and SampleInto split lookup from writing so that
 * the found targets can be reused between frames. Reuse holds only while the tree is unchanged, so
 * after SampleInto returns false the targets must be found again. Rotations made from angles are
 * remembered in the clip, and the last write in the target.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "engine/anim/AssetJson.h"
#include "engine/content/ResourceFolder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Initialising this flag is what registers the loader, before Load can ask ResourceFolder for a
// clip.
const bool kRegistered = [] {
  ResourceFolder::RegisterLoader<AnimationClip>(".clip.json", &AnimationClip::FromFile);
  return true;
}();

using Property = AnimationClip::Property;

// Leaves the binding untouched when it returns false.
bool ParseProperty(std::string_view text, AnimationClip::Binding& binding) {
  if (text == "active" || text == "alpha") {
    binding.property = text == "active" ? Property::Active : Property::Alpha;
    return true;
  }
  static constexpr std::array<std::pair<std::string_view, Property>, 4> kNames{
      {{"localPosition", Property::LocalPosition},
       {"localEulerAngles", Property::LocalEulerAngles},
       {"localScale", Property::LocalScale},
       {"color", Property::Color}}};
  const std::size_t dot = text.find('.');
  // Exactly one character must follow the dot: in "localPosition.y" the dot is at 13 and the size
  // is 15, so it passes, while "color.rg" fails.
  if (dot == std::string_view::npos || dot + 2 != text.size()) return false;
  for (const auto& [name, property] : kNames) {
    if (text.substr(0, dot) != name) continue;
    const std::string_view axes = property == Property::Color ? "rgba" : "xyz";
    // The position in the string becomes the axis index, so "y" gives 1 and "a" gives 3, the order
    // SetChannel uses.
    const std::size_t axis = axes.find(text.back());
    if (axis == std::string_view::npos) return false;
    binding.property = property;
    binding.axis = static_cast<int>(axis);
    return true;
  }
  return false;
}

// The value of the last key at or before `time`: switches do not fade.
float Held(const AnimationCurve& curve, float time) {
  const auto& keys = curve.keys();
  // An empty curve counts as 0, which Write takes as hidden.
  if (keys.empty()) return 0.0f;
  float value = keys.front().value;
  // Relies on keys in time order. With value 1 at time 0 and value 0 at time 1, time 0.9 still
  // gives 1; a time before the first key gives the first key's value.
  for (const Keyframe& key : keys) {
    if (key.time <= time) value = key.value;
  }
  return value;
}

// The cast also matches derived classes, and the first match in component order wins.
template <class T>
T* FirstOf(SceneObject& object) {
  for (const auto& component : object.components()) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

void SetChannel(Color& color, int channel, float value) {
  float* channels[] = {&color.r, &color.g, &color.b, &color.a};
  *channels[channel] = value;
}

// A curve drives a single axis, so the vector is read, changed in that axis and written back whole
// to keep the other two.
void WriteVector(Transform& target, Property property, int axis, float value) {
  switch (property) {
    case Property::LocalPosition: {
      Vector3 v = target.localPosition();
      v[axis] = value;
      target.SetLocalPosition(v);
      break;
    }
    case Property::LocalEulerAngles: {
      Vector3 v = target.localEulerAngles();
      v[axis] = value;
      target.SetLocalEulerAngles(v);
      break;
    }
    case Property::LocalScale: {
      Vector3 v = target.localScale();
      v[axis] = value;
      target.SetLocalScale(v);
      break;
    }
    default:
      break;
  }
}

void Write(Transform& target, const AnimationClip::Binding& b, float time) {
  SceneObject& object = target.gameObject();
  switch (b.property) {
    case Property::Color:
      // A Graphic takes precedence over a Renderer on the same object; with neither, the curve has
      // no effect.
      if (Graphic* graphic = FirstOf<Graphic>(object)) {
        SetChannel(graphic->color, b.axis, b.curve.Evaluate(time));
      } else if (Renderer* renderer = FirstOf<Renderer>(object)) {
        Color color = renderer->material().color();
        SetChannel(color, b.axis, b.curve.Evaluate(time));
        renderer->material().SetColor(color);
      }
      break;
    case Property::Alpha:
      if (CanvasGroup* group = FirstOf<CanvasGroup>(object)) group->alpha = b.curve.Evaluate(time);
      break;
    case Property::Active: {
      const bool active = Held(b.curve, time) >= 0.5f;
      // Calling SetActive only on a change keeps a steady curve from switching the object again at
      // every sample.
      if (object.activeSelf() != active) object.SetActive(active);
      break;
    }
    default:
      WriteVector(target, b.property, b.axis, b.curve.Evaluate(time));
      break;
  }
}

// Set by a switch rather than by index: a float stored into the middle of a vector that is
// then read whole stalls the load behind the store.
Vector3 WithAxis(Vector3 v, int axis, float value) {
  switch (axis) {
    case 0:
      v.x = value;
      break;
    case 1:
      v.y = value;
      break;
    default:
      v.z = value;
      break;
  }
  return v;
}

// A write whose callbacks may free objects of `root`'s tree, or `root` itself: true while the
// tree, and so every target found in it, is still as it was.
bool WriteKeepingTree(const Transform& root, Transform& target, const AnimationClip::Binding& b,
                      float time) {
  // Taken before the write, because afterwards the root may be gone and only the handle can tell.
  const Ref<Transform> alive(const_cast<Transform&>(root));
  const std::uint64_t version = root.treeVersion();
  Write(target, b, time);
  // The handle is tested first, so a freed root is not asked for its version.
  return alive && root.treeVersion() == version;
}

}  // namespace

void AnimationClip::SampleAt(Transform& root, float time) const {
  // The curves of one object come one after another: it is found once for all of them.
  const std::string* foundPath = nullptr;
  // A handle rather than a pointer, since a callback run by one write may free the object.
  Ref<Transform> target;
  for (const Binding& b : curves) {
    if (!foundPath || *foundPath != b.path) {
      target = b.path.empty() ? Ref<Transform>(root) : root.Find(b.path);
      foundPath = &b.path;
    }
    if (target) Write(*target, b, time);
    // Showing or hiding runs callbacks, which may change the tree.
    if (b.property == Property::Active) foundPath = nullptr;
  }
}

// The result runs parallel to the curves by index. A path that is not found leaves a null object,
// which SampleInto skips. The pointers are plain ones and do not outlive a change to the tree.
std::vector<AnimationClip::Target> AnimationClip::FindTargets(const Transform& root) const {
  std::vector<Target> targets(curves.size());
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const std::string& path = curves[i].path;
    targets[i].object = path.empty() ? const_cast<Transform*>(&root) : root.Find(path).get();
  }
  return targets;
}

// A held joint whose angle did not change (a flat curve, a clip past its end) already has the
// rotation this write would make.
void AnimationClip::WriteAngle(std::size_t binding, float time, Target& last) const {
  const Binding& b = curves[binding];
  Transform& target = *last.object;
  const Quaternion now = target.localRotation();
  // The remembered angles count only if the rotation is bit for bit what this curve last left. A
  // write by another curve of the same joint, or by other code, ends that.
  const bool held = last.written && std::memcmp(&now, &last.rotation, sizeof now) == 0;
  const float value = b.curve.Evaluate(time, last.key);
  if (held && std::memcmp(&value, &last.degrees[b.axis], sizeof value) == 0) return;
  // Angles read back from a rotation need not be the ones that made it, so the remembered ones are
  // preferred. With (10, 20, 0) held, axis 1 and value 25, the result is (10, 25, 0).
  const Vector3 degrees = WithAxis(held ? last.degrees : target.localEulerAngles(), b.axis, value);
  // Kept per curve in the clip, not per target, so objects sharing the clip share it too.
  // SampleInto must have sized the list first.
  Turn& turn = turns_[binding];
  if (turn.reusable && std::memcmp(&turn.degrees, &degrees, sizeof degrees) == 0) {
    target.SetLocalRotation(turn.rotation);
  } else {
    target.SetLocalEulerAngles(degrees);
    // Setting a local rotation normalises it, which leaves most rotations made of angles as
    // they are; only those may be set again in place of the angles.
    const Quaternion made = target.localRotation();
    const Quaternion renormalised = made.normalized();
    turn.degrees = degrees;
    turn.rotation = made;
    turn.reusable = std::memcmp(&renormalised, &made, sizeof made) == 0;
  }
  // Read back from the transform because the next call compares against what it stores.
  last.rotation = target.localRotation();
  last.degrees = degrees;
  last.written = true;
}

bool AnimationClip::SampleInto(const Transform& root, std::vector<Target>& targets,
                               float time) const {
  // The smaller size keeps both lists in range if curves were added or removed after the targets
  // were found.
  const std::size_t count = std::min(curves.size(), targets.size());
  // A changed curve count drops all remembered rotations, as their indices may now belong to other
  // curves.
  if (turns_.size() != curves.size()) turns_.assign(curves.size(), {});
  for (std::size_t i = 0; i < count; ++i) {
    Target& target = targets[i];
    if (!target.object) continue;
    const Binding& b = curves[i];
    if (b.property == Property::LocalEulerAngles) {
      WriteAngle(i, time, target);
    } else if (b.property != Property::Active) {
      Write(*target.object, b, time);
    } else if (!WriteKeepingTree(root, *target.object, b, time)) {
      // Stops at once, since the remaining target pointers may refer to freed objects; the later
      // curves stay unwritten in this call.
      return false;
    }
  }
  return true;
}

std::shared_ptr<AnimationClip> AnimationClip::FromFile(const std::filesystem::path& file) {
  const nlohmann::json root = AssetJson::Read(file);
  const AssetJson json(file.string());
  json.ExpectObject(root, "");
  auto clip = std::make_shared<AnimationClip>();
  const std::string stem = file.filename().string();
  // Cut at the first dot, so "Walk.clip.json" is named "Walk" and "run.fast.clip.json" just "run".
  clip->name = stem.substr(0, stem.find('.'));
  clip->length = json.Number(root, "length", 1.0f, "");
  // Written as a negated comparison so that a NaN length fails as well.
  if (!(clip->length > 0.0f)) json.Fail("", "\"length\" must be above 0");
  if (root.contains("wrapMode")) {
    const auto wrap = EnumNames<WrapMode>::Parse(json.String(root, "wrapMode", ""));
    if (!wrap) json.Fail("", "\"wrapMode\" must be Once, Loop, PingPong or ClampForever");
    clip->wrapMode = *wrap;
  }
  const nlohmann::json& curves = json.Array(root, "curves", "");
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const std::string where = "curve " + std::to_string(i);
    json.ExpectObject(curves[i], where);
    Binding binding;
    // Without a path the binding keeps an empty one, which stands for the root itself.
    if (curves[i].contains("path")) binding.path = json.String(curves[i], "path", where);
    if (!ParseProperty(json.String(curves[i], "property", where), binding)) {
      json.Fail(where,
                "\"property\" must be localPosition, localEulerAngles or localScale with .x, .y "
                "or .z, color with .r, .g, .b or .a, alpha or active");
    }
    binding.curve = json.Curve(curves[i], where);
    // File order is kept, and sampling follows it: listing an object's curves together saves
    // SampleAt repeated lookups.
    clip->curves.push_back(std::move(binding));
  }
  return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& path) {
  (void)kRegistered;
  return ResourceFolder::Load<AnimationClip>(path);
}

}  // namespace engine
