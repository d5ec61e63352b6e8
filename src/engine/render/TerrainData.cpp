#include "engine/render/TerrainData.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/EngineError.h"

namespace engine {

namespace {

const bool kRegistered = [] {
  ResourceFolder::RegisterLoader<TerrainData>(".terrain", &TerrainData::FromFile);
  return true;
}();

int Count(const nlohmann::json& json, const char* key, const std::string& file) {
  const auto found = json.find(key);
  if (found == json.end() || !found->is_number_integer() || found->get<int>() < 0) {
    throw ContentError(file + ": \"" + key + "\" must be a whole number of at least 0");
  }
  return found->get<int>();
}

}  // namespace

TerrainData::TerrainData(int alphamapWidth, int alphamapHeight, int alphamapLayers)
    : width_(std::max(alphamapWidth, 0)),
      height_(std::max(alphamapHeight, 0)),
      layers_(std::max(alphamapLayers, 0)),
      weights_(static_cast<std::size_t>(width_) * height_ * layers_, 0.0f) {}

void TerrainData::CheckBlock(int x, int y, int width, int height) const {
  if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > width_ || y + height > height_) {
    throw EngineError("alpha map block (" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                      std::to_string(width) + ", " + std::to_string(height) + ") outside " +
                      std::to_string(width_) + " x " + std::to_string(height_));
  }
}

std::size_t TerrainData::IndexOf(int x, int y) const {
  return (static_cast<std::size_t>(y) * width_ + x) * layers_;
}

std::vector<float> TerrainData::GetAlphamaps(int x, int y, int width, int height) const {
  CheckBlock(x, y, width, height);
  std::vector<float> out;
  out.reserve(static_cast<std::size_t>(width) * height * layers_);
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
  if (weights.size() != rowSize * height) throw EngineError("alpha map block of the wrong size");
  for (int row = 0; row < height; ++row) {
    std::copy_n(weights.begin() + static_cast<std::ptrdiff_t>(row * rowSize), rowSize,
                weights_.begin() + static_cast<std::ptrdiff_t>(IndexOf(x, y + row)));
  }
}

std::shared_ptr<TerrainData> TerrainData::FromFile(const std::filesystem::path& file) {
  const std::string where = file.string();
  std::ifstream in(file);
  if (!in) throw ContentError("cannot read terrain " + where);
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw ContentError(where + ": " + e.what());
  }
  if (!json.is_object()) throw ContentError(where + ": expected an object");
  auto data = std::make_shared<TerrainData>(Count(json, "alphamapWidth", where),
                                            Count(json, "alphamapHeight", where),
                                            Count(json, "layers", where));
  const auto size = json.value("size", nlohmann::json::array({1, 1, 1}));
  if (!size.is_array() || size.size() != 3 ||
      !std::all_of(size.begin(), size.end(), [](auto& v) { return v.is_number(); })) {
    throw ContentError(where + ": \"size\" must be three numbers");
  }
  data->size = {size[0].get<float>(), size[1].get<float>(), size[2].get<float>()};
  const auto weights = json.value("weights", nlohmann::json::array());
  if (!weights.is_array() || weights.size() != data->weights_.size() ||
      !std::all_of(weights.begin(), weights.end(), [](auto& v) { return v.is_number(); })) {
    throw ContentError(where + ": \"weights\" must be " + std::to_string(data->weights_.size()) +
                       " numbers");
  }
  for (std::size_t i = 0; i < weights.size(); ++i) data->weights_[i] = weights[i].get<float>();
  return data;
}

std::shared_ptr<TerrainData> TerrainData::Load(const std::string& path) {
  (void)kRegistered;
  return ResourceFolder::Load<TerrainData>(path);
}

}  // namespace engine
