#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>

namespace engine {

// What a tween is tagged with so it can be killed by tag: a text, a number or a type (panels tag
// their animations with their own type). Tags of different kinds never match.
class TweenId {
 public:
  TweenId() = default;
  TweenId(const char* text) : value_(std::string(text)) {}
  TweenId(std::string text) : value_(std::move(text)) {}
  TweenId(std::string_view text) : value_(std::string(text)) {}
  TweenId(int number) : value_(static_cast<std::int64_t>(number)) {}
  TweenId(std::int64_t number) : value_(number) {}
  TweenId(std::type_index type) : value_(type) {}

  template <class T>
  static TweenId Of() {
    return TweenId(std::type_index(typeid(T)));
  }

  bool empty() const { return std::holds_alternative<std::monostate>(value_); }
  friend bool operator==(const TweenId& a, const TweenId& b) { return a.value_ == b.value_; }

 private:
  std::variant<std::monostate, std::int64_t, std::string, std::type_index> value_;
};

}  // namespace engine
