#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class AnimatorController;

// A parameter name that a caller sets every frame, kept with the index it was found at so that
// the name is searched for only when the controller changes. The index holds only for the
// controller it was found in; that controller is held weakly, so a new controller made where a
// freed one was cannot pass for it.
class AnimatorParameter {
 public:
  explicit AnimatorParameter(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // The parameter's index in `controller` (which must not be null); empty when it has none.
  std::optional<std::size_t> IndexIn(const std::shared_ptr<AnimatorController>& controller);

 private:
  std::string name_;
  std::weak_ptr<AnimatorController> foundIn_;
  std::optional<std::size_t> index_;
};

}  // namespace engine
