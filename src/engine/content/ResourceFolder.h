#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// The game's resource folder: assets loaded by path without extension ("UI/HomePanel"), one
// loader per asset type and extension, cached by path and type.
class ResourceFolder {
 public:
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file)>;
  using AnyLoader = std::function<std::shared_ptr<void>(const std::filesystem::path& file)>;

  // Loaders are tried in registration order; the first extension whose file exists wins. A
  // loader may throw ContentError for a file it cannot read.
  template <class T>
  static void RegisterLoader(std::string extension, Loader<T> load) {
    RegisterAny(typeid(T), std::move(extension),
                [load = std::move(load)](const std::filesystem::path& file) {
                  return std::static_pointer_cast<void>(load(file));
                });
  }

  // A missing file gives nullptr; a type nobody registered a loader for is a programming error.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(LoadAny(typeid(T), path));
  }

  // Every asset of the type in the folder at `path` and below it, ordered by path. A file
  // belongs to the type whose loader's extension matches the most of its name, so
  // "Door.controller.json" is a controller and not a template.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(const std::string& path) {
    std::vector<std::shared_ptr<T>> assets;
    for (std::shared_ptr<void>& asset : LoadAllAny(typeid(T), path))
      assets.push_back(std::static_pointer_cast<T>(std::move(asset)));
    return assets;
  }

  static std::shared_ptr<void> LoadAny(std::type_index type, const std::string& path);
  static std::vector<std::shared_ptr<void>> LoadAllAny(std::type_index type,
                                                       const std::string& path);
  static bool HasLoader(std::type_index type);
  static void RegisterAny(std::type_index type, std::string extension, AnyLoader load);

  static void SetRoot(std::filesystem::path dir);
  static const std::filesystem::path& root();
  static void ClearCache();
};

}  // namespace engine
