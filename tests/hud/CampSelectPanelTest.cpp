// The camp and match-length choice before a PVP-style match.
#include <gtest/gtest.h>

#include <string>

#include "data/UIUtil.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"
#include "hud/CampSelectPanel.h"
#include "hud/HudFixture.h"
#include "hud/HudMenuLink.h"
#include "hud/MapPanelMode.h"
#include "profile/PVPInfoModel.h"
#include "support/PanelGestures.h"

namespace {

using QM01::PVPInfoModel;
using QM05::CampSelectPanel;

// Each test gets its own `menu` link, which records the sounds and canvas growth the panel asks
// for, and a `starts` counter that goes up when the panel runs its CloseAction.
class CampSelect : public HudFixture {
 public:
  void SetUp() override {
    HudFixture::SetUp();
    // Taken before Install replaces it, because TearDown has to put this same link back.
    previousMenu_ = &QM05::HudMenuLink::Current();
    QM05::HudMenuLink::Install(menu);
  }
  void TearDown() override {
    // Restored while `menu` still exists, so a later test does not find the link of a finished one
    // installed.
    QM05::HudMenuLink::Install(*previousMenu_);
    HudFixture::TearDown();
  }

  // The mode is written before the panel opens, since the lengths on offer depend on it.
  // CloseAction is set on the opened panel, so each opening needs its own.
  void Open(::GameMode mode = ::GameMode::Team) {
    QM01::GameInfoProxy::Instance().GameMode = mode;
    panel = engine::PanelManager::Open<CampSelectPanel>(2);
    ASSERT_TRUE(panel);
    panel->CloseAction = [this] { ++starts; };
    Step(30);  // the window has grown
  }

  void Tap(const std::string& path) { PanelGestures::Tap(*panel, path); }

  // Reads the choice from the widgets: an option counts as marked when its ImgSelected child is
  // active itself, whatever its parents' state.
  bool Marked(const std::string& path) const {
    return panel->transform().Find(path + "/ImgSelected")->gameObject().activeSelf();
  }

  // Options count from zero, so Option(3) is the fourth length.
  std::string Option(int i) const { return "Root/ImgBg/TimeGrid/Option" + std::to_string(i); }

  engine::Ref<CampSelectPanel> panel;
  int starts = 0;
  QM05::HudMenuLink menu;

 private:
  QM05::HudMenuLink* previousMenu_ = nullptr;
};

// A menu pop-up: its sounds are the menu's, and its canvas grows with the banner as pop-ups do.
TEST_F(CampSelect, SoundsThroughTheMenuAndFitsTheCanvasToTheBanner) {
  // Switched off before opening, so that the canvas has no reason to grow until the test allows
  // it.
  UIUtil::SetCanSetBannerSize(false);
  Open();
  EXPECT_EQ(menu.record().menuSounds, 2) << "showing chooses the camp and the length";
  EXPECT_EQ(menu.record().canvasGrow, 0);
  Tap("Root/ImgBg/BtnTerrorist");
  EXPECT_EQ(menu.record().menuSounds, 3);
  // The panel notices the flag on its next frame and grows the canvas exactly once.
  UIUtil::SetCanSetBannerSize(true);
  Step();
  EXPECT_EQ(menu.record().canvasGrow, 1);
}

TEST_F(CampSelect, ClosingStartsNothingAndKeepsTheChoicesUntilTheNextOpening) {
  Open();
  Tap("Root/ImgBg/BtnTerrorist");
  Tap(Option(3));
  // The terrorist button stands for RED. In a Team match the lengths start at 1, so Option(3) is 1
  // + 3 = 4.
  EXPECT_EQ(PVPInfoModel::CurPvpCamp(), PVPCamp::RED);
  EXPECT_EQ(PVPInfoModel::PvpGameMin(), 4);
  EXPECT_TRUE(Marked("Root/ImgBg/BtnTerrorist"));
  EXPECT_FALSE(Marked("Root/ImgBg/BtnPoice"));
  EXPECT_TRUE(Marked(Option(3)));
  EXPECT_FALSE(Marked(Option(0)));
  Tap("Root/ImgBg/BtnClose");
  // A start pressed while the window shrinks starts nothing.
  Tap("Root/ImgBg/BtnStart");
  // These frames let the window finish shrinking; only then is the panel expected to be gone.
  Step(30);
  EXPECT_FALSE(engine::PanelManager::IsOpen<CampSelectPanel>());
  EXPECT_EQ(starts, 0);
  // Closing leaves the model alone: the length stays 4 until the next opening writes the shortest
  // one.
  EXPECT_EQ(PVPInfoModel::PvpGameMin(), 4);
  // The camp stays chosen; the length starts again at the shortest.
  Open();
  EXPECT_TRUE(Marked("Root/ImgBg/BtnTerrorist"));
  EXPECT_TRUE(Marked(Option(0)));
  EXPECT_FALSE(Marked(Option(3)));
  // The opening itself wrote this value, from 4 back to 1, with no option tapped.
  EXPECT_EQ(PVPInfoModel::PvpGameMin(), 1);
}

// One game mode and the length its first option stands for; the other options add one each.
struct LengthCase {
  const char* name;
  ::GameMode mode;
  int first;
};

class CampSelectLengths : public CampSelect, public ::testing::WithParamInterface<LengthCase> {};

// In the battle royale the first length is 3, so the five labels read 3 to 7 and Option(2) chooses
// 5. Opening alone must already have put the first length into the model.
TEST_P(CampSelectLengths, TheOptionsCountOnFromTheShortestLength) {
  Open(GetParam().mode);
  EXPECT_EQ(PVPInfoModel::PvpGameMin(), GetParam().first);
  for (int i = 0; i < 5; ++i) {
    const auto label = panel->FindWidget<engine::Text>(Option(i) + "/Txt");
    EXPECT_EQ(label->text, std::to_string(GetParam().first + i));
  }
  Tap(Option(2));
  EXPECT_EQ(PVPInfoModel::PvpGameMin(), GetParam().first + 2);
  Tap("Root/ImgBg/BtnPoice");
  EXPECT_EQ(PVPInfoModel::CurPvpCamp(), PVPCamp::BLUE);
}

INSTANTIATE_TEST_SUITE_P(Modes, CampSelectLengths,
                         ::testing::Values(LengthCase{"Team", ::GameMode::Team, 1},
                                           LengthCase{"BattleRoyale", ::GameMode::BattleGrounds,
                                                      3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The mode that hides options is MapPanelMode, not the one in GameInfoProxy: Open() sets the
// latter to Team both times here, and only the former differs between the two openings.
TEST_F(CampSelect, TheMenusZombieModeHidesTheTwoLongestLengthsUntilItChanges) {
  const auto shown = [this](int i) {
    return panel->transform().Find(Option(i))->gameObject().activeSelf();
  };
  QM05::MapPanelMode::Current() = ::GameMode::Zombie;
  Open();
  EXPECT_TRUE(shown(0) && shown(1) && shown(2));
  EXPECT_FALSE(shown(3));
  EXPECT_FALSE(shown(4));
  Tap("Root/ImgBg/BtnClose");
  Step(30);
  QM05::MapPanelMode::Current() = ::GameMode::PVE;
  // A fresh opening reads the mode again, so the options hidden before come back.
  Open();
  EXPECT_TRUE(shown(3) && shown(4));
}

TEST_F(CampSelect, StartRunsTheOpenersActionOnceAndCloses) {
  Open();
  Tap("Root/ImgBg/BtnStart");
  EXPECT_EQ(starts, 1);
  // No frame passes between the tap and this check: Start takes the panel away at once, while
  // BtnClose lets the window shrink first.
  EXPECT_FALSE(engine::PanelManager::IsOpen<CampSelectPanel>());
}

TEST_F(CampSelect, TheGuidesCopyOfStartStartsOnceAndEndsTheGuide) {
  // Removed first, so that finding the key later proves this guide wrote it.
  engine::KeyValueStore::Current().DeleteKey("NewGuide");
  Open();
  panel->ShowGuide();
  Step();
  EXPECT_TRUE(panel->transform().Find("ImgGuide")->gameObject().activeSelf());
  EXPECT_FALSE(panel->transform().Find("ImgFrame")->gameObject().activeSelf());
  Step(50);
  // The guide takes its time: after one frame only ImgGuide is up, and after fifty more ImgFrame
  // is shown with its own BtnStart under Holder. An ASSERT, because the tap below needs that
  // button.
  ASSERT_TRUE(panel->transform().Find("ImgFrame/Holder/BtnStart"));
  EXPECT_TRUE(panel->transform().Find("ImgFrame")->gameObject().activeSelf());
  EXPECT_TRUE(engine::KeyValueStore::Current().HasKey("NewGuide"));
  Step();
  Tap("ImgFrame/Holder/BtnStart");
  EXPECT_EQ(starts, 1);
  Step();
  EXPECT_FALSE(engine::PanelManager::IsOpen<CampSelectPanel>());
}

}  // namespace
