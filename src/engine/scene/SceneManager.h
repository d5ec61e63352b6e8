#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/ScenePreparation.h"

namespace engine {

struct Scene {
  std::string name;
  int buildIndex = -1;
  bool IsValid() const { return buildIndex >= 0; }
};

// Where scenes come from; the content module supplies the one that reads scene files.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  // Scene names in build order.
  virtual std::vector<std::string> BuildList() = 0;
  // Reads and checks a scene now (throwing for a bad file); the returned function creates its
  // objects when the load is carried out.
  virtual std::function<void()> Prepare(const std::string& name) = 0;
  // The same for an asynchronous load, read over the frames that follow; what fails cheaply
  // still throws at the call. By default the whole scene is read at the call.
  virtual std::unique_ptr<ScenePreparation> PrepareInSteps(const std::string& name);
};

// Scene loads by name or build index, carried out at the start of a frame: the objects of every
// scene but the persistent one are destroyed, the new scene's objects created, the level time
// restarted and the scene-loaded listeners called. An asynchronous load is read a part each
// frame first, its progress climbing to 0.9 as it is read.
class SceneManager {
 public:
  using SceneLoadedListener = std::function<void(const Scene&)>;

  // A name or index missing from the build list, or a bad scene file, throws at the call; a bad
  // field met while an asynchronous load reads on throws in the frame that reads it.
  static void LoadScene(const std::string& name);
  static void LoadScene(int buildIndex);
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);

  // Before the first load: no name, build index -1.
  static Scene GetActiveScene();
  static int sceneCountInBuildSettings();

  static int AddSceneLoadedListener(SceneLoadedListener listener);
  static void RemoveSceneLoadedListener(int id);

  // Kept across resets: installed once by the module that owns scene files.
  static void SetSource(std::shared_ptr<SceneSource> source);

 private:
  static std::shared_ptr<SceneLoadOperation> Request(Scene scene, bool async);
  static Scene ByName(const std::string& name);
  static Scene ByIndex(int buildIndex);
  static void CarryOutDueLoads();
};

}  // namespace engine
