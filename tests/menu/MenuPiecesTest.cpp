/*
 * Checks small menu parts without opening the whole menu: the idling home character, the test
 * switch, the map card and the link the in-match windows write through. The first three are made
 * as scene objects, from shipped templates or by hand, and stepped frame by frame. The link tests
 * install the menu's link, call it as a match would, and read the result from static accessors of
 * the menu bar and home page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "hud/HudMenuLink.h"
#include "menu/HomePanel.h"
#include "menu/HomePlayer.h"
#include "menu/MenuHudLink.h"
#include "menu/MenuPanel.h"
#include "menu/TestAB.h"
#include "menu/UIController.h"
#include "menu/UIMap.h"
#include "support/GameTest.h"

namespace {

using engine::Ref;

// A template that cannot be loaded is recorded as a failure but does not end the test, and an
// empty reference comes back; callers must assert on it before use.
Ref<engine::SceneObject> Make(const std::string& path) {
  const auto made = engine::ResourceFolder::Load<engine::ObjectTemplate>(path);
  EXPECT_TRUE(made) << path;
  return made ? engine::Instantiate(*made) : Ref<engine::SceneObject>();
}

class MenuPieces : public GameTest {};

TEST_F(MenuPieces, TheCharacterLooksAroundFirstWithin6To15SecondsThenEvery10To20) {
  // One Step is now 0.05 s, so 20 steps make a second in the counts below.
  engine::Runtime::SetFrameTime(0.05f);
  const Ref<engine::SceneObject> police = Make("Menu/Home_Police");
  ASSERT_TRUE(police);
  EXPECT_EQ(police->name, "Home_Police");
  EXPECT_EQ(police->layer(), 22);
  const Ref<QM01::HomePlayer> player = police->GetComponent<QM01::HomePlayer>();
  ASSERT_TRUE(player);
  Step();
  ASSERT_TRUE(player->m_Animator);
  // The step above has already taken 0.05 s off the wait, so a draw of exactly 6 would read 5.95;
  // the 0.06 allows for that.
  EXPECT_GE(player->SwitchAniCD, 6.0f - 0.06f);
  EXPECT_LE(player->SwitchAniCD, 14.9f);

  std::vector<float> looks;
  std::vector<std::string> states;
  float previous = player->SwitchAniCD;
  // 2400 frames are 120 s. Even with the longest waits the looks fall at 15, 35, 55, 75 and 95 s,
  // so at least five are seen.
  for (int frame = 1; frame <= 20 * 120; ++frame) {
    Step();
    // The wait only counts down between looks, so a value above the previous frame's means a look
    // has just begun and a new wait was drawn.
    if (player->SwitchAniCD > previous) {
      looks.push_back(static_cast<float>(frame) * 0.05f);
      // The animator gets one more frame to enter the look's state before its name is read; the
      // ++frame below counts this step, so later times stay right.
      Step();
      states.push_back(player->m_Animator->GetCurrentAnimatorStateInfo(0).name);
      ++frame;
    }
    previous = player->SwitchAniCD;
  }
  ASSERT_GE(looks.size(), 5u);
  EXPECT_GE(looks[0], 6.0f);
  EXPECT_LE(looks[0], 15.0f);
  for (std::size_t i = 1; i < looks.size(); ++i) {
    // The 0.1 s of slack is two frames, since looks are seen only at frame ends.
    EXPECT_GE(looks[i] - looks[i - 1], 10.0f - 0.1f);
    EXPECT_LE(looks[i] - looks[i - 1], 20.0f + 0.1f);
  }
  // Each look plays one of the two look-around states.
  for (const std::string& state : states)
    EXPECT_TRUE(state == "LookAround0" || state == "LookAround1") << state;
}

TEST_F(MenuPieces, TheTestSwitchReachesTheSettingsOnlyWhenAnObjectCarriesIt) {
  Step();
  EXPECT_FALSE(QM01::TestAB::OpenTestAB());
  // Created dormant so that OpenTest is set before the component can start; an object that was
  // already awake might start with the switch off.
  const Ref<engine::SceneObject> holder = engine::SceneObject::CreateDormant("TestAB");
  holder->AddComponent<QM01::TestAB>()->OpenTest = true;
  holder->Wake();
  EXPECT_FALSE(QM01::TestAB::OpenTestAB());  // set when the object starts
  Step();
  EXPECT_TRUE(QM01::TestAB::OpenTestAB());
}

TEST_F(MenuPieces, TheMapCardBindsEveryWidgetAndClearsThemAll) {
  const Ref<engine::SceneObject> card = Make("UI/Cards/UIMap");
  ASSERT_TRUE(card);
  QM01::UIMap& map = *card->GetComponent<QM01::UIMap>();
  EXPECT_EQ(map.ComponentName(), "UIMap");
  // The && true turns each reference into a bool. Comparing the whole list shows in one failure
  // which of the twelve widgets is unbound.
  const std::vector<bool> bound{
      map.ImgIcon && true,   map.ImgLock && true,     map.TxtUnlockCup && true,
      map.TxtUnlcok && true, map.ImgProgress && true, map.TxtProgress && true,
      map.TxtWinCup && true, map.TxtLostCup && true,  map.BtnStart && true,
      map.TxtStart && true,  map.TxtChpater && true,  map.TxtEntryFee && true};
  EXPECT_EQ(bound, std::vector<bool>(12, true));
  map.Clear();
  // Joined with ||, so one reference that survives Clear is enough to fail.
  EXPECT_FALSE(map.ImgIcon || map.ImgLock || map.TxtUnlockCup || map.TxtUnlcok || map.ImgProgress ||
               map.TxtProgress || map.TxtWinCup || map.TxtLostCup || map.BtnStart || map.TxtStart ||
               map.TxtChpater || map.TxtEntryFee);
}

// Keeps the link that was current before the test and puts it back before the base teardown, as
// the link is shared by the whole run.
class MenuLink : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    previous_ = &QM05::HudMenuLink::Current();
    QM01::MenuHudLink::Register();
  }
  void TearDown() override {
    QM05::HudMenuLink::Install(*previous_);
    GameTest::TearDown();
  }

 private:
  QM05::HudMenuLink* previous_ = nullptr;
};

TEST_F(MenuLink, TheInMatchWindowsWriteIntoTheMenuBarAndTheHomePage) {
  QM05::HudMenuLink& link = QM05::HudMenuLink::Current();
  EXPECT_NE(dynamic_cast<QM01::MenuHudLink*>(&link), nullptr);
  // No panel is open here: both amounts are held statically until the menu's pages come to read
  // them.
  link.SetSettlementCoin(300);
  link.SetSettlementWeaponFragment(4);
  EXPECT_EQ(QM01::MenuPanel::GetSettlementCoin(), 300);
  EXPECT_EQ(QM01::HomePanel::GetSettlementWeaponFragment(), 4);

  const Ref<engine::SceneObject> page = engine::SceneObject::Create("Store");
  engine::UIPanel& store = *page->AddComponent<engine::UIPanel>();
  const Ref<engine::SceneObject> other = engine::SceneObject::Create("Other");
  engine::UIPanel& elsewhere = *other->AddComponent<engine::UIPanel>();
  link.SetCurMenuUIPanel(&store);
  EXPECT_TRUE(QM01::MenuPanel::CurMenuUIPanel().get() == &store);
  // Clearing depends on which panel is named, so a page that closes late cannot wipe out the page
  // that took its place.
  link.ClearCurMenuUIPanelIf(&elsewhere);  // another page: the store stays named
  EXPECT_TRUE(QM01::MenuPanel::CurMenuUIPanel().get() == &store);
  link.ClearCurMenuUIPanelIf(&store);
  EXPECT_FALSE(QM01::MenuPanel::CurMenuUIPanel());
}

// Only a running menu root answers: a match without one (the match runner) starts no menu.
TEST_F(MenuLink, WithoutAMenuRootTheWayBackIsOnlyRecorded) {
  QM05::HudMenuLink& link = QM05::HudMenuLink::Current();
  // The record may already hold loads from earlier tests, so only the increase by one is checked.
  const int loads = link.record().menuLoads;
  link.LoadUIScene([] {});
  EXPECT_EQ(link.record().menuLoads, loads + 1);
  EXPECT_FALSE(engine::FindObjectOfType<QM01::UIController>());
}

}  // namespace
