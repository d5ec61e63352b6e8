/*
 * Times three physics costs in seeded random scenes: a batch of raycasts, a frame with bouncing
 * bodies, and the transform sync for a crowd of jointed figures. Each benchmark resets the
 * engine's global state, builds its scene through SceneObject, does a first sync or frame untimed,
 * and resets again after its loop. The scene lives in that shared global state, so the reset must
 * come before any object is created. The random draws come from one seeded stream, so adding or
 * reordering a draw changes everything placed after it.
 */
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Random;
using engine::SceneObject;
using engine::Vector3;

constexpr int kColliders = 200;
constexpr int kRays = 1000;
constexpr int kMovingBodies = 30;
constexpr float kArena = 50.0f;

// Google Benchmark may call a benchmark function several times while it settles on an iteration
// count. Resetting and reseeding with the same number gives each call the same scene, so timings
// stay comparable.
void CleanRuntime() {
  engine::StaticState::ResetAll();
  engine::Log::ClearSinks();
  Random::InitState(7);
}

// The braces matter: a braced list evaluates its elements left to right, so x, y and z take their
// draws in a fixed order. As function arguments the order would be up to the compiler. x and z
// span -50 to 50, and y runs from 0 up to the given height.
Vector3 RandomPoint(float height) {
  return {Random::Range(-kArena, kArena), Random::Range(0.0f, height),
          Random::Range(-kArena, kArena)};
}

// A map-like mix: ground, boxes (cover, walls), spheres and capsules (characters) on
// several layers, some of them triggers.
void BuildScene() {
  auto ground = SceneObject::Create("Ground");
  ground->SetLayer(31);
  // The ground box is 1 thick, so centring it at -0.5 puts its top face at y = 0, the lowest
  // height RandomPoint gives.
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->size = {2 * kArena, 1, 2 * kArena};
  // Starts at 1 because the ground already counts as one of the 200 colliders.
  for (int i = 1; i < kColliders; ++i) {
    auto object = SceneObject::Create("Thing");
    // Layer and shape both follow i % 3: i = 3 is a capsule on layer 13, i = 4 a box on layer 31,
    // i = 5 a sphere on layer 0. Keep this in step with the switch below and with the ray mask in
    // BM_ThousandRays.
    object->SetLayer(i % 3 == 0 ? 13 : (i % 3 == 1 ? 31 : 0));
    object->transform().SetPosition(RandomPoint(3.0f));
    object->transform().SetEulerAngles({0, Random::Range(0.0f, 360.0f), 0});
    switch (i % 3) {
      case 0: {
        auto capsule = object->AddComponent<engine::CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        break;
      }
      case 1:
        object->AddComponent<engine::BoxCollider>()->size = {Random::Range(0.5f, 6.0f), 2.0f,
                                                             Random::Range(0.5f, 2.0f)};
        break;
      default: {
        auto sphere = object->AddComponent<engine::SphereCollider>();
        sphere->radius = 0.5f;
        // Spheres have i % 6 equal to 2 or 5, so every second one is a trigger: i = 2 is, i = 5 is
        // not.
        sphere->isTrigger = i % 6 == 2;
        break;
      }
    }
  }
}

// Target: 1,000 rays of 100 units in a 200-collider scene <= 1 ms.
void BM_ThousandRays(benchmark::State& state) {
  CleanRuntime();
  BuildScene();
  std::vector<std::pair<Vector3, Vector3>> rays;
  for (int i = 0; i < kRays; ++i) {
    Vector3 direction = Random::onUnitSphere();
    // Points each ray downwards but flattens it, so it crosses much of the arena before it reaches
    // the ground. A y of 0.5 or -0.5 becomes -0.15; the vector is not normalised again.
    direction.y = -std::abs(direction.y) * 0.3f;
    rays.emplace_back(RandomPoint(2.0f), direction);
  }
  // Takes in the three layers BuildScene uses: 13, 31 and 0. A new layer there needs its bit here,
  // or the rays will pass its objects by.
  const int mask = (1 << 13) | (1 << 31) | 1;
  // Done before the timed loop so that the first rays are not charged for the transforms
  // BuildScene has just set.
  engine::Physics::SyncTransforms();
  int hits = 0;
  engine::RaycastHit hit;
  for (auto _ : state) {
    for (const auto& [origin, direction] : rays) {
      hits += engine::Physics::Raycast(origin, direction, hit, 100.0f, mask) ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(hits);
  // Hits are summed over all iterations, so dividing by iterations times rays gives the share of
  // rays that hit, from 0 to 1. A changed rate shows that the scene or the query changed, not just
  // the speed.
  state.counters["hitRate"] =
      static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kRays);
  CleanRuntime();
}
BENCHMARK(BM_ThousandRays)->Unit(benchmark::kMicrosecond);

// Target: one physics step of 30 moving bodies (in the 200-collider scene) <= 0.5 ms.
void BM_StepThirtyBodies(benchmark::State& state) {
  CleanRuntime();
  BuildScene();
  // Bouncy, gravity-free bodies in the arena keep moving and keep meeting the scenery.
  auto bouncy = std::make_shared<engine::PhysicMaterial>();
  bouncy->bounciness = 1.0f;
  bouncy->dynamicFriction = 0.0f;
  // Minimum with a friction of 0, and Maximum with a bounciness of 1, keep the scenery's own
  // material from slowing a slide or deadening a bounce.
  bouncy->frictionCombine = engine::PhysicMaterialCombine::Minimum;
  bouncy->bounceCombine = engine::PhysicMaterialCombine::Maximum;
  std::vector<engine::Ref<engine::Rigidbody>> bodies;
  for (int i = 0; i < kMovingBodies; ++i) {
    auto object = SceneObject::Create("Mover");
    // Halving the point keeps x and z within 25 of the centre, and y ends between 0.6 and 1.6.
    // With a radius of 0.4 the sphere starts at least 0.2 above the ground.
    object->transform().SetPosition(RandomPoint(2.0f) * 0.5f + Vector3{0, 0.6f, 0});
    auto sphere = object->AddComponent<engine::SphereCollider>();
    sphere->radius = 0.4f;
    sphere->material = bouncy;
    auto body = object->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    bodies.push_back(body);
  }
  const float step = engine::Time::fixedDeltaTime();
  // One untimed frame takes the new objects through their first-frame work before the bodies are
  // given velocities.
  engine::FrameLoop::RunFrame(step);
  for (auto& body : bodies) body->SetVelocity(Random::onUnitSphere() * 5.0f);
  int frames = 0;
  for (auto _ : state) {
    engine::FrameLoop::RunFrame(step);
    // Without gravity nothing brings a body back once it leaves the arena, so every 500 frames
    // they are scattered again with fresh velocities, with the clock paused.
    if (++frames % 500 == 0) {
      state.PauseTiming();
      for (auto& body : bodies) {
        body->transform().SetPosition(RandomPoint(2.0f) * 0.5f + Vector3{0, 0.6f, 0});
        body->SetVelocity(Random::onUnitSphere() * 5.0f);
      }
      state.ResumeTiming();
    }
  }
  CleanRuntime();
}
BENCHMARK(BM_StepThirtyBodies)->Unit(benchmark::kMicrosecond);

// A walking, animated figure: a kinematic body carrying a capsule, three kinematic limb bodies
// and hit boxes down a chain of bones.
struct Figure {
  engine::Ref<engine::Transform> root;
  std::vector<engine::Ref<engine::Transform>> bones;
};

Figure MakeFigure(Vector3 at) {
  constexpr int kBones = 10;
  constexpr int kLimbBodies = 3;
  Figure figure;
  auto root = SceneObject::Create("Figure");
  root->SetLayer(13);
  root->transform().SetPosition(at);
  root->AddComponent<engine::CapsuleCollider>()->height = 1.8f;
  root->AddComponent<engine::Rigidbody>()->isKinematic = true;
  figure.root = engine::Ref<engine::Transform>(root->transform());
  engine::Ref<engine::Transform> parent = figure.root;
  for (int i = 0; i < kBones; ++i) {
    auto bone = SceneObject::Create("Bone");
    bone->SetLayer(13);
    // Each bone hangs from the one before it, 0.15 higher, so the tenth starts 1.5 above the root.
    // Moving the root or turning a low bone therefore moves all the bones above it.
    bone->transform().SetParent(parent, false);
    bone->transform().SetLocalPosition({0, 0.15f, 0});
    auto hitBox = bone->AddComponent<engine::BoxCollider>();
    hitBox->size = {0.2f, 0.3f, 0.2f};
    if (i < kLimbBodies) {
      bone->AddComponent<engine::Rigidbody>()->isKinematic = true;
    } else {
      // Bones past the first three have no body of their own.
      hitBox->queryOnly = true;
    }
    parent = engine::Ref<engine::Transform>(bone->transform());
    figure.bones.push_back(parent);
  }
  return figure;
}

// The sync alone, as a crowded match pays it each step: 80 walking figures with swinging limbs
// (1,120 moved colliders) among 1,000 still scenery colliders.
void BM_SyncWalkingCrowd(benchmark::State& state) {
  constexpr int kFigures = 80;
  constexpr int kScenery = 1000;
  const Vector3 kWalk{4.0f, 0, 1.5f};
  CleanRuntime();
  for (int i = 0; i < kScenery; ++i) {
    auto object = SceneObject::Create("Scenery");
    object->SetLayer(31);
    object->transform().SetPosition(RandomPoint(3.0f));
    object->AddComponent<engine::BoxCollider>()->size = {Random::Range(0.5f, 4.0f), 2.0f, 1.0f};
  }
  std::vector<Figure> crowd;
  for (int i = 0; i < kFigures; ++i) crowd.push_back(MakeFigure(RandomPoint(0.0f)));
  engine::Physics::SyncTransforms();
  const float step = engine::Time::fixedDeltaTime();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // The angle swings between -20 and 20 degrees. On frame 1 it is sin(0.2) * 20, about 4
    // degrees; every bone gets it locally, so the turns add up along the chain to about 40 degrees
    // at the tenth bone.
    const engine::Quaternion swing =
        engine::Quaternion::Euler({std::sin(static_cast<float>(frame) * 0.2f) * 20.0f, 0, 0});
    for (Figure& figure : crowd) {
      figure.root->SetPosition(figure.root->position() + kWalk * step);
      for (auto& bone : figure.bones) bone->SetLocalRotation(swing);
    }
    engine::Physics::SyncTransforms();
  }
  CleanRuntime();
}
BENCHMARK(BM_SyncWalkingCrowd)->Unit(benchmark::kMicrosecond);

}  // namespace

FPS_BENCHMARK_MAIN()
