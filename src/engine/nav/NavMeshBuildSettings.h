#pragma once

namespace engine {

// The agent size the mesh is built for and the voxel grid it is built on (metres, degrees).
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;
  float agentSlope = 45.0f;
  float cellSize = 0.25f;
  float cellHeight = 0.1f;
};

}  // namespace engine
