/*
 * Turns a map's JSON scene file into live engine objects that a test can draw. Read parses the
 * file, Named picks objects out of its top-level list, and the Add functions create scene objects
 * from the nodes found. Build runs the whole chain, while AddLight also serves alone for tests
 * that bring their own geometry. SpawnView creates nothing and parses the file again for a camera
 * pose.
 */
#pragma once
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ContentDir.h"
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"

// A map scene's look without its game objects: the sky camera, the sun, the render settings and
// every box of its level with its material, built from the scene file.
namespace maplook {

// Each name is also the file name under Scenes, without its extension.
inline const std::vector<std::string> kMaps{
    "Cargoship",  "Townlet",       "Corridor",  "Desert",       "Iceworld",
    "CitySquare", "MiddleEastDay", "DustNight", "TacticsAlley", "SnowBase"};

// A file that cannot be opened gives parse no input, so it throws a parse error instead of
// returning an empty value.
inline nlohmann::json Read(const std::string& map) {
  std::ifstream in(std::string(FPS_CONTENT_DIR) + "/Scenes/" + map + ".json");
  return nlohmann::json::parse(in);
}

inline engine::Vector3 Vec(const nlohmann::json& v) {
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// Three numbers get alpha 1: [0.2, 0.4, 0.6] becomes (0.2, 0.4, 0.6, 1).
inline engine::Color Col(const nlohmann::json& v) {
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
          v.size() > 3 ? v[3].get<float>() : 1.0f};
}

// The result points into `objects`, so the caller must keep that JSON alive. Only this array is
// searched, not nested children, and the first of several equal names wins.
inline const nlohmann::json* Named(const nlohmann::json& objects, const std::string& name) {
  for (const auto& o : objects) {
    if (o.value("name", "") == name) return &o;
  }
  return nullptr;
}

// A part missing from the node's transform keeps the value the object already has.
inline void Place(engine::SceneObject& object, const nlohmann::json& node) {
  const auto t = node.value("transform", nlohmann::json::object());
  if (t.contains("position")) object.transform().SetPosition(Vec(t["position"]));
  if (t.contains("rotation")) object.transform().SetEulerAngles(Vec(t["rotation"]));
  if (t.contains("scale")) object.transform().SetLocalScale(Vec(t["scale"]));
}

// Makes one scene object per MeshRenderer component, so a node without one adds nothing. The
// node's own children are not followed.
inline void AddBox(const nlohmann::json& node) {
  for (const auto& c : node.value("components", nlohmann::json::array())) {
    if (c["type"] != "MeshRenderer") continue;
    auto object = engine::SceneObject::Create(node["name"].get<std::string>());
    object->SetLayer(node.value("layer", 0));
    Place(*object, node);
    auto renderer = object->AddComponent<engine::MeshRenderer>();
    if (c.contains("material")) renderer->sharedMaterial = engine::Material::Load(c["material"]);
  }
}

// The sun only: a light from the scene's "Sun" object.
inline void AddSun(const nlohmann::json& objects) {
  // The map must have a top-level Sun whose first component carries the light's colour and
  // intensity; unlike the render settings, it is not optional.
  const nlohmann::json& sun = *Named(objects, "Sun");
  auto object = engine::SceneObject::Create("Sun");
  Place(*object, sun);
  auto light = object->AddComponent<engine::Light>();
  const auto& c = sun["components"][0];
  light->type = engine::LightType::Directional;
  light->color = Col(c["color"]);
  light->intensity = c["intensity"].get<float>();
}

// A map without a RenderSettings object is accepted, and no settings are created for it.
inline void AddSettings(const nlohmann::json& objects) {
  const nlohmann::json* node = Named(objects, "RenderSettings");
  if (!node) return;
  const auto& c = (*node)["components"][0];
  auto settings =
      engine::SceneObject::Create("RenderSettings")->AddComponent<engine::RenderSettings>();
  settings->skyColor = Col(c["skyColor"]);
  settings->horizonColor = Col(c["horizonColor"]);
  settings->groundColor = Col(c["groundColor"]);
  settings->fogDensity = c["fogDensity"].get<float>();
  settings->exposure = c["exposure"].get<float>();
  settings->ambientIntensity = c["ambientIntensity"].get<float>();
}

// Sun and settings, and a sky camera clearing to the scene's background.
inline void AddLight(const nlohmann::json& objects) {
  AddSun(objects);
  AddSettings(objects);
  const nlohmann::json& sky = *Named(objects, "Sky");
  auto camera = engine::SceneObject::Create("Sky")->AddComponent<engine::Camera>();
  // Cameras of higher depth draw over this one, and the empty mask admits no layer, so it
  // contributes only its background.
  camera->depth = -100;
  camera->cullingMask = 0;
  camera->backgroundColor = Col(sky["components"][0]["backgroundColor"]);
}

// Everything drawn: light, ground and the level's boxes.
inline void Build(const std::string& map) {
  // `objects` and the nodes taken from it are references into `scene`, which must stay alive until
  // the last box is made.
  const nlohmann::json scene = Read(map);
  const nlohmann::json& objects = scene["objects"];
  AddLight(objects);
  AddBox(*Named(objects, "Ground"));
  for (const auto& child : (*Named(objects, "Level"))["children"]) AddBox(child);
}

// Where the first spawn point of a side stands and the way it faces.
inline void SpawnView(const std::string& map, const std::string& group, engine::Vector3& position,
                      float& yaw) {
  // Only the turn about y is handed out; the point's other two angles are dropped.
  const nlohmann::json scene = Read(map);
  const auto& point = (*Named(scene["objects"], group))["children"][0]["transform"];
  position = Vec(point["position"]);
  yaw = point["rotation"][1].get<float>();
}

}  // namespace maplook
