#pragma once
#include "engine/core/Color.h"
#include "engine/render/SceneLook.h"
#include "engine/scene/Component.h"

namespace engine {

// A scene's sky, ambient light, fog, exposure and shadow settings ("RenderSettings" in scene
// files). A scene without one is drawn with defaults taken from its camera's background.
class RenderSettings : public Component {
 public:
  Color skyColor = SceneLook{}.skyColor;
  Color horizonColor = SceneLook{}.horizonColor;
  Color groundColor = SceneLook{}.groundColor;
  float ambientIntensity = SceneLook{}.ambientIntensity;
  float fogDensity = SceneLook{}.fogDensity;
  float exposure = SceneLook{}.exposure;
  float sunSize = SceneLook{}.sunSize;
  float shadowDistance = SceneLook{}.shadowDistance;
  float shadowStrength = SceneLook{}.shadowStrength;

  static void Describe(Fields& f) {
    f("skyColor", &RenderSettings::skyColor);
    f("horizonColor", &RenderSettings::horizonColor);
    f("groundColor", &RenderSettings::groundColor);
    f("ambientIntensity", &RenderSettings::ambientIntensity);
    f("fogDensity", &RenderSettings::fogDensity);
    f("exposure", &RenderSettings::exposure);
    f("sunSize", &RenderSettings::sunSize);
    f("shadowDistance", &RenderSettings::shadowDistance);
    f("shadowStrength", &RenderSettings::shadowStrength);
  }

  // These settings over the given look (which brings the sun).
  SceneLook ApplyTo(SceneLook look) const;
};

}  // namespace engine
