/*
 * Turns panel layout text into object trees and checks them from both ends: against an equivalent
 * JSON template, by the messages of broken layouts, and by opening a real panel and touching it.
 * Layout text goes through PanelLayout::ToTemplate to JSON, then through ObjectTemplate to a tree
 * that can be instantiated. The panel and probe classes here record calls and pointer events, so a
 * test can drive a gesture and then read what arrived. Method names are declared once at start-up,
 * which lets the conversion reject an unknown listener before any panel exists.
 */
#include "engine/ui/PanelLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/PanelMethodNames.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"
#include "support/PanelGestures.h"

using namespace engine;

// A panel with no fields and no listener methods, so its name has a component type behind it.
class TestBenchPanel : public UIPanel {
 public:
  static constexpr std::string_view Name = "TestBenchPanel";
  static void Describe(Fields&) {}
};
ENGINE_COMPONENT(TestBenchPanel)

class TestLayoutPanel : public UIPanel {
 public:
  static constexpr std::string_view Name = "TestLayoutPanel";
  Ref<Text> title;
  // One entry for each listener call in the order they arrive, so a test can check order as well
  // as count.
  std::vector<std::string> calls;

  static void Describe(Fields& f) { f("title", &TestLayoutPanel::title); }

  // Maps a listener name from the layout to a callable. An unknown name gives an empty Method,
  // which is how the panel says that it has no such method. The callables capture this, so they
  // must not be called after the panel is gone.
  Method ListenerMethod(std::string_view name) override {
    if (name == "OnOk") return [this](const Payload&) { calls.push_back("OnOk"); };
    if (name == "OnSound") {
      return [this](const Payload& on) {
        // The payload is read as a bool and kept as text, so one list can hold calls both with and
        // without an argument.
        calls.push_back(PayloadCast<bool>(on) ? "OnSound:on" : "OnSound:off");
      };
    }
    return {};
  }
};
ENGINE_COMPONENT(TestLayoutPanel)
// OnGhost is declared but never answered, as a panel whose code lost a method would be.
const bool kTestLayoutPanelMethods =
    PanelMethodNames::Declare("TestLayoutPanel", {"OnOk", "OnSound", "OnGhost"});

// Counts what a finger does on its widget.
class GestureProbe : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
 public:
  // Frame numbers count this component's own Update calls, not engine time. -1 means that the
  // event has not come yet, so a difference of the two means something only after both a press and
  // a release.
  int downFrame = -1;
  int upFrame = -1;
  Vector2 dragged;
  bool dragEnded = false;

  static void Describe(Fields&) {}
  void OnPointerDown(PointerEventData&) override { downFrame = frames_; }
  void OnPointerUp(PointerEventData&) override { upFrame = frames_; }
  void OnBeginDrag(PointerEventData&) override {}
  // Adds up the movement of each event, so the total does not depend on how many events a drag is
  // split into.
  void OnDrag(PointerEventData& data) override { dragged = dragged + data.delta; }
  void OnEndDrag(PointerEventData&) override { dragEnded = true; }

 protected:
  void Update() override { ++frames_; }

 private:
  int frames_ = 0;
};
ENGINE_COMPONENT(GestureProbe)

namespace {

// Compares two values of a variant. The index is tested first because std::get throws when the
// variant holds another alternative, so both reads below rely on it. A link is equal when both the
// node and the component it points to are equal.
bool SameScalar(const TreeScalar& a, const TreeScalar& b) {
  if (a.index() != b.index()) return false;
  if (const auto* link = std::get_if<NodeLink>(&a)) {
    const auto& other = std::get<NodeLink>(b);
    return link->node == other.node && link->component == other.component;
  }
  return std::get<FieldScalar>(a) == std::get<FieldScalar>(b);
}

// Every object, component and field value the two trees would build, or the first difference.
std::string Difference(const ObjectTree& a, const ObjectTree& b) {
  // The counts are compared before the loop, which then indexes both trees with the same n. The
  // components, fields and values below follow the same pattern: size first, then elements. Order
  // matters too, so the same objects in another order count as a difference.
  if (a.nodes.size() != b.nodes.size()) return "object counts differ";
  for (std::size_t n = 0; n < a.nodes.size(); ++n) {
    const ObjectNode& x = a.nodes[n];
    const ObjectNode& y = b.nodes[n];
    // Prefix for the messages below, such as "object 3 Bg: ", using the name from the first tree.
    const std::string where = "object " + std::to_string(n) + " " + x.name + ": ";
    if (x.name != y.name || x.parent != y.parent || x.tag != y.tag || x.layer != y.layer ||
        x.active != y.active || !(x.position == y.position) || !(x.scale == y.scale)) {
      return where + "object settings differ";
    }
    if (x.components.size() != y.components.size()) return where + "component counts differ";
    for (std::size_t c = 0; c < x.components.size(); ++c) {
      const ComponentSetting& p = x.components[c];
      const ComponentSetting& q = y.components[c];
      // Types are compared as pointers, so both trees must refer to the same registered type and
      // not merely to one with an equal name.
      if (p.type != q.type || p.enabled != q.enabled || p.fields.size() != q.fields.size()) {
        return where + "component " + p.type->name + " differs";
      }
      for (std::size_t f = 0; f < p.fields.size(); ++f) {
        const FieldSetting& u = p.fields[f];
        const FieldSetting& v = q.fields[f];
        // The size test also guards v.values[i]: when it fails, same is false and the loop never
        // starts. The loop stops at the first unequal value.
        bool same = u.field == v.field && u.values.size() == v.values.size();
        for (std::size_t i = 0; same && i < u.values.size(); ++i) {
          same = SameScalar(u.values[i], v.values[i]);
        }
        if (!same) return where + p.type->name + "." + u.field->name() + " differs";
      }
    }
  }
  return "";
}

TEST(PanelLayoutFormat, TheFortyWidgetBenchPanelLoadsIntoTheSameObjectsAsItsTemplate) {
  const auto fromJson = ObjectTemplate::FromFile("content/Resources/UI/TestBenchPanel.json");
  const auto fromLayout = PanelLayout::FromFile("tests/engine/ui/layouts/TestBenchPanel.layout");
  // Two trees that were both empty would compare as equal, so the size of one is pinned first.
  // Difference then holds the other to the same count.
  ASSERT_EQ(fromJson->tree().nodes.size(), 61u);
  EXPECT_EQ(Difference(fromJson->tree(), fromLayout->tree()), "");
}

// One faulty layout. Each string in said must occur somewhere in the message, in any order, so the
// rest of the wording may change freely.
struct BadLayout {
  const char* name;
  const char* text;
  std::vector<std::string> said;  // parts of the message
};

class BadLayouts : public EngineTest, public ::testing::WithParamInterface<BadLayout> {};

TEST_P(BadLayouts, AreContentErrorsNamingThePanelAndTheWidget) {
  const BadLayout& c = GetParam();
  try {
    // Both stages sit inside the try because a fault may be found while converting the text or
    // while reading the resulting JSON. Each gets the source name, so an error from either can
    // tell which layout it came from.
    ObjectTemplate::FromJson(PanelLayout::ToTemplate(c.text, "UI/TestLayoutPanel.layout"),
                             "UI/TestLayoutPanel.layout");
    // FAIL returns from the test, so an accepted layout ends here. An exception of another type
    // passes the catch below and fails the test as well.
    FAIL() << "the layout was accepted";
  } catch (const ContentError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("UI/TestLayoutPanel.layout"), std::string::npos) << message;
    for (const std::string& part : c.said) {
      EXPECT_NE(message.find(part), std::string::npos) << message << "\n  lacks: " << part;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadLayouts,
    ::testing::Values(
        BadLayout{"UnknownKind",
                  "TestLayoutPanel Panel\n  Bg Image\n    BtnClose Buton size=10,10\n",
                  {"\"TestLayoutPanel/Bg/BtnClose\"", "unknown widget kind \"Buton\"", "line 3"}},
        BadLayout{"MissingReference",
                  "TestLayoutPanel Panel title=@Top/Title\n  Top Rect\n    Titel Text\n",
                  {"\"TestLayoutPanel\"", "title", "broken reference \"@Top/Title\""}},
        BadLayout{"DuplicateName",
                  "TestLayoutPanel Panel\n  Bg Image\n    Btn Button\n    Btn Button\n",
                  {"\"TestLayoutPanel/Bg/Btn\"", "a sibling already has this name", "line 4"}},
        BadLayout{"ReferenceToAWidgetOfTheWrongKind",
                  "TestLayoutPanel Panel title=@Bg\n  Bg Image\n",
                  {"\"TestLayoutPanel\"", "no component of the field's type"}},
        BadLayout{"UnknownField",
                  "TestLayoutPanel Panel\n  Bg Image fill=0.5\n",
                  {"\"TestLayoutPanel/Bg\"", "\"fill\"", "unknown field Image.fill"}},
        BadLayout{"ValueOfTheWrongKind",
                  "TestLayoutPanel Panel\n  Bg Image size=wide\n",
                  {"\"TestLayoutPanel/Bg\"", "\"size\"", "unreadable value \"wide\""}},
        BadLayout{"TextAttributeOnAnImage",
                  "TestLayoutPanel Panel\n  Bg Image font=20\n",
                  {"\"TestLayoutPanel/Bg\"", "the widget has no Text"}},
        BadLayout{"IndentedTooFar",
                  "TestLayoutPanel Panel\n  Bg Image\n      Deep Text\n",
                  {"\"TestLayoutPanel/Bg\"", "more than one level", "line 3"}},
        BadLayout{"ClickOnAWidgetThatCannotBeClicked",
                  "TestLayoutPanel Panel\n  Icon Image click=OnIcon\n",
                  {"\"TestLayoutPanel/Icon\"", "\"click\"", "no Button to click"}},
        BadLayout{"ClickCallsAMethodThePanelLacks",
                  "TestLayoutPanel Panel\n  Bar Rect\n    BtnGo Button click=OnGo\n",
                  {"\"TestLayoutPanel/Bar/BtnGo\"", "\"click\"",
                   "the panel TestLayoutPanel has no method OnGo"}},
        BadLayout{"ChangeCallsAMethodThePanelLacks",
                  "TestLayoutPanel Panel\n  Sound Toggle change=OnSound change=OnVolume\n",
                  {"\"TestLayoutPanel/Sound\"", "\"change\"", "no method OnVolume"}},
        BadLayout{"UnclosedQuote",
                  "TestLayoutPanel Panel\n  T Text text=\"open\n",
                  {"a double quote is not closed"}},
        BadLayout{"SecondPanel", "TestLayoutPanel Panel\nOther Panel\n", {"one panel"}},
        BadLayout{"NumberThatIsNotFinite",
                  "TestLayoutPanel Panel\n  Bg Image size=nan,inf\n",
                  {"\"TestLayoutPanel/Bg\"", "\"size\""}}),
    [](const auto& info) { return std::string(info.param.name); });

// A listener attribute must not take over the widget's main component for the fields after it.
TEST(PanelLayoutFormat, AFieldAfterAListenerStillSetsTheMainComponent) {
  const auto tree = PanelLayout::ToTemplate(
      "TestLayoutPanel Panel\n  BtnGo Button click=OnOk interactable=false\n",
      "UI/TestLayoutPanel.layout");
  const auto& components = tree["children"][0]["components"];
  bool found = false;
  for (const auto& component : components) {
    // The default of true stands in for a missing key, so the check passes only when
    // interactable=false was really written to the Button and not to the component that holds the
    // listener.
    if (component["type"] == "Button") found = component.value("interactable", true) == false;
  }
  EXPECT_TRUE(found) << components.dump();
}

class LayoutPanels : public EngineTest {
 protected:
  // Opens the panel at its default layer and runs one frame. The result is not checked here and
  // may be empty if the panel could not be made.
  Ref<TestLayoutPanel> Open() {
    Ref<TestLayoutPanel> panel = PanelManager::Open<TestLayoutPanel>();
    Step();  // the canvas fits the screen in its first frame
    return panel;
  }
};

// An image's kind is a field of its own: the component's "type" key already names the component.
TEST_F(LayoutPanels, AnImageKindReachesTheImage) {
  const auto tree = PanelLayout::ToTemplate(
      "TestLayoutPanel Panel\n  Bar Image imageType=Filled fillMethod=Horizontal\n",
      "UI/TestLayoutPanel.layout");
  // Only the first child is built, so the image can be tested without a panel around it.
  const Ref<SceneObject> bar = Instantiate(ObjectTemplate::FromJson(tree["children"][0], "Bar"));
  ASSERT_TRUE(bar);
  const Ref<Image> image = bar->GetComponent<Image>();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->type, ImageType::Filled);
  EXPECT_EQ(image->fillMethod, FillMethod::Horizontal);
}

TEST_F(LayoutPanels, ShorthandsSetTheWidgetsTheyName) {
  // The brackets mark text that went through the translator. "<Settings>" below therefore proves
  // that the title was given as a key, while the label "O K" without brackets proves that literal
  // text is left alone. The translator is set before the panel opens so that it is there when the
  // texts are made.
  Text::SetTranslator([](std::string_view key) { return "<" + std::string(key) + ">"; });
  const Ref<TestLayoutPanel> panel = Open();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->title);
  EXPECT_EQ(panel->title->text, "<Settings>");
  EXPECT_EQ(panel->title->fontSize, 40);
  EXPECT_EQ(panel->title->alignment, TextAnchor::MiddleCenter);
  const RectTransform& title = panel->title->rectTransform();
  // Anchors at both top corners with a size delta of (0, 80) make a strip as wide as its parent
  // and 80 high. The pivot at the middle of the top edge makes it hang down from there.
  EXPECT_EQ(title.anchorMin(), (Vector2{0, 1}));
  EXPECT_EQ(title.anchorMax(), (Vector2{1, 1}));
  EXPECT_EQ(title.sizeDelta(), (Vector2{0, 80}));
  EXPECT_EQ(title.pivot(), (Vector2{0.5f, 1}));
  const Ref<Image> ok = panel->FindWidget<Image>("BtnOk");
  ASSERT_TRUE(ok);
  // Colour channels written as bytes become fractions of 255, so 160 is about 0.627. Alpha is 1.
  EXPECT_EQ(ok->color, (Color{64 / 255.0f, 160 / 255.0f, 64 / 255.0f, 1}));
  EXPECT_EQ(ok->rectTransform().anchoredPosition(), (Vector2{-300, 0}));
  EXPECT_FALSE(panel->FindWidget<Text>("BtnOk/Label")->raycastTarget);
  EXPECT_EQ(panel->FindWidget<Text>("BtnOk/Label")->text, "O K");
}

TEST_F(LayoutPanels, ListenersCallThePanelsMethodsByName) {
  const Ref<TestLayoutPanel> panel = Open();
  PanelGestures::Tap(*panel, "BtnOk");
  PanelGestures::Tap(*panel, "Sound");
  PanelGestures::Tap(*panel, "Sound");
  // The toggle starts on, so the first tap reports off and the second on. The payload carries the
  // state after the tap, not before it.
  EXPECT_EQ(panel->calls, (std::vector<std::string>{"OnOk", "OnSound:off", "OnSound:on"}));
  EXPECT_TRUE(log().lines().empty());
}

// A name the panel declares but does not answer is still caught when the panel is made.
TEST_F(LayoutPanels, ADeclaredMethodThePanelLacksIsAnErrorNamingPanelAndWidget) {
  std::filesystem::create_directories(tempDir() / "UI");
  // The stream is a temporary that closes at the end of this statement, so the file is complete on
  // disk before the panel is opened from it.
  std::ofstream(tempDir() / "UI/TestLayoutPanel.layout")
      << "TestLayoutPanel Panel\n  Bar Rect\n    BtnGo Button click=OnGhost\n";
  // Has to come before Open, so that the panel is built from the layout just written. OnGhost is
  // in the declared list and passes the conversion; the gap shows only when the panel itself is
  // asked for the method.
  ResourceFolder::SetRoot(tempDir());
  // The missing method costs one log line, not the panel: it still opens.
  ASSERT_TRUE(Open());
  ASSERT_EQ(log().lines().size(), 1u);
  EXPECT_NE(log().lines()[0].text.find("panel TestLayoutPanel: widget TestLayoutPanel/Bar/BtnGo "
                                       "calls OnGhost, which the panel does not have"),
            std::string::npos)
      << log().lines()[0].text;
}

TEST_F(LayoutPanels, HoldKeepsTheFingerDownForTheTimeAndDragMovesItByTheDistance) {
  const Ref<TestLayoutPanel> panel = Open();
  const Ref<GestureProbe> probe = panel->FindWidget<GestureProbe>("Pad");
  ASSERT_TRUE(probe);
  PanelGestures::Hold(*panel, "Pad", 0.5f);
  EXPECT_EQ(probe->upFrame - probe->downFrame, 31);  // 30 held frames at 60 per second, then up
  // The probe adds up every delta, so the total equals the asked distance only if no part of the
  // movement is lost when the drag begins or ends.
  PanelGestures::Drag(*panel, "Pad", {120, -60}, 4);
  EXPECT_EQ(probe->dragged, (Vector2{120, -60}));
  EXPECT_TRUE(probe->dragEnded);
}

}  // namespace
