/*
 * Fires one shot per table row and compares the volumes at which the rifle clip was played with
 * the row's volume. Each row gives the action, the mode and the distance; the shooter is spawned
 * there and taken through its shooting state. The whole list of plays is compared, so a clip
 * played twice fails just as a wrong volume does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionFixture.h"
#include "profile/GameInfoProxy.h"

using engine::Ref;
using engine::Vector3;

namespace {

struct SoundCase {
  ActionEnum label;
  GameMode mode;
  float distance;
  int volume;  // percent; -1 for silence
};

// A shot fired at a distance from the main camera, read back from the silent backend.
class ShotSound : public ActionFixture, public testing::WithParamInterface<SoundCase> {
 protected:
  void SetUp() override {
    ActionFixture::SetUp();
    AddMatchAudio();
  }

  std::vector<int> ShotVolumes() {
    std::vector<int> found;
    for (const PlayedSound& play : PlayedSounds()) {
      if (play.clip == "AKMS_shoot") found.push_back(play.volume);
    }
    return found;
  }
};

TEST_P(ShotSound, FadesWithTheDistanceToTheCamera) {
  const SoundCase& c = GetParam();
  SetMode(c.mode);
  QM01::GameInfoProxy::Instance().GameMode = c.mode;
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {c.distance, 0.0f, 0.0f}, NpcCamp::Terrorist);
  SetBlackboard(*npc, GameDataType::WeaponSound, std::string("AKMS_shoot"));
  // The target shares the shooter's x, so a row's distance moves both and the range between them
  // stays 8 units.
  npc->AppointAtkTarget(Dummy({c.distance, 0.0f, 8.0f}));
  Upper(*npc, "ShootTree", 0.0f);
  Enter(*npc, c.label);
  Upper(*npc, "ShootTree", 0.1f);
  Execute(*npc);
  Step();
  // A row of -1 expects no play at all, not a play at volume 0.
  const std::vector<int> expected = c.volume < 0 ? std::vector<int>{} : std::vector<int>{c.volume};
  EXPECT_EQ(ShotVolumes(), expected);
}

// The fading Team rows fit a straight line ending at 12: 1 - 6/12 gives 50 and 1 - 9/12 gives 25.
// The PveSniperShoot rows fit one ending at 15, in either mode.
INSTANTIATE_TEST_SUITE_P(
    Shots, ShotSound,
    testing::Values(SoundCase{ActionEnum::Shoot, GameMode::Team, 6.0f, 50},
                    SoundCase{ActionEnum::MoveRunShoot, GameMode::Team, 9.0f, 25},
                    SoundCase{ActionEnum::Shoot, GameMode::Team, 12.0f, -1},
                    SoundCase{ActionEnum::Shoot, GameMode::MountainSnipe, 30.0f, 100},
                    SoundCase{ActionEnum::PveSniperShoot, GameMode::PVE, 0.0f, 100},
                    SoundCase{ActionEnum::PveSniperShoot, GameMode::MountainSnipe, 7.5f, 50},
                    SoundCase{ActionEnum::PveSniperShoot, GameMode::PVE, 15.0f, -1}));

}  // namespace
