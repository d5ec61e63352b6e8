#pragma once
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

// Authoring data some maps carry for cleaning their navigation mesh; the game does not read it.
class NavMeshCleaner : public engine::Component {
 public:
  std::vector<engine::Vector3> m_WalkablePoint;
  float m_Height = 1.0f;
  float m_Offset = 0.0f;
  int m_MidLayerCount = 3;

  static void Describe(engine::Fields& f) {
    f("m_WalkablePoint", &NavMeshCleaner::m_WalkablePoint);
    f("m_Height", &NavMeshCleaner::m_Height);
    f("m_Offset", &NavMeshCleaner::m_Offset);
    f("m_MidLayerCount", &NavMeshCleaner::m_MidLayerCount);
  }
};
