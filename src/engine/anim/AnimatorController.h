#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorConditionMode.h"
#include "engine/anim/AnimatorControllerParameterType.h"

namespace engine {

// The state machines an Animator runs, read from "<path>.controller.json" (format in the
// module's notes). Indices refer into the vectors of the same controller.
class AnimatorController {
 public:
  struct Parameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
  };

  // Calls the method `function` with `text` on the components of the animator's object when the
  // state's normalised time passes `time` (once per loop).
  struct Event {
    float time = 0.0f;
    std::string function;
    std::string text;
  };

  struct State {
    std::string name;
    float length = 1.0f;  // seconds per loop at speed 1
    bool loop = false;
    float speed = 1.0f;
    std::vector<Event> events;  // in time order
    // Optional: sampled onto the animator's transforms while the state plays on a layer of
    // weight above 0; later layers write over earlier ones.
    std::shared_ptr<AnimationClip> clip;
  };

  struct Condition {
    int parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
  };

  // Instant: the target state starts at `offset` in the frame the transition is taken.
  struct Transition {
    std::optional<int> from;  // empty: from any state
    int to = 0;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;  // normalised time the source must have reached
    float offset = 0.0f;
    bool canTransitionToSelf = false;  // any-state transitions only
  };

  struct Layer {
    std::string name;
    float weight = 1.0f;
    int defaultState = 0;
    std::vector<State> states;
    std::vector<Transition> transitions;  // tried in file order, any-state ones first

    std::optional<int> FindState(std::string_view name) const;
  };

  std::string name;
  std::vector<Parameter> parameters;
  std::vector<Layer> layers;

  std::optional<int> FindParameter(std::string_view name) const;

  static std::shared_ptr<AnimatorController> FromFile(const std::filesystem::path& file);
  static std::shared_ptr<AnimatorController> Load(const std::string& path);
};

}  // namespace engine
