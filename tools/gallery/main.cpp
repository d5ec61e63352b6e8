// gallery: draws every map from its two spawn corners and a match in progress with its bots, to
// PNG files for a person to look at, with the HUD's windows over a match; with --measure, times the
// window frame of a match instead.
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "MatchRunner.h"
#include "engine/anim/LimbMotion.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveType.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneLook.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelManager.h"
#include "engine/window/ArenaScene.h"
#include "engine/window/FrameRenderer.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Window.h"
#include "hud/CampSelectPanel.h"
#include "hud/GamePanel.h"

namespace {

constexpr const char* kUsage =
    "usage: gallery [--out DIR] [--map NAME]   (every map, then the weapons)\n"
    "       gallery --measure [--map NAME]\n";
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kSpawnEyeHeight = 2.6f;
constexpr float kBehindSpawn = 2.0f;
constexpr engine::Vector3 kCentre{0, 1.2f, 0};
// Frames into the match: the spawn views before anyone moved off, the match once bots meet.
constexpr int kSpawnFrame = 20;
constexpr int kMatchFrame = 540;
constexpr int kMeasureFrom = 300;
constexpr int kMeasureFrames = 300;
constexpr int kWorldMask = 1 << 31;  // the level's walls, floors and props
// The player's field of view at the hip and the sights' default offset of the weapon there.
constexpr float kFirstPersonFov = 75.0f;
constexpr engine::Vector3 kHipOffset{0.2f, -0.25f, 0.35f};

const std::vector<std::string> kMaps{"Cargoship",    "Townlet",    "Corridor",      "Desert",
                                     "Iceworld",     "CitySquare", "MiddleEastDay", "DustNight",
                                     "TacticsAlley", "SnowBase"};

struct Options {
  std::filesystem::path out = "tools/gallery/pictures";
  std::vector<std::string> maps = kMaps;
  bool measure = false;
};

// Half size, each pixel the mean of four: the committed pictures stay small.
engine::Screenshot Half(const engine::Screenshot& full) {
  engine::Screenshot half;
  half.width = full.width / 2;
  half.height = full.height / 2;
  half.rgba.resize(static_cast<std::size_t>(half.width) * half.height * 4);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int d = 0; d < 4; ++d) {
          const int sx = x * 2 + d % 2;
          const int sy = y * 2 + d / 2;
          sum += full.rgba[(static_cast<std::size_t>(sy) * full.width + sx) * 4 + c];
        }
        half.rgba[(static_cast<std::size_t>(y) * half.width + x) * 4 + c] =
            static_cast<std::uint8_t>(sum / 4);
      }
    }
  }
  return half;
}

// Draws the current frame from `eye` towards `target` through a camera of the gallery's own, the
// game's cameras blinded and the runner's stand-in HUD hidden for the moment, so the match plays
// on as if nothing was drawn.
void Shoot(engine::FrameRenderer& renderer, engine::Vector3 eye, engine::Vector3 target,
           const std::filesystem::path& file) {
  std::vector<std::pair<engine::Ref<engine::Camera>, int>> blinded;
  for (const engine::Ref<engine::Camera>& camera : engine::Camera::allCameras()) {
    blinded.emplace_back(camera, camera->cullingMask);
    camera->cullingMask = 0;
  }
  std::vector<engine::Ref<engine::Canvas>> hidden;
  for (const engine::Ref<engine::Canvas>& canvas : engine::FindObjectsOfType<engine::Canvas>()) {
    if (!canvas->enabled()) continue;
    hidden.push_back(canvas);
    canvas->SetEnabled(false);
  }
  // The first-person arm is drawn for the player's eye alone.
  std::vector<engine::Ref<engine::Renderer>> arm;
  if (const engine::Ref<engine::Camera> player = engine::Camera::main()) {
    for (const auto& part : player->gameObject().GetComponentsInChildren<engine::Renderer>()) {
      if (!part->enabled()) continue;
      arm.push_back(part);
      part->SetEnabled(false);
    }
  }
  const engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("GalleryCamera");
  object->transform().SetPosition(eye);
  object->transform().LookAt(target);
  object->AddComponent<engine::Camera>()->depth = 1000.0f;
  renderer.Render(kWidth, kHeight);
  Half(engine::Screenshot::Capture(kWidth, kHeight)).WritePng(file);
  std::printf("wrote %s\n", file.string().c_str());
  engine::DestroyImmediate(object);
  for (const engine::Ref<engine::Renderer>& part : arm) part->SetEnabled(true);
  for (auto& [camera, mask] : blinded) camera->cullingMask = mask;
  for (const engine::Ref<engine::Canvas>& canvas : hidden) canvas->SetEnabled(true);
}

// Draws the current frame through the player's own camera, as the player sees it, the stand-in HUD
// hidden for the moment: the arms and the weapon in front of the map.
void ShootThroughEye(engine::FrameRenderer& renderer, const std::filesystem::path& file) {
  std::vector<engine::Ref<engine::Canvas>> hidden;
  for (const engine::Ref<engine::Canvas>& canvas : engine::FindObjectsOfType<engine::Canvas>()) {
    if (!canvas->enabled()) continue;
    hidden.push_back(canvas);
    canvas->SetEnabled(false);
  }
  renderer.Render(kWidth, kHeight);
  Half(engine::Screenshot::Capture(kWidth, kHeight)).WritePng(file);
  std::printf("wrote %s\n", file.string().c_str());
  for (const engine::Ref<engine::Canvas>& canvas : hidden) canvas->SetEnabled(true);
}

// The player's own third-person body, shown for the moment (first person keeps it hidden) and
// drawn from in front and a little to the side.
void ShootPlayerBody(engine::FrameRenderer& renderer, const std::filesystem::path& file) {
  const engine::Ref<engine::SceneObject> body = engine::SceneObject::Find("PlayerBody");
  if (!body) return;
  std::vector<std::pair<engine::Ref<engine::Renderer>, bool>> shown;
  for (const auto& part : body->GetComponentsInChildren<engine::Renderer>()) {
    shown.emplace_back(part, part->enabled());
    part->SetEnabled(part->gameObject().name != "muzzle_flash");
  }
  const engine::Transform& t = body->transform();
  const engine::Vector3 chest = t.position() + engine::Vector3{0, 1.0f, 0};
  // From the front round to the back, the first side no wall stands in.
  const engine::Vector3 ahead = t.forward() * 2.6f + t.right() * 1.2f;
  engine::Vector3 eye = chest + ahead + engine::Vector3{0, 0.4f, 0};
  for (int i = 0; i < 8; ++i) {
    const engine::Vector3 side =
        engine::Quaternion::Euler(0, 45.0f * static_cast<float>(i), 0) * ahead;
    const engine::Vector3 at = chest + side + engine::Vector3{0, 0.4f, 0};
    if (!engine::Physics::Linecast(chest, at, kWorldMask)) {
      eye = at;
      break;
    }
  }
  Shoot(renderer, eye, chest, file);
  for (auto& [part, enabled] : shown) part->SetEnabled(enabled);
}

engine::Vector3 PointOf(std::string_view name) {
  const engine::Ref<engine::SceneObject> object = engine::SceneObject::Find(name);
  return object ? object->transform().position() : engine::Vector3::zero();
}

// A little behind and above a spawn point, over the heads of the soldiers standing on it.
engine::Vector3 BehindSpawn(std::string_view name) {
  const engine::Vector3 spawn = PointOf(name);
  const engine::Vector3 back = engine::Vector3{spawn.x, 0, spawn.z}.normalized();
  return spawn + back * kBehindSpawn + engine::Vector3{0, kSpawnEyeHeight, 0};
}

engine::Vector3 SunAcrossGround() {
  const engine::Vector3 sun = engine::SceneLook::ForScene().sunDirection;
  const engine::Vector3 across{sun.x, 0, sun.z};
  return across.magnitude() > 0.01f ? across.normalized() : engine::Vector3::forward();
}

// An open spot 3 m from the fastest bot and the point to look at on it, if any bot is clear.
std::optional<std::pair<engine::Vector3, engine::Vector3>> BesideAMovingBot() {
  std::vector<engine::Ref<engine::NavMeshAgent>> bots;
  for (const engine::Ref<engine::LimbMotion>& figure :
       engine::FindObjectsOfType<engine::LimbMotion>()) {
    if (auto agent = figure->GetComponent<engine::NavMeshAgent>()) bots.push_back(agent);
  }
  std::sort(bots.begin(), bots.end(), [](const auto& a, const auto& b) {
    return a->velocity().sqrMagnitude() > b->velocity().sqrMagnitude();
  });
  for (const auto& bot : bots) {
    const engine::Vector3 at = bot->transform().position() + engine::Vector3{0, 1.1f, 0};
    for (int i = 0; i < 8; ++i) {
      const engine::Vector3 side =
          engine::Quaternion::Euler(0, 45.0f * static_cast<float>(i), 0) * bot->transform().right();
      const engine::Vector3 eye = at + side * 3.0f + engine::Vector3{0, 0.3f, 0};
      if (!engine::Physics::Linecast(at, eye, kWorldMask)) return std::make_pair(eye, at);
    }
  }
  return std::nullopt;
}

void DrawMap(engine::FrameRenderer& renderer, engine::Window& window, const std::string& map,
             const std::filesystem::path& out) {
  MatchRunOptions options;
  options.map = map;
  options.maxSeconds = static_cast<float>(kMatchFrame + 10) / 60.0f;
  int frame = 0;
  options.afterFrame = [&] {
    ++frame;
    if (frame == 1) window.SyncSize();  // the runner's fresh start forgot the screen's size
    if (frame == kSpawnFrame) {
      Shoot(renderer, BehindSpawn("PVPPoint01_0"), kCentre, out / (map + "_red_spawn.png"));
      Shoot(renderer, BehindSpawn("PVPPoint02_0"), kCentre, out / (map + "_blue_spawn.png"));
    } else if (frame == kMatchFrame - 90) {
      ShootThroughEye(renderer, out / (map + "_eye.png"));
    } else if (frame == kMatchFrame - 75) {
      ShootPlayerBody(renderer, out / (map + "_body.png"));
    } else if (frame == kMatchFrame - 60) {
      // Over the player's shoulder, looking where the player looks.
      const engine::Ref<engine::Camera> player = engine::Camera::main();
      if (player) {
        const engine::Transform& t = player->transform();
        Shoot(renderer, t.position() - t.forward() * 2.5f + engine::Vector3{0, 0.6f, 0},
              t.position() + t.forward() * 10.0f, out / (map + "_player.png"));
      }
    } else if (frame == kMatchFrame - 30) {
      // Beside the fastest bot, from a side where no wall stands between, to see its stride.
      if (const auto view = BesideAMovingBot()) {
        Shoot(renderer, view->first, view->second, out / (map + "_soldier.png"));
      }
    } else if (frame == kMatchFrame) {
      const engine::Ref<engine::SceneObject> ground = engine::SceneObject::Find("Ground");
      const engine::Vector3 size =
          ground ? ground->transform().localScale() : engine::Vector3{60, 1, 60};
      // From where the shadows fall, so they show on the ground beside their walls.
      const engine::Vector3 away = SunAcrossGround();
      Shoot(renderer, {away.x * size.x * 0.45f, 24.0f, away.z * size.z * 0.6f}, {0, 0, 0},
            out / (map + "_match.png"));
    }
  };
  MatchRunner(options).Run();
}

// One weapon of each kind, one above the other, turned to show its side.
void DrawWeapons(engine::FrameRenderer& renderer, engine::Window& window,
                 const std::filesystem::path& out) {
  engine::StaticState::ResetAll();
  window.SyncSize();
  const engine::Ref<engine::SceneObject> sun = engine::SceneObject::Create("Sun");
  sun->transform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
  const engine::Ref<engine::SceneObject> eye = engine::SceneObject::Create("Camera");
  eye->tag = "MainCamera";
  eye->transform().SetPosition({0, 0, -2.1f});
  eye->transform().LookAt({0, 0, 0});
  engine::Ref<engine::Camera> camera = eye->AddComponent<engine::Camera>();
  camera->backgroundColor = {0.55f, 0.6f, 0.66f, 1};
  const std::vector<std::string> kinds{"AKMS", "M1911", "AWM", "RPG", "Knife", "BOW", "Grenade"};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const auto model = engine::ResourceFolder::Load<engine::ObjectTemplate>("Weapon3D/" + kinds[i]);
    if (!model) continue;
    const float y = 0.78f - static_cast<float>(i) * 0.26f;
    engine::Instantiate(model, {0, y, 0}, engine::Quaternion::Euler(0, -90, 0));
  }
  renderer.Render(kWidth, kHeight);
  const std::filesystem::path file = out / "Weapons.png";
  Half(engine::Screenshot::Capture(kWidth, kHeight)).WritePng(file);
  std::printf("wrote %s\n", file.string().c_str());
  engine::StaticState::ResetAll();
}

// Each kind's first-person arm and gun as the player holds it at the hip, over a sunlit ground. The
// templates are built under an inactive holder, so their weapon code never wakes; only the arm
// moves over to the camera.
void DrawFirstPerson(engine::FrameRenderer& renderer, engine::Window& window,
                     const std::filesystem::path& out) {
  engine::StaticState::ResetAll();
  window.SyncSize();
  const engine::Ref<engine::SceneObject> sun = engine::SceneObject::Create("Sun");
  sun->transform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
  const engine::Ref<engine::SceneObject> ground = engine::SceneObject::Create("Ground");
  ground->transform().SetPosition({0, -1.6f, 10});
  ground->transform().SetLocalScale({6, 1, 6});
  ground->AddComponent<engine::MeshRenderer>()->mesh = engine::PrimitiveType::Plane;
  const engine::Ref<engine::SceneObject> eye = engine::SceneObject::Create("Camera");
  eye->tag = "MainCamera";
  engine::Ref<engine::Camera> camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = kFirstPersonFov;
  camera->nearClipPlane = 0.05f;
  camera->backgroundColor = {0.55f, 0.6f, 0.66f, 1};
  const engine::Ref<engine::SceneObject> holder = engine::SceneObject::Create("Holder");
  holder->SetActive(false);
  // Where the sights hold the weapon at the hip.
  const engine::Ref<engine::SceneObject> pivot = engine::SceneObject::Create("Pivot");
  pivot->transform().SetParent(engine::Ref<engine::Transform>(eye->transform()), false);
  pivot->transform().SetLocalPosition(kHipOffset);
  for (const char* kind : {"AKMS", "M1911", "AWM", "RPG", "Knife", "BOW", "M870", "Beretta"}) {
    const auto model =
        engine::ResourceFolder::Load<engine::ObjectTemplate>(std::string("WeaponPrefab/") + kind);
    if (!model) continue;
    const engine::Ref<engine::SceneObject> weapon =
        engine::Instantiate(model, engine::Ref<engine::Transform>(holder->transform()));
    const engine::Ref<engine::Transform> arm = weapon->transform().Find("Arm01");
    if (!arm) continue;
    arm->SetParent(engine::Ref<engine::Transform>(pivot->transform()), false);
    // The weapon code hides its flashes between shots; here nothing does.
    for (const auto& part : arm->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
      if (part->gameObject().name.starts_with("MuzzleFlash")) part->SetEnabled(false);
    }
    renderer.Render(kWidth, kHeight);
    const std::filesystem::path file = out / (std::string("FirstPerson_") + kind + ".png");
    Half(engine::Screenshot::Capture(kWidth, kHeight)).WritePng(file);
    std::printf("wrote %s\n", file.string().c_str());
    engine::DestroyImmediate(arm->gameObject());
  }
  engine::StaticState::ResetAll();
}

// The HUD's windows and markers over a Team match, drawn from the player's own eye with the HUD
// on: the weapon-switch window the match opens with, the radar with warnings, a health bar, a
// hit arrow and a damage number, the trial offer and the camp selection. No pilot plays, so the
// windows stay up until the gallery closes them.
void DrawHudWindows(engine::FrameRenderer& renderer, engine::Window& window, const std::string& map,
                    const std::filesystem::path& out) {
  MatchRunOptions options;
  options.map = map;
  options.manual = true;
  options.maxSeconds = 8.0f;
  int frame = 0;
  engine::Ref<engine::Transform> head;
  engine::Ref<engine::Transform> grenade;
  engine::Ref<engine::Transform> sniper;
  const auto capture = [&](const std::string& name) {
    renderer.Render(kWidth, kHeight);
    const std::filesystem::path file = out / name;
    Half(engine::Screenshot::Capture(kWidth, kHeight)).WritePng(file);
    std::printf("wrote %s\n", file.string().c_str());
  };
  // A point in front of the player's eye, `ahead` units out and `side` to the right.
  const auto ahead = [](float forward, float side, float up) {
    const engine::Ref<engine::Camera> eye = engine::Camera::main();
    if (!eye) return engine::Vector3{};
    const engine::Transform& t = eye->transform();
    return t.position() + t.forward() * forward + t.right() * side + engine::Vector3{0, up, 0};
  };
  const auto marker = [](const std::string& name, engine::Vector3 at) {
    const engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name);
    object->transform().SetPosition(at);
    return engine::Ref<engine::Transform>(object->transform());
  };
  options.afterFrame = [&] {
    ++frame;
    if (frame == 1) window.SyncSize();
    const engine::Ref<QM05::GamePanel> hud = engine::PanelManager::Get<QM05::GamePanel>();
    if (!hud) return;
    if (frame == 40) {
      capture("Hud_SwitchWeapon.png");
      hud->HideSwitchWeaponPanle();
    } else if (frame == 260) {
      head = marker("GalleryHead", ahead(6, -1.5f, 0.2f));
      grenade = marker("GalleryGrenade", ahead(5, 2, -0.4f));
      sniper = marker("GallerySniper", ahead(12, -3.5f, -2.2f));
      hud->AddGrenadeTip(grenade, 1.5f);
      hud->AddPveSniperTip(sniper, 2.0f);
    } else if (frame == 295) {
      hud->AddHitTip(engine::Camera::main()->transform().right());
      hud->CreateDamage("45", {kWidth * 0.55f, kHeight * 0.55f, 5}, true);
    } else if (frame == 300) {
      capture("Hud_Markers.png");
    } else if (frame == 310) {
      engine::KeyValueStore::Current().SetString("FirstTest", "");
      hud->OpenPveTestWeapon(true);
    } else if (frame == 360) {
      capture("Hud_TrialOffer.png");
      hud->transform().Find("GameUI/SafeArea/ImgPveTestWeapon")->gameObject().SetActive(false);
    } else if (frame == 370) {
      engine::PanelManager::Open<QM05::CampSelectPanel>(2);
    } else if (frame == 410) {
      capture("CampSelect.png");
    }
    if (frame >= 260 && frame <= 300 && head) hud->ShowNpcHp(head, 0.65f, "Bot_07", true);
  };
  MatchRunner(options).Run();
}

// The processor time of every thread of this process: on a machine shared with other work the
// wall clock counts their time too, this counts only ours.
double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The window frame of a match with a 160-widget panel over it: frames finished before the clock
// stops, since the software renderer's swap does not wait.
void Measure(engine::FrameRenderer& renderer, engine::Window& window, const std::string& map) {
  MatchRunOptions options;
  options.map = map;
  options.maxSeconds = static_cast<float>(kMeasureFrom + kMeasureFrames + 5) / 60.0f;
  int frame = 0;
  std::vector<double> ms;
  std::vector<double> cpuMs;
  engine::Ref<engine::SceneObject> hud;
  options.afterFrame = [&] {
    ++frame;
    if (frame == 1) {
      window.SyncSize();
      hud = arena::MakeHud(160);
    }
    if (frame < kMeasureFrom || frame >= kMeasureFrom + kMeasureFrames) return;
    const auto begin = std::chrono::steady_clock::now();
    const double cpuBegin = ProcessCpuMs();
    renderer.Render(kWidth, kHeight);
    glFinish();
    window.Present();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                     .count());
    cpuMs.push_back(ProcessCpuMs() - cpuBegin);
  };
  MatchRunner(options).Run();
  std::sort(ms.begin(), ms.end());
  std::sort(cpuMs.begin(), cpuMs.end());
  if (ms.empty()) return;
  const double median = ms[ms.size() / 2];
  std::printf(
      "%s: window frame median %.2f ms (%.1f fps), p90 %.2f ms, processor time median %.2f ms "
      "over %zu frames\n",
      map.c_str(), median, 1000.0 / median, ms[ms.size() * 9 / 10], cpuMs[cpuMs.size() / 2],
      ms.size());
}

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--measure") {
      options.measure = true;
    } else if (arg == "--out" && i + 1 < argc) {
      options.out = argv[++i];
    } else if (arg == "--map" && i + 1 < argc) {
      options.maps = {argv[++i]};
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::Log::SetEnabled(false);
  try {
    engine::Window window(engine::WindowSettings{"gallery", kWidth, kHeight, false, true});
    engine::FrameRenderer renderer;
    std::filesystem::create_directories(options.out);
    for (const std::string& map : options.maps) {
      if (options.measure) {
        Measure(renderer, window, map);
      } else {
        DrawMap(renderer, window, map, options.out);
      }
    }
    if (!options.measure) {
      DrawHudWindows(renderer, window, options.maps.front(), options.out);
      DrawWeapons(renderer, window, options.out);
      DrawFirstPerson(renderer, window, options.out);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gallery: %s\n", e.what());
    return 1;
  }
  return 0;
}
