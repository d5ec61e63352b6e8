/*
 * Gives physics tests short helpers to build colliders and bodies in code, run the engine by whole
 * frames and record contact calls. The builders return the component, through which a test reaches
 * its object and transform. A ContactLog goes on the object under test, fills up while Steps runs
 * frames, and is read afterwards.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

// Objects for physics tests, built in code so each test shows its own layout.
class PhysicsTest : public EngineTest {
 protected:
  static engine::Ref<engine::BoxCollider> Box(const std::string& name, engine::Vector3 position,
                                              engine::Vector3 size, int layer = 0) {
    auto object = engine::SceneObject::Create(name);
    object->SetLayer(layer);
    object->transform().SetPosition(position);
    auto box = object->AddComponent<engine::BoxCollider>();
    box->size = size;
    return box;
  }

  static engine::Ref<engine::SphereCollider> Sphere(const std::string& name,
                                                    engine::Vector3 position, float radius,
                                                    int layer = 0) {
    auto object = engine::SceneObject::Create(name);
    object->SetLayer(layer);
    object->transform().SetPosition(position);
    auto sphere = object->AddComponent<engine::SphereCollider>();
    sphere->radius = radius;
    return sphere;
  }

  // A 40 x 40 ground on the world layer with its top face at height 0.
  static engine::Ref<engine::BoxCollider> Ground() {
    // Centre -0.5 and height 1 put the top face at -0.5 + 0.5 = 0.
    return Box("Ground", {0, -0.5f, 0}, {40, 1, 40}, 31);
  }

  static engine::Ref<engine::Rigidbody> Body(engine::Collider& collider, float mass = 1.0f) {
    // The body joins the collider's own object, so the two share one transform.
    auto body = collider.gameObject().AddComponent<engine::Rigidbody>();
    body->mass = mass;
    return body;
  }

  // Physics steps at the fixed rate, one per frame.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine::FrameLoop::RunFrame(engine::Time::fixedDeltaTime());
  }
};

// Writes down every trigger and collision call its object receives.
class ContactLog : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}

  std::vector<std::string> calls;
  std::vector<engine::Collision> enters;

  void OnTriggerEnter(engine::Collider& other) override {
    // Latches: one enter call outside the fixed step leaves it true, whatever later calls find.
    outsidePhysicsStep = outsidePhysicsStep || !engine::Time::inFixedTimeStep();
    calls.push_back("TriggerEnter " + other.name());
  }
  // Stay calls are counted and not listed, because they can repeat step after step and would bury
  // the enters and exits in calls. Triggers and collisions share the count.
  void OnTriggerStay(engine::Collider&) override { stays++; }
  void OnTriggerExit(engine::Collider& other) override {
    calls.push_back("TriggerExit " + other.name());
  }
  void OnCollisionEnter(const engine::Collision& c) override {
    outsidePhysicsStep = outsidePhysicsStep || !engine::Time::inFixedTimeStep();
    calls.push_back("CollisionEnter " + c.gameObject->name);
    // The Collision is copied into the list, so a test can read it after the callback has
    // returned.
    enters.push_back(c);
  }
  void OnCollisionStay(const engine::Collision&) override { stays++; }
  void OnCollisionExit(const engine::Collision& c) override {
    calls.push_back("CollisionExit " + c.gameObject->name);
  }

  int stays = 0;
  bool outsidePhysicsStep = false;
};
