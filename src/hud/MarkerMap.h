#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/scene/Lifetime.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace QM05 {

// The HUD's widgets that follow scene objects, one per object. An object has at most one live
// marker: a second add is ignored. Objects die without telling the HUD, so Sweep drops the
// markers of the dead ones. Markers are kept by their object's instance id, which is never given
// again, so a late removal for a dead object (a warning's tween ending) never reaches a new object
// that took its address.
template <class W>
class MarkerMap {
 public:
  using Key = std::uint64_t;

  static Key KeyOf(const engine::Transform& target) { return target.instanceId(); }

  // The live marker of `target`, or null.
  W* Find(const engine::Transform* target) const { return target ? Find(KeyOf(*target)) : nullptr; }
  W* Find(Key key) const {
    const auto found = entries_.find(key);
    if (found == entries_.end() || !found->second.target) return nullptr;
    return found->second.marker.get();
  }
  bool Contains(const engine::Transform* target) const { return Find(target) != nullptr; }

  // False, and the marker untouched, when `target` already has a live marker.
  bool Add(const engine::Ref<engine::Transform>& target, const engine::Ref<W>& marker) {
    if (!target || Contains(target.get())) return false;
    const Key key = KeyOf(*target);
    Remove(key);
    entries_[key] = Entry{target, marker};
    return true;
  }

  // Destroys the marker of `target` and forgets it; nothing when there is none.
  void Remove(const engine::Transform* target) {
    if (target) Remove(KeyOf(*target));
  }
  void Remove(Key key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return;
    DestroyMarker(found->second.marker);
    entries_.erase(found);
  }

  // Forgets the markers whose object or widget is gone, destroying the widgets left over.
  void Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (it->second.target && it->second.marker) {
        ++it;
        continue;
      }
      DestroyMarker(it->second.marker);
      it = entries_.erase(it);
    }
  }

  // Calls f(target, marker) for every live pair; f may remove entries as it goes.
  template <class F>
  void ForEach(F&& f) {
    // The list of the last call lends its storage; a call made from f takes a fresh one.
    Pairs live = std::move(spare_);
    live.clear();
    for (const auto& [key, entry] : entries_) {
      if (entry.target && entry.marker) live.emplace_back(entry.target, entry.marker);
    }
    for (const auto& [target, marker] : live) {
      if (target && marker && Find(target.get()) == marker.get()) f(*target, *marker);
    }
    live.clear();
    spare_ = std::move(live);
  }

  // The same calls without a copy of the list, for the per-frame steps of large maps: f must not
  // add or remove entries.
  template <class F>
  void Visit(F&& f) {
    for (const auto& [key, entry] : entries_) {
      if (entry.target && entry.marker) f(*entry.target, *entry.marker);
    }
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    engine::Ref<engine::Transform> target;
    engine::Ref<W> marker;
  };

  static void DestroyMarker(const engine::Ref<W>& marker) {
    if (marker) engine::Destroy(engine::Ref<engine::SceneObject>(marker->gameObject()));
  }

  using Pairs = std::vector<std::pair<engine::Ref<engine::Transform>, engine::Ref<W>>>;

  std::map<Key, Entry> entries_;
  Pairs spare_;
};

}  // namespace QM05
