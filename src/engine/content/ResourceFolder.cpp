/*
 * Finds, loads and caches assets by type and by path relative to a root folder. One Folder
 * instance holds the root, the loaders, the cache and the set of loads under way. LoadAny checks
 * the cache, then tries the type's loaders in order and keeps the result; LoadAllAny walks a
 * directory, reduces file names to asset paths and sends them through LoadAny, so both share the
 * cache. Loaders must be registered before their type is asked for. Nothing here takes a lock.
 */
#include "engine/content/ResourceFolder.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "ContentDir.h"
#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/TextAsset.h"
#include "engine/core/EngineError.h"
#include "engine/core/StaticState.h"

namespace engine {

namespace {

using Key = std::pair<std::type_index, std::string>;

// The extension is used exactly as registered, so it must include its dot.
struct TypedLoader {
  std::string extension;
  ResourceFolder::AnyLoader load;
};

std::filesystem::path DefaultRoot() { return std::filesystem::path(FPS_CONTENT_DIR) / "Resources"; }

// The asset's name loses just the last extension: "a.b.txt" becomes "a.b". A file that cannot be
// opened gives null, which LoadAny returns without caching.
std::shared_ptr<TextAsset> ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream text;
  text << in.rdbuf();
  auto asset = std::make_shared<TextAsset>();
  asset->name = file.stem().string();
  asset->text = text.str();
  return asset;
}

struct Folder {
  std::filesystem::path root = DefaultRoot();
  std::map<std::type_index, std::vector<TypedLoader>> loaders;
  // The type is part of the key, so one path can be cached both as text and as a template. The
  // cache shares ownership and keeps assets alive until it is cleared.
  std::map<Key, std::shared_ptr<void>> cache;
  std::set<Key> loading;

  Folder() {
    // The order sets priority: with both Home.txt and Home.json present, the text asset "Home"
    // comes from Home.txt.
    for (const char* ext : {".txt", ".json", ".xml"}) {
      loaders[typeid(TextAsset)].push_back({ext, [](const std::filesystem::path& file) {
                                              return std::static_pointer_cast<void>(ReadText(file));
                                            }});
    }
    loaders[typeid(ObjectTemplate)].push_back({".json", [](const std::filesystem::path& file) {
                                                 return std::static_pointer_cast<void>(
                                                     ObjectTemplate::FromFile(file));
                                               }});
    // Loaders outlive resets: modules register them once, at start-up.
    StaticState::Register([this] {
      // Cached assets go with the root, since their keys are relative to it.
      root = DefaultRoot();
      cache.clear();
      loading.clear();
    });
  }
};

// Created on first use, so a loader can be registered at any point of start-up.
Folder& folder() {
  static Folder instance;
  return instance;
}

// Marks a load as under way so a template that refers back to itself fails instead of recursing.
class LoadGuard {
 public:
  LoadGuard(std::set<Key>& loading, Key key) : loading_(loading), key_(std::move(key)) {
    // A throw here leaves the constructor unfinished, so this guard's destructor does not run and
    // the outer load's mark stays in place until that load ends.
    if (!loading_.insert(key_).second) {
      throw ContentError(key_.second + ": refers to itself through its own asset references");
    }
  }
  ~LoadGuard() { loading_.erase(key_); }
  LoadGuard(const LoadGuard&) = delete;
  LoadGuard& operator=(const LoadGuard&) = delete;

 private:
  std::set<Key>& loading_;
  Key key_;
};

// The length of the type's extension that ends the name, when no other type's loader claims a
// longer one; else 0.
std::size_t ExtensionOf(const Folder& f, std::type_index type, const std::string& name) {
  // If another type registers ".controller.json", "Door.controller.json" asked for as a template
  // gives own 5 and longest 16, so 0. For "Door.json" text and template tie at 5, and the file
  // counts as both.
  std::size_t longest = 0;
  std::size_t own = 0;
  for (const auto& [loaderType, loaders] : f.loaders) {
    for (const TypedLoader& loader : loaders) {
      const std::string& ext = loader.extension;
      // A name that is nothing but the extension is no match, as no asset name would be left.
      if (name.size() <= ext.size() || !name.ends_with(ext)) continue;
      longest = std::max(longest, ext.size());
      if (loaderType == type) own = std::max(own, ext.size());
    }
  }
  return own == longest ? own : 0;
}

}  // namespace

std::shared_ptr<void> ResourceFolder::LoadAny(std::type_index type, const std::string& path) {
  Folder& f = folder();
  const auto found = f.loaders.find(type);
  if (found == f.loaders.end()) {
    throw EngineError(std::string("no resource loader registered for type ") + type.name());
  }
  Key key{type, path};
  // The cache is checked before the disk, so an edited file goes unnoticed until the cache is
  // cleared. Paths are compared as written, so two spellings of one path are two entries.
  if (const auto cached = f.cache.find(key); cached != f.cache.end()) return cached->second;
  for (const TypedLoader& loader : found->second) {
    // The extension is appended to the string, so a path with a dot in it, such as
    // "Door.controller", keeps its last part.
    const std::filesystem::path file = f.root / (path + loader.extension);
    // A path the system cannot even look up (a name too long, say) names no asset either.
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(file, unreadable)) continue;
    // Held while the loader runs: a nested request for the same type and path throws here.
    LoadGuard guard(f.loading, key);
    // Loaders read JSON; whatever the library throws past them still names the file.
    std::shared_ptr<void> asset = JsonFile::Guard(file.string(), [&] { return loader.load(file); });
    // The first file found decides, even when its loader gives null; a null is not cached, so the
    // next call tries again.
    if (asset) f.cache.emplace(key, asset);
    return asset;
  }
  return nullptr;
}

std::vector<std::shared_ptr<void>> ResourceFolder::LoadAllAny(std::type_index type,
                                                              const std::string& path) {
  Folder& f = folder();
  if (!f.loaders.contains(type)) {
    throw EngineError(std::string("no resource loader registered for type ") + type.name());
  }
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // A folder that does not exist sets the error code, so the loop is skipped and the result is
  // empty.
  for (auto it = std::filesystem::recursive_directory_iterator(f.root / path, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  // Directory iteration has no set order; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  std::vector<std::shared_ptr<void>> assets;
  std::set<std::string> seen;
  for (const std::filesystem::path& file : files) {
    const std::string name = file.filename().string();
    const std::size_t extension = ExtensionOf(f, type, name);
    if (extension == 0) continue;
    // Rebuilds the path Load would take, with forward slashes: "UI/Home.json" has 12 characters,
    // and cutting 5 leaves "UI/Home".
    std::string asset = file.lexically_relative(f.root).generic_string();
    asset.resize(asset.size() - extension);
    // Home.txt and Home.json both reduce to the text asset "Home", which LoadAny would return
    // twice.
    if (!seen.insert(asset).second) continue;
    if (auto loaded = LoadAny(type, asset)) assets.push_back(std::move(loaded));
  }
  return assets;
}

bool ResourceFolder::HasLoader(std::type_index type) { return folder().loaders.contains(type); }

// Appends without looking for duplicates; for a repeated type and extension, LoadAny uses the
// earlier loader.
void ResourceFolder::RegisterAny(std::type_index type, std::string extension, AnyLoader load) {
  folder().loaders[type].push_back({std::move(extension), std::move(load)});
}

void ResourceFolder::SetRoot(std::filesystem::path dir) {
  folder().root = std::move(dir);
  // The same relative path may now mean another file. Assets that callers still hold stay alive.
  folder().cache.clear();
}

// Refers to the live setting, so a held reference shows later SetRoot calls.
const std::filesystem::path& ResourceFolder::root() { return folder().root; }

void ResourceFolder::ClearCache() { folder().cache.clear(); }

}  // namespace engine
