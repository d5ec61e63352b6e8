#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

// Everything the window needs to light and colour a scene, resolved from the scene's render
// settings, its directional light and its first camera. Sky, horizon and fog colours are as
// shown on screen; light and ambient colours are multiplied into surfaces before tone mapping.
struct SceneLook {
  Color skyColor{0.36f, 0.56f, 0.86f, 1.0f};
  Color horizonColor{0.72f, 0.82f, 0.92f, 1.0f};
  Color groundColor{0.42f, 0.38f, 0.33f, 1.0f};  // ambient light from below
  float ambientIntensity = 0.6f;
  float fogDensity = 0.006f;  // per metre; 0 turns fog off
  float exposure = 1.0f;
  float sunSize = 2.5f;                     // angular radius of the sun disc, degrees; 0 hides it
  float shadowDistance = 40.0f;             // metres in front of the camera that receive shadows
  float shadowStrength = 0.75f;             // 0 no shadows, 1 shade lit only by ambient
  Vector3 sunDirection{0.3f, -0.8f, 0.5f};  // the way the light travels, unit length
  Color sunColor = Color::white();
  float sunIntensity = 1.0f;

  // The current scene's look: a RenderSettings component's values when the scene has one,
  // otherwise colours drawn from the first camera's background, so an unchanged scene keeps
  // its sky; the first enabled directional light gives the sun.
  static SceneLook ForScene();
  // The defaults for a scene without settings: its background colour as the whole sky.
  static SceneLook FromBackground(Color background);
};

}  // namespace engine
