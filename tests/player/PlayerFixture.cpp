/*
 * Gives player tests a running scene backed by a private content tree. SetUp builds a temporary
 * Resources folder, points the resource loader at it, installs a silent audio backend, opens the
 * HUD and lays a floor. SpawnPlayer then instantiates the rig, which the accessors at the end
 * reach through the player's static instance. Commands go out either at once or through the button
 * queue, and their effects come back through two logs: `views` for HUD events and the audio
 * backend for played clips.
 */
#include "PlayerFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "ContentDir.h"
#include "engine/audio/AudioBackend.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/CommandDispatcher.h"
#include "framework/Handler.h"
#include "framework/ViewDispatcher.h"
#include "hud/GamePanelMediator.h"
#include "match/GameAudioControl.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/cmd/CmdManager.h"
#include "player/cmd/InputControl.h"
#include "player/projectiles/OrbObjectPool.h"
#include "player/weapons/PlayerWeapons.h"
#include "profile/WeaponProxy.h"

namespace fs = std::filesystem;

namespace {

// Only these ids are recorded in `views`. An event with another id leaves no trace there, so
// CountOf returns 0 for it even if it was dispatched. A test that expects a new id, or its
// absence, needs it listed here.
constexpr int kViewIds[] = {3, 7, 10, 11, 14, 15, 17, 24, 25, 27, 28, 30, 32};

// Creates the parent folders first because ofstream does not. The stream is a temporary, so the
// file is flushed and closed before the function returns.
void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A gun whose model has the four children the rack and the sights look for.
std::string WeaponTemplate(const std::string& name, const std::string& extra) {
  // `extra` is spliced in right after the weaponMesh value, so it must be empty or start with a
  // comma. The child order matters too: the sight test addresses Hand, ArmMesh and Gun as children
  // 1, 2 and 3 of Arm01.
  return R"({"name": ")" + name +
         R"(", "components": [{"type": "WeaponBehavior", "haveWeapon": true,
    "weaponMesh": "@Arm01")" +
         extra + R"(}],
    "children": [{"name": "Arm01", "children": [{"name": "Bip001"}, {"name": "Hand"},
      {"name": "ArmMesh"}, {"name": "Gun"}]}]})";
}

}  // namespace

void PlayerFixture::CopyContent() {
  const fs::path shipped = fs::path(FPS_CONTENT_DIR) / "Resources";
  const fs::path root = tempDir() / "Resources";
  // The pool templates use effect sounds (FX) and NPC materials (Npc); the zombie arms use the
  // weapon sounds.
  fs::create_directories(root / "UI");
  // A recursive copy creates the target folder but not its missing parents. UI is made just above
  // for "UI/Hud", and SetUp has already made Audio for the two audio folders.
  for (const char* folder : {"Player", "Player3D", "WeaponPrefab", "Pool", "FX", "Npc",
                             "Audio/Weapon", "Audio/Player", "UI/Hud", "RadarMap", "WeaponUI"})
    fs::copy(shipped / folder, root / folder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::copy_file(shipped / "UI" / "GamePanel.layout", root / "UI" / "GamePanel.layout",
                fs::copy_options::overwrite_existing);
  // Runs after the shipped WeaponPrefab folder is copied, so each listed weapon's template
  // replaces a shipped file of the same name.
  for (const QM01::WeaponModel* record : QM01::WeaponProxy::Instance().WeaponList()) {
    const std::string extra = record->Name == "RPG" ? R"(, "isRPG": true)" : "";
    WriteFile(root / "WeaponPrefab" / (record->Name + ".json"),
              WeaponTemplate(record->Name, extra));
  }
  // One beep stands in for all these clips; only the file name differs, which is enough for tests
  // that check names. copy_file needs Audio/Game to exist already.
  for (const char* sound :
       {"btn", "EmptyClip_0", "EmptyClip_1", "EmptyClip_2", "EmptyClip_3", "die1", "die2", "die3"})
    fs::copy_file(shipped / "Test" / "Beep.wav",
                  root / "Audio" / "Game" / (std::string(sound) + ".wav"),
                  fs::copy_options::overwrite_existing) ||
        true;
  engine::ResourceFolder::SetRoot(root);
}

void PlayerFixture::StepSeconds(float seconds) {
  // Rounds up to whole frames, but takes off a thousandth of a frame first so that float noise
  // cannot add one. For example, 0.5 s gives 29.999 and so 30 frames, while 0.51 s gives 30.599
  // and so 31.
  Step(static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f)));
}

void PlayerFixture::SetUp() {
  GameTest::SetUp();
  // Must come before CopyContent, which copies into Audio and Audio/Game without creating them.
  fs::create_directories(tempDir() / "Resources" / "Audio" / "Game");
  CopyContent();
  audio = std::make_shared<engine::SilentAudioBackend>();
  engine::AudioBackend::Install(audio);
  HxFramework::MVC::CmdManagerBase::Create<CmdManager>();

  auto audioObject = engine::SceneObject::Create("GameAudioControl");
  auto control = audioObject->AddComponent<GameAudioControl>();
  auto source = audioObject->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  control->m_AudioSource = source;

  buttons = engine::SceneObject::Create("HudButtons")->AddComponent<HudButtons>();
  hud = GameHud::Open();
  // No MVC root here, so the HUD is published as its registration would.
  hud->gamePanelMediator->OnRegister();
  for (int id : kViewIds)
    HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(
        id, HxFramework::Handler([this, id](const engine::Payload& p) {
          views.push_back({id, p});
        }));

  // The box is 1 high and centred at -0.5, so the walking surface lies at y = 0.
  AddBox({0, -0.5f, 0}, {400, 1, 400});
  engine::Instantiate(engine::ResourceFolder::Load<engine::ObjectTemplate>("Pool/OrbObjectPool"));
}

void PlayerFixture::TearDown() { GameTest::TearDown(); }

float PlayerFixture::Star() const {
  return GameHud::Get<engine::RectTransform>(*hud, "Star")->sizeDelta().x;
}

// `position` is a point one unit above the template's root. The default height of 1.05 therefore
// puts the root at 0.05, just clear of the floor.
void PlayerFixture::SpawnPlayer(engine::Vector3 position) {
  playerObject_ =
      engine::Instantiate(engine::ResourceFolder::Load<engine::ObjectTemplate>("Player/Player"),
                          position - engine::Vector3(0, 1, 0), engine::Quaternion::identity());
  Step();
}

engine::Ref<engine::SceneObject> PlayerFixture::AddBox(engine::Vector3 center, engine::Vector3 size,
                                                       const std::string& tag) {
  auto box = engine::SceneObject::Create("Box");
  box->SetLayer(31);
  box->tag = tag;
  box->transform().SetPosition(center);
  box->AddComponent<engine::BoxCollider>()->size = size;
  return box;
}

// The command and payload are copied into the queue, so the caller's values may go away.
// HudButtons empties its list before running it, so a command queued while another runs waits for
// the following frame.
void PlayerFixture::Press(QM05::CmdEnum cmd, engine::Payload payload) {
  buttons->pending.push_back([this, cmd, payload] { Send(cmd, payload); });
}

void PlayerFixture::Send(QM05::CmdEnum cmd, engine::Payload payload) {
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(static_cast<int>(cmd), payload);
}

// Returns copies in arrival order, so the result stays valid after `views` is cleared. It is empty
// when nothing matched; check the count before indexing.
std::vector<ViewEvent> PlayerFixture::ViewsOf(int id) const {
  std::vector<ViewEvent> found;
  for (const ViewEvent& v : views)
    if (v.id == id) found.push_back(v);
  return found;
}

std::vector<std::string> PlayerFixture::Played() const {
  std::vector<std::string> names;
  for (const auto& record : audio->plays())
    if (record.clip) names.push_back(record.clip->name());
  return names;
}

// This and the accessors below dereference the live instance, so call them only after SpawnPlayer.
FPSPlayer& PlayerFixture::player() { return *FPSPlayer::Instance; }
FPSRigidBodyWalker& PlayerFixture::walker() {
  return *FPSPlayer::Instance->GetComponent<FPSRigidBodyWalker>();
}
InputControl& PlayerFixture::input() { return *InputControl::Instance; }
PlayerWeapons& PlayerFixture::weapons() { return *FPSPlayer::Instance->PlayerWeaponsComponent; }
