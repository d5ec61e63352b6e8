#include "engine/anim/AnimationEvents.h"

#include <map>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Filled by static initialisers, so it is built on first use; registrations are code, not
// state, and survive resets.
std::map<std::string, std::vector<AnimationEvents::Receiver>, std::less<>>& receivers() {
  static std::map<std::string, std::vector<AnimationEvents::Receiver>, std::less<>> table;
  return table;
}

}  // namespace

void AnimationEvents::Add(std::string function, Receiver receiver) {
  receivers()[std::move(function)].push_back(std::move(receiver));
}

int AnimationEvents::Send(SceneObject& object, std::string_view function, std::string_view text) {
  const auto found = receivers().find(function);
  if (found == receivers().end()) return 0;
  // A receiver may add or remove components: walk a snapshot and skip the destroyed.
  std::vector<Ref<Component>> targets;
  for (const auto& component : object.components()) targets.emplace_back(component.get());
  int received = 0;
  for (const Ref<Component>& target : targets) {
    for (const Receiver& receiver : found->second) {
      if (Component* c = target.get(); c && receiver(*c, text)) {
        ++received;
        break;
      }
    }
  }
  return received;
}

}  // namespace engine
