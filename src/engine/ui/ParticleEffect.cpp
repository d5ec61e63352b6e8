/*
 * Simulates a widget's particles: each frame moves the live ones, removes the dead and then adds
 * those that are due. Play reseeds the random stream and zeroes the emission counters; the steady
 * rate and the bursts both go through Emit, which holds the particle limit. Size and colour over
 * life are not stored but worked out on request from the particle's life fraction.
 */
#include "engine/ui/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/render/LifetimeKeys.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(ParticleEffect)

void ParticleEffect::Describe(Fields& f) {
  Graphic::Describe(f);
  f("sprite", &ParticleEffect::sprite);
  f("maxParticles", &ParticleEffect::maxParticles);
  f("emissionRate", &ParticleEffect::emissionRate);
  f("burstCount", &ParticleEffect::burstCount);
  f("burstInterval", &ParticleEffect::burstInterval);
  f("duration", &ParticleEffect::duration);
  f("lifetime", &ParticleEffect::lifetime);
  f("startSpeed", &ParticleEffect::startSpeed);
  f("startSize", &ParticleEffect::startSize);
  f("direction", &ParticleEffect::direction);
  f("spread", &ParticleEffect::spread);
  f("emitFromRect", &ParticleEffect::emitFromRect);
  f("gravity", &ParticleEffect::gravity);
  f("sizeOverLifetime", &ParticleEffect::sizeOverLifetime);
  f("colorOverLifetime", &ParticleEffect::colorOverLifetime);
  f("playOnShow", &ParticleEffect::playOnShow);
  f("unscaledTime", &ParticleEffect::unscaledTime);
  f("seed", &ParticleEffect::seed);
}

void ParticleEffect::OnEnable() {
  Graphic::OnEnable();
  if (playOnShow) Play();
}

// A hidden effect keeps nothing: shown again, it starts afresh.
void ParticleEffect::OnDisable() {
  Graphic::OnDisable();
  Stop();
  Clear();
}

void ParticleEffect::Update() {
  Simulate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

namespace {

// Unseeded plays take their seeds from a count of their own, reset with the rest of the static
// state, so runs repeat without drawing from the game's stream.
std::uint32_t NextUnseededPlay() {
  static std::uint32_t plays = [] {
    StaticState::Register([] { plays = 0; });
    return 0u;
  }();
  // The multiplier is odd, so different counts give different 32-bit products; unsigned overflow
  // simply wraps.
  return ++plays * 2654435761u;
}

}  // namespace

void ParticleEffect::Play() {
  const std::uint32_t drawn = seed != 0 ? static_cast<std::uint32_t>(seed) : NextUnseededPlay();
  random_.seed(drawn);
  playing_ = true;
  playedFor_ = 0.0f;
  sinceBurst_ = 0.0f;
  pendingEmission_ = 0.0f;
  Emit(burstCount);
}

void ParticleEffect::Stop() { playing_ = false; }

// The pair may also run downwards. Emit makes its draws in a fixed order, so adding or moving one
// changes what a given seed shows.
float ParticleEffect::Between(Vector2 range) {
  const float t = std::generate_canonical<float, 24>(random_);
  return range.x + (range.y - range.x) * t;
}

void ParticleEffect::Emit(int count) {
  // With maxParticles 100 and 95 live, a count of 20 adds 5. Room falls below zero when the limit
  // is lowered under the live count; the inner max then keeps the clamp's bounds in order.
  const int room = std::max(maxParticles, 0) - particleCount();
  const int n = std::clamp(count, 0, std::max(room, 0));
  const Rect area = emitFromRect ? rectTransform().rect() : Rect{};
  for (int i = 0; i < n; ++i) {
    // A direction of 90 with a spread of 60 gives angles from 60 to 120 degrees.
    const float angle = (direction + spread * (Between({-0.5f, 0.5f}))) * Mathf::Deg2Rad;
    const float speed = Between(startSpeed);
    const float life = std::max(Between(lifetime), 0.0f);
    const Vector3 at = emitFromRect ? Vector3{Between({area.xMin(), area.xMax()}),
                                              Between({area.yMin(), area.yMax()}), 0.0f}
                                    : Vector3::zero();
    particles_.push_back(Particle{at,
                                  {std::cos(angle) * speed, std::sin(angle) * speed, 0.0f},
                                  life,
                                  life,
                                  Between(startSize),
                                  Color::white(),
                                  nextId_++});
  }
}

Color ParticleEffect::ColorOf(const Particle& particle) const {
  const Color tinted = color * particle.startColor;
  if (colorOverLifetime.empty()) return tinted;
  return tinted * AlongKeys(colorOverLifetime, LifeFraction(particle));
}

float ParticleEffect::SizeOf(const Particle& particle) const {
  if (sizeOverLifetime.empty()) return particle.startSize;
  return particle.startSize * AlongKeys(sizeOverLifetime, LifeFraction(particle));
}

// The dead go before emission, which frees their room, and new particles first move on the next
// call. Velocity changes before position: from rest, gravity 100 over 0.5 seconds gives -50 and a
// move of -25.
void ParticleEffect::Simulate(float seconds) {
  for (Particle& p : particles_) {
    p.velocity.y -= gravity * seconds;
    p.position = p.position + p.velocity * seconds;
    p.remainingLifetime -= seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
  if (playing_) EmitDue(seconds);
}

void ParticleEffect::EmitDue(float seconds) {
  // The fraction carries over: rate 10 with frames of 0.25 seconds emits 2, then 3. Particles
  // refused for lack of room are not made up later.
  pendingEmission_ += std::max(emissionRate, 0.0f) * seconds;
  const int due = Mathf::FloorToInt(pendingEmission_);
  pendingEmission_ -= static_cast<float>(due);
  Emit(due);
  if (burstInterval > 0.0f) {
    // A long frame owes several bursts, counted at once: an interval below the float step of
    // the time owed would never count down one burst at a time.
    sinceBurst_ += seconds;
    // With an interval of 0.5 and 1.25 seconds owed, 2 bursts fall due and 0.25 stays. The cap is
    // applied in double because casting a value beyond int's range is undefined.
    const double owed = std::floor(static_cast<double>(sinceBurst_) / burstInterval);
    sinceBurst_ = std::fmod(sinceBurst_, burstInterval);
    Emit(static_cast<int>(std::min(owed * burstCount, static_cast<double>(maxParticles))));
  }
  playedFor_ += seconds;
  // Checked last, so the frame that reaches the duration still emits its share.
  if (duration > 0.0f && playedFor_ >= duration) playing_ = false;
}

}  // namespace engine
