#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "menu/LotteryItem.h"
#include "menu/LotteryItemData.h"
#include "menu/LotteryScrollView.h"
#include "support/GameTest.h"

namespace {

using engine::Ref;
using QM01::LotteryScrollView;

std::shared_ptr<engine::AnimationCurve> Flat(float value) {
  return std::make_shared<engine::AnimationCurve>(std::vector<engine::Keyframe>{{0.0f, value}});
}

// A reel of eight cells of height 100 in a window 270 high, spinning at full speed and slowing
// from full to a tenth over its stop.
class LotteryReel : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    const auto sounds = engine::ResourceFolder::Load<engine::ObjectTemplate>("GameAudioControl");
    ASSERT_TRUE(sounds);
    engine::Instantiate(*sounds);
    const Ref<engine::SceneObject> root =
        Widget("Reel", engine::PanelManager::root()->transform(), {170.0f, 270.0f});
    const Ref<engine::SceneObject> window = Widget("Viewport", root->transform(), {170.0f, 270.0f});
    Widget("Content", window->transform(), {170.0f, 0.0f});
    cell = Widget("Cell", root->transform(), {160.0f, 100.0f});
    Widget("ItemImg", cell->transform(), {80.0f, 80.0f})->AddComponent<engine::Image>();
    cell->AddComponent<QM01::LotteryItem>();
    cell->SetActive(false);
    reel = root->AddComponent<LotteryScrollView>();
    std::vector<QM01::LotteryItemData> items(8);
    for (int id = 0; id < 8; ++id) items[static_cast<std::size_t>(id)].Id = id;
    reel->OnInit(2, cell->transform(), items, Flat(1.0f),
                 std::make_shared<engine::AnimationCurve>(
                     engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.1f)));
  }

  static Ref<engine::SceneObject> Widget(const char* name, engine::Transform& parent,
                                         engine::Vector2 size) {
    const Ref<engine::SceneObject> made = engine::SceneObject::Create(name);
    made->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    made->transform().SetParent(Ref<engine::Transform>(parent), false);
    return made;
  }

  // The cell on the centre line, or -1.
  int CentreId() const {
    const engine::Transform& window = reel->Viewport->transform();
    for (const auto& [id, c] : reel->LotteryItemDic) {
      const float y = window.InverseTransformPoint(c->transform().position()).y;
      if (std::fabs(y - window.localPosition().y) < 0.01f) return id;
    }
    return -1;
  }

  std::vector<int> Order() const {
    std::vector<int> ids;
    const engine::Transform& strip = reel->Content->transform();
    for (int i = 0; i < strip.childCount(); ++i)
      ids.push_back(strip.GetChild(i)->gameObject().GetComponent<QM01::LotteryItem>()->Id);
    return ids;
  }

  float StripY() const { return reel->Content->transform().localPosition().y; }

  static int Clicks() {
    int n = 0;
    for (const auto& play :
         dynamic_cast<engine::SilentAudioBackend&>(engine::AudioSystem::Backend()).plays())
      n += play.clip && play.clip->name() == "Slot";
    return n;
  }

  // Steps until the stop's end runs, at most a minute.
  void StopWithin(int& ends) {
    for (int frame = 0; frame < 3600 && ends == 0; ++frame) Step();
  }

  Ref<engine::SceneObject> cell;
  Ref<LotteryScrollView> reel;
};

// Eight cells of 100: at rest the last but one is centred with the last below it, so the strip
// rests at 250 and wraps below -250 to -150.
TEST_F(LotteryReel, RestsAt250WithACellBelowTheCentreAndWrapsBelowMinus250ToMinus150) {
  EXPECT_FLOAT_EQ(reel->contentInitPos.y, 250.0f);
  EXPECT_FLOAT_EQ(reel->ScollValueOffSetFirstToEnd, -250.0f);
  EXPECT_FLOAT_EQ(reel->restartValue, -150.0f);
  EXPECT_EQ(CentreId(), 6);
  EXPECT_EQ(reel->lastStopId, 6) << "the centred cell counts as the last stop";
  reel->ShowAni(0.0f);
  bool wrapped = false;
  float last = StripY();
  for (int frame = 0; frame < 240; ++frame) {
    Step();
    wrapped = wrapped || StripY() > last;
    last = StripY();
    ASSERT_GE(StripY(), -250.0f);
    ASSERT_LE(StripY(), 250.0f);
  }
  EXPECT_TRUE(wrapped);
  EXPECT_EQ(Clicks(), 0) << "the idle roll is silent";
}

// The window shows the centre cell and one on each side; none of the three may be empty, at rest,
// while the strip rolls and wraps, or once a stop has settled.
TEST_F(LotteryReel, TheWindowAboveOnAndBelowTheCentreIsNeverEmpty) {
  const float half = reel->CellHeight() / 2.0f;
  const float reach = 3.0f * half;
  const auto full = [&] {
    const engine::Transform& strip = reel->Content->transform();
    const engine::Transform& window = reel->Viewport->transform();
    const float centre = window.localPosition().y;
    const float top = window.InverseTransformPoint(strip.GetChild(0)->position()).y + half;
    const float bottom =
        window.InverseTransformPoint(strip.GetChild(strip.childCount() - 1)->position()).y - half;
    return top >= centre + reach - 0.01f && bottom <= centre - reach + 0.01f;
  };
  EXPECT_TRUE(full()) << "at rest";
  reel->ShowAni(0.0f);
  for (int frame = 0; frame < 240; ++frame) {
    Step();
    ASSERT_TRUE(full()) << "idle frame " << frame;
  }
  int ends = 0;
  reel->StartRollAni(0.5f, 7, 0.0f, [&ends] { ++ends; });
  for (int frame = 0; frame < 3600 && ends == 0; ++frame) {
    Step();
    ASSERT_TRUE(full()) << "spin frame " << frame;
  }
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(CentreId(), 7);
  EXPECT_TRUE(full()) << "settled";
}

// Two symbols cannot fill the window, but one must stay on the centre line at rest and idling.
TEST_F(LotteryReel, ATwoCellStripKeepsACellOnTheCentreLineWhileItIdles) {
  const Ref<engine::SceneObject> root =
      Widget("Reel2", engine::PanelManager::root()->transform(), {170.0f, 270.0f});
  const Ref<engine::SceneObject> window = Widget("Viewport", root->transform(), {170.0f, 270.0f});
  Widget("Content", window->transform(), {170.0f, 0.0f});
  const Ref<LotteryScrollView> two = root->AddComponent<LotteryScrollView>();
  std::vector<QM01::LotteryItemData> items(2);
  items[0].Id = 0;
  items[1].Id = 1;
  two->OnInit(0, cell->transform(), items, Flat(1.0f), Flat(1.0f));
  const auto nearest = [&] {
    const engine::Transform& view = two->Viewport->transform();
    float best = 1e9f;
    for (const auto& [id, c] : two->LotteryItemDic)
      best = std::min(best, std::fabs(view.InverseTransformPoint(c->transform().position()).y -
                                      view.localPosition().y));
    return best;
  };
  EXPECT_LE(nearest(), 0.01f) << "at rest";
  two->ShowAni(0.0f);
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    ASSERT_LE(nearest(), 50.01f) << "idle frame " << frame;
  }
}

// Full speed is 30 units a frame: a click every fourth frame, for as long as the spin runs.
TEST_F(LotteryReel, ASpinWithoutARollTimeNeverStopsAndClicksEachCell) {
  int ends = 0;
  reel->StartRollAni(0.0f, 3, 0.0f, [&ends] { ++ends; });
  Step(600);
  EXPECT_TRUE(reel->IsRolling());
  EXPECT_EQ(ends, 0);
  EXPECT_NEAR(Clicks(), 150, 1);
}

struct Stop {
  int stopId;
  bool stopCurveAtZero;
  const char* what;
};

class LotteryReelStop : public LotteryReel, public ::testing::WithParamInterface<Stop> {};

// The settle leaves the stop cell's centre on the centre line; a stop curve that falls to 0 and a
// symbol the strip does not carry still end on a cell.
TEST_P(LotteryReelStop, EndsOnceWithACellExactlyOnTheCentreLine) {
  if (GetParam().stopCurveAtZero) reel->rollingStopCurve = Flat(0.0f);
  int ends = 0;
  reel->StartRollAni(0.5f, GetParam().stopId, 0.0f, [&ends] { ++ends; });
  StopWithin(ends);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(std::isfinite(StripY()));
  EXPECT_EQ(CentreId(), reel->currentStopId);
  if (GetParam().stopId != 99) {
    EXPECT_EQ(reel->currentStopId, GetParam().stopId);
  }
  Step(120);
  EXPECT_EQ(ends, 1);
}

INSTANTIATE_TEST_SUITE_P(Stops, LotteryReelStop,
                         ::testing::Values(Stop{2, true, "stop curve at 0"},
                                           Stop{99, false, "unknown symbol"}));

struct SpinStop {
  int stopId;
  // Where the stop cell stands when the stop comes: up to a cell above the centre line (a short
  // way down to it), or up to a cell below it (the way round the whole strip).
  bool above;
  const char* what;
};

class LotteryReelSpinStop : public LotteryReel, public ::testing::WithParamInterface<SpinStop> {};

// The draw stops a reel in full spin, wherever its cells stand: from just above the centre line
// and from below it, the settle leaves the stop cell's centre on the line.
TEST_P(LotteryReelSpinStop, EndsOnceWithTheStopCellExactlyOnTheCentreLine) {
  int ends = 0;
  reel->StartRollAni(0.0f, GetParam().stopId, 0.0f, [&ends] { ++ends; });
  const float cellHeight = reel->CellHeight();
  const engine::Transform& window = reel->Viewport->transform();
  const engine::Transform& stopCell = reel->LotteryItemDic.at(GetParam().stopId)->transform();
  const auto standsWhereTheCaseSays = [&] {
    const float y = window.InverseTransformPoint(stopCell.position()).y - window.localPosition().y;
    return GetParam().above ? y > 0.0f && y <= cellHeight : y < 0.0f && y >= -cellHeight;
  };
  Step(30);
  ASSERT_TRUE(reel->IsRolling());
  for (int frame = 0; frame < 600 && !standsWhereTheCaseSays(); ++frame) Step();
  ASSERT_TRUE(standsWhereTheCaseSays()) << "the spin never brought the cell there";
  reel->StopRoll(GetParam().stopId);
  StopWithin(ends);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(CentreId(), GetParam().stopId);
  EXPECT_EQ(reel->currentStopId, GetParam().stopId);
  Step(120);
  EXPECT_EQ(ends, 1);
}

INSTANTIATE_TEST_SUITE_P(Stops, LotteryReelSpinStop,
                         ::testing::Values(SpinStop{5, true, "just above"},
                                           SpinStop{7, false, "below"}));

// A stop asked for the cell already on the centre line has no distance to share out.
TEST_F(LotteryReel, AStopOntoTheCentredCellEndsThere) {
  int ends = 0;
  reel->OnRollEndCallBack = [&ends] { ++ends; };
  reel->StopRoll(6);
  StopWithin(ends);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(std::isfinite(StripY()));
  EXPECT_EQ(CentreId(), 6);
}

// A reel with nothing to stop on still reports, so the draw ends and pays.
TEST_F(LotteryReel, AStopWithNoCellToStopOnStillEnds) {
  int ends = 0;
  reel->OnRollEndCallBack = [&ends] { ++ends; };
  reel->StopRoll(-1);
  EXPECT_EQ(ends, 1);
}

// The re-lay before a spin keeps the last stop on the centre line, so the strip starts from it.
TEST_F(LotteryReel, DrawingTheSameCellTwiceStartsTheSecondSpinFromIt) {
  int ends = 0;
  reel->StartRollAni(0.3f, 2, 0.0f, [&ends] { ++ends; });
  StopWithin(ends);
  ASSERT_EQ(ends, 1);
  reel->rollingStartCurve = Flat(0.0f);
  reel->StartRollAni(0.0f, 2, 0.0f, {});
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 3, 4, 5, 6, 2, 7}));
  EXPECT_EQ(CentreId(), 2);
}

TEST_F(LotteryReel, DisablingDropsTheSpinAndTheIdleRoll) {
  int ends = 0;
  reel->StartRollAni(0.3f, 2, 0.0f, [&ends] { ++ends; });
  Step(10);
  reel->gameObject().SetActive(false);
  reel->gameObject().SetActive(true);
  Step(600);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(reel->IsRolling());
  EXPECT_FALSE(reel->IsIdling());
  EXPECT_FLOAT_EQ(StripY(), 250.0f);
}

}  // namespace
