#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
ENGINE_ENUM_NAMES(ScaleMode, {{ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                              {ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}})

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
ENGINE_ENUM_NAMES(ScreenMatchMode, {{ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
                                    {ScreenMatchMode::Expand, "Expand"},
                                    {ScreenMatchMode::Shrink, "Shrink"}})

// Scales a root canvas so a layout made at the reference resolution fits any screen.
class CanvasScaler : public UIBehaviour {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // 0 follows the width, 1 the height, in between a blend (on a log scale).
  float matchWidthOrHeight = 0.0f;
  // Used by ConstantPixelSize.
  float scaleFactor = 1.0f;

  static void Describe(Fields& f) {
    f("uiScaleMode", &CanvasScaler::uiScaleMode);
    f("referenceResolution", &CanvasScaler::referenceResolution_);
    f("screenMatchMode", &CanvasScaler::screenMatchMode);
    f("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    f("scaleFactor", &CanvasScaler::scaleFactor);
  }

  Vector2 referenceResolution() const { return referenceResolution_; }
  // Takes effect at once on the canvas of this object.
  void SetReferenceResolution(Vector2 value);

  float ScaleFactorFor(Vector2 screen) const;
  float currentScaleFactor() const;

 protected:
  void OnEnable() override;

 private:
  Vector2 referenceResolution_{1280.0f, 720.0f};
};

}  // namespace engine
