#pragma once

namespace engine {

// Where other modules hook into the frame; see FrameLoop for the order.
// Animators have a phase of their own so they always see this frame's tweened values.
enum class FramePhase { Input, SceneLoad, PhysicsStep, AfterUpdate, Animation, Render, EndOfFrame };

}  // namespace engine
