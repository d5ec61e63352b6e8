#pragma once

namespace engine {

// Audio-wide values.
class AudioSettings {
 public:
  // The audio clock in seconds: real time as the backend mixes it, untouched by the time scale.
  static double dspTime();
};

}  // namespace engine
