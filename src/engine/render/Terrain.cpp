/*
 * Tracks enabled terrains and finds the texture weights under a world point. OnEnable and
 * OnDisable maintain a shared list whose front is the active terrain; GetTextureWeights turns the
 * point into an offset from the terrain's corner, then into a cell. The transform's rotation and
 * scale play no part.
 */
#include "engine/render/Terrain.h"

#include <algorithm>

#include "engine/core/StaticState.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

ENGINE_COMPONENT(engine::Terrain)

namespace engine {

namespace {

std::vector<Terrain*>& enabledTerrains() {
  static std::vector<Terrain*> terrains;
  // The static initialiser runs once, so the clearing callback is registered a single time.
  static const bool registered = [] {
    StaticState::Register([] { terrains.clear(); });
    return true;
  }();
  (void)registered;
  return terrains;
}

// The cell index the way the footstep code reads it: the integer part of the share of the
// extent times the cell count, kept inside the grid.
int CellOf(float offset, float extent, int cells) {
  if (extent <= 0.0f) return 0;
  const float at = offset / extent * static_cast<float>(cells);
  // Written as a negation so that NaN also ends in cell 0.
  if (!(at >= 0.0f)) return 0;
  // Limited before the cast, so a far point cannot overflow the int. With 8 cells over 100 units,
  // an offset of 25 gives cell 2 and one of 100 gives 7.
  return static_cast<int>(std::min(at, static_cast<float>(cells - 1)));
}

}  // namespace

Terrain::~Terrain() { std::erase(enabledTerrains(), this); }

void Terrain::OnEnable() { enabledTerrains().push_back(this); }

void Terrain::OnDisable() { std::erase(enabledTerrains(), this); }

Ref<Terrain> Terrain::activeTerrain() {
  const auto& terrains = enabledTerrains();
  return terrains.empty() ? Ref<Terrain>() : Ref<Terrain>(terrains.front());
}

Vector3 Terrain::GetPosition() const { return transform().position(); }

std::vector<float> Terrain::GetTextureWeights(Vector3 worldPoint) const {
  if (!terrainData || terrainData->alphamapWidth() == 0 || terrainData->alphamapHeight() == 0) {
    return {};
  }
  const Vector3 offset = worldPoint - GetPosition();
  const int x = CellOf(offset.x, terrainData->size.x, terrainData->alphamapWidth());
  const int z = CellOf(offset.z, terrainData->size.z, terrainData->alphamapHeight());
  return terrainData->GetCell(x, z);
}

}  // namespace engine
