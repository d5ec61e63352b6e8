#pragma once
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class E>
using EnumNameTable = std::vector<std::pair<E, std::string_view>>;

// Names of an enumeration's values, declared once beside it with ENGINE_ENUM_NAMES.
template <class E>
class EnumNames {
 public:
  // The exact, case-sensitive name only: numbers, padding and other spellings are rejected.
  static std::optional<E> Parse(std::string_view text) {
    for (const auto& [value, name] : table())
      if (name == text) return value;
    return std::nullopt;
  }
  // Empty for a value the table does not name.
  static std::string_view Name(E value) {
    for (const auto& [v, name] : table())
      if (v == value) return name;
    return {};
  }
  static const EnumNameTable<E>& table() { return EngineEnumNames(static_cast<E*>(nullptr)); }
};

}  // namespace engine

// Use in the namespace that declares E (found by argument-dependent lookup):
//   ENGINE_ENUM_NAMES(Weapon, {{Weapon::Rifle, "Rifle"}, {Weapon::Pistol, "Pistol"}})
#define ENGINE_ENUM_NAMES(E, ...)                                                 \
  [[maybe_unused]] inline const ::engine::EnumNameTable<E>& EngineEnumNames(E*) { \
    static const ::engine::EnumNameTable<E> table = __VA_ARGS__;                  \
    return table;                                                                 \
  }
