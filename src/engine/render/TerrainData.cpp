/*
 * Loads terrain data from JSON and stores its alpha map as one flat array of weights. Load goes
 * through ResourceFolder, for which FromFile is registered as the ".terrain" loader; FromFile
 * parses the file and Read checks the counts and lists before building the object. Blocks are read
 * and written row by row, with CheckBlock guarding the bounds and IndexOf giving each row's start.
 */
#include "engine/render/TerrainData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/EngineError.h"

namespace engine {

namespace {

// Registration happens as a side effect of initialising this constant, before main or at the
// latest before this source's code is first used.
const bool kRegistered = [] {
  ResourceFolder::RegisterLoader<TerrainData>(".terrain", &TerrainData::FromFile);
  return true;
}();

// Beyond this a terrain's alpha map would not fit a phone's memory.
constexpr long long kMaxCount = 4096;

int Count(const nlohmann::json& json, const char* key, const std::string& file) {
  const auto found = json.find(key);
  // The type is tested before the value is read, and the range is compared as long long before the
  // value is narrowed to int.
  if (found == json.end() || !found->is_number_integer() || found->get<long long>() < 0 ||
      found->get<long long>() > kMaxCount) {
    throw ContentError(file + ": \"" + key + "\" must be a whole number from 0 to " +
                       std::to_string(kMaxCount));
  }
  return found->get<int>();
}

std::vector<float> FloatsOf(const nlohmann::json& list, std::size_t count, const char* key,
                            const std::string& file) {
  // A list of the wrong length and an unusable entry both leave this shorter than count, so the
  // single check below reports either.
  std::vector<float> out;
  if (list.is_array() && list.size() == count) {
    for (const auto& v : list) {
      const auto number = JsonFile::Float(v);
      if (!number) break;
      out.push_back(*number);
    }
  }
  if (out.size() != count) {
    throw ContentError(file + ": \"" + key + "\" must be " + std::to_string(count) +
                       " numbers within float's range");
  }
  return out;
}

// Each combination of cell and layer needs a weight: a 2 x 2 map with 3 layers takes exactly 12.
// Missing weights read as an empty list, which passes only when one of the counts is 0; a missing
// size becomes 1 x 1 x 1. The product is computed in size_t because three counts at the limit
// would overflow an int.
std::shared_ptr<TerrainData> Read(const nlohmann::json& json, const std::string& where) {
  if (!json.is_object()) throw ContentError(where + ": expected an object");
  const int width = Count(json, "alphamapWidth", where);
  const int height = Count(json, "alphamapHeight", where);
  const int layers = Count(json, "layers", where);
  // Checked before the map is made, so a wrong count costs no memory.
  const auto weights =
      FloatsOf(json.value("weights", nlohmann::json::array()),
               static_cast<std::size_t>(width) * height * layers, "weights", where);
  const auto size =
      FloatsOf(json.value("size", nlohmann::json::array({1, 1, 1})), 3, "size", where);
  auto data = std::make_shared<TerrainData>(width, height, layers);
  data->size = {size[0], size[1], size[2]};
  data->SetAlphamaps(0, 0, width, height, weights);
  return data;
}

}  // namespace

// Negative dimensions become 0, giving an empty map, and the weights start at 0.
TerrainData::TerrainData(int alphamapWidth, int alphamapHeight, int alphamapLayers)
    : width_(std::max(alphamapWidth, 0)),
      height_(std::max(alphamapHeight, 0)),
      layers_(std::max(alphamapLayers, 0)),
      weights_(static_cast<std::size_t>(width_) * height_ * layers_, 0.0f) {}

// Throws unless the block lies wholly inside the map. An empty block is accepted even at the far
// edge, where x equals the map's width.
void TerrainData::CheckBlock(int x, int y, int width, int height) const {
  if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > width_ || y + height > height_) {
    throw EngineError("alpha map block (" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                      std::to_string(width) + ", " + std::to_string(height) + ") outside " +
                      std::to_string(width_) + " x " + std::to_string(height_));
  }
}

// Layers lie together per cell, cells along x, then rows along y. In a map 4 wide with 3 layers,
// cell (1, 2) starts at (2 * 4 + 1) * 3 = 27.
std::size_t TerrainData::IndexOf(int x, int y) const {
  return (static_cast<std::size_t>(y) * width_ + x) * layers_;
}

std::vector<float> TerrainData::GetAlphamaps(int x, int y, int width, int height) const {
  CheckBlock(x, y, width, height);
  std::vector<float> out;
  out.reserve(static_cast<std::size_t>(width) * height * layers_);
  // A block's row is contiguous in the map, so it is copied in one piece; the result has the
  // layout SetAlphamaps expects.
  for (int row = y; row < y + height; ++row) {
    const auto first = weights_.begin() + static_cast<std::ptrdiff_t>(IndexOf(x, row));
    out.insert(out.end(), first, first + static_cast<std::ptrdiff_t>(width) * layers_);
  }
  return out;
}

void TerrainData::SetAlphamaps(int x, int y, int width, int height,
                               const std::vector<float>& weights) {
  CheckBlock(x, y, width, height);
  const std::size_t rowSize = static_cast<std::size_t>(width) * layers_;
  // Both checks come before the first write, so a rejected block leaves the map unchanged.
  if (weights.size() != rowSize * height) throw EngineError("alpha map block of the wrong size");
  for (int row = 0; row < height; ++row) {
    std::copy_n(weights.begin() + static_cast<std::ptrdiff_t>(row * rowSize), rowSize,
                weights_.begin() + static_cast<std::ptrdiff_t>(IndexOf(x, y + row)));
  }
}

std::shared_ptr<TerrainData> TerrainData::FromFile(const std::filesystem::path& file) {
  const nlohmann::json json = JsonFile::Read(file);
  return JsonFile::Guard(file.string(), [&] { return Read(json, file.string()); });
}

std::shared_ptr<TerrainData> TerrainData::Load(const std::string& path) {
  (void)kRegistered;
  return ResourceFolder::Load<TerrainData>(path);
}

}  // namespace engine
