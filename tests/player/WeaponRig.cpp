/*
 * Assembles a shooting range in code, without the player template, so that weapon behaviour can be
 * tested on a known rig. SetUp prepares the match mode, HUD, floor, nav mesh and the body, look
 * and camera chain; a test then calls MakeGun before anything that fires. Targets and cover are
 * added on demand, and the fire button is driven through the input flags. Results are read back
 * from the magazine count, the recorded view events and the HUD widgets themselves.
 */
#include "WeaponRig.h"

#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Handler.h"
#include "framework/ViewDispatcher.h"
#include "framework/mvc/HxMVCApplication.h"
#include "match/GameManager.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/GameInfoProxy.h"

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

void WeaponRig::SetUp() {
  GameTest::SetUp();
  audio = std::make_shared<engine::SilentAudioBackend>();
  engine::AudioBackend::Install(audio);
  // Set ahead of SetMode so the factory is in place when GameManager::Init runs. The lambda also
  // keeps the manager in `manager`, where a test can change its kill numbers.
  GameManager::SetNpcManagerFactory([this](GameMode) {
    manager = NpcManager::Create<KillTargetManager>();
    return manager;
  });
  SetMode(GameMode::Team);
  SceneObject::Create("Root")->AddComponent<HxFramework::MVC::HxMVCApplication>();
  hud = GameHud::Open();
  // Just these two ids are recorded, so ViewsOf returns an empty list for any other.
  for (int id : {21, 29}) {
    HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(
        id, HxFramework::Handler([this, id](const engine::Payload& p) {
          views_.push_back({id, p});
        }));
  }

  Ref<SceneObject> floor = SceneObject::Create("Floor");
  floor->SetLayer(31);
  floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
  floor->AddComponent<engine::BoxCollider>()->size = {120.0f, 1.0f, 120.0f};
  // The floor was moved after creation, so physics is brought up to date before the nav mesh is
  // built from the scene.
  engine::Physics::SyncTransforms();
  engine::NavMesh::BuildFromScene();

  Ref<SceneObject> body = SceneObject::Create("FPS Player");
  player = body->AddComponent<FPSPlayer>();
  input = body->AddComponent<InputControl>();
  walker = body->AddComponent<FPSRigidBodyWalker>();
  // The walker is only read here (crouch, move input, hidden weapon), never stepped.
  walker->SetEnabled(false);
  // The body is created without a parent here, so there is no prefab root above it to remove.
  player->removePrefabRoot = false;
  Ref<SceneObject> lookObj = SceneObject::Create("Look");
  lookObj->transform().SetParent(Ref<Transform>(body->transform()), false);
  lookObj->transform().SetLocalPosition({0.0f, 1.45f, 0.0f});
  look = lookObj->AddComponent<SmoothMouseLook>();
  Ref<SceneObject> cam = SceneObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<engine::Camera>();
  // Passing false keeps the camera's local pose, so it sits exactly at the look object, 1.45 above
  // the body.
  cam->transform().SetParent(Ref<Transform>(lookObj->transform()), false);
  camera = Ref<Transform>(cam->transform());
  Step();
  // Set after the first frame so that start-up cannot overwrite it.
  player->Camp = NpcCamp::Police;
}

void WeaponRig::SetMode(GameMode mode) {
  // The mode is stored before Init so that Init runs with the new value.
  QM01::GameInfoProxy::Instance().GameMode = mode;
  GameManager::Instance().Init();
}

// Defaults go in first, then `configure`, then InitializeWeapon, so a test can override any
// default before the weapon is set up. Player and walker must both be given the same gun.
Ref<WeaponBehavior> WeaponRig::MakeGun(const std::function<void(WeaponBehavior&)>& configure) {
  Ref<SceneObject> obj = SceneObject::Create("Gun");
  obj->transform().SetParent(camera, false);
  for (int i = 0; i < 3; ++i) obj->AddComponent<engine::AudioSource>()->playOnAwake = false;
  Ref<SceneObject> muzzle = SceneObject::Create("MuzzleFlash");
  muzzle->transform().SetParent(Ref<Transform>(obj->transform()), false);
  muzzle->transform().SetLocalPosition({0.0f, -0.1f, 0.6f});
  gun = obj->AddComponent<WeaponBehavior>();
  gun->WeaponName = "AKMS";
  gun->WeaponType = QM01::WeaponType::Assault;
  gun->muzzleFlash = Ref<Transform>(muzzle->transform());
  gun->fireRate = 0.1f;
  gun->bulletsPerClip = 1000;
  gun->bulletsToReload = 1000;
  gun->SetBulletsLeft(1000);
  gun->ammo = 900;
  gun->m_MaxAmmo = 900;
  // Calling an empty std::function throws, and the default argument is empty.
  if (configure) configure(*gun);
  // Drawn as the rack draws a weapon it makes current.
  gun->InitializeWeapon();
  player->WeaponBehaviorComponent = gun;
  walker->WeaponBehaviorComponent = gun;
  StepSeconds(0.5f);
  return gun;
}

void WeaponRig::StepSeconds(float seconds) {
  // Rounds to the nearest frame rather than up. At 60 fps 0.5 s is 30 frames, but 0.005 s is 0.3
  // of a frame and steps nothing.
  Step(static_cast<int>(std::lround(seconds / engine::Runtime::frameTime())));
}

// Needs a gun from MakeGun. The extra step lets the release take effect before the magazine is
// read again. Rounds added meanwhile, as by a reload, would lower the result.
int WeaponRig::HoldFire(float seconds) {
  const int before = gun->bulletsLeft();
  Press(true);
  StepSeconds(seconds);
  Press(false);
  Step();
  return before - gun->bulletsLeft();
}

// Only sets the flags; nothing reacts until the next step.
void WeaponRig::Press(bool down) {
  input->fireHold = down;
  input->fireTouch = down;
}

// Any camp other than Terrorist gets the police template. The half turn makes the NPC look along
// -z, so it faces the player at the origin only when placed on the +z side.
Ref<Npc> WeaponRig::SpawnNpc(NpcCamp camp, Vector3 position, int maxHp, float invincibleTime) {
  const std::string path = camp == NpcCamp::Terrorist ? "Npc/Terrorist/0" : "Npc/Police/0";
  auto tmpl = engine::ResourceFolder::Load<engine::ObjectTemplate>(path);
  Ref<SceneObject> obj =
      engine::Instantiate(tmpl, position, engine::Quaternion::Euler(Vector3{0.0f, 180.0f, 0.0f}));
  // The mode managers put the body component on the template's copy.
  Ref<Npc> npc = obj->GetComponent<Npc>();
  if (!npc) npc = obj->AddComponent<Npc>();
  // The name uses the list size before this NPC is added, so it matches its index in `enemies`:
  // the first is Bot0.
  npc->Init("Bot" + std::to_string(enemies.size()), &avoidPoints, &enemies, camp, maxHp, 1.0f,
            false, true, invincibleTime);
  npc->SetEquipWeapon(NpcWeapon::AKMS, 0.65f);
  enemies.push_back(Ref<Transform>(obj->transform()));
  // Lets physics queries find the new colliders before the next frame.
  engine::Physics::SyncTransforms();
  return npc;
}

// Shares the floor's layer, 31. The nav mesh was built in SetUp and is not rebuilt here, so it
// does not know about this box.
Ref<Transform> WeaponRig::Cover(Vector3 centre, Vector3 size) {
  Ref<SceneObject> obj = SceneObject::Create("Cover");
  obj->SetLayer(31);
  obj->transform().SetPosition(centre);
  obj->AddComponent<engine::BoxCollider>()->size = size;
  engine::Physics::SyncTransforms();
  return Ref<Transform>(obj->transform());
}

std::vector<engine::Payload> WeaponRig::ViewsOf(int id) const {
  std::vector<engine::Payload> out;
  for (const View& v : views_)
    if (v.id == id) out.push_back(v.payload);
  return out;
}

// Walks the siblings of the TxtDamageNum widget in child order. The widget itself, inactive
// siblings and those without a Text are skipped. Only pure opaque red counts as a headshot.
std::vector<WeaponRig::Damage> WeaponRig::Damages() const {
  std::vector<Damage> shown;
  const Ref<Transform> templ = hud->Widget("TxtDamageNum");
  const Ref<Transform> parent = templ->parent();
  for (int i = 0; i < parent->childCount(); ++i) {
    const Ref<Transform> child = parent->GetChild(i);
    if (child == templ || !child->gameObject().activeSelf()) continue;
    if (const auto text = child->gameObject().GetComponent<engine::Text>())
      shown.push_back({text->text, text->color == engine::Color(1, 0, 0, 1)});
  }
  return shown;
}

float WeaponRig::Star() const {
  return GameHud::Get<engine::RectTransform>(*hud, "Star")->sizeDelta().x;
}

// The colour is read from the widget's first child, which must carry an Image, and must match
// opaque red exactly; a partly faded red reads as false.
bool WeaponRig::StarRed() const {
  const Ref<Transform> star = hud->Widget("Star");
  const auto image = star->GetChild(0)->gameObject().GetComponent<engine::Image>();
  return image->color == engine::Color(1, 0, 0, 1);
}

std::string WeaponRig::AssaultClip() const { return GameHud::Text(*hud, "TxtAutomaticClipAmmo"); }
