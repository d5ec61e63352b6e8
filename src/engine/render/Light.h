#pragma once
#include "engine/core/Color.h"
#include "engine/render/LightType.h"
#include "engine/scene/Component.h"

namespace engine {

// A light source; spot lights shine along the transform's forward axis.
class Light : public Component {
 public:
  LightType type = LightType::Point;
  Color color = Color::white();
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;  // full cone angle, degrees

  static void Describe(Fields& f) {
    f("lightType", &Light::type);  // "type" names the component in templates
    f("color", &Light::color);
    f("intensity", &Light::intensity);
    f("range", &Light::range);
    f("spotAngle", &Light::spotAngle);
  }
};

}  // namespace engine
