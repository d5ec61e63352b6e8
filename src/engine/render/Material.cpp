/*
 * Stores a material's named colours and texture placements, and builds materials from JSON. Load
 * goes through ResourceFolder, which is given FromFile as its loader for .mat files; FromFile
 * reads the JSON and Apply copies each setting onto a fresh Material. Parsing is strict: an
 * unknown key or a value of the wrong shape throws, so no half-read material is returned.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"
#include "engine/content/ResourceFolder.h"

namespace engine {

namespace {

// Runs during static initialization, so the loader is registered without any explicit call.
const bool kRegistered = [] {
  ResourceFolder::RegisterLoader<Material>(".mat", &Material::FromFile);
  return true;
}();

// Checks the count before converting, so callers may index up to min - 1 freely. The text in what
// names the file and key in the error.
std::vector<float> Numbers(const nlohmann::json& value, std::size_t min, std::size_t max,
                           const std::string& what) {
  if (!value.is_array() || value.size() < min || value.size() > max) {
    throw ContentError(what + ": expected " + std::to_string(min) + " to " + std::to_string(max) +
                       " numbers");
  }
  std::vector<float> out;
  for (const auto& n : value) {
    const auto number = JsonFile::Float(n);
    if (!number) throw ContentError(what + ": expected numbers within float's range");
    out.push_back(*number);
  }
  return out;
}

Color ColorOf(const nlohmann::json& value, const std::string& what) {
  const auto c = Numbers(value, 3, 4, what);
  // Three numbers mean an opaque colour: [1, 0, 0] gets alpha 1.
  return {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f};
}

Vector2 Vector2Of(const nlohmann::json& value, const std::string& what) {
  const auto v = Numbers(value, 2, 2, what);
  return {v[0], v[1]};
}

void Apply(Material& m, const nlohmann::json& json, const std::string& file) {
  if (!json.is_object()) throw ContentError(file + ": expected an object");
  // The JSON library iterates keys in sorted order, not file order. "color" therefore comes before
  // "colors", and a "_Color" entry inside "colors" overrides it.
  for (const auto& [key, value] : json.items()) {
    const std::string what = file + ", \"" + key + "\"";
    if (key == "color") {
      m.SetColor(ColorOf(value, what));
    } else if (key == "colors" && value.is_object()) {
      for (const auto& [name, c] : value.items()) m.SetColor(name, ColorOf(c, what + "." + name));
    } else if (key == "texture" && value.is_string()) {
      m.mainTexture = value.get<std::string>();
    } else if (key == "textureScale") {
      m.SetMainTextureScale(Vector2Of(value, what));
    } else if (key == "textureOffset") {
      m.SetMainTextureOffset(Vector2Of(value, what));
    } else if (key == "worldTiling") {
      const auto tiling = JsonFile::Float(value);
      if (!tiling) throw ContentError(what + ": expected a number within float's range");
      m.worldTiling = *tiling;
    } else {
      // Also reached by a known key with the wrong type, such as a number for "texture".
      throw ContentError(what + ": not a material setting");
    }
  }
}

}  // namespace

// Without this entry a new material's main colour would read as clear black.
Material::Material() { colors_[std::string(kMainColor)] = Color::white(); }

Color Material::GetColor(std::string_view property) const {
  const auto found = colors_.find(property);
  return found == colors_.end() ? Color{0.0f, 0.0f, 0.0f, 0.0f} : found->second;
}

void Material::SetColor(std::string_view property, Color value) {
  // The maps can be searched by string_view, but storing an entry needs an owned string.
  colors_.insert_or_assign(std::string(property), value);
}

// Tells a colour never set from one set to clear black, which GetColor returns alike.
bool Material::HasColor(std::string_view property) const { return colors_.contains(property); }

Vector2 Material::GetTextureScale(std::string_view texture) const {
  const auto found = textures_.find(texture);
  return found == textures_.end() ? Placement{}.scale : found->second.scale;
}

void Material::SetTextureScale(std::string_view texture, Vector2 value) {
  // Creates the entry if needed, with the default offset, so setting the scale alone leaves the
  // offset at (0, 0).
  textures_[std::string(texture)].scale = value;
}

Vector2 Material::GetTextureOffset(std::string_view texture) const {
  const auto found = textures_.find(texture);
  return found == textures_.end() ? Placement{}.offset : found->second.offset;
}

void Material::SetTextureOffset(std::string_view texture, Vector2 value) {
  textures_[std::string(texture)].offset = value;
}

std::shared_ptr<Material> Material::FromFile(const std::filesystem::path& file) {
  const nlohmann::json json = JsonFile::Read(file);
  auto material = std::make_shared<Material>();
  // The name is the file name without folder or extension: "FX/Glow.mat" gives "Glow".
  material->name = file.stem().string();
  JsonFile::Guard(file.string(), [&] { Apply(*material, json, file.string()); });
  return material;
}

std::shared_ptr<Material> Material::Load(const std::string& path) {
  (void)kRegistered;
  return ResourceFolder::Load<Material>(path);
}

}  // namespace engine
