#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

// Layout and list helpers of the panels, with the saved count of team matches.
class UIUtil {
 public:
  enum class Direction { Right = 0, Left = 1, Up = 2, Down = 3 };

  // The banner height the in-match interface assumes.
  static constexpr int GAME_BANNER_SIZE = 25;

  // Team matches started, saved under "PVPNum" at once.
  static int PVPNum();
  static void SetPVPNum(int value);

  // Whether the banner area must stay free; the menu root rewrites it every 2 seconds.
  static bool CanSetBannerSize();
  static void SetCanSetBannerSize(bool value);

  // The banner area's height, taken from the services settings at the first read and kept.
  static float BANNER_SIZE();
  // Where BANNER_SIZE reads the height; the services settings set it when they load, since they
  // sit above the data helpers. Without it the banner has no height.
  static void SetBannerAreaHeightSource(std::function<float()> source);

  // Where the element would stand just outside the screen in `direction`; moves nothing.
  static engine::Vector3 SetOutOfScreen(const engine::Transform& transform, Direction direction,
                                        float cavasScale);
  // 0 .. length - 1 in random order.
  static std::vector<int> RandomArrayIndex(int length);
  // Logs each number on a line of its own.
  static void ToString(const std::vector<int>& array);
  static bool HasLoadRewardAD() { return true; }
  // The layer of the object and of every object below it.
  static void ChangeLayer(engine::SceneObject& object, int layer);
  static std::string GetABConfigs() { return "0"; }
  // Raises the element's bottom edge above a shown banner.
  static void SetBannerSize(engine::RectTransform& rectTransform, float addedSize, float initSize);
  static void ReductionSize(engine::RectTransform& rectTransform, float addedSize);
};
