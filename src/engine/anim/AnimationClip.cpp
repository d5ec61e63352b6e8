#include "engine/anim/AnimationClip.h"

#include <array>

#include "engine/anim/AssetJson.h"
#include "engine/content/ResourceFolder.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

const bool kRegistered = [] {
  ResourceFolder::RegisterLoader<AnimationClip>(".clip.json", &AnimationClip::FromFile);
  return true;
}();

using Property = AnimationClip::Property;

bool ParseProperty(std::string_view text, AnimationClip::Binding& binding) {
  static constexpr std::array<std::pair<std::string_view, Property>, 3> kNames{
      {{"localPosition", Property::LocalPosition},
       {"localEulerAngles", Property::LocalEulerAngles},
       {"localScale", Property::LocalScale}}};
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos || dot + 2 != text.size()) return false;
  const char axis = text.back();
  if (axis < 'x' || axis > 'z') return false;
  for (const auto& [name, property] : kNames) {
    if (text.substr(0, dot) == name) {
      binding.property = property;
      binding.axis = axis - 'x';
      return true;
    }
  }
  return false;
}

void Write(Transform& target, Property property, int axis, float value) {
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
  }
}

}  // namespace

void AnimationClip::SampleAt(Transform& root, float time) const {
  for (const Binding& b : curves) {
    Ref<Transform> target = b.path.empty() ? Ref<Transform>(root) : root.Find(b.path);
    if (target) Write(*target, b.property, b.axis, b.curve.Evaluate(time));
  }
}

std::shared_ptr<AnimationClip> AnimationClip::FromFile(const std::filesystem::path& file) {
  const nlohmann::json root = AssetJson::Read(file);
  const AssetJson json(file.string());
  json.ExpectObject(root, "");
  auto clip = std::make_shared<AnimationClip>();
  const std::string stem = file.filename().string();
  clip->name = stem.substr(0, stem.find('.'));
  clip->length = json.Number(root, "length", 1.0f, "");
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
    if (curves[i].contains("path")) binding.path = json.String(curves[i], "path", where);
    if (!ParseProperty(json.String(curves[i], "property", where), binding)) {
      json.Fail(where,
                "\"property\" must be localPosition, localEulerAngles or localScale "
                "with .x, .y or .z");
    }
    binding.curve = json.Curve(curves[i], where);
    clip->curves.push_back(std::move(binding));
  }
  return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& path) {
  (void)kRegistered;
  return ResourceFolder::Load<AnimationClip>(path);
}

}  // namespace engine
