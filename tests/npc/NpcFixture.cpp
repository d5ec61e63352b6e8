/*
 * Builds the small world the NPC tests run in, with a floor, bots, a player, cover and match audio
 * all created in code. SetUp lays the floor and builds the navigation mesh before any bot exists.
 * Each bot is given the addresses of the fixture's enemies and avoidPoints lists, so a test can
 * add an enemy after spawning. Boxes added by Cover reach physics at once, but the mesh only when
 * a test builds it again.
 */
#include "NpcFixture.h"

#include <cmath>

#include "RecordingAction.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "match/GameAudioControl.h"
#include "match/GameManager.h"
#include "player/body/FPSPlayer.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/GameInfoProxy.h"

using engine::Ref;
using engine::Vector3;

void NpcFixture::SetUp() {
  GameTest::SetUp();
  // Set before SetMode runs GameManager's Init. It yields a null manager, so the bots in a test
  // are the ones it spawns itself.
  GameManager::SetNpcManagerFactory([](GameMode) { return std::shared_ptr<::NpcManager>(); });
  SetMode(GameMode::Team);
  Ref<engine::SceneObject> floor = engine::SceneObject::Create("Floor");
  floor->SetLayer(31);
  // The box is 1 high and centred at -0.5, which puts its top face at y = 0, the ground height the
  // tests spawn on.
  floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
  floor->AddComponent<engine::BoxCollider>()->size = {80.0f, 1.0f, 80.0f};
  engine::Physics::SyncTransforms();
  ASSERT_TRUE(engine::NavMesh::BuildFromScene());
}

void NpcFixture::SetMode(GameMode mode) {
  // Stored before Init so that Init runs under the new mode. SetUp has already done this for Team,
  // so a test that picks another mode initialises the manager a second time.
  QM01::GameInfoProxy::Instance().GameMode = mode;
  GameManager::Instance().Init();
}

Ref<Npc> NpcFixture::Spawn(const std::string& templatePath, Vector3 position, NpcCamp camp,
                           NpcWeapon weapon, bool isPve, float invincibleTime) {
  auto tmpl = engine::ResourceFolder::Load<engine::ObjectTemplate>(templatePath);
  EXPECT_TRUE(tmpl) << templatePath;
  Ref<engine::SceneObject> object =
      engine::Instantiate(tmpl, position, engine::Quaternion::identity());
  Ref<Npc> npc = object->AddComponent<Npc>();
  // The name counts listed enemies, not spawned bots, and Spawn adds nothing to that list. With no
  // enemies two spawns are both called Bot0. The 150 is the health the hit tests count down from.
  npc->Init("Bot" + std::to_string(enemies.size()), &avoidPoints, &enemies, camp, 150, 1.0f, isPve,
            true, invincibleTime);
  npc->SetEquipWeapon(weapon, 0.65f);
  RecordActions(*npc);
  return npc;
}

void NpcFixture::RecordActions(Npc& npc) {
  // Counts through the enum by number, so it relies on labels without gaps and on PickUpWeapons
  // being the last. A label added after it would get no recorder.
  for (int label = 0; label <= static_cast<int>(ActionEnum::PickUpWeapons); ++label) {
    npc.GetActionManager().AddAction(std::make_shared<RecordingAction>(
        static_cast<ActionEnum>(label), npc.GameData(), actionLog));
  }
}

Ref<engine::Transform> NpcFixture::Dummy(Vector3 position, const std::string& name) {
  Ref<engine::SceneObject> object = engine::SceneObject::Create(name);
  object->transform().SetPosition(position);
  return Ref<engine::Transform>(object->transform());
}

Ref<engine::Transform> NpcFixture::Cover(Vector3 centre, Vector3 size) {
  Ref<engine::SceneObject> object = engine::SceneObject::Create("Cover");
  object->SetLayer(31);
  object->transform().SetPosition(centre);
  object->AddComponent<engine::BoxCollider>()->size = size;
  engine::Physics::SyncTransforms();
  return Ref<engine::Transform>(object->transform());
}

Ref<FPSPlayer> NpcFixture::MakePlayer(Vector3 position, NpcCamp camp) {
  Ref<engine::SceneObject> object = engine::SceneObject::Create("Player");
  object->tag = "Player";
  object->SetLayer(11);
  object->transform().SetPosition(position);
  Ref<engine::CapsuleCollider> body = object->AddComponent<engine::CapsuleCollider>();
  body->center = {0.0f, 1.0f, 0.0f};
  body->height = 2.0f;
  player = object->AddComponent<FPSPlayer>();
  // Camp is set after this frame, so nothing that runs in the player's first frame can replace it.
  // Bots already spawned move on by a frame too.
  Step();
  player->Camp = camp;
  engine::Physics::SyncTransforms();
  return player;
}

void NpcFixture::HoldWeapon(QM01::WeaponType type) {
  // Places a default player near the floor's corner. A test that needs another position or camp
  // calls MakePlayer first.
  if (!player) MakePlayer({30.0f, 0.0f, 30.0f}, NpcCamp::Police);
  // Kept inactive: only its type is read.
  Ref<engine::SceneObject> gun = engine::SceneObject::Create("Held");
  gun->SetActive(false);
  Ref<WeaponBehavior> weapon = gun->AddComponent<WeaponBehavior>();
  weapon->WeaponType = type;
  player->WeaponBehaviorComponent = weapon;
}

// Rounds up to whole frames at 60 per second: 0.35 s is 21 frames, and 0.01 s is still one.
void NpcFixture::StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds * 60.0f))); }

void NpcFixture::AddMatchAudio() {
  // Stays dormant until the source is assigned and playOnAwake is off, so the control wakes fully
  // wired.
  auto object = engine::SceneObject::CreateDormant("GameAudioControl");
  Ref<engine::AudioSource> sound = object->AddComponent<engine::AudioSource>();
  sound->playOnAwake = false;
  object->AddComponent<GameAudioControl>()->m_AudioSource = sound;
  object->Wake();
  Ref<engine::SceneObject> camera = engine::SceneObject::Create("Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>();
}

std::vector<NpcFixture::PlayedSound> NpcFixture::PlayedSounds() {
  std::vector<PlayedSound> found;
  for (const auto& play :
       dynamic_cast<engine::SilentAudioBackend&>(engine::AudioSystem::Backend()).plays()) {
    // Starts without a clip are skipped. Adding 0.5 before the cast rounds to the nearest percent,
    // so a volume of 0.456 gives 46, not 45.
    if (play.clip)
      found.push_back({play.clip->name(), static_cast<int>(play.settings.volume * 100 + 0.5f)});
  }
  return found;
}
