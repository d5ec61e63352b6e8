#include "engine/anim/AnimatorParameter.h"

#include "engine/anim/AnimatorController.h"

namespace engine {

std::optional<std::size_t> AnimatorParameter::IndexIn(
    const std::shared_ptr<AnimatorController>& controller) {
  // Owners compare by control block, which outlives the controller while this holds it weakly.
  const bool same = !foundIn_.owner_before(controller) && !controller.owner_before(foundIn_);
  if (!same) {
    foundIn_ = controller;
    const auto found = controller->FindParameter(name_);
    index_ = found ? std::optional<std::size_t>(static_cast<std::size_t>(*found)) : std::nullopt;
  }
  return index_;
}

}  // namespace engine
