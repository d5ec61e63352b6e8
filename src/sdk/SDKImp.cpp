/*
 * Keeps two saved strings, each behind a cache that is filled from the key-value store on first
 * read. The static functions forward to one cached object per key, and a state reset replaces that
 * object, so the next read goes to the store again.
 */
#include "sdk/SDKImp.h"

#include <string_view>

#include "engine/core/StaticState.h"
#include "engine/store/KeyValueStore.h"

namespace {

// A saved string read once into its cache; "-1" means not known yet.
class OnceSavedString {
 public:
  explicit OnceSavedString(std::string_view key) : key_(key) {}

  std::string Get() {
    // With nothing saved the cache stays "-1", so the store is asked again on later calls until a
    // value turns up.
    if (cache_ == "-1") cache_ = engine::KeyValueStore::Current().GetString(key_, "-1");
    return cache_;
  }

  void Set(const std::string& value) {
    // Only the cache is tested: once a value was read or set, later calls change neither the cache
    // nor the store.
    if (cache_ != "-1" || value == "-1") return;
    cache_ = value;
    engine::KeyValueStore::Current().SetString(key_, value);
  }

  // A developer's choice replaces whatever was known.
  void Choose(const std::string& value) {
    cache_ = value;
    engine::KeyValueStore::Current().SetString(key_, value);
  }

 private:
  // A view, not a copy: the key must outlive the object, as the string literals passed below do.
  std::string_view key_;
  std::string cache_ = "-1";
};

OnceSavedString& remoteConfigs() {
  static OnceSavedString* const made = [] {
    auto* value = new OnceSavedString("RemoteConfigs");
    engine::StaticState::Register([value] { *value = OnceSavedString("RemoteConfigs"); });
    return value;
  }();
  return *made;
}

OnceSavedString& abTestConfigs() {
  static OnceSavedString* const made = [] {
    auto* value = new OnceSavedString("ABTestConfigs");
    engine::StaticState::Register([value] { *value = OnceSavedString("ABTestConfigs"); });
    return value;
  }();
  return *made;
}

}  // namespace

std::string SDKImp::RemoteConfigs() { return remoteConfigs().Get(); }
void SDKImp::SetRemoteConfigs(const std::string& value) { remoteConfigs().Set(value); }
std::string SDKImp::ABTestConfigs() { return abTestConfigs().Get(); }
void SDKImp::SetABTestConfigs(const std::string& value) { abTestConfigs().Set(value); }
void SDKImp::ChooseABTestConfigs(const std::string& value) { abTestConfigs().Choose(value); }
