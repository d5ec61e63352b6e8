#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/platform/Touch.h"

namespace engine {

// What the devices report for one frame: a script line in headless runs, the window's
// events otherwise. Keys and buttons are the ones held down.
struct InputFrame {
  std::vector<Touch> touches;
  Vector3 mousePosition;
  std::set<int> mouseButtons;
  std::set<std::string, std::less<>> keys;
  std::map<std::string, float, std::less<>> axes;
};

}  // namespace engine
