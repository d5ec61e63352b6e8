/*
 * Keeps the live particles in one vector and moves, ages, removes and emits them. Update hands the
 * frame's time to Simulate, which works in a fixed order: move and age, drop the dead, emit what
 * is due, then apply the trigger. Play and Simulate both create particles through Emit, which
 * holds the count to maxParticles. Removal keeps the survivors in order and new particles go to
 * the back, so the list stays oldest first unless SetParticles replaces it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LifetimeKeys.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

ENGINE_COMPONENT(engine::ParticleSystem)

namespace engine {

namespace {

// A collider counts as touched when the physics overlap query returns that same collider, and the
// query asks for trigger colliders too. Any other component is a plain distance test against its
// transform's position, with the boundary included.
bool TouchesComponent(const Component& target, Vector3 point, float radius) {
  const auto* collider = dynamic_cast<const Collider*>(&target);
  if (!collider) return Vector3::Distance(target.transform().position(), point) <= radius;
  for (const Ref<Collider>& hit :
       Physics::OverlapSphere(point, radius, Physics::AllLayers, QueryTriggerInteraction::Collide))
    if (hit.get() == collider) return true;
  return false;
}

}  // namespace

void ParticleSystem::Describe(Fields& f) {
  f("maxParticles", &ParticleSystem::maxParticles);
  f("startLifetime", &ParticleSystem::startLifetime);
  f("startSpeed", &ParticleSystem::startSpeed);
  f("startSize", &ParticleSystem::startSize);
  f("randomVelocity", &ParticleSystem::randomVelocity);
  f("startColor", &ParticleSystem::startColor);
  f("colorOverLifetime", &ParticleSystem::colorOverLifetime);
  f("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
  f("emissionRate", &ParticleSystem::emissionRate);
  f("burstCount", &ParticleSystem::burstCount);
  f("playOnAwake", &ParticleSystem::playOnAwake);
  f("triggerEnabled", &ParticleSystem::triggerEnabled);
  f("triggerInside", &ParticleSystem::triggerInside);
  f("triggerRadiusScale", &ParticleSystem::triggerRadiusScale);
  f("triggerColliders", &ParticleSystem::triggerColliders);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  if (colorOverLifetime.empty()) return particle.startColor;
  return particle.startColor * AlongKeys(colorOverLifetime, LifeFraction(particle));
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  if (sizeOverLifetime.empty()) return particle.startSize;
  return particle.startSize * AlongKeys(sizeOverLifetime, LifeFraction(particle));
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

// Live particles stay, and each call emits the burst again, even when already playing. Dropping
// the pending fraction makes the steady emission start from zero.
void ParticleSystem::Play() {
  playing_ = true;
  pendingEmission_ = 0.0f;
  Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Emit(int count) {
  // Room is negative when maxParticles was lowered below the live count; raising it to 0 keeps the
  // clamp's bounds in order. With a maximum of 10 and 8 live, a request for 5 emits 2.
  const int room = std::max(maxParticles, 0) - particleCount();
  const int n = std::clamp(count, 0, std::max(room, 0));
  const Transform& t = transform();
  for (int i = 0; i < n; ++i) {
    Vector3 velocity = t.forward() * startSpeed;
    if (randomVelocity > 0.0f) velocity = velocity + Random::insideUnitSphere() * randomVelocity;
    particles_.push_back(Particle{t.position(), velocity, startLifetime, startLifetime, startSize,
                                  startColor, nextId_++});
  }
}

// The buffer is never resized: entries past the returned count keep their old contents.
int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
  const std::size_t n = std::min(buffer.size(), particles_.size());
  std::copy_n(particles_.begin(), n, buffer.begin());
  return static_cast<int>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& buffer, int size) {
  const int n =
      std::clamp(size, 0, std::min(static_cast<int>(buffer.size()), std::max(maxParticles, 0)));
  particles_.assign(buffer.begin(), buffer.begin() + n);
}

void ParticleSystem::SetTriggerCollider(int index, Ref<Component> collider) {
  if (index < 0) return;
  // Growing the list leaves empty references in the slots between, which Touches skips.
  if (static_cast<std::size_t>(index) >= triggerColliders.size()) {
    triggerColliders.resize(static_cast<std::size_t>(index) + 1);
  }
  triggerColliders[static_cast<std::size_t>(index)] = collider;
}

Ref<Component> ParticleSystem::GetTriggerCollider(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= triggerColliders.size()) return {};
  return triggerColliders[static_cast<std::size_t>(index)];
}

void ParticleSystem::Simulate(float seconds) {
  for (Particle& p : particles_) {
    p.position = p.position + p.velocity * seconds;
    p.remainingLifetime -= seconds;
  }
  // The dead go before emission so that their places count as room in the same step.
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
  if (playing_) {
    // The fraction carries over between steps: 10 per second over 0.25 s gives 2.5, so 2 are
    // emitted and 0.5 waits. The whole part is subtracted even when Emit had room for fewer, so a
    // full system builds up no backlog.
    pendingEmission_ += std::max(emissionRate, 0.0f) * seconds;
    const int due = Mathf::FloorToInt(pendingEmission_);
    pendingEmission_ -= static_cast<float>(due);
    Emit(due);
  }
  // Runs while stopped as well, and after emission, so a particle born touching a trigger is
  // killed in the same step.
  ApplyTrigger();
}

void ParticleSystem::ApplyTrigger() {
  if (!triggerEnabled || triggerInside != ParticleTriggerAction::Kill) return;
  std::erase_if(particles_, [this](const Particle& p) { return Touches(p); });
}

bool ParticleSystem::Touches(const Particle& particle) const {
  // Taken from the start size, so sizeOverLifetime does not change it: a start size of 2 with a
  // scale of 0.5 gives a radius of 0.5.
  const float radius = particle.startSize * 0.5f * triggerRadiusScale;
  for (const Ref<Component>& collider : triggerColliders) {
    const Component* c = collider.get();
    if (c && c->enabled() && c->gameObject().activeInHierarchy() &&
        TouchesComponent(*c, particle.position, radius))
      return true;
  }
  return false;
}

}  // namespace engine
