#pragma once

namespace engine {

// Panel layers, lowest first; a higher layer draws over a lower one. Other values make further
// layers in the same order.
struct UILayer {
  static constexpr int Common = 0;
  static constexpr int PopUp = 2;
};

}  // namespace engine
