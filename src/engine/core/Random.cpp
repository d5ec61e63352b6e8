/*
 * Random numbers, points and rotations drawn from one shared generator. Its first use seeds it
 * from the clock; InitState restarts it, after which the same calls in the same order give the
 * same draws. Results are built on raw 32-bit outputs, either reduced to an integer range or
 * scaled to a float. The generator has no lock, so callers must not use it from several threads at
 * once.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/StaticState.h"

namespace engine {
namespace {

// Permuted congruential generator: small state, good statistics, exact on every platform.
class Pcg32 {
 public:
  // The steps before and after adding the seed mix it into the whole state, so their order is part
  // of the sequence.
  void Seed(uint32_t seed) {
    state_ = 0;
    Next();
    state_ += seed;
    Next();
  }
  uint32_t Next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + kIncrement;
    const uint32_t shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    // The top five bits choose the rotation. The mask below keeps the left shift valid when that
    // is 0, since shifting by 32 is undefined.
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (shifted >> rot) | (shifted << ((32u - rot) & 31u));
  }
  // Unbiased value in [0, range) by multiply-and-reject.
  uint32_t Below(uint32_t range) {
    uint64_t m = static_cast<uint64_t>(Next()) * range;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < range) {
      // This is 2^32 mod range, the number of surplus outputs to reject. For a range of 6 it is 4.
      // The division is skipped unless low is small enough to matter.
      const uint32_t threshold = (0u - range) % range;
      while (low < threshold) {
        m = static_cast<uint64_t>(Next()) * range;
        low = static_cast<uint32_t>(m);
      }
    }
    return static_cast<uint32_t>(m >> 32u);
  }

 private:
  static constexpr uint64_t kIncrement = 1442695040888963407ULL;
  uint64_t state_ = 0;
};

Pcg32& generator() {
  static Pcg32 g = [] {
    Pcg32 p;
    p.Seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return p;
  }();
  return g;
}

// The reset callback uses a fixed seed, so the sequence after a reset is repeatable.
constexpr uint32_t kResetSeed = 0;

const bool registered = (StaticState::Register([] { Random::InitState(kResetSeed); }), true);

float Signed() { return Random::Range(-1.0f, 1.0f); }

}  // namespace

void Random::InitState(uint32_t seed) { generator().Seed(seed); }

int Random::Range(int min, int maxExclusive) {
  // Equal bounds return without using up a draw.
  if (min == maxExclusive) return min;
  if (min < maxExclusive) {
    // Widened to 64 bits because the distance between two ints can exceed the int range.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(generator().Below(span)));
  }
  // Reversed bounds count down and still exclude the second: Range(5, 2) gives 5, 4 or 3.
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(min) - maxExclusive);
  return static_cast<int>(min - static_cast<int64_t>(generator().Below(span)));
}

float Random::Range(float min, float maxInclusive) {
  const float r = min + (maxInclusive - min) * value();
  // The product can round just past an end.
  return std::clamp(r, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

float Random::value() {
  // 24 bits fill a float's mantissa exactly, so 0 and 1 are both reachable.
  return static_cast<float>(generator().Next() >> 8u) / 16777215.0f;
}

Vector3 Random::insideUnitSphere() {
  for (;;) {
    // Points from the enclosing cube are redrawn until one fits, which keeps the density even. The
    // number of draws used therefore varies.
    const Vector3 p{Signed(), Signed(), Signed()};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    const Vector2 p{Signed(), Signed()};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::onUnitSphere() {
  for (;;) {
    const Vector3 p{Signed(), Signed(), Signed()};
    const float sqr = p.sqrMagnitude();
    // Points very near the centre are also rejected, as their direction is poorly defined.
    if (sqr > 1e-6f && sqr <= 1.0f) return p / std::sqrt(sqr);
  }
}

Quaternion Random::rotation() {
  const float u1 = value();
  const float a = value() * 2.0f * 3.14159265f;
  const float b = value() * 2.0f * 3.14159265f;
  // u1 splits the squared length between two pairs of components, (1 - u1) + u1 = 1, which with
  // two random angles spreads rotations evenly.
  const float s1 = std::sqrt(1.0f - u1);
  const float s2 = std::sqrt(u1);
  return Quaternion::Normalize(
      {s1 * std::sin(a), s1 * std::cos(a), s2 * std::sin(b), s2 * std::cos(b)});
}

}  // namespace engine
