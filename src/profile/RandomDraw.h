#pragma once
#include <functional>

namespace QM01 {

// The random draws of the profile's picks (weapons, lottery reels). Tests install a scripted source
// to land on exact values; otherwise the game's random stream draws.
class RandomDraw {
 public:
  using Source = std::function<int(int min, int maxExclusive)>;

  // In [min, maxExclusive).
  static int Range(int min, int maxExclusive);
  // An empty source puts the game's random stream back.
  static void Install(Source source);
};

}  // namespace QM01
