#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

// How a surface is drawn: named colours ("_Color" is the main one) and, per named texture
// ("_MainTex" is the main one), a tiling scale and an offset. Loaded from .mat files (JSON):
//   {"color": [1,1,1,1], "colors": {"_TintColor": [1,1,1,0.5]}, "texture": "FX/Arrow",
//    "textureScale": [1,1], "textureOffset": [0,0], "worldTiling": 2}
class Material {
 public:
  static constexpr std::string_view kMainColor = "_Color";
  static constexpr std::string_view kMainTexture = "_MainTex";

  std::string name;
  std::string mainTexture;  // resource path of the picture; empty draws the colour alone
  // Metres of surface one repeat of the main texture covers, measured on the scaled object, so
  // a long wall keeps the texel size of a short one; 0 keeps the mesh's own coordinates.
  float worldTiling = 0.0f;

  Material();

  Color color() const { return GetColor(kMainColor); }
  void SetColor(Color value) { SetColor(kMainColor, value); }
  // A colour never set reads clear black.
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  bool HasColor(std::string_view property) const;

  Vector2 mainTextureScale() const { return GetTextureScale(kMainTexture); }
  void SetMainTextureScale(Vector2 value) { SetTextureScale(kMainTexture, value); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
  void SetMainTextureOffset(Vector2 value) { SetTextureOffset(kMainTexture, value); }
  // A texture never set has scale (1, 1) and offset (0, 0).
  Vector2 GetTextureScale(std::string_view texture) const;
  void SetTextureScale(std::string_view texture, Vector2 value);
  Vector2 GetTextureOffset(std::string_view texture) const;
  void SetTextureOffset(std::string_view texture, Vector2 value);

  // Throws ContentError for a file that is not a material.
  static std::shared_ptr<Material> FromFile(const std::filesystem::path& file);
  static std::shared_ptr<Material> Load(const std::string& path);

 private:
  struct Placement {
    Vector2 scale{1.0f, 1.0f};
    Vector2 offset{0.0f, 0.0f};
  };

  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Placement, std::less<>> textures_;
};

}  // namespace engine
