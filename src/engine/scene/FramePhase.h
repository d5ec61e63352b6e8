#pragma once

namespace engine {

// Where other modules hook into the frame; see FrameLoop for the order.
enum class FramePhase { Input, SceneLoad, PhysicsStep, AfterUpdate, Render, EndOfFrame };

}  // namespace engine
