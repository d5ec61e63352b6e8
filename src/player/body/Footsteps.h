#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class SceneObject;
class Terrain;
class TerrainData;
}  // namespace engine

class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;

// The player's step sounds, chosen by what the player stands on. Animation events on the camera
// rig call FootstepSfx, so the rhythm comes with the clips.
class Footsteps : public engine::Component {
 public:
  using ClipList = std::vector<std::shared_ptr<engine::AudioClip>>;

  engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
  engine::Ref<FPSPlayer> FPSPlayerComponent;
  engine::Ref<InputControl> InputComponent;
  engine::Ref<engine::SceneObject> playerObj;

  // Written by the movement each physics step.
  std::string materialType;
  bool onTerrain = false;

  std::shared_ptr<engine::AudioClip> footStepClip;
  int terrainIndex = 0;
  int dirtTerrainIndex1 = 0, dirtTerrainIndex2 = -1, dirtTerrainIndex3 = -1;
  int stoneTerrainIndex1 = 0, stoneTerrainIndex2 = -1, stoneTerrainIndex3 = -1;
  int grassTerrainIndex1 = 0, grassTerrainIndex2 = -1, grassTerrainIndex3 = -1;
  int gravelTerrainIndex1 = 0, gravelTerrainIndex2 = -1, gravelTerrainIndex3 = -1;
  int sandTerrainIndex1 = 0, sandTerrainIndex2 = -1, sandTerrainIndex3 = -1;
  ClipList dirtSteps, stoneSteps, grassSteps, gravelSteps, sandSteps, woodSteps, metalSteps,
      defaultSteps;
  ClipList waterSounds, climbSounds, proneSteps;
  std::shared_ptr<engine::AudioClip> dirtLand, metalLand, woodLand, waterLand, stoneLand;
  engine::Ref<engine::AudioSource> aSource;
  engine::Ref<engine::Terrain> terrain;
  std::shared_ptr<engine::TerrainData> terrainData;
  engine::Vector3 terrainPos;

  static void Describe(engine::Fields& f);

  void FootstepSfx();
  int GetTerrainTextureIndex(engine::Vector3 worldPos) const;
  std::vector<float> GetTexturesAtPoint(engine::Vector3 worldPos) const;
  // The landing clip for a surface tag; null for a tag without one of its own. A pointer to the
  // kept clip: the ground is asked about every physics step.
  const std::shared_ptr<engine::AudioClip>* LandClipFor(const std::string& tag) const;

  void Start() override;

 private:
  const ClipList* TerrainSteps();
  const ClipList& TaggedSteps() const;
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
};
