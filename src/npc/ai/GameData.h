#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Payload.h"

namespace Hx::AI {

// Orders the keys by length first: the keys nearly all differ in length, so a look-up, asked
// many times a frame by every NPC, mostly compares sizes rather than text.
struct GameDataKeyOrder {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  }
};

// One NPC's blackboard: shared by its action manager and every one of its actions. Each key added
// or erased takes a new stamp, so a reader that keeps an entry (GameDataEntry) knows when to look
// again; a value written over in place keeps its entry.
class GameData {
  using Map = std::map<std::string, engine::Payload, GameDataKeyOrder>;

 public:
  using iterator = Map::iterator;
  using const_iterator = Map::const_iterator;

  GameData() = default;
  // Kept entries point into the nodes, which a copy or a move would carry off under the same
  // stamp; a blackboard is shared through its pointer instead.
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

  iterator find(std::string_view key) { return map_.find(key); }
  const_iterator find(std::string_view key) const { return map_.find(key); }
  iterator begin() { return map_.begin(); }
  const_iterator begin() const { return map_.begin(); }
  iterator end() { return map_.end(); }
  const_iterator end() const { return map_.end(); }
  bool contains(std::string_view key) const { return map_.find(key) != map_.end(); }
  std::size_t count(std::string_view key) const { return contains(key) ? 1 : 0; }
  std::size_t size() const { return map_.size(); }
  const engine::Payload& at(std::string_view key) const;

  // Adds the key, empty, when it is missing.
  engine::Payload& operator[](std::string_view key);
  iterator erase(iterator at) {
    keyStamp_ = NextStamp();
    return map_.erase(at);
  }
  std::size_t erase(std::string_view key);

  // New whenever a key is added or erased. Stamps are never reused, not even by another
  // blackboard, so a reader comparing one also notices a blackboard made anew at the same place.
  std::uint64_t keyStamp() const { return keyStamp_; }

 private:
  static std::uint64_t NextStamp() {
    static std::uint64_t last = 0;
    return ++last;
  }

  Map map_;
  std::uint64_t keyStamp_ = NextStamp();
};

using GameDataPtr = std::shared_ptr<GameData>;

inline const engine::Payload& GameData::at(std::string_view key) const {
  const auto found = map_.find(key);
  if (found == map_.end()) throw std::out_of_range("no blackboard key " + std::string(key));
  return found->second;
}

inline engine::Payload& GameData::operator[](std::string_view key) {
  auto found = map_.lower_bound(key);
  if (found != map_.end() && found->first == key) return found->second;
  keyStamp_ = NextStamp();
  return map_.emplace_hint(found, std::string(key), engine::Payload())->second;
}

inline std::size_t GameData::erase(std::string_view key) {
  const auto found = map_.find(key);
  if (found == map_.end()) return 0;
  erase(found);
  return 1;
}

}  // namespace Hx::AI
