/*
 * Keeps the one shared store that Install replaces and Current hands out by reference.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/core/StaticState.h"
#include "engine/store/StoreError.h"

namespace engine {

namespace {

// The static initialiser registers the reset callback once, on first use; after that callback
// runs, Current throws until another Install.
std::shared_ptr<KeyValueStore>& Installed() {
  static std::shared_ptr<KeyValueStore> store;
  static const bool registered = [] {
    StaticState::Register([] { store.reset(); });
    return true;
  }();
  (void)registered;
  return store;
}

}  // namespace

KeyValueStore& KeyValueStore::Current() {
  auto& store = Installed();
  if (!store) throw StoreError("no key-value store installed");
  return *store;
}

void KeyValueStore::Install(std::shared_ptr<KeyValueStore> store) {
  Installed() = std::move(store);
}

}  // namespace engine
