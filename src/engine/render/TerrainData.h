#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

// A terrain's extent and its texture-weight grid (alpha map): alphamapWidth x alphamapHeight
// cells over the terrain's x and z, each with one weight per texture layer. Loaded from
// .terrain files (JSON):
//   {"size": [100, 20, 100], "alphamapWidth": 2, "alphamapHeight": 2, "layers": 2,
//    "weights": [ cell (0,0) layer 0, layer 1, cell (1,0) ..., then row 1 ]}
class TerrainData {
 public:
  Vector3 size{1.0f, 1.0f, 1.0f};  // width (x), height (y), length (z)

  // Every weight starts at 0.
  TerrainData(int alphamapWidth, int alphamapHeight, int alphamapLayers);

  int alphamapWidth() const { return width_; }
  int alphamapHeight() const { return height_; }
  int alphamapLayers() const { return layers_; }

  // Weights of a block of cells: row by row (y is the z direction), cell by cell, layer by
  // layer. A block reaching outside the grid throws EngineError.
  std::vector<float> GetAlphamaps(int x, int y, int width, int height) const;
  void SetAlphamaps(int x, int y, int width, int height, const std::vector<float>& weights);
  // One cell's weights, one per layer.
  std::vector<float> GetCell(int x, int y) const { return GetAlphamaps(x, y, 1, 1); }

  static std::shared_ptr<TerrainData> FromFile(const std::filesystem::path& file);
  static std::shared_ptr<TerrainData> Load(const std::string& path);

 private:
  void CheckBlock(int x, int y, int width, int height) const;
  std::size_t IndexOf(int x, int y) const;

  int width_;
  int height_;
  int layers_;
  std::vector<float> weights_;
};

}  // namespace engine
