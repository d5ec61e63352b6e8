/*
 * Declares the components that the template tests instantiate, and the log their Awake methods
 * write to. Describe passes field names and member pointers to a Fields object, and that list
 * decides which members a copy takes from its template. Awake then appends an entry to the shared
 * log, which lets tests check both the order of calls and that fields were set first.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/TextAsset.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace contenttest {

enum class FireMode { Single, Burst, Auto };
// Parsing accepts only the names listed here, so a new enumerator also needs an entry before text
// can select it.
ENGINE_ENUM_NAMES(FireMode, {{FireMode::Single, "Single"},
                             {FireMode::Burst, "Burst"},
                             {FireMode::Auto, "Auto"}})

// What Awake saw, in call order, across every test component.
std::vector<std::string>& awakeLog();

// A one-field component that TestGun::sight can point to. Its log entry makes the Awake order
// across different objects visible.
class TestSight : public engine::Component {
 public:
  float zoom = 1.0f;

  static void Describe(engine::Fields& f) { f("zoom", &TestSight::zoom); }

 protected:
  void Awake() override;
};

// A component with a field of every kind the templates support.
class TestGun : public engine::Component {
 public:
  bool loaded = false;
  int ammo = 30;
  float fireRate = 0.1f;
  std::string label = "gun";
  engine::Vector2 recoil;
  engine::Vector3 muzzleOffset;
  engine::Vector4 sway;
  engine::Quaternion aim = engine::Quaternion::identity();
  engine::Color flash = engine::Color::white();
  FireMode mode = FireMode::Single;
  // References to scene objects and components are pointed at their counterparts inside the same
  // copy, while the shared_ptr assets further down are shared between copies.
  engine::Ref<engine::SceneObject> magazinePoint;
  engine::Ref<TestSight> sight;
  engine::Ref<engine::Transform> barrel;
  engine::Ref<engine::SceneObject> owner;
  std::shared_ptr<engine::TextAsset> manual;
  std::shared_ptr<engine::ObjectTemplate> shell;
  std::vector<int> burst;
  std::vector<FireMode> modes;
  std::vector<engine::Ref<engine::SceneObject>> spares;
  // Typed as the base class, so entries can be of different component types.
  std::vector<engine::Ref<engine::Component>> parts;

  // Not described: copies start from the default.
  int shotsFired = 0;

  // A new member must be added here to be filled from a template; without that it still compiles
  // but keeps its initialiser.
  static void Describe(engine::Fields& f) {
    f("loaded", &TestGun::loaded);
    f("ammo", &TestGun::ammo);
    f("fireRate", &TestGun::fireRate);
    f("label", &TestGun::label);
    f("recoil", &TestGun::recoil);
    f("muzzleOffset", &TestGun::muzzleOffset);
    f("sway", &TestGun::sway);
    f("aim", &TestGun::aim);
    f("flash", &TestGun::flash);
    f("mode", &TestGun::mode);
    f("magazinePoint", &TestGun::magazinePoint);
    f("sight", &TestGun::sight);
    f("barrel", &TestGun::barrel);
    f("owner", &TestGun::owner);
    f("manual", &TestGun::manual);
    f("shell", &TestGun::shell);
    f("burst", &TestGun::burst);
    f("modes", &TestGun::modes);
    f("spares", &TestGun::spares);
    f("parts", &TestGun::parts);
  }

 protected:
  void Awake() override;
};

}  // namespace contenttest
