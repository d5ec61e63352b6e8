/*
 * Opens menu, mode and results screens at several resolutions, with banner room kept or not, and
 * checks where widgets lie, what a finger reaches and what masks cut. A row of kCases lists widget
 * names and carries a callback that brings up the screen. SetUp fixes the resolution and banner
 * flag first, then the test body runs the callback and checks the row's lists. Widget finds a name
 * among the open panels, and BoxOf, TakesTap and DrawnWhole build on it, so each answers for the
 * scene at the moment of the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/UIUtil.h"
#include "engine/core/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayer.h"
#include "menu/PlayerInfoPanel.h"
#include "menu/UIController.h"
#include "modes/LevelResultsFixture.h"
#include "modes/MapPanel.h"
#include "modes/MountainSnipePanel.h"
#include "modes/PVEPanel.h"

namespace {

// A widget on screen, named "Panel:path/below/it"; "Name[i]" in a path is the i-th shown child
// of that name, as the cards of a strip share one name.
struct Box {
  // Edges in screen pixels, with bottom below top. A default box lies at the origin and would pass
  // Inside(screen), so `found` has to be checked before the edges mean anything.
  float left = 0, bottom = 0, right = 0, top = 0;
  bool found = false;

  // The shared part must be wider and taller than one pixel. Spans 0..100 and 99..200 share 1 and
  // stay apart, while 0..100 and 98..200 share 2 and overlap if the heights do too. A box of no
  // width or height overlaps nothing.
  bool Overlaps(const Box& o) const {
    // A pixel of touching edges is no overlap.
    return std::min(right, o.right) - std::max(left, o.left) > 1.0f &&
           std::min(top, o.top) - std::max(bottom, o.bottom) > 1.0f;
  }
  // Allows one pixel of rounding on each side. The direction matters: box.Inside(screen) asks that
  // a widget fits, screen.Inside(box) that it covers.
  bool Inside(const Box& o) const {
    return left >= o.left - 1 && bottom >= o.bottom - 1 && right <= o.right + 1 && top <= o.top + 1;
  }
};

// Lets gtest messages show the edges, as in [0..1280 x 0..720].
std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "[" << b.left << ".." << b.right << " x " << b.bottom << ".." << b.top << "]";
}

// Finds a direct child by one path segment. A plain name gives the first match even if it is
// hidden, which lets a case name a hidden widget; an indexed one counts active children alone.
// Returns an empty Ref when nothing fits. The segment is taken by value because the index is cut
// off it.
engine::Ref<engine::Transform> ChildNamed(const engine::Transform& parent, std::string segment) {
  int wanted = -1;
  if (const auto open = segment.find('['); open != std::string::npos) {
    // "HeadItem[10]" becomes the name "HeadItem" and wanted = 10, the eleventh active child; stoi
    // stops at the closing bracket.
    wanted = std::stoi(segment.substr(open + 1));
    segment.resize(open);
  }
  int shown = 0;
  for (int i = 0; i < parent.childCount(); ++i) {
    const engine::Ref<engine::Transform> child = parent.GetChild(i);
    if (child->gameObject().name != segment) continue;
    if (wanted < 0) return child;
    // The active test comes first so that a hidden child does not advance the count.
    if (child->gameObject().activeSelf() && shown++ == wanted) return child;
  }
  return {};
}

// Resolves a full name to its transform, or to an empty Ref once the panel or a segment is
// missing. The colon is required: without it, the text after it would be the whole name again, and
// the panel's own name would be looked up among its children.
engine::Ref<engine::Transform> Widget(std::string_view name) {
  const auto colon = name.find(':');
  const std::string_view panelName = name.substr(0, colon);
  engine::Ref<engine::Transform> at;
  // The loop runs on after a match, so of several active panels with one name the last in the
  // manager's list is taken.
  for (const engine::Ref<engine::UIPanel>& panel : engine::PanelManager::panels())
    if (panel && panel->panelName() == panelName && panel->gameObject().activeInHierarchy())
      at = engine::Ref<engine::Transform>(panel->transform());
  std::stringstream path{std::string(name.substr(colon + 1))};
  // `at` is tested before the next segment is read, so the walk ends at the first one not found.
  // An empty path leaves the panel's own transform.
  for (std::string segment; at && std::getline(path, segment, '/');) at = ChildNamed(*at, segment);
  return at;
}

// The strip at the screen's bottom that a banner may take while the panels keep room for one.
constexpr std::string_view kBannerRoom = "Banner:room";

Box BannerRoomBox() {
  // With no room kept the box is empty but still found, so pairs against the banner pass the found
  // check and overlap nothing. The same cases can then run with and without a banner.
  if (!UIUtil::CanSetBannerSize()) return {0, 0, 0, 0, true};
  // BANNER_SIZE is in canvas units; the root's scale turns it into the pixels the other boxes use.
  // At a scale of 1.5, 100 units would take 150 pixels.
  const float scale = engine::PanelManager::root()->transform().lossyScale().y;
  return {0, 0, static_cast<float>(engine::Screen::width()), UIUtil::BANNER_SIZE() * scale, true};
}

// Gives the upright bounds of a widget in pixels. A widget that is missing, has no RectTransform
// or is hidden itself or by a parent comes back with found = false.
Box BoxOf(std::string_view name) {
  // Compares the text, not the pointer, so kBanner passed as a const char* matches as well.
  if (name == kBannerRoom) return BannerRoomBox();
  const engine::Ref<engine::Transform> t = Widget(name);
  const engine::RectTransform* rect = t ? engine::RectTransform::Find(*t) : nullptr;
  if (!rect || !t->gameObject().activeInHierarchy()) return {};
  const auto corners = rect->GetWorldCorners();
  // Starts from a real corner, since starting from zeros would stretch the box to the screen's
  // origin. Taking the minimum and maximum over the corners also holds for a rotated or mirrored
  // widget.
  Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y, true};
  for (const auto& c : corners) {
    box.left = std::min(box.left, c.x);
    box.right = std::max(box.right, c.x);
    box.bottom = std::min(box.bottom, c.y);
    box.top = std::max(box.top, c.y);
  }
  return box;
}

// Whether a finger on the widget's centre lands on it or on something of its own.
bool TakesTap(std::string_view name) {
  const engine::Ref<engine::Transform> t = Widget(name);
  const engine::Ref<engine::EventSystem> events = engine::EventSystem::current();
  // An absent widget counts as taking no tap, so a noTap entry holds for it too, while the taps
  // list checks with BoxOf first.
  if (!t || !events) return false;
  const Box box = BoxOf(name);
  // A box of 100..300 by 50..150 is tapped at (200, 100). For a hidden widget the box is all zeros
  // and the ray goes to the origin, where a hit still has to belong to the widget to count.
  const engine::RaycastResult hit =
      events->Raycast({(box.left + box.right) / 2, (box.bottom + box.top) / 2});
  // Climbs from the object hit to its ancestors, so a label or icon inside a button counts as the
  // button. A hit on something lying over it, or on its parent, does not.
  for (engine::Transform* o = hit.gameObject ? &hit.gameObject->transform() : nullptr; o;
       o = o->parent().get())
    if (o == t.get()) return true;
  return false;
}

// Whether the widget's graphic is drawn whole: no mask above it cuts any of it off.
bool DrawnWhole(std::string_view name) {
  const engine::Ref<engine::Transform> t = Widget(name);
  if (!t) return false;
  // Asks the canvases for the items they would draw, so the answer comes from the drawing list and
  // not from the hierarchy. The first item whose graphic sits on this very transform decides;
  // graphics on its children are not looked at.
  for (const engine::Canvas* canvas : engine::Canvas::SortedCanvases()) {
    std::vector<engine::CanvasItem> items;
    canvas->Collect(items);
    for (const engine::CanvasItem& item : items) {
      if (!item.graphic || &item.graphic->transform() != t.get()) continue;
      // An item without a clip has no mask to cut it.
      if (!item.clipped) return true;
      const engine::Rect drawn = engine::CanvasItem::ScreenBounds(item.rect, item.world);
      // The drawn bounds must lie within the clip on all four sides, with a pixel of slack for
      // rounding.
      return drawn.xMin() >= item.clip.xMin() - 1 && drawn.yMin() >= item.clip.yMin() - 1 &&
             drawn.xMax() <= item.clip.xMax() + 1 && drawn.yMax() <= item.clip.yMax() + 1;
    }
  }
  // Nothing was drawn for the widget, as when it is hidden or carries no graphic, and that counts
  // as not whole.
  return false;
}

struct ScreenShape {
  int width;
  int height;
};

// Declared ahead because LayoutCase::open takes the fixture, while the fixture's parameter type
// contains LayoutCase.
class PanelLayout;

// Two widget names as BoxOf takes them. Both must be shown when the pair is checked, or the test
// stops there; the order within a pair does not matter.
struct Apart {
  const char* a;
  const char* b;
};

// One screen as a player reaches it, and what must hold on it at every screen shape, with the
// banner's room kept free or not.
struct LayoutCase {
  // Becomes part of the gtest name, so it may hold letters, digits and underscores and must differ
  // from the other rows.
  const char* name;
  // Runs in the test body after SetUp. It must also step enough time for the screen to reach the
  // state the lists describe, as the checks follow at once.
  std::function<void(PanelLayout&)> open;
  std::vector<const char*> onScreen;  // wholly within the screen
  std::vector<Apart> apart;           // drawn where the other is not
  std::vector<const char*> taps;      // a finger on the centre lands on it
  std::vector<const char*> noTap;     // shrunk or hidden: a finger there does not reach it
  std::vector<const char*> covers;    // spans the whole screen
  std::vector<const char*> whole;     // drawn and cut by no mask above it
};

class PanelLayout
    : public LevelResultsFixture,
      public ::testing::WithParamInterface<std::tuple<LayoutCase, ScreenShape, bool>> {
 public:
  // The resolution and banner flag are in place before the case's callback opens a screen, so the
  // panels are laid out for them from the start.
  void SetUp() override {
    LevelResultsFixture::SetUp();
    const auto& [layoutCase, shape, banner] = GetParam();
    engine::Screen::SetResolution(shape.width, shape.height);
    // The safe area is the whole screen, so no inset shifts the panels and the boxes can be held
    // against the plain resolution.
    engine::Screen::SetSafeArea(
        {0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)});
    UIUtil::SetCanSetBannerSize(banner);
    // The menu root only carries the canvas the panels fit for the banner; its start-up is the
    // boot's to test.
    store().SetString(QM01::UIController::NewPlayer, "");
    menuRoot = engine::SceneObject::Create("UIController")->AddComponent<QM01::UIController>();
    menuRoot->SetEnabled(false);
    // The scaler is handed over here because the component is switched off; it is the one on the
    // panel root, whose scale BannerRoomBox uses too.
    menuRoot->MyCanvasScaler = engine::PanelManager::root()->GetComponent<engine::CanvasScaler>();
  }

  void TearDown() override {
    // The mode is static and outlives the test, and OpenTabHost changes it, so it goes back to PVE
    // for the next one.
    QM01::MapPanel::m_GameMode() = ::GameMode::PVE;
    LevelResultsFixture::TearDown();
  }

  // The mode tab host as the menu bar opens it, on the page of `mode`.
  void OpenTabHost(::GameMode mode) {
    // Set before the host opens, since the mode decides which page comes up.
    QM01::MapPanel::m_GameMode() = mode;
    OpenMenu();
    bar->OpenLottoryPanel();
    // Gives the page time to come in before it is measured.
    Seconds(1.5f);
  }

  engine::Ref<QM01::UIController> menuRoot;
};

// A missing widget ends the test with ASSERT, because its box would mean nothing. A misplaced one
// is reported with EXPECT and the rest are still checked, so one run shows all the faults of a
// layout.
TEST_P(PanelLayout, EveryControlShowsWholeAndTakesItsOwnTaps) {
  const auto& [layoutCase, shape, banner] = GetParam();
  layoutCase.open(*this);
  const Box screen{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height), true};
  for (const char* name : layoutCase.onScreen) {
    const Box box = BoxOf(name);
    ASSERT_TRUE(box.found) << name;
    EXPECT_TRUE(box.Inside(screen)) << name << " " << box << " leaves the screen";
  }
  for (const Apart& pair : layoutCase.apart) {
    const Box a = BoxOf(pair.a);
    const Box b = BoxOf(pair.b);
    ASSERT_TRUE(a.found && b.found) << pair.a << " / " << pair.b;
    EXPECT_FALSE(a.Overlaps(b)) << pair.a << " " << a << " overlaps " << pair.b << " " << b;
  }
  for (const char* name : layoutCase.taps) {
    ASSERT_TRUE(BoxOf(name).found) << name;
    EXPECT_TRUE(TakesTap(name)) << name << " " << BoxOf(name) << " takes no tap";
  }
  // No found check here: a hidden widget is just what this list expects.
  for (const char* name : layoutCase.noTap)
    EXPECT_FALSE(TakesTap(name)) << name << " takes a tap while it is not seen";
  for (const char* name : layoutCase.covers) {
    const Box box = BoxOf(name);
    ASSERT_TRUE(box.found) << name;
    // The screen must lie inside the widget, so a backdrop may reach past the edges but not fall
    // short by more than a pixel.
    EXPECT_TRUE(screen.Inside(box)) << name << " " << box << " leaves part of the screen bare";
  }
  for (const char* name : layoutCase.whole)
    EXPECT_TRUE(DrawnWhole(name)) << name << " " << BoxOf(name) << " is not drawn whole";
}

// The menu bar's tab column and top bar, which every page under it keeps clear of.
constexpr const char* kColumn = "MenuPanel:Tabs";
constexpr const char* kTopBar = "MenuPanel:TopBar";
// The page's title, which a long translation must not carry under the bar's buttons.
constexpr const char* kTitle = "MenuPanel:TopBar/TitleText";
constexpr const char* kModeTabs = "MapPanel:Tabs";
// The view spans a whole string literal, so its data ends in a null and can serve as a C string.
constexpr const char* kBanner = kBannerRoom.data();

// The braces of a row follow the order of LayoutCase: name, open, onScreen, apart, taps, noTap,
// covers, whole. Empty braces keep the place of an unused list; dropping one would shift the later
// lists into the wrong checks. The six rows run at three shapes with and without the banner, 36
// tests in all.
const LayoutCase kCases[] = {
    {"HomeModeButtons",
     [](PanelLayout& t) {
       t.OpenMenu();
       t.Seconds(1);
     },
     {"HomePanel:Bg/PanelA/VorxBtn2", "HomePanel:Bg/PanelA/PvpBtn2", "HomePanel:Bg/PanelA/PveBtn2",
      "HomePanel:Bg/ModeGrid", "HomePanel:Bg/ImgWeaponBg", "HomePanel:Bg/Shortcuts/GiftPackBtn"},
     {{"HomePanel:Bg/PanelA/VorxBtn2", "HomePanel:Bg/PanelA/PvpBtn2"},
      {"HomePanel:Bg/PanelA/PvpBtn2", "HomePanel:Bg/PanelA/PveBtn2"},
      {"HomePanel:Bg/PanelA/PveBtn2", "HomePanel:Bg/ModeGrid"},
      {"HomePanel:Bg/PanelA/VorxBtn2", "HomePanel:Bg/Extras/ShareBtn"},
      {"HomePanel:Bg/PanelA/VorxBtn2", "HomePanel:Bg/Shortcuts/AdRewardBtn"},
      {"HomePanel:Bg/PanelA/PvpBtn2", "HomePanel:Bg/Shortcuts/LotteryBtn"},
      {"HomePanel:Bg/PanelA/PveBtn2", "HomePanel:Bg/Shortcuts/WeaponBtn"},
      {"HomePanel:Bg/PanelA/PveBtn2", "HomePanel:Bg/Shortcuts/GiftPackBtn"},
      {"HomePanel:Bg/ModeGrid", "HomePanel:Bg/Shortcuts/GiftPackBtn"},
      {"HomePanel:Bg/ModeGrid", "HomePanel:Bg/ImgWeaponBg"},
      {"HomePanel:Bg/ImgWeaponBg", kColumn},
      {"HomePanel:Bg/Extras/DailySignBtn", kColumn},
      {"HomePanel:Bg/Extras/DailySignBtn", kTopBar},
      {"HomePanel:Bg/Shortcuts/AdRewardBtn", kTopBar},
      {"HomePanel:Bg/ModeGrid", kBanner},
      {"HomePanel:Bg/ImgWeaponBg", kBanner},
      {"HomePanel:Bg/PanelA/PveBtn2", kBanner},
      {kTitle, "MenuPanel:TopBar/PlayerNameText"},
      {kTitle, "MenuPanel:TopBar/CoinImg"}},
     {"HomePanel:Bg/PanelA/VorxBtn2", "HomePanel:Bg/PanelA/PvpBtn2", "HomePanel:Bg/PanelA/PveBtn2",
      "HomePanel:Bg/ModeGrid/BtnPvp", "HomePanel:Bg/ModeGrid/BtnAnnihilate",
      "HomePanel:Bg/Shortcuts/GiftPackBtn"},
     {},
     {},
     {}},
    {"TabHostOverThePveLevels",
     [](PanelLayout& t) { t.OpenTabHost(::GameMode::PVE); },
     {"PVEPanel:Bg/RightRoot", "PVEPanel:Bg/PVPGiftBoxRoot", kModeTabs},
     {{kModeTabs, "PVEPanel:Bg/PVPGiftBoxRoot"},
      {kModeTabs, "PVEPanel:Bg/RightRoot"},
      {kModeTabs, kTopBar},
      // Away from the home page the bar shows its home button beside the title.
      {kTitle, "MenuPanel:TopBar/HomeBtn"},
      {kTitle, "MenuPanel:TopBar/CoinImg"},
      {kColumn, "PVEPanel:Bg/PVPGiftBoxRoot/TxtAccumulated"},
      {kColumn, "PVEPanel:Bg/PVPGiftBoxRoot/TotalStarCntText"},
      {kColumn, "PVEPanel:Bg/ImgProgressBg/RoadBack"},
      // Level 1 is the selected one, grown to 1.7 times its size.
      {kColumn, "PVEPanel:Bg/LevelSV/LevelContent/Level1/Root"},
      {"PVEPanel:Bg/RightRoot", "PVEPanel:Bg/PVPGiftBoxRoot/GoldGiftBox"},
      {"PVEPanel:Bg/RightRoot", "PVEPanel:Bg/LevelSV/LevelContent/Level5/Root"},
      {"PVEPanel:Bg/RightRoot", "PVEPanel:Bg/LevelSV/LevelContent/Level6/Root"},
      {"PVEPanel:Bg/RightRoot", "PVEPanel:Bg/LevelSV/LevelContent/Level7/Root"},
      {"PVEPanel:Bg/RightRoot", "PVEPanel:Bg/LevelSV/LevelContent/Level8/Root"},
      {"PVEPanel:Bg/LevelSV/LevelContent/Level1/Root", "PVEPanel:Bg/PVPGiftBoxRoot"},
      {"PVEPanel:Bg/LevelSV/LevelContent/Level2/Root/Stars", "PVEPanel:Bg/ImgProgressBg/RoadBack"},
      {"PVEPanel:Bg/ImgLandmark", kBanner},
      {"PVEPanel:Bg/LevelSV/LevelContent/Level2/Root", kBanner}},
     {"MapPanel:Tabs/BtnPve", "MapPanel:Tabs/BtnPvp", "MapPanel:Tabs/BtnZombie",
      "PVEPanel:Bg/RightRoot/PlayBtn", "PVEPanel:Bg/PVPGiftBoxRoot/IronGiftBox",
      "PVEPanel:Bg/PVPGiftBoxRoot/GoldGiftBox",
      "PVEPanel:Bg/LevelSV/LevelContent/Level1/Root/SwitchBtn",
      "PVEPanel:Bg/LevelSV/LevelContent/Level6/Root/SwitchBtn"},
     {},
     {"PVEPanel:BgImg"},
     // The bobbing prompt over the selected highest level rises above the strip.
     {"PVEPanel:Bg/LevelSV/LevelContent/Level1/Root/MaxUnLockRoot/MaxUnLockPromptImg"}},
    {"MountainSnipeInTheTabHost",
     [](PanelLayout& t) { t.OpenTabHost(::GameMode::MountainSnipe); },
     {"MountainSnipePanel:BtnLast", "MountainSnipePanel:BtnNext", "MountainSnipePanel:PlayBtn",
      "MountainSnipePanel:LevelView"},
     {{"MountainSnipePanel:BtnLast", kColumn},
      {"MountainSnipePanel:BtnLast", "MountainSnipePanel:LevelView"},
      {"MountainSnipePanel:BtnNext", "MountainSnipePanel:LevelView"},
      {"MountainSnipePanel:ChapterGrid/Chapter0/ImgSelected", kModeTabs},
      {"MountainSnipePanel:ChapterGrid/Chapter1/BtnIcon", kModeTabs},
      {"MountainSnipePanel:ChapterGrid", "MountainSnipePanel:LevelView"},
      {"MountainSnipePanel:LevelView", "MountainSnipePanel:PlayBtn"},
      {"MountainSnipePanel:LevelView", kColumn},
      {"MountainSnipePanel:PlayBtn", kBanner}},
     {"MountainSnipePanel:BtnLast", "MountainSnipePanel:BtnNext", "MountainSnipePanel:PlayBtn",
      "MountainSnipePanel:ChapterGrid/Chapter0/BtnIcon",
      "MountainSnipePanel:ChapterGrid/Chapter1/BtnIcon"},
     {},
     {"MountainSnipePanel:Backdrop"},
     {}},
    {"ProfileOverTheHomePage",
     [](PanelLayout& t) {
       t.OpenMenu();
       // Opened on the PopUp layer with the home page still below, so the taps also show that the
       // window's controls receive the finger rather than the page.
       engine::PanelManager::Open<QM01::PlayerInfoPanel>(engine::UILayer::PopUp);
       t.Seconds(2);
     },
     {"PlayerInfoPanel:WindowBg"},
     {{"PlayerInfoPanel:WindowBg/SVHead/Viewport/HeadItem[0]",
       "PlayerInfoPanel:WindowBg/SVCountryFlag/Content/FlagItem[0]"},
      {"PlayerInfoPanel:WindowBg/SVHead/Viewport/HeadItem[10]",
       "PlayerInfoPanel:WindowBg/SVCountryFlag/Content/FlagItem[12]"},
      {"PlayerInfoPanel:WindowBg/SVHead/Viewport/HeadItem[0]", "PlayerInfoPanel:WindowBg/IptName"},
      {"PlayerInfoPanel:WindowBg/SVHead/Viewport/HeadItem[0]",
       "PlayerInfoPanel:WindowBg/HeadFrame"},
      {"PlayerInfoPanel:WindowBg/SumitBtn",
       "PlayerInfoPanel:WindowBg/SVCountryFlag/Content/FlagItem[52]"},
      {"PlayerInfoPanel:WindowBg/SumitBtn", kBanner}},
     {"PlayerInfoPanel:WindowBg/SVHead/Viewport/HeadItem[0]/HeadImgBtn",
      "PlayerInfoPanel:WindowBg/SVHead/Viewport/HeadItem[10]/HeadImgBtn",
      "PlayerInfoPanel:WindowBg/SVCountryFlag/Content/FlagItem[0]/FlagImgBtn",
      "PlayerInfoPanel:WindowBg/SumitBtn", "PlayerInfoPanel:WindowBg/CloseBtn"},
     {},
     {},
     {}},
    {"PveResultsWhileTheyReveal",
     [](PanelLayout& t) {
       // The same result as in the wheel case below; the two differ in how long the screen has
       // run.
       t.FinishPve(5, {true, 4, 2, 30});
       t.OpenResults();
       // Stops in the middle of the reveal. The buttons are still shrunk or hidden, so the row has
       // no positions to check, just that none of them can be tapped early and that the background
       // already fills the screen.
       t.Seconds(0.5f);
     },
     {},
     {},
     {},
     {"SettlementPanel:ShareRoot/ShareBtn", "SettlementPanel:RateRoot/RateBtn",
      "SettlementPanel:BtnTestWeapon", "SettlementPanel:ButtomRoot/BtnNextRoot/BtnCancel",
      "SettlementPanel:ButtomRoot/BtnRewardX2", "SettlementPanel:ButtomRoot/NoThanksBtn",
      "SettlementPanel:ButtomRoot/BtnNextRootAd/BtnNextAd",
      "SettlementPanel:ButtomRoot/BtnNextRootAd/BtnNextContinue"},
     {"SettlementPanel:ImgBg"},
     {}},
    {"PveResultsAtTheWheel",
     [](PanelLayout& t) {
       t.FinishPve(5, {true, 4, 2, 30});
       t.OpenResults();
       // Long enough for the reveal to end. Six buttons listed under noTap at 0.5 s, such as
       // ShareBtn and NoThanksBtn, now take taps, while BtnNextAd and BtnNextContinue still must
       // not.
       t.Seconds(9);
     },
     {"SettlementPanel:ButtomRoot/BtnRewardX2", "SettlementPanel:ButtomRoot/NoThanksBtn",
      "SettlementPanel:ButtomRoot/BtnNextRoot/BtnCancel", "SettlementPanel:BtnTestWeapon",
      "SettlementPanel:RateRoot", "SettlementPanel:TopRoot/HomeBtn"},
     {{"SettlementPanel:ImgDoubling", "SettlementPanel:BtnTestWeapon"},
      {"SettlementPanel:ImgDoubling", "SettlementPanel:ShareRoot"},
      {"SettlementPanel:ImgDoubling", "SettlementPanel:ButtomRoot/BtnRewardX2"},
      {"SettlementPanel:ButtomRoot/BtnRewardX2", "SettlementPanel:ButtomRoot/NoThanksBtn"},
      {"SettlementPanel:ButtomRoot/BtnNextRoot/BtnCancel",
       "SettlementPanel:ButtomRoot/NoThanksBtn"},
      {"SettlementPanel:ButtomRoot/BtnNextRoot/BtnCancel",
       "SettlementPanel:ButtomRoot/BtnRewardX2"},
      {"SettlementPanel:Starts/ImgStart1_BG", "SettlementPanel:ImgDoubling"},
      {"SettlementPanel:ButtomRoot/NoThanksBtn", kBanner},
      {"SettlementPanel:ButtomRoot/BtnNextRoot/BtnCancel", kBanner}},
     {"SettlementPanel:ButtomRoot/BtnRewardX2", "SettlementPanel:ButtomRoot/NoThanksBtn",
      "SettlementPanel:ButtomRoot/BtnNextRoot/BtnCancel", "SettlementPanel:BtnTestWeapon",
      "SettlementPanel:ShareRoot/ShareBtn", "SettlementPanel:RateRoot/RateBtn",
      "SettlementPanel:TopRoot/HomeBtn"},
     {"SettlementPanel:ButtomRoot/BtnNextRootAd/BtnNextAd",
      "SettlementPanel:ButtomRoot/BtnNextRootAd/BtnNextContinue",
      "SettlementPanel:ButtomRoot/BtnNextRoot/BtnNext"},
     {"SettlementPanel:ImgBg"},
     {}},
};

// Builds names such as HomeModeButtons_1280x720_Banner. Each parameter has its part in the name
// because gtest demands unique ones.
std::string CaseName(
    const ::testing::TestParamInfo<std::tuple<LayoutCase, ScreenShape, bool>>& info) {
  const auto& [layoutCase, shape, banner] = info.param;
  return std::string(layoutCase.name) + "_" + std::to_string(shape.width) + "x" +
         std::to_string(shape.height) + (banner ? "_Banner" : "_NoBanner");
}

// The landscape shapes players hold: the 16:9 reference, a tall modern phone and a tablet.
INSTANTIATE_TEST_SUITE_P(Screens, PanelLayout,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(ScreenShape{1280, 720},
                                                              ScreenShape{2400, 1080},
                                                              ScreenShape{1024, 768}),
                                            ::testing::Bool()),
                         CaseName);

}  // namespace
