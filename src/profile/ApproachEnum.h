#pragma once

namespace QM01 {

// How a weapon is obtained; a weapon table row lists these by number.
enum class ApproachEnum : int {
  Fragments = 0,
  Gold = 1,
  Recharge = 2,
  SignIn = 3,
  GiftPack = 4,
  Default = 5,
};

}  // namespace QM01
