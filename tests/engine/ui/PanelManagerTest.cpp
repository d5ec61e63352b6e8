/*
 * Follows panels through opening, hiding, reopening and closing, and checks which hooks run and in
 * what order. The test panels append to one shared list of hook names, which the fixture empties
 * before each test and the tests empty again to look at a single step. Closing has two stages: the
 * hide and close hooks run at once and the manager forgets the panel, while the object itself
 * lives until the frame ends. Tests that look at the second stage must therefore step a frame
 * first.
 */
#include "engine/ui/PanelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Shared by both panel classes, since a panel that has been destroyed could no longer hand over
// its own record.
std::vector<std::string> hooks;

struct TestPanelData : PanelData {
  int value = 0;
  explicit TestPanelData(int v) : value(v) {}
};

}  // namespace

class TestPanel : public UIPanel {
 public:
  static constexpr std::string_view Name = "TestPanel";
  // Static because it must be set before Open, when there is no panel object to set it on. The
  // fixture resets it so that it cannot leak into the next test.
  static inline bool closeInInit = false;
  Ref<Button> closeButton;
  int lastValue = -1;

  static void Describe(Fields& f) { f("closeButton", &TestPanel::closeButton); }

  void OnInit(const std::shared_ptr<PanelData>&) override {
    hooks.push_back("Init");
    if (closeInInit) Close();
  }
  void OnOpen(const std::shared_ptr<PanelData>& data) override {
    hooks.push_back("Open");
    // Without data, or with data of another type, the cast gives null and lastValue keeps its
    // earlier value.
    if (auto* mine = dynamic_cast<TestPanelData*>(data.get())) lastValue = mine->value;
  }
  void OnShow() override { hooks.push_back("Show"); }
  void OnHide() override { hooks.push_back("Hide"); }
  void OnClose() override { hooks.push_back("Close"); }
  void ClearUIComponents() override {
    hooks.push_back("Clear");
    // Drops this class's own widget reference before the base class clears its part.
    closeButton = {};
    UIPanel::ClearUIComponents();
  }
};
ENGINE_COMPONENT(TestPanel)

class TestPopup : public UIPanel {
 public:
  static constexpr std::string_view Name = "TestPopup";
  static void Describe(Fields&) {}
  // The only hook this panel records, so hiding or clearing it leaves no entry in the list.
  void OnClose() override { hooks.push_back("PopupClose"); }
};
ENGINE_COMPONENT(TestPopup)

namespace {

class Panels : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    hooks.clear();
    TestPanel::closeInInit = false;
  }
  using Hooks = std::vector<std::string>;
};

TEST_F(Panels, HooksRunInOrderAndASecondOpenReusesThePanel) {
  Ref<TestPanel> first = PanelManager::Open<TestPanel>(std::make_shared<TestPanelData>(1));
  ASSERT_TRUE(first);
  EXPECT_EQ(hooks, (Hooks{"Init", "Open", "Show"}));
  EXPECT_EQ(first->lastValue, 1);
  EXPECT_TRUE(first->closeButton);  // widget references come from the template
  EXPECT_TRUE(PanelManager::IsOpen<TestPanel>());

  hooks.clear();
  // The panel exists already, so Init is skipped, but the new data still reaches OnOpen.
  Ref<TestPanel> second = PanelManager::Open<TestPanel>(std::make_shared<TestPanelData>(2));
  EXPECT_TRUE(second == first);
  EXPECT_EQ(hooks, (Hooks{"Open", "Show"}));
  EXPECT_EQ(second->lastValue, 2);
  EXPECT_EQ(PanelManager::panels().size(), 1u);
}

TEST_F(Panels, HideKeepsThePanelAndOpeningMovesItToTheAskedLayer) {
  Ref<TestPanel> panel = PanelManager::Open<TestPanel>();
  EXPECT_EQ(&panel->transform().parent()->gameObject(),
            &PanelManager::LayerRoot(UILayer::Common).gameObject());
  hooks.clear();
  PanelManager::Hide<TestPanel>();
  EXPECT_EQ(hooks, (Hooks{"Hide"}));
  EXPECT_FALSE(panel->gameObject().activeSelf());
  // IsOpen asks whether the panel is showing, Get whether it exists. A hidden panel answers no to
  // the first and is still returned by the second.
  EXPECT_FALSE(PanelManager::IsOpen<TestPanel>());
  EXPECT_TRUE(PanelManager::Get<TestPanel>() == panel);

  PanelManager::Open<TestPanel>(UILayer::PopUp);
  // The list was not emptied after the hide, so its entry still leads. There is no second Init.
  EXPECT_EQ(hooks, (Hooks{"Hide", "Open", "Show"}));
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->layer(), UILayer::PopUp);
  EXPECT_EQ(&panel->transform().parent()->gameObject(),
            &PanelManager::LayerRoot(UILayer::PopUp).gameObject());
  // The pop-up layer draws above the common one.
  EXPECT_GT(PanelManager::LayerRoot(UILayer::PopUp).transform().GetSiblingIndex(),
            PanelManager::LayerRoot(UILayer::Common).transform().GetSiblingIndex());
}

TEST_F(Panels, ClosedPanelReadsEmptyAfterTheFrameAndOpensAfresh) {
  Ref<TestPanel> panel = PanelManager::Open<TestPanel>();
  hooks.clear();
  PanelManager::Close<TestPanel>();
  EXPECT_EQ(hooks, (Hooks{"Hide", "Close"}));
  EXPECT_TRUE(panel);  // still answers until the end of the frame
  // The manager lets go at once, although the reference above is still valid in this frame.
  EXPECT_FALSE(PanelManager::Get<TestPanel>());
  Step();
  EXPECT_FALSE(panel);
  EXPECT_EQ(hooks, (Hooks{"Hide", "Close", "Clear"}));

  hooks.clear();
  EXPECT_TRUE(PanelManager::Open<TestPanel>());
  EXPECT_EQ(hooks, (Hooks{"Init", "Open", "Show"}));
}

TEST_F(Panels, APanelClosingItselfInOnInitStopsItsOpen) {
  TestPanel::closeInInit = true;
  EXPECT_FALSE(PanelManager::Open<TestPanel>());
  // Open and Show never run, yet the close still goes through Hide and Close, so those two hooks
  // must cope with a panel that was never shown.
  EXPECT_EQ(hooks, (Hooks{"Init", "Hide", "Close"}));
  EXPECT_FALSE(PanelManager::Get<TestPanel>());
  Step();
  EXPECT_FALSE(FindObjectOfType<TestPanel>(true));
}

TEST_F(Panels, CloseAllFromAClickHandlerIsSafe) {
  Ref<TestPanel> panel = PanelManager::Open<TestPanel>();
  Ref<TestPopup> popup = PanelManager::Open<TestPopup>(UILayer::PopUp);
  ASSERT_TRUE(popup);
  int clicks = 0;
  // The handler destroys the button's own panel while the button is still calling its listeners.
  // The objects last until the end of the frame, so the second listener is reached and clicks
  // becomes 2.
  panel->closeButton->onClick.AddListener([&] {
    ++clicks;
    PanelManager::CloseAll();
  });
  panel->closeButton->onClick.AddListener(
      [&] { ++clicks; });  // a listener after the close still runs
  hooks.clear();
  // The popup (400x300, centred) covers the button; hide it from pointers to reach the button.
  PanelManager::Hide<TestPopup>();
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks, 2);
  // The tap's frame ended, so the closed objects are gone already.
  EXPECT_EQ(hooks, (Hooks{"Hide", "Close", "PopupClose", "Clear"}));
  EXPECT_TRUE(PanelManager::panels().empty());
  EXPECT_FALSE(panel);
  EXPECT_FALSE(popup);
}

// Has a name but is not registered as a component. Opening it by type gets as far as looking for
// the template.
struct MissingPanel : UIPanel {
  static constexpr std::string_view Name = "NoSuchPanel";
};

TEST_F(Panels, AMissingTemplateLogsAndOpensNothing) {
  using Missing = MissingPanel;
  EXPECT_FALSE(PanelManager::Open<Missing>());
  EXPECT_TRUE(log().Contains("no panel template UI/NoSuchPanel"));
}

TEST_F(Panels, OpeningByNameFindsTheSamePanelAsOpeningByType) {
  Ref<UIPanel> byName =
      PanelManager::OpenPanel("TestPanel", UILayer::PopUp, std::make_shared<TestPanelData>(3));
  ASSERT_TRUE(byName);
  EXPECT_EQ(hooks, (Hooks{"Init", "Open", "Show"}));
  EXPECT_EQ(byName->layer(), UILayer::PopUp);
  EXPECT_TRUE(PanelManager::Get("TestPanel") == byName);
  // The two references have different types, so the bare pointers are compared.
  EXPECT_TRUE(PanelManager::Get<TestPanel>().get() == byName.get());
  EXPECT_EQ(PanelManager::Get<TestPanel>()->lastValue, 3);
  // By name the lookup stops earlier, at the unregistered component, hence a different message
  // from the one for opening by type.
  EXPECT_FALSE(PanelManager::OpenPanel("NoSuchPanel", UILayer::Common, nullptr));
  EXPECT_TRUE(log().Contains("NoSuchPanel is not in this build; nothing opens"));
}

}  // namespace
