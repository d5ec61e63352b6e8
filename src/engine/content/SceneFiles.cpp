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

// Objects whose fields are read in one frame of an asynchronous load: a few frames for a map.
constexpr size_t kObjectsPerStep = 64;

// A scene file read a part at a time: the file, its keys, its objects' structure and its shared
// templates at once, so that those faults throw at the call; the objects' fields, where their
// assets load, a few objects per step.
class SceneFileReading : public ScenePreparation {
 public:
  explicit SceneFileReading(const std::filesystem::path& file)
      : file_(file.string()),
        json_(JsonFile::Read(file)),
        parser_(file_, TreeParser::PathStart::SceneTop) {
    if (!json_.is_object()) throw ContentError(file_ + ": expected an object");
    for (const auto& [key, value] : json_.items()) {
      if (key != "objects" && key != "templates") {
        throw ContentError(file_ + ": unknown key \"" + key + "\"");
      }
    }
    if (const auto objects = json_.find("objects"); objects != json_.end()) {
      JsonFile::Guard(file_, [&] { parser_.BeginObjects(*objects); });
    }
    templates_ = Templates(file, json_);
  }

  bool Step() override {
    return !JsonFile::Guard(file_, [&] { return parser_.ReadFields(kObjectsPerStep); });
  }

  float Done() const override {
    const size_t count = parser_.objectCount();
    return count == 0 ? 1.0f
                      : static_cast<float>(parser_.objectsRead()) / static_cast<float>(count);
  }

  std::function<void()> Creator() override {
    auto tree = std::make_shared<ObjectTree>(parser_.TakeTree());
    return [tree, templates = templates_] {
      ObjectTree::Wake(tree->Build());
      for (const auto& made : templates) Instantiate(*made);
    };
  }

 private:
  std::string file_;
  nlohmann::json json_;
  TreeParser parser_;
  std::vector<std::shared_ptr<ObjectTemplate>> templates_;
};

}  // namespace

std::function<void()> SceneFiles::Prepare(const std::string& name) {
  const std::unique_ptr<ScenePreparation> reading = PrepareInSteps(name);
  while (!reading->Step()) {
  }
  return reading->Creator();
}

std::unique_ptr<ScenePreparation> SceneFiles::PrepareInSteps(const std::string& name) {
  return std::make_unique<SceneFileReading>(folder() / (name + ".json"));
}

}  // namespace engine
