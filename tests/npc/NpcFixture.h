#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "npc/Npc.h"
#include "profile/GameMode.h"
#include "profile/WeaponType.h"
#include "support/GameTest.h"

class FPSPlayer;
class WeaponBehavior;

// A flat lit floor with a navigation mesh, NPCs made from the shipped templates, and an optional
// player. Every label answers to a recording action so that switches are visible.
class NpcFixture : public GameTest {
 protected:
  void SetUp() override;

  void SetMode(GameMode mode);
  // A spawned, initialised and equipped NPC from "Npc/<camp>/0".
  engine::Ref<Npc> Spawn(const std::string& templatePath, engine::Vector3 position, NpcCamp camp,
                         NpcWeapon weapon = NpcWeapon::AKMS, bool isPve = false,
                         float invincibleTime = 0.0f);
  // Registers a recording action for every label on the NPC.
  void RecordActions(Npc& npc);
  // A bare enemy: a transform standing at position.
  engine::Ref<engine::Transform> Dummy(engine::Vector3 position, const std::string& name = "Dummy");
  // A box on the sight-blocking layer.
  engine::Ref<engine::Transform> Cover(engine::Vector3 centre, engine::Vector3 size);
  engine::Ref<FPSPlayer> MakePlayer(engine::Vector3 position, NpcCamp camp);
  // Gives the player a held weapon of the given type.
  void HoldWeapon(QM01::WeaponType type);
  // Steps whole frames for about this many seconds of game time.
  void StepSeconds(float seconds);
  // Match audio and a main camera at the origin, so that sounds fade with the distance to it.
  void AddMatchAudio();
  // A start the silent backend recorded: its clip's name and its volume in whole percent.
  struct PlayedSound {
    std::string clip;
    int volume = 0;
  };
  static std::vector<PlayedSound> PlayedSounds();

  std::vector<engine::Ref<engine::Transform>> enemies;
  std::vector<engine::Ref<engine::Transform>> avoidPoints;
  std::shared_ptr<std::vector<std::string>> actionLog =
      std::make_shared<std::vector<std::string>>();
  engine::Ref<FPSPlayer> player;
};
