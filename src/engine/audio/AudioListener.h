#pragma once
#include "engine/scene/Component.h"

namespace engine {

// The ears: positional sounds are heard from the first enabled listener's transform.
class AudioListener : public Component {
 public:
  ~AudioListener() override;

  static void Describe(Fields&) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
