#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

// Scene-tree helpers.
class Expand {
 public:
  // The first transform named `name` among tf and its active descendants, depth first in child
  // order, tf first; inactive objects are not searched.
  static engine::Ref<engine::Transform> FindAllChild(engine::Transform& tf, std::string_view name);
  static std::vector<engine::Ref<engine::Transform>> FindAllChilds(engine::Transform& tf,
                                                                   std::string_view name);
  // Invariant culture; text that is not a number throws engine::EngineError.
  static float ParseFloat(std::string_view text);
};
