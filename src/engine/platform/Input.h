#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/platform/InputFrame.h"

namespace engine {

// The input of the current frame, sampled once per frame in FramePhase::Input from the
// frames queued by a script or by the window.
class Input {
 public:
  // "Mouse X" and "Mouse Y" read the pointer's movement in pixels times this.
  static constexpr float kPointerAxisScale = 0.1f;

  static int touchCount();
  // Throws EngineError for an index outside [0, touchCount()).
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  static Vector3 mousePosition();
  // The pointer is a real mouse's (the window's), not a finger standing in for one: only a
  // mouse hovers over what it is not pressing.
  static bool mousePresent();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);  // pressed this frame
  static bool GetMouseButtonUp(int button);    // released this frame

  static bool GetKey(std::string_view key);
  static bool GetKeyDown(std::string_view key);
  static bool GetKeyUp(std::string_view key);

  // 0 for an axis no frame has set.
  static float GetAxis(std::string_view name);

  // Queues frames, one taken per frame. When none is queued, the held keys, buttons, pointer
  // and axes stay as they were and there are no touches. A touch's deltaPosition is computed
  // from the same finger's previous frame. In a frame without a mouse (no button held, the
  // pointer at the origin) the lowest finger is the pointer: its position is the mouse
  // position, mouse button 0 is held while it is down, and its movement feeds "Mouse X" and
  // "Mouse Y" unless the frame sets them.
  static void Script(std::vector<InputFrame> frames);
  static void Feed(InputFrame frame);
  static std::size_t queuedFrames();

  // Frame-loop side: takes the next queued frame.
  static void Sample();
};

}  // namespace engine
