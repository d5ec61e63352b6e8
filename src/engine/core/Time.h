#pragma once
#include <cstdint>

namespace engine {

// Frame time, read by everyone and written only by the frame loop. Seconds throughout.
class Time {
 public:
  // Scaled frame time; inside a fixed step it reads fixedDeltaTime().
  static float deltaTime();
  static float unscaledDeltaTime();
  // Scaled time since start; inside a fixed step it reads fixedTime().
  static float time();
  static float unscaledTime();
  // Start of the latest fixed step, in scaled time.
  static float fixedTime();
  // Real time fed by the frame loop, unaffected by the time scale.
  static float realtimeSinceStartup();
  static float timeSinceLevelLoad();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float smoothDeltaTime();
  static int frameCount();
  static float timeScale();
  // Negative scales are taken as 0 (time cannot run backwards).
  static void SetTimeScale(float scale);
  static bool inFixedTimeStep();

  // Frame-loop side.
  static void BeginFrame(float realDelta);
  static void BeginFixedStep();
  static void EndFixedStep();
  static void MarkLevelLoaded();
  static void Reset();
};

}  // namespace engine
