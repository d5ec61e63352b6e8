#pragma once
#include <string>

namespace engine {

struct WindowSettings {
  std::string title = "fps";
  int width = 1280;
  int height = 720;
  bool fullScreen = false;
  // Screenshots and tests draw into a window nobody sees.
  bool hidden = false;
};

}  // namespace engine
