#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Payload.h"
#include "npc/ai/GameData.h"

namespace Hx::AI {

// One key's entry in a blackboard, kept between look-ups: looked for again only once a key was
// added or erased there since the last look. The frame steps ask for the same few keys every
// frame, and each search of the blackboard's tree costs a cache miss per level.
class GameDataEntry {
 public:
  // `key` must outlive the entry.
  explicit GameDataEntry(std::string_view key) : key_(key) {}

  // The value under the key, in place; null while the key is missing.
  engine::Payload* Find(GameData& data) {
    if (data.keyStamp() != seenStamp_) {
      const auto found = data.find(key_);
      value_ = found == data.end() ? nullptr : &found->second;
      seenStamp_ = data.keyStamp();
    }
    return value_;
  }
  // The same, as the T it holds.
  template <class T>
  T* FindAs(GameData& data) {
    engine::Payload* held = Find(data);
    return held ? &engine::PayloadRef<T>(*held) : nullptr;
  }

 private:
  std::string_view key_;
  std::uint64_t seenStamp_ = 0;
  engine::Payload* value_ = nullptr;
};

}  // namespace Hx::AI
