#pragma once
#include <memory>
#include <vector>

#include "engine/render/TerrainData.h"
#include "engine/scene/Component.h"

namespace engine {

// Ground shaped by a TerrainData, its corner at the transform's position, extending along +x
// and +z.
class Terrain : public Component {
 public:
  std::shared_ptr<TerrainData> terrainData;

  ~Terrain() override;

  static void Describe(Fields& f) { f("terrainData", &Terrain::terrainData); }

  // The first enabled terrain on an active object; empty when there is none.
  static Ref<Terrain> activeTerrain();

  Vector3 GetPosition() const;
  // The texture weights of the alpha-map cell under a world point (one per layer). A point
  // beyond the terrain's edge reads the nearest edge cell; empty without data or cells.
  std::vector<float> GetTextureWeights(Vector3 worldPoint) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
