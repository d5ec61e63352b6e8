#pragma once

namespace engine {

// Base of the data a panel is opened with; the panel framework hands it to the panel unchanged
// and the panel casts it back to its own kind.
class PanelData {
 public:
  virtual ~PanelData() = default;
};

}  // namespace engine
