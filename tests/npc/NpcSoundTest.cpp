/*
 * Checks which one-shot sounds NPCs and zombies play and at what volume. Each test triggers an
 * event, such as a deadly hit or a new action, steps at least one frame and then reads the
 * recorded sounds through Played(). Filtering by clip prefix keeps other sounds of the same frames
 * out of the comparison.
 */
#include <gtest/gtest.h>

#include "NpcFixture.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/scene/SceneObject.h"
#include "npc/ZombieNpc.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"

using engine::Ref;

namespace {

// Match audio and a main camera at the origin; sounds are read back from the silent backend.
class NpcSounds : public NpcFixture {
 protected:
  void SetUp() override {
    NpcFixture::SetUp();
    AddMatchAudio();
  }

  // The one-shots whose clip name starts with prefix, as "name@volume" with the volume in percent.
  std::vector<std::string> Played(const std::string& prefix) {
    std::vector<std::string> found;
    for (const PlayedSound& play : PlayedSounds()) {
      // rfind from position 0 can match at the very start only, which makes this a starts-with
      // test.
      if (play.clip.rfind(prefix, 0) == 0)
        found.push_back(play.clip + "@" + std::to_string(play.volume));
    }
    return found;
  }
};

// distance is measured from the camera at the origin, as the NPC is placed straight along z;
// volume is in percent.
struct DeathCase {
  GameMode mode;
  float distance;
  int volume;
};

class DeathSound : public NpcSounds, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DeathSound, FadesWithTheDistanceToTheCamera) {
  const DeathCase& c = GetParam();
  SetMode(c.mode);
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, c.distance}, NpcCamp::Terrorist);
  npc->Hit("Bot", "AKMS", 500, false, {}, {});
  Step(1);
  const std::vector<std::string> played = Played("death");
  ASSERT_EQ(played.size(), 1u);
  // Just the volume after the '@' is compared; which death clip was played is left open.
  EXPECT_EQ(played[0].substr(played[0].find('@') + 1), std::to_string(c.volume));
}

// In Team mode 10 units leave 75 percent and 45 units are silent. The same 45 in MountainSnipe
// plays in full, so distance does not dampen it there.
INSTANTIATE_TEST_SUITE_P(Distances, DeathSound,
                         ::testing::Values(DeathCase{GameMode::Team, 10.0f, 75},
                                           DeathCase{GameMode::Team, 45.0f, 0},
                                           DeathCase{GameMode::MountainSnipe, 45.0f, 100}));

TEST_F(NpcSounds, ThePlayersHeadShotKillChimes) {
  // The hitter's name below has to equal the current player name, and the hit has to be a head
  // shot, for the kill to chime.
  QM01::PlayerModelProxy::Instance().PlayerModel().SetCurName("Hero");
  Spawn("Npc/Terrorist/0", {0, 0, 5}, NpcCamp::Terrorist)->Hit("Hero", "AKMS", 500, true, {}, {});
  Step(1);
  EXPECT_EQ(Played("headshoot"), (std::vector<std::string>{"headshoot@100"}));
}

TEST_F(NpcSounds, OnlyAnAlliedThrowerShouts) {
  MakePlayer({30, 0, 30}, NpcCamp::Police);
  Ref<Npc> ally = Spawn("Npc/Police/0", {0, 0, 3}, NpcCamp::Police);
  Ref<Npc> enemy = Spawn("Npc/Terrorist/0", {3, 0, 3}, NpcCamp::Terrorist);
  for (Npc* npc : {ally.get(), enemy.get()}) {
    npc->IsShootTarget = false;
    npc->GetActionManager().ExcuteNewState(ActionEnum::ThrowGrenades);
  }
  Step(1);
  // Both NPCs throw, so a shout from the enemy as well would make two entries and fail the
  // comparison.
  EXPECT_EQ(Played("fire_in_the_hole"), (std::vector<std::string>{"fire_in_the_hole@100"}));
}

TEST_F(NpcSounds, TheReloadAnimationPlaysItsClipsOnTheNpc) {
  Ref<Npc> npc = Spawn("Npc/Police/0", {0, 0, 10}, NpcCamp::Police);
  npc->IsShootTarget = false;
  npc->GetActionManager().ExcuteNewState(ActionEnum::Reload);
  // Long enough for both clips of the animation; the expected list also fixes their order, out
  // before in.
  StepSeconds(1.6f);
  EXPECT_EQ(Played("npc_reload"),
            (std::vector<std::string>{"npc_reload_out@50", "npc_reload_in@50"}));
}

TEST_F(NpcSounds, AZombieGroansInItsFirstFrameAndWhenItDies) {
  SetMode(GameMode::Zombie);
  Ref<engine::SceneObject> body =
      engine::Instantiate(engine::ResourceFolder::Load<engine::ObjectTemplate>("Npc/Zombie/0"),
                          engine::Vector3(0, 0, 20), engine::Quaternion::identity());
  Ref<ZombieNpc> zombie = body->AddComponent<ZombieNpc>();
  // The zombie is handed pointers to the fixture's lists, so later changes to them reach it.
  zombie->Init("Zombie", &avoidPoints, &enemies, NpcCamp::Terrorist, 400, 1.0f, false, true, 0.0f);
  RecordActions(*zombie);
  Step(1);
  ASSERT_EQ(Played("ZombieGroan0").size(), 1u);
  // The prefix has 12 characters and the clip name one more, so skipping 13 leaves just the
  // volume.
  EXPECT_EQ(Played("ZombieGroan0")[0].substr(13), "@50");
  // 500 is more than the 400 health given to Init, so this hit kills.
  zombie->Hit("Hero", "AKMS", 500, false, {}, {});
  Step(1);
  EXPECT_EQ(Played("ZombieDeath0").size(), 1u);
}

}  // namespace
