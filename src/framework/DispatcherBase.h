#pragma once
#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/core/StaticState.h"
#include "framework/Handler.h"

namespace HxFramework {

// One process-wide dispatcher per class T: integer-like keys of type X, each with an ordered list
// of handlers taking a payload P. Dispatching walks the key's list by position and re-reads its
// length before each call, so handlers added during the walk run in it too; a list detached by
// removing its key or clearing keeps walking to its end.
template <class T, class P, class X>
class DispatcherBase {
 public:
  using OnActionHandler = BasicHandler<P>;

  static T& Instance() {
    static T* const instance = Make();
    return *instance;
  }

  void AddEventListener(X key, OnActionHandler handler) {
    std::shared_ptr<List>& list = dic_[key];
    if (!list) list = std::make_shared<List>();
    list->entries.push_back(Entry{std::move(handler)});
    ++list->live;
  }

  // Removes the first registration equal to the handler.
  void RemoveEventListener(X key, const OnActionHandler& handler) {
    const auto found = dic_.find(key);
    if (found == dic_.end()) return;
    List& list = *found->second;
    const auto entry = std::find_if(list.entries.begin(), list.entries.end(), [&](const Entry& e) {
      return !e.removed && e.handler == handler;
    });
    if (entry == list.entries.end()) return;
    if (list.walkers > 0) {
      // A walk may be standing on it: mark it, and let the last walker sweep it out.
      entry->removed = true;
      list.hasRemoved = true;
    } else {
      list.entries.erase(entry);
    }
    if (--list.live == 0) dic_.erase(found);
  }

  void RemoveEventListener(X key) { dic_.erase(key); }

  void Dispatch(X key, const P& payload) {
    const auto found = dic_.find(key);
    if (found == dic_.end()) return;
    const std::shared_ptr<List> list = found->second;
    Walk walk(*list);
    // A deque keeps the entry being called in place while handlers append to the list.
    for (std::size_t i = 0; i < list->entries.size(); ++i) {
      const Entry& entry = list->entries[i];
      if (!entry.removed) entry.handler(payload);
    }
  }

  void Dispatch(X key) { Dispatch(key, P{}); }

  void ClearAll() { dic_.clear(); }

  void Dispose() {}

  bool HasKey(X key) const { return dic_.contains(key); }

 private:
  struct Entry {
    OnActionHandler handler;
    bool removed = false;
  };

  struct List {
    std::deque<Entry> entries;
    std::size_t live = 0;
    int walkers = 0;
    bool hasRemoved = false;
  };

  class Walk {
   public:
    explicit Walk(List& list) : list_(list) { ++list_.walkers; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    ~Walk() {
      if (--list_.walkers > 0 || !list_.hasRemoved) return;
      std::erase_if(list_.entries, [](const Entry& e) { return e.removed; });
      list_.hasRemoved = false;
    }

   private:
    List& list_;
  };

  static T* Make() {
    T* instance = new T();
    engine::StaticState::Register([instance] { instance->ClearAll(); });
    return instance;
  }

  std::unordered_map<X, std::shared_ptr<List>> dic_;
};

}  // namespace HxFramework
