#include <gtest/gtest.h>

#include <string>

#include "engine/core/Payload.h"

using engine::Payload;
using engine::PayloadCast;
using engine::PayloadTypeError;

namespace {

TEST(Payload, CastReturnsTheHeldValue) {
  EXPECT_EQ(PayloadCast<int>(Payload(5)), 5);
  EXPECT_EQ(PayloadCast<std::string>(Payload(std::string("rifle"))), "rifle");
}

TEST(Payload, WrongOrMissingTypeThrowsAnEngineError) {
  EXPECT_THROW(PayloadCast<float>(Payload(5)), PayloadTypeError);
  EXPECT_THROW(PayloadCast<long>(Payload(5)), PayloadTypeError);
  EXPECT_THROW(PayloadCast<std::string>(Payload("literal")), PayloadTypeError);
  EXPECT_THROW(PayloadCast<int>(Payload()), engine::EngineError);
}

}  // namespace
