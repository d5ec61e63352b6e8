/*
 * Checks reading a value out of a Payload by its exact type. PayloadCast yields the value,
 * PayloadRef reaches the held object itself, and a mismatch throws PayloadTypeError with a
 * readable message. Nothing is converted on the way, not even int to long.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Payload.h"

using engine::Payload;
using engine::PayloadCast;
using engine::PayloadRef;
using engine::PayloadTypeError;

namespace {

TEST(Payload, CastReturnsTheHeldValue) {
  EXPECT_EQ(PayloadCast<int>(Payload(5)), 5);
  EXPECT_EQ(PayloadCast<std::string>(Payload(std::string("rifle"))), "rifle");
}

TEST(Payload, RefIsTheHeldValueItself) {
  Payload payload(std::string("rifle"));
  std::string& held = PayloadRef<std::string>(payload);
  held += " scope";
  // std::as_const picks the const form, and equal addresses prove that neither form hands out a
  // copy.
  EXPECT_EQ(&PayloadRef<std::string>(std::as_const(payload)), &held);
  EXPECT_EQ(PayloadCast<std::string>(payload), "rifle scope");
}

TEST(Payload, WrongOrMissingTypeThrowsAnEngineError) {
  EXPECT_THROW(PayloadCast<float>(Payload(5)), PayloadTypeError);
  EXPECT_THROW(PayloadCast<long>(Payload(5)), PayloadTypeError);
  // A string literal is not stored as std::string, so the sender has to build the string
  // explicitly, as the tests above do.
  EXPECT_THROW(PayloadCast<std::string>(Payload("literal")), PayloadTypeError);
  // An empty payload fails as well, and the error can be caught as EngineError.
  EXPECT_THROW(PayloadCast<int>(Payload()), engine::EngineError);
  Payload held(5);
  EXPECT_THROW(PayloadRef<float>(held), PayloadTypeError);
  EXPECT_THROW(PayloadRef<long>(std::as_const(held)), PayloadTypeError);
}

// The sender reads these; mangled names ("l", "NSt7__cxx1112basic_string...") tell them nothing.
TEST(Payload, TheErrorNamesBothTypesInWords) {
  const struct {
    std::function<void()> cast;
    const char* message;
  } cases[] = {
      {[] { PayloadCast<int>(Payload(5L)); }, "payload holds long, expected int"},
      {[] { PayloadCast<std::string>(Payload(2.5f)); }, "payload holds float, expected string"},
      {[] { PayloadCast<std::vector<int>>(Payload(std::string("x"))); },
       "payload holds string, expected vector<int>"},
      {[] { PayloadCast<bool>(Payload()); }, "payload holds nothing, expected bool"},
  };
  for (const auto& c : cases) {
    try {
      c.cast();
      // Reached only when the cast did not throw. It records a failure without stopping, so the
      // remaining cases still run.
      ADD_FAILURE() << c.message;
    } catch (const PayloadTypeError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
