#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"

namespace engine {

// Scenes as files: <folder>/build.json lists them in build order ({"scenes": ["Boot", ...]}),
// <folder>/<Name>.json holds one ({"objects": [...]}, objects in the template shape).
class SceneFiles : public SceneSource {
 public:
  // Makes the scene manager read scene files; the game and the test fixture call it once.
  static void Install();
  // Default FPS_CONTENT_DIR "/Scenes"; tests point it at fixtures (a reset restores it).
  static void SetFolder(std::filesystem::path folder);
  static const std::filesystem::path& folder();

  std::vector<std::string> BuildList() override;
  std::function<void()> Prepare(const std::string& name) override;
  std::unique_ptr<ScenePreparation> PrepareInSteps(const std::string& name) override;
};

}  // namespace engine
