#pragma once
#include "engine/core/Vector3.h"

namespace engine {

// A jump or drop between two points of the mesh; `area` is 0 to 15.
struct NavLinkInput {
  Vector3 start;
  Vector3 end;
  bool biDirectional = true;
  int area = 0;
};

}  // namespace engine
