#pragma once
#include <string>
#include <string_view>

namespace engine {

// A snapshot of one layer's current state. normalizedTime is 0 when the state begins and grows
// by 1 per loop (also past 1 for states that do not loop).
struct AnimatorStateInfo {
  std::string name;  // empty when the layer does not exist
  std::string layerName;
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds per loop
  float speed = 1.0f;
  bool loop = false;

  // Takes the state's own name or "<layer name>.<state name>".
  bool IsName(std::string_view stateName) const {
    if (name.empty()) return false;
    if (stateName == name) return true;
    return stateName.size() == layerName.size() + 1 + name.size() &&
           stateName.starts_with(layerName) && stateName[layerName.size()] == '.' &&
           stateName.ends_with(name);
  }
};

}  // namespace engine
