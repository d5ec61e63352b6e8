#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "PlayerPilot.h"
#include "TouchControls.h"
#include "engine/core/Vector2.h"
#include "hud/HudFixture.h"

namespace {

using engine::Vector2;
using QM05::CmdEnum;

struct DragCase {
  const char* name;
  Vector2 drag;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class PilotLook : public HudFixture, public ::testing::WithParamInterface<DragCase> {};

// The pilot's longest drag, held frame after frame, keeps turning the view in every direction:
// the look finger is put down again only when it has run out of screen, not every frame.
TEST_P(PilotLook, TheLongestDragKeepsTurningTheView) {
  OpenHud(::GameMode::BattleGrounds);
  TouchControls touches(hud);
  constexpr int kFrames = 30;
  for (int frame = 0; frame < kFrames; ++frame) {
    touches.Rotate(GetParam().drag);
    touches.Flush();
    Step();
  }
  int turning = 0;
  for (const engine::Payload& p : SentOf(CmdEnum::PlayerRotate)) {
    if (!(engine::PayloadCast<Vector2>(p) == Vector2::zero())) ++turning;
  }
  EXPECT_GE(turning, kFrames / 3) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Directions, PilotLook,
    ::testing::Values(DragCase{"up", {0.0f, PlayerPilot::kMaxLookUp}},
                      DragCase{"down", {0.0f, -PlayerPilot::kMaxLook}},
                      DragCase{"left", {-PlayerPilot::kMaxLook, 0.0f}},
                      DragCase{"right", {PlayerPilot::kMaxLook, 0.0f}},
                      DragCase{"up and right", {PlayerPilot::kMaxLook, PlayerPilot::kMaxLookUp}}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

}  // namespace
