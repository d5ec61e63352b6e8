/*
 * Picks and plays one step sound each time FootstepSfx gets past its checks. While onTerrain is
 * set, the clip list comes from the strongest terrain texture layer under the player; otherwise it
 * comes from materialType. A random clip of that list goes to an audio source that Start adds to
 * the player's object, so no step sounds until Start has found an FPSPlayer among the parents.
 * Landing clips are only looked up here, by LandClipFor, and left to the caller to play.
 */
#include "player/body/Footsteps.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Terrain.h"
#include "engine/render/TerrainData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/cmd/InputControl.h"
#include "profile/MatchState.h"

ENGINE_COMPONENT(Footsteps)
ENGINE_ANIMATION_EVENT(Footsteps, FootstepSfx)

namespace {

std::shared_ptr<engine::AudioClip> RandomClip(const Footsteps::ClipList& list) {
  // An empty list gives null, which FootstepSfx takes as "keep the last clip".
  if (list.empty()) return nullptr;
  // The index relies on Range leaving out its upper bound: a list of 3 must give 0, 1 or 2.
  return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void Footsteps::Describe(engine::Fields& f) {
  f("dirtTerrainIndex1", &Footsteps::dirtTerrainIndex1);
  f("dirtTerrainIndex2", &Footsteps::dirtTerrainIndex2);
  f("dirtTerrainIndex3", &Footsteps::dirtTerrainIndex3);
  f("stoneTerrainIndex1", &Footsteps::stoneTerrainIndex1);
  f("stoneTerrainIndex2", &Footsteps::stoneTerrainIndex2);
  f("stoneTerrainIndex3", &Footsteps::stoneTerrainIndex3);
  f("grassTerrainIndex1", &Footsteps::grassTerrainIndex1);
  f("grassTerrainIndex2", &Footsteps::grassTerrainIndex2);
  f("grassTerrainIndex3", &Footsteps::grassTerrainIndex3);
  f("gravelTerrainIndex1", &Footsteps::gravelTerrainIndex1);
  f("gravelTerrainIndex2", &Footsteps::gravelTerrainIndex2);
  f("gravelTerrainIndex3", &Footsteps::gravelTerrainIndex3);
  f("sandTerrainIndex1", &Footsteps::sandTerrainIndex1);
  f("sandTerrainIndex2", &Footsteps::sandTerrainIndex2);
  f("sandTerrainIndex3", &Footsteps::sandTerrainIndex3);
  f("dirtSteps", &Footsteps::dirtSteps);
  f("stoneSteps", &Footsteps::stoneSteps);
  f("grassSteps", &Footsteps::grassSteps);
  f("gravelSteps", &Footsteps::gravelSteps);
  f("sandSteps", &Footsteps::sandSteps);
  f("woodSteps", &Footsteps::woodSteps);
  f("metalSteps", &Footsteps::metalSteps);
  f("defaultSteps", &Footsteps::defaultSteps);
  f("waterSounds", &Footsteps::waterSounds);
  f("climbSounds", &Footsteps::climbSounds);
  f("proneSteps", &Footsteps::proneSteps);
  f("dirtLand", &Footsteps::dirtLand);
  f("metalLand", &Footsteps::metalLand);
  f("woodLand", &Footsteps::woodLand);
  f("waterLand", &Footsteps::waterLand);
  f("stoneLand", &Footsteps::stoneLand);
}

// Without an FPSPlayer above this object aSource stays empty, and both FootstepSfx and Play return
// early on that. The terrain is read once here, so its data and position are those of the terrain
// active at this moment.
void Footsteps::Start() {
  FPSPlayerComponent = GetComponentInParent<FPSPlayer>();
  if (FPSPlayerComponent) {
    playerObj = engine::Ref<engine::SceneObject>(FPSPlayerComponent->gameObject());
    FPSWalkerComponent = playerObj->GetComponent<FPSRigidBodyWalker>();
    InputComponent = playerObj->GetComponent<InputControl>();
    aSource = playerObj->AddComponent<engine::AudioSource>();
    // A blend of 0 plays the sound flat, with no position or distance falloff.
    aSource->spatialBlend = 0.0f;
    aSource->playOnAwake = false;
    QM01::MatchState::Current().AddToAudioList(aSource);
  }
  terrain = engine::Terrain::activeTerrain();
  if (terrain) {
    terrainData = terrain->terrainData;
    terrainPos = terrain->GetPosition();
  }
}

// The result points at a member, so it is valid only as long as this component lives, and the clip
// it points to may itself be null if none was assigned. Tags such as "Grass" or "Sand" give a null
// pointer.
const std::shared_ptr<engine::AudioClip>* Footsteps::LandClipFor(const std::string& tag) const {
  if (tag == "Dirt") return &dirtLand;
  if (tag == "Wood") return &woodLand;
  if (tag == "Metal") return &metalLand;
  if (tag == "Stone") return &stoneLand;
  if (tag == "Water") return &waterLand;
  return nullptr;
}

void Footsteps::FootstepSfx() {
  if (!FPSPlayerComponent || !FPSWalkerComponent || !InputComponent) return;
  if (FPSPlayerComponent->hitPoints() <= 1.0f) return;
  // The walk animation can fire events without any movement input; those make no sound.
  if (InputComponent->moveX == 0.0f && InputComponent->moveY == 0.0f) return;
  // Prone, climbing and swimming never start in this game, so their lists are never used here.
  if (!FPSWalkerComponent->grounded ||
      engine::Time::time() - FPSWalkerComponent->landStartTime <= 0.3f)
    return;
  // Null means no active terrain, and then the clip chosen for an earlier step plays again. An
  // empty list has the same effect, because footStepClip changes only when a new clip was found.
  const ClipList* steps = onTerrain ? TerrainSteps() : &TaggedSteps();
  if (steps)
    if (auto clip = RandomClip(*steps)) footStepClip = clip;
  if (footStepClip) Play(footStepClip);
}

// The surfaces are tested in a fixed order, so an index listed under two of them goes to the
// earlier one: with the default indices, layer 0 counts as dirt. Slots left at -1 match nothing,
// since the index found is 0 or more.
const Footsteps::ClipList* Footsteps::TerrainSteps() {
  if (!engine::Terrain::activeTerrain()) return nullptr;
  terrainIndex = GetTerrainTextureIndex(transform().position());
  const auto is = [this](int a, int b, int c) {
    return terrainIndex == a || terrainIndex == b || terrainIndex == c;
  };
  if (is(dirtTerrainIndex1, dirtTerrainIndex2, dirtTerrainIndex3)) return &dirtSteps;
  if (is(stoneTerrainIndex1, stoneTerrainIndex2, stoneTerrainIndex3)) return &stoneSteps;
  if (is(grassTerrainIndex1, grassTerrainIndex2, grassTerrainIndex3)) return &grassSteps;
  if (is(gravelTerrainIndex1, gravelTerrainIndex2, gravelTerrainIndex3)) return &gravelSteps;
  if (is(sandTerrainIndex1, sandTerrainIndex2, sandTerrainIndex3)) return &sandSteps;
  return &defaultSteps;
}

const Footsteps::ClipList& Footsteps::TaggedSteps() const {
  if (materialType == "Grass") return grassSteps;
  if (materialType == "Stone") return stoneSteps;
  if (materialType == "Gravel") return gravelSteps;
  if (materialType == "Wood") return woodSteps;
  if (materialType == "Sand") return sandSteps;
  if (materialType == "Metal") return metalSteps;
  if (materialType == "Dirt") return dirtSteps;
  return defaultSteps;
}

void Footsteps::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!aSource) return;
  aSource->clip = clip;
  aSource->Play();
}

// Turns a world position into a cell of the terrain's texture weight map. With the terrain at x
// 100, a size of 500 and a map 512 wide, x 350 gives 250 / 500 * 512 = cell 256. The far edge at x
// 600 gives 512, which the clamp brings back to 511.
std::vector<float> Footsteps::GetTexturesAtPoint(engine::Vector3 worldPos) const {
  if (!terrainData) return {};
  const int x = static_cast<int>((worldPos.x - terrainPos.x) / terrainData->size.x *
                                 static_cast<float>(terrainData->alphamapWidth()));
  const int z = static_cast<int>((worldPos.z - terrainPos.z) / terrainData->size.z *
                                 static_cast<float>(terrainData->alphamapHeight()));
  // A step just past the terrain's edge reads the edge cell instead of failing.
  return terrainData->GetCell(engine::Mathf::Clamp(x, 0, terrainData->alphamapWidth() - 1),
                              engine::Mathf::Clamp(z, 0, terrainData->alphamapHeight() - 1));
}

int Footsteps::GetTerrainTextureIndex(engine::Vector3 worldPos) const {
  const std::vector<float> weights = GetTexturesAtPoint(worldPos);
  // Weights of 0.2, 0.5 and 0.3 give index 1. On a tie the lower index wins, as only a strictly
  // larger weight replaces the best, and an empty or all-zero list gives 0.
  int best = 0;
  float bestWeight = 0.0f;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] > bestWeight) {
      bestWeight = weights[i];
      best = static_cast<int>(i);
    }
  }
  return best;
}
