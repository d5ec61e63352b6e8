/*
 * Builds an AnimatorController from a JSON file and stops with a ContentError at the first thing
 * that does not fit. Load goes through ResourceFolder, where FromFile is registered for the file
 * suffix; FromFile parses the file and hands its root to a ControllerReader. Names become indices
 * while reading, so whatever is referred to must be read first: parameters before layers, and a
 * layer's states before its default state and transitions.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/anim/AssetJson.h"
#include "engine/content/ResourceFolder.h"

namespace engine {

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// The lambda runs when this constant is initialised, which registers the suffix without a call
// from elsewhere; the value itself carries nothing.
const bool kRegistered = [] {
  ResourceFolder::RegisterLoader<AnimatorController>(".controller.json",
                                                     &AnimatorController::FromFile);
  return true;
}();

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Keeps a condition off a parameter type its mode cannot test: Equals on a Float is refused, while
// Greater takes Float and Int alike. A trigger is tested like a bool.
bool ModeFits(Mode mode, Type type) {
  switch (mode) {
    case Mode::If:
    case Mode::IfNot:
      return type == Type::Bool || type == Type::Trigger;
    case Mode::Greater:
    case Mode::Less:
      return type == Type::Float || type == Type::Int;
    case Mode::Equals:
    case Mode::NotEqual:
      return type == Type::Int;
  }
  return false;
}

// Reads one controller. The unfinished result is kept in controller_ so that ReadCondition, deep
// inside a layer, can look up the parameters read before it.
class ControllerReader {
 public:
  ControllerReader(const std::filesystem::path& file) : json_(file.string()) {}

  std::shared_ptr<AnimatorController> Read(const nlohmann::json& root) {
    json_.ExpectObject(root, "");
    controller_ = std::make_shared<AnimatorController>();
    // Conditions inside the layers store indices into this list, so it has to be complete before
    // the first layer is read.
    for (const nlohmann::json& p : json_.Array(root, "parameters", "")) ReadParameter(p);
    const nlohmann::json& layers = json_.Array(root, "layers", "");
    // A missing "layers" arrives here as an empty list too, so both cases fail with this message.
    if (layers.empty()) json_.Fail("", "a controller needs at least one layer");
    for (const nlohmann::json& l : layers) ReadLayer(l);
    // Moving hands over the reader's own reference and leaves controller_ null until the next Read
    // makes a new controller.
    return std::move(controller_);
  }

 private:
  void ReadParameter(const nlohmann::json& p) {
    json_.ExpectObject(p, "parameters");
    AnimatorController::Parameter parameter;
    parameter.name = json_.String(p, "name", "parameters");
    const std::string where = "parameter " + Quoted(parameter.name);
    // FindParameter returns the first match, so a second parameter of the same name could never be
    // reached by name.
    if (controller_->FindParameter(parameter.name)) json_.Fail(where, "declared twice");
    const auto type = EnumNames<Type>::Parse(json_.String(p, "type", where));
    if (!type) json_.Fail(where, "\"type\" must be Float, Int, Bool or Trigger");
    parameter.type = *type;
    // Only the default that belongs to the type is read. A trigger reads none: a "default" given
    // for it is ignored and it starts unset.
    if (*type == Type::Bool) parameter.defaultBool = json_.Bool(p, "default", false, where);
    if (*type == Type::Float) parameter.defaultFloat = json_.Number(p, "default", 0.0f, where);
    if (*type == Type::Int) {
      const float value = json_.Number(p, "default", 0.0f, where);
      parameter.defaultInt = static_cast<int>(value);
      // Converting back shows whether a fraction was cut off: 2.5 becomes 2, which is not 2.5 and
      // fails, while 3.0 passes as 3.
      if (static_cast<float>(parameter.defaultInt) != value) {
        json_.Fail(where, "\"default\" must be a whole number");
      }
    }
    controller_->parameters.push_back(std::move(parameter));
  }

  void ReadLayer(const nlohmann::json& l) {
    json_.ExpectObject(l, "layers");
    AnimatorController::Layer layer;
    layer.name = json_.String(l, "name", "layers");
    const std::string where = "layer " + Quoted(layer.name);
    layer.weight = json_.Number(l, "weight", 1.0f, where);
    const nlohmann::json& states = json_.Array(l, "states", where);
    if (states.empty()) json_.Fail(where, "a layer needs at least one state");
    // Each state is read against the layer as filled so far, which is how ReadState notices a
    // repeated name.
    for (const nlohmann::json& s : states) layer.states.push_back(ReadState(s, layer, where));
    // Without this member the index stays 0, so the layer starts in the first state listed.
    if (l.contains("defaultState")) {
      const std::string name = json_.String(l, "defaultState", where);
      const auto found = layer.FindState(name);
      if (!found) json_.Fail(where, "unknown default state " + Quoted(name));
      layer.defaultState = *found;
    }
    const nlohmann::json& transitions = json_.Array(l, "transitions", where);
    for (std::size_t i = 0; i < transitions.size(); ++i) {
      layer.transitions.push_back(
          ReadTransition(transitions[i], layer, where + ", transition " + std::to_string(i)));
    }
    // Any-state transitions go first and the stable partition keeps file order within both groups:
    // from Idle, *, Run, * becomes *, *, Idle, Run. It runs after the reading loop, so the numbers
    // in error messages still count positions in the file.
    std::stable_partition(layer.transitions.begin(), layer.transitions.end(),
                          [](const auto& t) { return !t.from.has_value(); });
    controller_->layers.push_back(std::move(layer));
  }

  // `layer` holds the states read before this one and is used only to refuse duplicates; the
  // caller appends the result.
  AnimatorController::State ReadState(const nlohmann::json& s,
                                      const AnimatorController::Layer& layer,
                                      const std::string& layerWhere) {
    json_.ExpectObject(s, layerWhere);
    AnimatorController::State state;
    state.name = json_.String(s, "name", layerWhere);
    const std::string where = layerWhere + ", state " + Quoted(state.name);
    if (layer.FindState(state.name)) json_.Fail(where, "declared twice");
    if (s.contains("clip")) {
      const std::string path = json_.String(s, "clip", where);
      state.clip = AnimationClip::Load(path);
      if (!state.clip) json_.Fail(where, "no clip " + Quoted(path));
    }
    // A length in the file wins over the clip's own; with neither, a loop lasts 1 second.
    state.length = json_.Number(s, "length", state.clip ? state.clip->length : 1.0f, where);
    // The negated test also turns away a NaN, which `length <= 0` would let through.
    if (!(state.length > 0.0f)) json_.Fail(where, "\"length\" must be above 0");
    state.loop = json_.Bool(s, "loop", false, where);
    state.speed = json_.Number(s, "speed", 1.0f, where);
    for (const nlohmann::json& e : json_.Array(s, "events", where)) {
      json_.ExpectObject(e, where);
      AnimatorController::Event event;
      event.time = json_.Number(e, "time", 0.0f, where);
      event.function = json_.String(e, "function", where);
      if (e.contains("text")) event.text = json_.String(e, "text", where);
      // Both ends are allowed, and an event without "time" sits at 0.
      if (event.time < 0.0f || event.time > 1.0f) {
        json_.Fail(where, "event times must lie from 0 to 1");
      }
      state.events.push_back(std::move(event));
    }
    // Events may be listed in any order in the file; those with equal times keep the order they
    // were listed in.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return state;
  }

  // Needs the layer's states to be complete, since a state that is not there yet counts as
  // unknown.
  int StateIndex(const AnimatorController::Layer& layer, const std::string& name,
                 const std::string& where) const {
    const auto found = layer.FindState(name);
    if (!found) json_.Fail(where, "unknown state " + Quoted(name));
    return *found;
  }

  AnimatorController::Transition ReadTransition(const nlohmann::json& t,
                                                const AnimatorController::Layer& layer,
                                                const std::string& where) {
    json_.ExpectObject(t, where);
    AnimatorController::Transition transition;
    const std::string from = json_.String(t, "from", where);
    // "*" leaves `from` empty, meaning any state. It is tested before the name lookup, so a state
    // actually called "*" could be a target but never a source.
    if (from != "*") transition.from = StateIndex(layer, from, where);
    transition.to = StateIndex(layer, json_.String(t, "to", where), where);
    // Set only when present, because an exit time of 0 differs from none: 0 satisfies the check
    // below even without conditions.
    if (t.contains("exitTime")) transition.exitTime = json_.Number(t, "exitTime", 0.0f, where);
    transition.offset = json_.Number(t, "offset", 0.0f, where);
    transition.canTransitionToSelf = json_.Bool(t, "canTransitionToSelf", false, where);
    for (const nlohmann::json& c : json_.Array(t, "conditions", where)) {
      transition.conditions.push_back(ReadCondition(c, where));
    }
    // Without either, the transition would fire every frame.
    if (transition.conditions.empty() && !transition.exitTime) {
      json_.Fail(where, "needs a condition or an exit time");
    }
    return transition;
  }

  // Stores the parameter as an index into this controller's list. "threshold" is optional and read
  // for every mode, 0 when left out.
  AnimatorController::Condition ReadCondition(const nlohmann::json& c, const std::string& where) {
    json_.ExpectObject(c, where);
    AnimatorController::Condition condition;
    const std::string name = json_.String(c, "parameter", where);
    const auto parameter = controller_->FindParameter(name);
    if (!parameter) json_.Fail(where, "unknown parameter " + Quoted(name));
    condition.parameter = *parameter;
    const auto mode = EnumNames<Mode>::Parse(json_.String(c, "mode", where));
    if (!mode) json_.Fail(where, "unknown condition mode");
    // Checked at load, so a finished controller holds no condition whose mode and parameter type
    // disagree.
    if (!ModeFits(*mode, controller_->parameters[*parameter].type)) {
      json_.Fail(where,
                 "mode " + Quoted(EnumNames<Mode>::Name(*mode)) + " cannot test " + Quoted(name));
    }
    condition.mode = *mode;
    condition.threshold = json_.Number(c, "threshold", 0.0f, where);
    return condition;
  }

  AssetJson json_;
  std::shared_ptr<AnimatorController> controller_;
};

}  // namespace

// Linear search with an exact, case-sensitive match; the index is valid as long as the states keep
// their order.
std::optional<int> AnimatorController::Layer::FindState(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<int> AnimatorController::FindParameter(std::string_view parameterName) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  }
  return std::nullopt;
}

// Reads the given file directly, without ResourceFolder, and names the controller after it.
std::shared_ptr<AnimatorController> AnimatorController::FromFile(
    const std::filesystem::path& file) {
  auto controller = ControllerReader(file).Read(AssetJson::Read(file));
  std::string stem = file.filename().string();
  // Cuts at the first dot, not the last: "hero.controller.json" gives "hero", and so would
  // "hero.v2.controller.json".
  controller->name = stem.substr(0, stem.find('.'));
  return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
  (void)kRegistered;
  return ResourceFolder::Load<AnimatorController>(path);
}

}  // namespace engine
