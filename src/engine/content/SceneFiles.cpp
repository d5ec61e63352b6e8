#include "engine/content/SceneFiles.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "ContentDir.h"
#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ObjectTree.h"
#include "engine/content/ResourceFolder.h"
#include "engine/content/TreeParser.h"
#include "engine/core/StaticState.h"

namespace engine {

namespace {

std::filesystem::path DefaultFolder() { return std::filesystem::path(FPS_CONTENT_DIR) / "Scenes"; }

std::filesystem::path& folderPath() {
  static std::filesystem::path path = [] {
    StaticState::Register([] { folderPath() = DefaultFolder(); });
    return DefaultFolder();
  }();
  return path;
}

}  // namespace

void SceneFiles::Install() { SceneManager::SetSource(std::make_shared<SceneFiles>()); }

void SceneFiles::SetFolder(std::filesystem::path folder) { folderPath() = std::move(folder); }

const std::filesystem::path& SceneFiles::folder() { return folderPath(); }

std::vector<std::string> SceneFiles::BuildList() {
  const std::filesystem::path file = folder() / "build.json";
  const nlohmann::json json = JsonFile::Read(file);
  const auto scenes = json.is_object() ? json.find("scenes") : json.end();
  if (!json.is_object() || scenes == json.end() || !scenes->is_array() || json.size() != 1) {
    throw ContentError(file.string() + ": expected {\"scenes\": [names in build order]}");
  }
  std::vector<std::string> names;
  for (const nlohmann::json& name : *scenes) {
    if (!name.is_string()) throw ContentError(file.string() + ": scene names are strings");
    names.push_back(name.get<std::string>());
  }
  return names;
}

namespace {

// Objects the scene shares with the code that makes them elsewhere, named by resource path and
// made after the scene's own objects, in list order. A name without a template fails the load.
std::vector<std::shared_ptr<ObjectTemplate>> Templates(const std::filesystem::path& file,
                                                       const nlohmann::json& json) {
  std::vector<std::shared_ptr<ObjectTemplate>> templates;
  const auto list = json.find("templates");
  if (list == json.end()) return templates;
  if (!list->is_array()) throw ContentError(file.string() + ": \"templates\" is a list of paths");
  for (const nlohmann::json& path : *list) {
    if (!path.is_string()) throw ContentError(file.string() + ": template paths are strings");
    auto made = ResourceFolder::Load<ObjectTemplate>(path.get<std::string>());
    if (!made) throw ContentError(file.string() + ": no template " + path.get<std::string>());
    templates.push_back(std::move(made));
  }
  return templates;
}

}  // namespace

std::function<void()> SceneFiles::Prepare(const std::string& name) {
  const std::filesystem::path file = folder() / (name + ".json");
  const nlohmann::json json = JsonFile::Read(file);
  if (!json.is_object()) throw ContentError(file.string() + ": expected an object");
  for (const auto& [key, value] : json.items()) {
    if (key != "objects" && key != "templates") {
      throw ContentError(file.string() + ": unknown key \"" + key + "\"");
    }
  }
  auto tree = std::make_shared<ObjectTree>();
  if (const auto objects = json.find("objects"); objects != json.end()) {
    *tree = JsonFile::Guard(file.string(), [&] {
      return TreeParser(file.string(), TreeParser::PathStart::SceneTop).ParseObjects(*objects);
    });
  }
  const std::vector<std::shared_ptr<ObjectTemplate>> templates = Templates(file, json);
  return [tree, templates] {
    ObjectTree::Wake(tree->Build());
    for (const auto& made : templates) Instantiate(*made);
  };
}

}  // namespace engine
