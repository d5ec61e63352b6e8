#pragma once
#include <cstring>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

// A rotation's angles, converted again only when the rotation changes: a rig read every frame
// stands still through many of them, and each conversion costs several inverse trigonometric
// functions.
class KeptAngles {
 public:
  engine::Vector3 Of(const engine::Quaternion& turn) {
    if (!known_ || std::memcmp(&turn, &turn_, sizeof turn) != 0) {
      known_ = true;
      turn_ = turn;
      angles_ = turn.eulerAngles();
    }
    return angles_;
  }

 private:
  bool known_ = false;
  engine::Quaternion turn_;
  engine::Vector3 angles_;
};
