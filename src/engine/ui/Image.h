#pragma once
#include <memory>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
ENGINE_ENUM_NAMES(ImageType, {{ImageType::Simple, "Simple"},
                              {ImageType::Sliced, "Sliced"},
                              {ImageType::Tiled, "Tiled"},
                              {ImageType::Filled, "Filled"}})

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
ENGINE_ENUM_NAMES(FillMethod, {{FillMethod::Horizontal, "Horizontal"},
                               {FillMethod::Vertical, "Vertical"},
                               {FillMethod::Radial90, "Radial90"},
                               {FillMethod::Radial180, "Radial180"},
                               {FillMethod::Radial360, "Radial360"}})

// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: the
// corner, 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right. Radial180 and Radial360: the
// edge, 0 bottom, 1 left, 2 top, 3 right.

// A point of an image's shape in its local space, with its texture coordinate (v runs upwards:
// 0 is the picture's bottom row).
struct ImageVertex {
  Vector2 position;
  Vector2 uv;
};

// The shape an image draws: convex fans around their first vertex, one after the other.
struct ImageMesh {
  std::vector<ImageVertex> vertices;
  std::vector<int> fanSizes;
  // The texture coordinates leave 0..1, so the picture must repeat.
  bool repeats = false;

  void Clear() {
    vertices.clear();
    fanSizes.clear();
    repeats = false;
  }
};

// A sprite (or a plain colour) filling its rectangle, or part of it when filled. Sliced images
// keep the sprite's border unstretched; tiled ones repeat the sprite at its own size; with
// preserveAspect a simple or filled image keeps the sprite's proportions inside its rectangle.
// The material's main texture scale and offset move the picture inside the shape (scrolling
// backgrounds).
class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Material> material;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  static void Describe(Fields& f) {
    Graphic::Describe(f);
    f("sprite", &Image::sprite);
    // "type" names the component itself in a template.
    f("imageType", &Image::type);
    f("fillMethod", &Image::fillMethod);
    f("fillOrigin", &Image::fillOrigin);
    f("fillAmount", &Image::fillAmount_);
    f("fillClockwise", &Image::fillClockwise);
    f("preserveAspect", &Image::preserveAspect);
    f("material", &Image::material);
  }

  float fillAmount() const { return fillAmount_; }
  // Clamped into [0, 1].
  void SetFillAmount(float value);
  // Loads the sprite by resource path; a missing one leaves the image without a sprite.
  void SetSprite(const std::string& path);
  // Size of the sprite in pixels, with the anchors brought together; nothing without a sprite.
  void SetNativeSize();

  // The drawn part of the rectangle in local space, counter-clockwise, as a fan around its first
  // point (a radial fill starts at its centre).
  // Empty when nothing of a filled image shows.
  std::vector<Vector2> FillPolygon() const;
  // The rectangle the picture covers: the whole rectangle, or with preserveAspect the largest
  // part of it with the sprite's proportions, placed by the pivot.
  Rect drawnRect() const;
  // The shape to draw, replacing what `mesh` held.
  void BuildMesh(ImageMesh& mesh) const;

 private:
  void AddSliced(ImageMesh& mesh, const Rect& r) const;
  std::vector<Vector2> FillPolygon(const Rect& r) const;

  float fillAmount_ = 1.0f;
};

}  // namespace engine
