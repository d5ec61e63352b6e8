/*
 * Gathers interface helpers: the stored PVPNum, banner spacing, off-screen positions, shuffled
 * indices and layer changes. Banner spacing depends on order: SetBannerAreaHeightSource must come
 * before the first BANNER_SIZE call, which caches its result, and SetBannerSize uses that height
 * only while CanSetBannerSize is true. A StaticState reset clears the flag and the cached height
 * but keeps the source.
 */
#include "data/UIUtil.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"

namespace {

struct UIUtilState {
  bool canSetBannerSize = false;
  float bannerSize = -1.0f;  // not read yet
};

UIUtilState& State() {
  static UIUtilState state;
  static const bool registered = [] {
    engine::StaticState::Register([] { state = UIUtilState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

// Held apart from UIUtilState so that a reset does not drop it; the height is then asked for
// again.
std::function<float()>& BannerAreaHeightSource() {
  static std::function<float()> source;
  return source;
}

// Recurses through the whole subtree, skipping a child that GetChild does not return.
void SetLayerBelow(engine::Transform& transform, int layer) {
  transform.gameObject().SetLayer(layer);
  for (int i = 0; i < transform.childCount(); ++i)
    if (auto child = transform.GetChild(i)) SetLayerBelow(*child, layer);
}

}  // namespace

int UIUtil::PVPNum() { return engine::KeyValueStore::Current().GetInt("PVPNum", 0); }

void UIUtil::SetPVPNum(int value) { engine::KeyValueStore::Current().SetInt("PVPNum", value); }

bool UIUtil::CanSetBannerSize() { return State().canSetBannerSize; }

void UIUtil::SetCanSetBannerSize(bool value) { State().canSetBannerSize = value; }

float UIUtil::BANNER_SIZE() {
  UIUtilState& state = State();
  // Without a source, 0 is cached too, so a source installed after that takes effect only after a
  // reset.
  if (state.bannerSize == -1.0f)
    state.bannerSize = BannerAreaHeightSource() ? BannerAreaHeightSource()() : 0.0f;
  return state.bannerSize;
}

void UIUtil::SetBannerAreaHeightSource(std::function<float()> source) {
  BannerAreaHeightSource() = std::move(source);
}

engine::Vector3 UIUtil::SetOutOfScreen(const engine::Transform& transform, Direction direction,
                                       float cavasScale) {
  float w = 0.0f;
  float h = 0.0f;
  if (auto rect = transform.GetComponent<engine::RectTransform>()) {
    w = rect->rect().width;
    h = rect->rect().height;
  }
  const auto screenWidth = static_cast<float>(engine::Screen::width());
  const auto screenHeight = static_cast<float>(engine::Screen::height());
  // An object without a RectTransform, or with a side of zero, counts as being as large as the
  // screen.
  if (w == 0.0f) w = screenWidth;
  if (h == 0.0f) h = screenHeight;
  engine::Vector3 position = transform.position();
  // Moves one axis by half the screen plus half the object, both scaled. With a screen 1920 wide,
  // an object 200 wide and scale 1, that is 960 + 100 = 1060, which puts a centred object just
  // past the edge.
  switch (direction) {
    case Direction::Right:
      position.x = position.x + screenWidth * cavasScale / 2 + w * cavasScale / 2;
      break;
    case Direction::Left:
      position.x = position.x - screenWidth * cavasScale / 2 - w * cavasScale / 2;
      break;
    case Direction::Up:
      position.y = position.y + screenHeight * cavasScale / 2 + h * cavasScale / 2;
      break;
    case Direction::Down:
      position.y = position.y - screenHeight * cavasScale / 2 - h * cavasScale / 2;
      break;
  }
  return position;
}

std::vector<int> UIUtil::RandomArrayIndex(int length) {
  // A negative length gives an empty list, and the loop below then does not run.
  std::vector<int> indices(static_cast<std::size_t>(std::max(length, 0)));
  std::iota(indices.begin(), indices.end(), 0);
  // A Fisher-Yates shuffle from the end. Range leaves out its upper bound, so i + 1 lets an
  // element stay in its place.
  for (int i = length - 1; i >= 1; --i)
    std::swap(indices[i], indices[engine::Random::Range(0, i + 1)]);
  return indices;
}

// Writes one log line per value and returns nothing.
void UIUtil::ToString(const std::vector<int>& array) {
  for (int value : array) engine::Log::Info(std::to_string(value));
}

void UIUtil::ChangeLayer(engine::SceneObject& object, int layer) {
  SetLayerBelow(object.transform(), layer);
}

void UIUtil::SetBannerSize(engine::RectTransform& rectTransform, float addedSize, float initSize) {
  // While the flag is off, initSize is used alone: addedSize is ignored and the banner height is
  // not asked for.
  const float height = CanSetBannerSize() ? BANNER_SIZE() + addedSize : initSize;
  rectTransform.SetOffsetMin({rectTransform.offsetMax().x, height});
}

// Puts the bottom offset back to 0, not to the initSize that SetBannerSize may have used.
void UIUtil::ReductionSize(engine::RectTransform& rectTransform, float /*addedSize*/) {
  rectTransform.SetOffsetMin({rectTransform.offsetMax().x, 0.0f});
}
