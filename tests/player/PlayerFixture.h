#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Payload.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "hud/GamePanel.h"
#include "player/cmd/CmdEnum.h"
#include "support/GameHud.h"
#include "support/GameTest.h"

class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class PlayerWeapons;

// Stands in for the HUD's buttons: it is created before the player, so, like the event system,
// its Update sends the queued commands before the player's components update in that frame.
class HudButtons : public engine::Component {
 public:
  std::vector<std::function<void()>> pending;
  void Update() override {
    auto now = std::move(pending);
    pending.clear();
    for (auto& send : now) send();
  }
};

struct ViewEvent {
  int id;
  engine::Payload payload;
};

// A match scene with a floor, the HUD and a stand-in for its buttons, the match audio, the pools
// and, on request, the player rig from its template. Resources come from a copy of the shipped
// player content plus simple weapon templates and placeholder sounds, so the tests do not depend on
// weapon art.
class PlayerFixture : public GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Instantiates "Player/Player" standing on the floor and runs its first frame.
  void SpawnPlayer(engine::Vector3 position = {0, 1.05f, 0});
  // Adds a static box of scenery (layer 31) with an optional tag.
  engine::Ref<engine::SceneObject> AddBox(engine::Vector3 center, engine::Vector3 size,
                                          const std::string& tag = "");

  // Steps whole 60 fps frames for at least this much game time.
  void StepSeconds(float seconds);
  // Sent like a HUD button: in the next frame, before the player updates.
  void Press(QM05::CmdEnum cmd, engine::Payload payload = {});
  // Dispatched at once, between frames.
  void Send(QM05::CmdEnum cmd, engine::Payload payload = {});

  std::vector<ViewEvent> ViewsOf(int id) const;
  int CountOf(int id) const { return static_cast<int>(ViewsOf(id).size()); }
  // Names of the clips played since the start (or the last ClearPlays).
  std::vector<std::string> Played() const;

  FPSPlayer& player();
  FPSRigidBodyWalker& walker();
  InputControl& input();
  PlayerWeapons& weapons();

  // The crosshair's width on the HUD.
  float Star() const;

  engine::Ref<QM05::GamePanel> hud;
  engine::Ref<HudButtons> buttons;
  std::vector<ViewEvent> views;
  std::shared_ptr<engine::SilentAudioBackend> audio;

 private:
  void CopyContent();
  engine::Ref<engine::SceneObject> playerObject_;
};
