#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

// Methods of the panel above, by name, that a widget's events call; PanelManager binds them
// when it makes the panel (UIPanel::ListenerMethod). A click passes no value; a change passes
// the widget's new value (bool, float, int or string).
class PanelListeners : public Component {
 public:
  std::vector<std::string> onClick;
  std::vector<std::string> onChange;

  static void Describe(Fields& f) {
    f("onClick", &PanelListeners::onClick);
    f("onChange", &PanelListeners::onChange);
  }
};

}  // namespace engine
