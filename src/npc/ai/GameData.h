#pragma once
#include <map>
#include <memory>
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

// One NPC's blackboard: shared by its action manager and every one of its actions.
using GameData = std::map<std::string, engine::Payload, GameDataKeyOrder>;
using GameDataPtr = std::shared_ptr<GameData>;

}  // namespace Hx::AI
