/*
 * Keeps prepared answers by exact address and counts how many were handed out.
 */
#include "engine/platform/ScriptedWeb.h"

#include <map>

#include "engine/core/StaticState.h"

namespace engine {
namespace {

struct Script {
  std::map<std::string, ScriptedWeb::Answer, std::less<>> answers;
  int served = 0;
};

Script& Current() {
  static Script* script = [] {
    // Never deleted, so it outlives other static objects; a reset empties it in place.
    auto* made = new Script;
    StaticState::Register([made] { *made = {}; });
    return made;
  }();
  return *script;
}

}  // namespace

void ScriptedWeb::Set(std::string url, Answer answer) {
  // A second answer for the same address replaces the first.
  Current().answers.insert_or_assign(std::move(url), std::move(answer));
}

std::optional<ScriptedWeb::Answer> ScriptedWeb::Find(std::string_view url) {
  Script& script = Current();
  const auto found = script.answers.find(url);
  if (found == script.answers.end()) return std::nullopt;
  // Only hits count; a miss leaves the counter alone.
  ++script.served;
  return found->second;
}

int ScriptedWeb::served() { return Current().served; }

}  // namespace engine
