/*
 * Resolves the look a scene is drawn with, in layers. ForScene starts from the defaults, replaces
 * the sky colours with those of the first camera that draws to the screen, lets an enabled
 * RenderSettings override them, and takes the sun from a directional light last. ApplyTo leaves
 * the sun fields alone, so the order of settings and light does not make them compete.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Transform.h"

ENGINE_COMPONENT(engine::RenderSettings)

namespace engine {

namespace {

// Blends two colours and forces the result opaque, whatever alpha went in.
Color Mix(Color a, Color b, float t) {
  Color c = Color::Lerp(a, b, t);
  c.a = 1.0f;
  return c;
}

}  // namespace

SceneLook RenderSettings::ApplyTo(SceneLook look) const {
  look.skyColor = skyColor;
  look.horizonColor = horizonColor;
  look.groundColor = groundColor;
  // Out-of-range settings are limited here, in the copy, while the component keeps the values it
  // was given.
  look.ambientIntensity = std::max(ambientIntensity, 0.0f);
  look.fogDensity = std::max(fogDensity, 0.0f);
  look.exposure = std::max(exposure, 0.0f);
  look.sunSize = std::max(sunSize, 0.0f);
  look.shadowDistance = std::max(shadowDistance, 1.0f);
  look.shadowStrength = std::clamp(shadowStrength, 0.0f, 1.0f);
  return look;
}

SceneLook SceneLook::FromBackground(Color background) {
  SceneLook look;
  // A scene that sets no sky keeps the flat sky it was made with; its fog fades to the same
  // colour and its ground bounce is a dimmed earth tone.
  background.a = 1.0f;
  look.horizonColor = background;
  look.skyColor = background;
  look.groundColor = Mix(background, Color{0.45f, 0.38f, 0.3f}, 0.7f);
  return look;
}

SceneLook SceneLook::ForScene() {
  SceneLook look;
  for (const Ref<Camera>& camera : Camera::allCameras()) {
    // A camera with a target texture does not draw the screen, so its background is passed over.
    if (camera->targetTexture) continue;
    look = FromBackground(camera->backgroundColor);
    break;
  }
  if (const Ref<RenderSettings> settings = FindObjectOfType<RenderSettings>();
      settings && settings->enabled()) {
    look = settings->ApplyTo(look);
  }
  // The default direction is only roughly unit length; this covers scenes where no light replaces
  // it.
  look.sunDirection = look.sunDirection.normalized();
  for (const Ref<Light>& light : FindObjectsOfType<Light>()) {
    if (!light->enabled() || light->type != LightType::Directional) continue;
    look.sunDirection = light->transform().forward();
    look.sunColor = light->color;
    look.sunIntensity = light->intensity;
    break;
  }
  return look;
}

}  // namespace engine
