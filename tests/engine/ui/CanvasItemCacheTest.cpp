#include "engine/ui/CanvasItemCache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/scene/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

using namespace engine;

namespace {

// A panel with a group and a mask, rows on it (the first with a tick on it), a plain holder with
// an icon, and a nested canvas sorting on its own with a badge.
class CanvasItemCacheTest : public UiFixture {
 public:
  SceneObject& canvasRoot() { return *canvasObject; }
  void AddRowUnder(RectTransform& parent) {
    Widget("Extra", {0, 0}, {10, 10}, &parent).gameObject().AddComponent<Image>();
  }

 protected:
  void SetUp() override {
    UiFixture::SetUp();
    panel = &Widget("Panel", {0, 0}, {400, 300});
    panel->gameObject().AddComponent<Image>();
    group = panel->gameObject().AddComponent<CanvasGroup>().get();
    mask = panel->gameObject().AddComponent<RectMask>().get();
    for (int i = 0; i < 3; ++i) {
      rows[i] = &Widget("Row" + std::to_string(i), {0, 100.0f - 100.0f * i}, {300, 80}, panel);
      rows[i]->gameObject().AddComponent<Image>();
    }
    tick = &Widget("Tick", {-100, 0}, {20, 20}, rows[0]);
    tick->gameObject().AddComponent<Image>();
    // Stretched over the panel: its size follows the panel's.
    fill = &Widget("Fill", {0, 0}, {-20, -20}, panel);
    fill->SetAnchors({0, 0}, {1, 1});
    fill->gameObject().AddComponent<Image>();
    holder = SceneObject::Create("Holder");
    holder->transform().SetParent(Ref<Transform>(panel->transform()), false);
    icon = &Widget("Icon", {50, 50}, {40, 40});
    icon->transform().SetParent(Ref<Transform>(holder->transform()), false);
    icon->gameObject().AddComponent<Image>();
    nested = &Widget("Nested", {-100, 0}, {80, 80}, panel);
    nestedCanvas = nested->gameObject().AddComponent<Canvas>().get();
    nestedCanvas->overrideSorting = true;
    Widget("Badge", {0, 0}, {20, 20}, nested).gameObject().AddComponent<Image>();
  }

  // The kept items must be what a walk of the canvas gathers now, to the bit.
  void ExpectFresh(CanvasItemCache& cache) {
    std::vector<CanvasItem> fresh;
    canvas->Collect(fresh);
    const std::vector<CanvasItem>& kept = cache.Items(*canvas);
    ASSERT_EQ(kept.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) ExpectSame(kept[i], fresh[i], i);
  }

  // The same when the items are listed and asked for one by one, top-most first, as a raycast
  // does.
  void ExpectCurrent(CanvasItemCache& cache) {
    std::vector<CanvasItem> fresh;
    canvas->Collect(fresh);
    const std::size_t count = cache.Listed(*canvas).size();
    ASSERT_EQ(count, fresh.size());
    for (std::size_t i = count; i-- > 0;) ExpectSame(cache.Current(i), fresh[i], i);
  }

  static void ExpectSame(const CanvasItem& kept, const CanvasItem& fresh, std::size_t i) {
    SCOPED_TRACE("item " + std::to_string(i));
    EXPECT_EQ(kept.graphic, fresh.graphic);
    EXPECT_EQ(std::memcmp(kept.world.m, fresh.world.m, sizeof fresh.world.m), 0);
    EXPECT_EQ(kept.rect, fresh.rect);
    EXPECT_EQ(kept.alpha, fresh.alpha);
    EXPECT_EQ(kept.blocksRaycasts, fresh.blocksRaycasts);
    EXPECT_EQ(kept.clipped, fresh.clipped);
    EXPECT_EQ(kept.clip, fresh.clip);
  }

 public:
  RectTransform* panel = nullptr;
  CanvasGroup* group = nullptr;
  RectMask* mask = nullptr;
  RectTransform* rows[3] = {};
  RectTransform* tick = nullptr;
  RectTransform* fill = nullptr;
  Ref<SceneObject> holder;
  RectTransform* icon = nullptr;
  RectTransform* nested = nullptr;
  Canvas* nestedCanvas = nullptr;
};

struct Change {
  const char* name;
  std::function<void(CanvasItemCacheTest&)> apply;
};

class KeptItems : public CanvasItemCacheTest, public ::testing::WithParamInterface<Change> {};

TEST_P(KeptItems, MatchAFreshWalkAfterTheChange) {
  CanvasItemCache cache;
  ExpectFresh(cache);
  GetParam().apply(*this);
  ExpectFresh(cache);
  // And again once nothing changed since.
  ExpectFresh(cache);
}

// Items never asked for stay behind; what a later question finds must still be current.
TEST_P(KeptItems, AreCurrentWhenAskedForAfterTheChange) {
  CanvasItemCache cache;
  cache.Listed(*canvas);
  cache.Current(0);
  GetParam().apply(*this);
  cache.Listed(*canvas);
  ExpectCurrent(cache);
  ExpectCurrent(cache);
}

using T = CanvasItemCacheTest;
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptItems,
    ::testing::Values(
        Change{"RowMoved",
               [](T& t) {
                 t.rows[1]->SetAnchoredPosition({30, 5});
               }},
        Change{"PanelMoved",
               [](T& t) {
                 t.panel->transform().SetLocalPosition({7, 9, 0});
               }},
        Change{"PanelResized",
               [](T& t) {
                 t.panel->SetSizeDelta({500, 200});
               }},
        Change{"RowTurnedAndScaled",
               [](T& t) {
                 t.rows[0]->transform().SetLocalEulerAngles({0, 0, 30});
                 t.rows[0]->transform().SetLocalScale({2, 1, 1});
               }},
        Change{"PivotMoved",
               [](T& t) {
                 t.rows[2]->SetPivot({0, 1});
               }},
        Change{"PlainHolderMoved",
               [](T& t) {
                 t.holder->transform().SetLocalPosition({-40, 0, 0});
               }},
        Change{"RowHidden", [](T& t) { t.rows[1]->gameObject().SetActive(false); }},
        Change{"PlainHolderHidden", [](T& t) { t.holder->SetActive(false); }},
        Change{"ImageSwitchedOff",
               [](T& t) { t.rows[2]->gameObject().GetComponent<Image>()->SetEnabled(false); }},
        // The newest graphic is the one a widget shows: the kept one must not outlive it.
        Change{"TextAddedOverTheImage", [](T& t) { t.rows[1]->gameObject().AddComponent<Text>(); }},
        Change{"ImageReplacedByText",
               [](T& t) {
                 DestroyImmediate(Ref<Component>(t.rows[1]->gameObject().GetComponent<Image>()));
                 t.rows[1]->gameObject().AddComponent<Text>();
               }},
        Change{"RowsReordered", [](T& t) { t.rows[2]->transform().SetAsFirstSibling(); }},
        Change{"RowAdded", [](T& t) { t.AddRowUnder(*t.rows[0]); }},
        // Changes below a row whose own place holds, beside rows that are kept as they were.
        Change{"TickHidden", [](T& t) { t.tick->gameObject().SetActive(false); }},
        Change{"TickImageSwitchedOff",
               [](T& t) { t.tick->gameObject().GetComponent<Image>()->SetEnabled(false); }},
        Change{"TickMovedToAnotherRow",
               [](T& t) { t.tick->transform().SetParent(Ref<Transform>(t.rows[2]->transform())); }},
        Change{"IconMovedFromThePlainHolderToARow",
               [](T& t) {
                 t.icon->transform().SetParent(Ref<Transform>(t.rows[1]->transform()), false);
               }},
        Change{"RowAddedWhileAKeptRowMoves",
               [](T& t) {
                 t.AddRowUnder(*t.rows[2]);
                 t.rows[0]->SetAnchoredPosition({12, 40});
                 t.tick->SetSizeDelta({30, 10});
               }},
        Change{"RowAddedWhileThePanelMoves",
               [](T& t) {
                 t.AddRowUnder(*t.rows[2]);
                 t.panel->transform().SetLocalPosition({3, -8, 0});
               }},
        Change{"RowDestroyed",
               [](T& t) { DestroyImmediate(Ref<SceneObject>(t.rows[0]->gameObject())); }},
        Change{"GroupBlocksPointers", [](T& t) { t.group->blocksRaycasts = false; }},
        Change{"GroupFaded", [](T& t) { t.group->alpha = 0.25f; }},
        Change{"GroupSwitchedOff", [](T& t) { t.group->SetEnabled(false); }},
        Change{"MaskSwitchedOff", [](T& t) { t.mask->SetEnabled(false); }},
        Change{"MaskReachesAbove", [](T& t) { t.mask->reachAbove = 40; }},
        Change{"NestedCanvasJoinsItsParent", [](T& t) { t.nestedCanvas->overrideSorting = false; }},
        Change{"NestedCanvasSwitchedOff", [](T& t) { t.nestedCanvas->SetEnabled(false); }},
        Change{"CanvasMoved",
               [](T& t) {
                 t.canvasRoot().transform().SetLocalScale({0.5f, 0.5f, 1});
               }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(CanvasItemCacheTest, FollowsASequenceOfChangesAcrossFrames) {
  CanvasItemCache cache;
  ExpectFresh(cache);
  rows[0]->gameObject().SetActive(false);
  ExpectFresh(cache);
  panel->SetSizeDelta({420, 310});
  rows[1]->SetAnchoredPosition({5, 5});
  ExpectFresh(cache);
  rows[0]->gameObject().SetActive(true);
  holder->transform().SetLocalPosition({1, 2, 0});
  ExpectFresh(cache);
  Destroy(Ref<SceneObject>(rows[2]->gameObject()));
  Step();
  ExpectFresh(cache);
  tick->gameObject().SetActive(false);
  AddRowUnder(*rows[1]);
  ExpectFresh(cache);
  tick->gameObject().SetActive(true);
  rows[0]->transform().SetLocalScale({1.5f, 1, 1});
  ExpectFresh(cache);
  nestedCanvas->SetEnabled(false);
  ExpectFresh(cache);
  nestedCanvas->SetEnabled(true);
  tick->gameObject().GetComponent<Image>()->SetEnabled(false);
  ExpectFresh(cache);
  tick->gameObject().GetComponent<Image>()->SetEnabled(true);
  nestedCanvas->overrideSorting = false;
  ExpectFresh(cache);
}

// A nested canvas sorting on its own is listed by a cache of its own, and is placed and measured
// from the panel above it.
TEST_F(CanvasItemCacheTest, ANestedCanvasFollowsThePanelAboveIt) {
  // Stretched up and down about the panel's middle: a change of the panel's height leaves it in
  // place and changes only its size.
  nested->SetAnchors({0.5f, 0}, {0.5f, 1});
  CanvasItemCache cache;
  const auto expectFresh = [&] {
    std::vector<CanvasItem> fresh;
    nestedCanvas->Collect(fresh);
    const std::vector<CanvasItem>& kept = cache.Items(*nestedCanvas);
    ASSERT_EQ(kept.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) ExpectSame(kept[i], fresh[i], i);
  };
  expectFresh();
  panel->SetSizeDelta({400, 100});
  expectFresh();
  panel->transform().SetLocalPosition({30, -20, 0});
  expectFresh();
  panel->transform().SetLocalEulerAngles({0, 0, 15});
  expectFresh();
  panel->SetSizeDelta({200, 100});
  expectFresh();
  canvasRoot().transform().SetLocalScale({2, 2, 1});
  expectFresh();
  expectFresh();
}

// A raycast tests the corners kept with each item: they must follow a turn, a stretch and a move
// of the rectangle or of one above it.
TEST_F(CanvasItemCacheTest, AnItemIsHitWhereItIsDrawnNow) {
  CanvasItemCache cache;
  const auto hits = [&](RectTransform& rect, Vector2 canvasPoint) {
    const std::vector<CanvasItem>& items = cache.Listed(*canvas);
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].graphic != rect.gameObject().GetComponent<Image>().get()) continue;
      cache.Current(i);
      return cache.Hits(i, Screen(canvasPoint));
    }
    ADD_FAILURE() << "no item for " << rect.gameObject().name;
    return false;
  };
  // Row 0 is 300 x 80 at (0, 100).
  EXPECT_TRUE(hits(*rows[0], {140, 100}));
  EXPECT_FALSE(hits(*rows[0], {0, 150}));
  rows[0]->transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_FALSE(hits(*rows[0], {140, 100}));
  EXPECT_TRUE(hits(*rows[0], {0, 230}));
  // Now 40 x 150 around (0, 50).
  panel->transform().SetLocalScale({0.5f, 0.5f, 1});
  EXPECT_FALSE(hits(*rows[0], {30, 50}));
  EXPECT_TRUE(hits(*rows[0], {0, 120}));
  AddRowUnder(*rows[2]);
  panel->transform().SetLocalPosition({400, 0, 0});
  EXPECT_FALSE(hits(*rows[0], {0, 120}));
  EXPECT_TRUE(hits(*rows[0], {400, 120}));
}

// An item left behind over several listings while it and the holder above it moved.
TEST_F(CanvasItemCacheTest, AnItemLeftBehindIsCurrentWhenFinallyAskedFor) {
  CanvasItemCache cache;
  ExpectFresh(cache);
  holder->transform().SetLocalPosition({-40, 0, 0});
  cache.Listed(*canvas);
  icon->SetAnchoredPosition({10, -20});
  cache.Listed(*canvas);
  holder->transform().SetLocalPosition({0, 0, 0});
  panel->SetSizeDelta({380, 300});
  cache.Listed(*canvas);
  ExpectCurrent(cache);
}

// The event system keeps each canvas's items between fingers and frames.
TEST_F(UiFixture, AWidgetShownAfterTheItemsWereKeptTakesTheNextTouch) {
  RectTransform& back = Widget("Back", {0, 0}, {300, 300});
  back.gameObject().AddComponent<Image>();
  int backClicks = 0;
  back.gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++backClicks; });
  RectTransform& front = Widget("Front", {0, 0}, {100, 100});
  front.gameObject().AddComponent<Image>();
  int frontClicks = 0;
  front.gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++frontClicks; });
  front.gameObject().SetActive(false);
  Tap(Screen({0, 0}));
  EXPECT_EQ(backClicks, 1);
  front.gameObject().SetActive(true);
  Tap(Screen({0, 0}));
  EXPECT_EQ(frontClicks, 1);
  // Moved away, it leaves the point to the one behind.
  front.SetAnchoredPosition({200, 200});
  Tap(Screen({0, 0}));
  EXPECT_EQ(backClicks, 2);
  EXPECT_EQ(frontClicks, 1);
}

// Raycasts skip the places of graphics that take no touches: one that starts taking them must be
// found where it stands now.
TEST_F(UiFixture, AGraphicThatStartsTakingTouchesIsHitWhereItNowStands) {
  RectTransform& back = Widget("Back", {0, 0}, {300, 300});
  back.gameObject().AddComponent<Image>();
  int backClicks = 0;
  back.gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++backClicks; });
  RectTransform& badge = Widget("Badge", {400, 0}, {60, 60});
  Image& image = *badge.gameObject().AddComponent<Image>();
  image.raycastTarget = false;
  int badgeClicks = 0;
  badge.gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++badgeClicks; });
  Tap(Screen({0, 0}));
  badge.SetAnchoredPosition({0, 0});
  Tap(Screen({0, 0}));
  EXPECT_EQ(backClicks, 2);
  image.raycastTarget = true;
  Tap(Screen({0, 0}));
  EXPECT_EQ(badgeClicks, 1);
  EXPECT_EQ(backClicks, 2);
}

}  // namespace
