/*
 * Checks three panels that cover a wait: the loading bar for a scene, the cover before an ad and
 * the bar at the start. The fixture writes small scene files and makes Start the active scene, so
 * a real load of Map can run against them. The loading panel counts up, then hands the load to its
 * callback still held back; the scene changes only when the receiver allows activation. Frames are
 * stepped by hand, so each delay is checked just before and just after it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/SceneFiles.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "menu/InsertAdPanel.h"
#include "menu/LoadingCarrier.h"
#include "menu/LoadingPanel.h"
#include "menu/MenuTest.h"
#include "menu/StartLoadPanel.h"

namespace {

using QM01::LoadingCarrier;
using QM01::LoadingPanel;
using QM01::LoadingUIData;
using QM01::LoadType;
using LoadPtr = std::shared_ptr<engine::SceneLoadOperation>;

// Counts the physics steps, so the bar's pace can be held against them instead of against frames.
class PhysicsSteps : public engine::Component {
 public:
  int count = 0;
  void FixedUpdate() override { ++count; }
};

// Two one-object scenes, so a load is read at once and then waits for its activation.
class LoadingPanels : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    const auto scenes = tempDir() / "Scenes";
    std::filesystem::create_directories(scenes);
    std::ofstream(scenes / "build.json") << R"({"scenes": ["Start", "Map"]})";
    std::ofstream(scenes / "Start.json") << R"({"objects": [{"name": "StartThing"}]})";
    std::ofstream(scenes / "Map.json") << R"({"objects": [{"name": "MapThing"}]})";
    // The files must be written and the folder set before the first load, which looks the scene up
    // there.
    engine::SceneFiles::SetFolder(scenes);
    engine::SceneManager::LoadScene("Start");
    Step();
  }

  // The callback keeps a reference to the vector, so the vector must live as long as the panel can
  // still call it.
  engine::Ref<LoadingPanel> OpenLoading(std::vector<LoadPtr>& arrivals) {
    auto data = LoadingUIData::Create(LoadingCarrier{LoadType::LoadScene, "Map"},
                                      [&arrivals](LoadPtr load) { arrivals.push_back(load); });
    return engine::PanelManager::Open<LoadingPanel>(engine::UILayer::PopUp, data);
  }

  // Steps until the bar has counted to `percent`, at most `frames` frames.
  bool StepUntilCount(const engine::Ref<LoadingPanel>& panel, int percent, int frames = 400) {
    // The panel may close while frames pass, so the reference is tested before each read; a closed
    // panel or too few frames gives false.
    for (int i = 0; i < frames && panel && panel->currentProgress < percent; ++i) Step();
    return panel && panel->currentProgress >= percent;
  }
};

TEST_F(LoadingPanels, TheBarCountsOnePercentPerPhysicsStepThenHandsOverTheHeldLoadOnce) {
  std::vector<LoadPtr> arrivals;
  const engine::Ref<LoadingPanel> panel = OpenLoading(arrivals);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->ProgressImg->fillAmount(), 0.0f);
  EXPECT_EQ(panel->DescText->text, "Loading");

  // Never more than one percent per physics step, never backwards.
  const engine::Ref<PhysicsSteps> counter =
      engine::SceneObject::Create("Counter")->AddComponent<PhysicsSteps>();
  int last = 0;
  for (int frame = 0; frame < 400 && arrivals.empty(); ++frame) {
    Step();
    const int steps = counter->count;
    ASSERT_GE(panel->currentProgress, last);
    // The first percent comes as the count starts, each further one after a physics step.
    ASSERT_LE(panel->currentProgress, steps + 1);
    last = panel->currentProgress;
    // The text is compared only if a frame ends on exactly 37, since two physics steps in one
    // frame can jump over it.
    if (last == 37) {
      EXPECT_EQ(panel->ProgressText->text, "37%");
    }
  }
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_EQ(panel->currentProgress, 100);
  EXPECT_FLOAT_EQ(panel->ProgressImg->fillAmount(), 1.0f);
  EXPECT_EQ(panel->ProgressText->text, "100%");
  EXPECT_EQ(arrivals[0]->sceneName(), "Map");
  // A load that waits for activation stands at 0.9 and is not done, although the bar already shows
  // 100%. The old scene therefore stays active.
  EXPECT_FLOAT_EQ(arrivals[0]->progress(), 0.9f);
  EXPECT_FALSE(arrivals[0]->isDone());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Start");
}

// A big map is read over several frames: the bar counts towards each reading on the way.
TEST_F(LoadingPanels, TheBarFollowsABigMapAsItIsRead) {
  std::string objects;
  for (int i = 0; i < 400; ++i)
    objects += std::string(i > 0 ? "," : "") + R"({"name": "Thing)" + std::to_string(i) + "\"}";
  // Replaces the one-object map from the set-up; this must happen before the panel opens and
  // starts reading it.
  std::ofstream(tempDir() / "Scenes" / "Map.json") << R"({"objects": [)" << objects << "]}";
  std::vector<LoadPtr> arrivals;
  const engine::Ref<LoadingPanel> panel = OpenLoading(arrivals);
  ASSERT_TRUE(panel);
  std::vector<int> targets;
  for (int frame = 0; frame < 400 && arrivals.empty(); ++frame) {
    Step();
    // Only changes of the target are recorded, so a run might give 0, 30, 60, 100; the sorted
    // check then proves that it never falls.
    if (targets.empty() || targets.back() != panel->targetProgress)
      targets.push_back(panel->targetProgress);
  }
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_EQ(targets.back(), 100);
  // A finished reading stands at 90, so only targets strictly between 0 and 90 show a map that was
  // partly read.
  const auto between = std::count_if(targets.begin(), targets.end(),
                                     [](int target) { return target > 0 && target < 90; });
  EXPECT_GE(between, 1) << "the bar never saw the map partly read";
  EXPECT_TRUE(std::is_sorted(targets.begin(), targets.end()));
}

TEST_F(LoadingPanels, UnhiddenThePanelClosesItselfASecondAfterTheArrival) {
  std::vector<LoadPtr> arrivals;
  const engine::Ref<LoadingPanel> panel = OpenLoading(arrivals);
  ASSERT_TRUE(StepUntilCount(panel, 100));
  // The hand-over may come a few frames after the count reaches 100, so up to three more are
  // allowed.
  for (int frame = 0; frame < 3 && arrivals.empty(); ++frame) Step();
  ASSERT_EQ(arrivals.size(), 1u);
  // 55 frames are 0.92 s, just short of the second, and the next 10 reach 1.08 s, by which time
  // the panel is gone.
  Step(55);
  EXPECT_TRUE(panel);
  Step(10);
  EXPECT_FALSE(panel);
  EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(LoadingPanels, ArrivalThatHidesThePanelEndsItsSequenceAndTheSceneActivates) {
  std::vector<LoadPtr> arrivals;
  auto data = LoadingUIData::Create(LoadingCarrier{LoadType::LoadScene, "Map"}, [](LoadPtr load) {
    // Hiding the panel from inside its own callback ends its sequence, so the close that would
    // follow a second later never runs.
    engine::PanelManager::Hide<LoadingPanel>();
    load->allowSceneActivation = true;
  });
  const engine::Ref<LoadingPanel> panel =
      engine::PanelManager::Open<LoadingPanel>(engine::UILayer::PopUp, data);
  ASSERT_TRUE(StepUntilCount(panel, 100));
  // 90 frames are 1.5 s, longer than the one-second delay, so a close still pending would have
  // happened by now.
  Step(90);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Map");
  // Hidden, it stays known and its close never came.
  EXPECT_TRUE(engine::PanelManager::Get<LoadingPanel>());
}

TEST_F(LoadingPanels, WithoutOpenDataNothingLoads) {
  const engine::Ref<LoadingPanel> panel =
      engine::PanelManager::Open<LoadingPanel>(engine::UILayer::PopUp);
  // 200 frames would give a real load ample time to move the bar, so a count of 0 shows that none
  // began.
  Step(200);
  EXPECT_TRUE(panel);
  EXPECT_EQ(panel->currentProgress, 0);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Start");
}

TEST_F(LoadingPanels, TheInsertAdCoverRunsItsCallbackOnceAfterItsFade) {
  int called = 0;
  const engine::Ref<QM01::InsertAdPanel> cover = engine::PanelManager::Open<QM01::InsertAdPanel>(
      engine::UILayer::Common, ZRCommonUIData<>::Create([&called] { ++called; }));
  ASSERT_TRUE(cover);
  // At 15 frames, 0.25 s, the cover is partly faded in and the callback has not run; by 20 frames,
  // 0.33 s, it has run once.
  Step(15);
  EXPECT_EQ(called, 0);
  EXPECT_GT(cover->BgImg->color.a, 0.0f);
  Step(5);
  EXPECT_EQ(called, 1);
  // The cover goes only in the frame after its callback, and closing does not call it again.
  Step();
  EXPECT_FALSE(cover);
  EXPECT_EQ(called, 1);
}

TEST_F(LoadingPanels, TheInsertAdCoverWithoutDataJustFadesAndCloses) {
  const engine::Ref<QM01::InsertAdPanel> cover =
      engine::PanelManager::Open<QM01::InsertAdPanel>(engine::UILayer::Common);
  // 21 frames match the 15 + 5 + 1 of the test with a callback, so missing data does not change
  // the timing.
  Step(21);
  EXPECT_FALSE(cover);
}

TEST_F(LoadingPanels, TheStartBarIsFullInItsSecondFrameAndHandsOverHalfASecondLater) {
  const engine::Ref<QM01::StartLoadPanel> bar =
      engine::PanelManager::Open<QM01::StartLoadPanel>(engine::UILayer::PopUp);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->ProgressText->text, "0%");
  Step();
  EXPECT_LT(bar->ProgressImg->fillAmount(), 0.01f);
  Step();
  EXPECT_EQ(bar->ProgressImg->fillAmount(), 1.0f);
  EXPECT_EQ(bar->ProgressText->text, "100%");
  // The bar was full at frame 2. 27 frames later, 0.45 s, it must still be there, and at 30, half
  // a second, it has given way to the home page and the menu bar.
  Step(27);
  EXPECT_TRUE(bar);
  EXPECT_FALSE(engine::PanelManager::Get("HomePanel"));
  Step(3);
  EXPECT_FALSE(bar);
  EXPECT_TRUE(engine::PanelManager::Get("HomePanel"));
  EXPECT_TRUE(engine::PanelManager::Get("MenuPanel"));
}

}  // namespace
