#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Full-body posing of a biped. The game only switches it on and off (a ragdoll turns it off);
// it moves nothing while the bodies carry no pose of their own.
class FullBodyBipedIK : public Component {
 public:
  static void Describe(Fields&) {}
};

}  // namespace engine
