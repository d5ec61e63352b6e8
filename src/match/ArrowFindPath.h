#pragma once
#include "engine/nav/NavMeshPath.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

// An arrow line along the navigation path from its object to a target, its texture scrolling
// towards the target.
class ArrowFindPath : public engine::Component {
 public:
  engine::Ref<engine::Transform> moveEndPoint;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::NavMeshPath EnemyPath;

  static void Describe(engine::Fields& f) {
    f("moveEndPoint", &ArrowFindPath::moveEndPoint);
    f("lineRenderer", &ArrowFindPath::lineRenderer);
  }

  void Start() override;
  // After the frame's movement, so the line starts where the object now stands.
  void LateUpdate() override;

 private:
  void LayLine();
};
