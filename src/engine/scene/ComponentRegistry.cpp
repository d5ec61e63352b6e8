/*
 * Stores component types by plain name and finds them by that name or by C++ type. Add fills both
 * maps: byName owns the entries and byType points into them, which works because std::map does not
 * move its elements on insertion. Both lookups return null for an unknown key.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>
#include <stdexcept>

namespace engine {

namespace {

struct Registry {
  std::map<std::string, ComponentType, std::less<>> byName;
  std::map<std::type_index, const ComponentType*> byType;
};

// Built on first use, since registrations run during static initialisation in any order.
Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  const auto& byName = registry().byName;
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
  const auto& byType = registry().byType;
  const auto found = byType.find(type);
  return found == byType.end() ? nullptr : found->second;
}

std::string ComponentRegistry::PlainName(std::string_view qualifiedName) {
  // "engine::TrailRenderer" has its last "::" at 6, so the text from 8 on, "TrailRenderer", is
  // kept; a name without "::" is kept whole.
  const auto colon = qualifiedName.rfind("::");
  return std::string(colon == std::string_view::npos ? qualifiedName
                                                     : qualifiedName.substr(colon + 2));
}

void ComponentRegistry::Add(ComponentType type) {
  Registry& r = registry();
  if (const auto* existing = Find(type.name)) {
    // Registering the same class again changes nothing.
    if (existing->type == type.type) return;
    // Two classes under one template name would make templates ambiguous; stop at start-up.
    throw std::logic_error("two component classes registered as " + type.name);
  }
  const std::type_index key = type.type;
  const auto [it, inserted] = r.byName.emplace(type.name, std::move(type));
  r.byType.emplace(key, &it->second);
}

}  // namespace engine
