#include "player/KeptAngles.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using engine::Quaternion;
using engine::Vector3;

// The kept angles are the conversion's own, bit for bit, through repeats and turns back.
TEST(KeptAngles, AnswersAsTheConversionDoesForEachRotationInTurn) {
  const Quaternion turns[] = {
      Quaternion::Euler(Vector3{10, 20, 30}),  Quaternion::Euler(Vector3{10, 20, 30}),
      Quaternion::Euler(Vector3{-80, 170, 5}), Quaternion::identity(),
      Quaternion{-0.0f, 0.0f, 0.0f, 1.0f},     Quaternion::Euler(Vector3{10, 20, 30}),
  };
  KeptAngles kept;
  for (const Quaternion& turn : turns) {
    const Vector3 expected = turn.eulerAngles();
    const Vector3 read = kept.Of(turn);
    EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0)
        << turn.x << " " << turn.y << " " << turn.z << " " << turn.w;
  }
}

}  // namespace
