/*
 * Searches a scene tree by object name and converts text to floats. Both searches share one
 * recursive walk that appends matches to a list, stopping at the first match or running through
 * the whole active tree.
 */
#include "sdk/Expand.h"

#include <optional>
#include <string>

#include "engine/core/EngineError.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/SceneObject.h"

namespace {

void Collect(engine::Transform& tf, std::string_view name,
             std::vector<engine::Ref<engine::Transform>>& found, bool firstOnly) {
  // An inactive object cuts off its whole subtree, so an inactive root yields nothing even when
  // its own name matches.
  if (!tf.gameObject().activeInHierarchy()) return;
  if (tf.gameObject().name == name) {
    found.emplace_back(tf);
    if (firstOnly) return;
  }
  for (int i = 0; i < tf.childCount(); ++i) {
    Collect(*tf.GetChild(i), name, found, firstOnly);
    // A non-empty list is the stop signal passed up the recursion; without it the remaining
    // siblings would still be searched.
    if (firstOnly && !found.empty()) return;
  }
}

}  // namespace

engine::Ref<engine::Transform> Expand::FindAllChild(engine::Transform& tf, std::string_view name) {
  std::vector<engine::Ref<engine::Transform>> found;
  Collect(tf, name, found, true);
  return found.empty() ? engine::Ref<engine::Transform>() : found.front();
}

std::vector<engine::Ref<engine::Transform>> Expand::FindAllChilds(engine::Transform& tf,
                                                                  std::string_view name) {
  std::vector<engine::Ref<engine::Transform>> found;
  Collect(tf, name, found, false);
  return found;
}

float Expand::ParseFloat(std::string_view text) {
  const std::optional<float> value = engine::TextFormat::ParseFloat(text);
  if (!value) throw engine::EngineError("not a number: \"" + std::string(text) + "\"");
  return *value;
}
