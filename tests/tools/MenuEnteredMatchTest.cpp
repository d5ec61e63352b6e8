/*
 * Drives one whole match from menu taps to the return to the menu, in a single test. Each tap
 * opens the panel that the next step looks up, so the steps can't be reordered. Once the match HUD
 * is open, a frame loop lets the pilot read the feed and the HUD and answer through touches, until
 * the feed reports the match settled or the time runs out. The way back goes through the match's
 * own return hook.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "HudFeed.h"
#include "MenuEntryFixture.h"
#include "PlayerPilot.h"
#include "ReviveAnswer.h"
#include "RunnerHud.h"
#include "TouchControls.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "hud/CampSelectPanel.h"
#include "hud/GamePanel.h"
#include "match/MatchHooks.h"
#include "menu/HomePanel.h"
#include "menu/MenuPanel.h"
#include "modes/VORXPanel.h"
#include "profile/PlayerModelProxy.h"
#include "sdk/SDKMgr.h"
#include "support/GameTest.h"
#include "support/PanelGestures.h"
#include "support/StubAdLayer.h"

namespace {

using engine::PanelManager;

class NoRewardAds : public StubAdLayer {
 public:
  // Drops the request without calling its action, so asking for an ad here pays nothing.
  void ShowReward(Action, std::string_view, bool, std::string_view) override {}
};

// A team match entered as a player enters it, through the home page, the map carousel, the camp
// choice and the matchmaking screen, then played to its end by the runner's pilot.
class MenuEnteredMatch : public MenuEntryFixture<NoRewardAds> {};

TEST_F(MenuEnteredMatch, TheMatchPlaysToItsEndAndTheWayLeadsBackToTheMenu) {
  QM01::PlayerModelProxy::Instance().PlayerModel().SetCurCoin(1000);
  // The reader is made while the menu scene is active, so it must be kept across scene loads to
  // still be there when the match scene replaces it.
  const auto reader = engine::SceneObject::Create("RunnerHud");
  engine::DontDestroyOnLoad(reader);
  reader->AddComponent<ReviveAnswer>()->Listen(ReviveAnswer::Choice::Take);
  const engine::Ref<RunnerHud> hud = reader->AddComponent<RunnerHud>();
  HudFeed feed(QM01::PlayerModelProxy::Instance().PlayerModel().CurName());

  const auto home = PanelManager::Get<QM01::HomePanel>();
  ASSERT_TRUE(home);
  TapNamed(*home, home->widgets(), "PvpBtn2");
  Step(60);
  const auto carousel = PanelManager::Get<QM01::VORXPanel>();
  ASSERT_TRUE(carousel);
  PanelGestures::Tap(*carousel, "Bg/BtnStart");
  const auto camps = PanelManager::Get<QM05::CampSelectPanel>();
  ASSERT_TRUE(camps);
  Step(30);
  PanelGestures::Tap(*camps, "Root/ImgBg/BtnStart");
  // Waits for both the scene and its HUD panel, for at most 1500 frames; the assertions after the
  // loop fail if either is still not there.
  for (int frame = 0;
       frame < 1500 && !(engine::SceneManager::GetActiveScene().name == "Cargoship" &&
                         PanelManager::IsOpen<QM05::GamePanel>());
       ++frame)
    Step();
  const auto gamePanel = PanelManager::Get<QM05::GamePanel>();
  ASSERT_TRUE(gamePanel);
  ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "Cargoship");

  TouchControls touches(gamePanel);
  PlayerPilot pilot;
  pilot.SetControls(touches);
  const float start = engine::Time::time();
  // The limit is 75 seconds of engine time counted from the open HUD, not from the first tap. In
  // each pass the pilot decides first, its touches are flushed next, and the frame then runs with
  // them.
  while (!feed.settled && engine::Time::time() - start < 75.0f) {
    pilot.Step(feed, *hud);
    touches.Flush();
    Step();
  }
  ASSERT_TRUE(feed.settled);
  // A win and a loss both pass; what matters is that an outcome was reported.
  EXPECT_TRUE(feed.isWin.has_value());
  Step(120);
  EXPECT_FALSE(PanelManager::IsOpen<QM05::GamePanel>());

  ASSERT_TRUE(MatchHooks::Current().returnToMenu);
  MatchHooks::Current().returnToMenu();
  // Leaving the match takes a number of frames, so the menu scene is awaited for up to 300 of
  // them.
  for (int frame = 0; frame < 300 && engine::SceneManager::GetActiveScene().name != "UIScene";
       ++frame)
    Step();
  Step(5);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "UIScene");
  EXPECT_TRUE(PanelManager::IsOpen<QM01::HomePanel>());
}

}  // namespace
