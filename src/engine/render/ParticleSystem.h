#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleTriggerAction.h"
#include "engine/scene/Component.h"

namespace engine {

// Particles simulated in world space each frame (game time) while the object is active: they
// move by their velocity, age, and die at the end of their life. New particles appear at the
// transform's position moving along its forward axis at startSpeed. While playing, the system
// emits emissionRate particles per second; Play also emits burstCount at once. Never more than
// maxParticles live.
class ParticleSystem : public Component {
 public:
  int maxParticles = 1000;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  // Each new particle's velocity gains a random vector of up to this length, so a burst
  // scatters instead of moving as one.
  float randomVelocity = 0.0f;
  Color startColor = Color::white();
  // Over a particle's life, from birth to death: colours multiplied into its start colour and
  // factors of its start size, as evenly spaced keys blended linearly. Empty keeps the start.
  std::vector<Color> colorOverLifetime;
  std::vector<float> sizeOverLifetime;
  float emissionRate = 10.0f;
  int burstCount = 0;
  bool playOnAwake = true;
  // Trigger module: particles touching one of these components get triggerInside. A collider
  // is touched where the physics world has its shape; any other component stands for the point
  // at its transform's position (interface icons).
  bool triggerEnabled = false;
  ParticleTriggerAction triggerInside = ParticleTriggerAction::Kill;
  float triggerRadiusScale = 1.0f;  // a particle's radius is half its size times this
  std::vector<Ref<Component>> triggerColliders;

  static void Describe(Fields& f);

  void Play();
  // Stops emitting; live particles run out their lives.
  void Stop();
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  // Emits now, playing or not.
  void Emit(int count);

  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Copies the live particles, oldest first, into the buffer as far as it reaches; returns how
  // many were copied.
  int GetParticles(std::vector<Particle>& buffer) const;
  // The first `size` particles of the buffer become the live ones (at most maxParticles); their
  // ids are kept as written.
  void SetParticles(const std::vector<Particle>& buffer, int size);

  // A live particle's colour and size at its age, as drawn.
  Color ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;

  void SetTriggerCollider(int index, Ref<Component> collider);
  Ref<Component> GetTriggerCollider(int index) const;

  // Advances the simulation; the frame does this with the game's frame time.
  void Simulate(float seconds);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ApplyTrigger();
  bool Touches(const Particle& particle) const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  float pendingEmission_ = 0.0f;
  std::uint32_t nextId_ = 1;
};

}  // namespace engine
