#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace engine {

// A jump link placed in a scene: the mesh built when the scene loads joins the mesh points at
// its two ends, so that agents may cross gaps and drops the walkable surface does not bridge.
class OffMeshLink : public Component {
 public:
  Ref<Transform> startTransform;
  Ref<Transform> endTransform;
  bool biDirectional = true;

  static void Describe(Fields& f) {
    f("startTransform", &OffMeshLink::startTransform);
    f("endTransform", &OffMeshLink::endTransform);
    f("biDirectional", &OffMeshLink::biDirectional);
  }
};

}  // namespace engine
