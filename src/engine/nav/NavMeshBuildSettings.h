#pragma once

namespace engine {

// The agent size the mesh is built for and the voxel grid it is built on (metres, degrees).
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;
  float agentSlope = 45.0f;
  float cellSize = 0.25f;
  // The mesh lies up to one cell above the surfaces it is built from, so cells are kept thin.
  float cellHeight = 1.0f / 32.0f;
};

}  // namespace engine
