#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Particle.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Pictures thrown out of a widget: sparks over a banner, stars round a liked row. Particles live
// in the widget's own space (x, y; origin at its pivot), so they move, scale and fade with the
// panel around them, draw in the widget's canvas order and are cut by the masks above it.
// While playing it emits emissionRate particles a second, and burstCount at once on Play and
// again every burstInterval seconds when that is above 0; after `duration` seconds (0: never)
// it stops emitting and the live particles run out their lives. Each particle draws its
// lifetime, speed and size between the two numbers of the pair, and its direction within
// `spread` degrees around `direction` (0 to the right, 90 up). The widget's colour tints every
// particle, live ones too, so a colour fade of the widget fades its sparks. Interface effects
// usually run on real time, so pop-ups over a stopped match still sparkle; unscaledTime=false
// follows the game's clock instead.
class ParticleEffect : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;  // none: a soft round dot
  int maxParticles = 100;
  float emissionRate = 0.0f;
  int burstCount = 20;
  float burstInterval = 0.0f;
  float duration = 0.0f;
  Vector2 lifetime{0.6f, 1.0f};
  Vector2 startSpeed{100.0f, 200.0f};
  Vector2 startSize{16.0f, 24.0f};
  float direction = 90.0f;
  float spread = 360.0f;
  bool emitFromRect = false;  // start anywhere in the rectangle, not at the pivot
  float gravity = 0.0f;       // units a second squared, downwards
  // Factors of the start size and colours multiplied into the start colour, as evenly spaced
  // keys from birth to death. Empty keeps the start.
  std::vector<float> sizeOverLifetime;
  std::vector<Color> colorOverLifetime;
  bool playOnShow = true;
  bool unscaledTime = true;
  // Not 0: every Play draws the same particles. 0: each Play draws others, the same from run to
  // run; the game's own random stream is never touched, so sparks cannot shift a match.
  int seed = 0;

  ParticleEffect() { raycastTarget = false; }

  static void Describe(Fields& f);

  void Play();
  // Stops emitting; live particles run out their lives.
  void Stop();
  bool IsPlaying() const { return playing_; }
  void Clear() { particles_.clear(); }
  // Emits now, playing or not, within maxParticles.
  void Emit(int count);

  int particleCount() const { return static_cast<int>(particles_.size()); }
  // The live particles, oldest first, in the widget's space.
  const std::vector<Particle>& particles() const { return particles_; }
  Color ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;

  // Advances the particles; the frame does this with its real or game frame time.
  void Simulate(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float Between(Vector2 range);
  void EmitDue(float seconds);

  std::vector<Particle> particles_;
  std::minstd_rand random_;
  bool playing_ = false;
  float playedFor_ = 0.0f;
  float sinceBurst_ = 0.0f;
  float pendingEmission_ = 0.0f;
  std::uint32_t nextId_ = 1;
};

}  // namespace engine
