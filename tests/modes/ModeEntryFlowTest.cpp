/*
 * Walks two whole match entries, from the home page's buttons through matchmaking to the map, with
 * a return to the menu between them. SetUp loads the menu scene with an ad layer that holds an
 * interstitial until the test ends it. EnterFromHome then taps through home, carousel and camp
 * panel, and PlayThroughMatchmaking needs the matchmaking screen already open, either from that
 * last tap or from running the held ad action. The coin balance shows at which step an entry is
 * charged.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "hud/CampSelectPanel.h"
#include "hud/GamePanel.h"
#include "match/MatchHooks.h"
#include "menu/HomePanel.h"
#include "menu/LoadingPanel.h"
#include "menu/MenuPanel.h"
#include "menu/UIController.h"
#include "modes/ModeEntryFixture.h"
#include "modes/PVPMatchPanel.h"
#include "modes/VORXPanel.h"
#include "profile/GameInfoProxy.h"
#include "profile/PlayerModelProxy.h"
#include "sdk/SDKMgr.h"
#include "support/GameTest.h"
#include "support/PanelGestures.h"

namespace {

using engine::PanelManager;

// The menu scene as the game runs it, entered through the home page's buttons.
class ModeEntryFlow : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Screen::SetResolution(1280, 720);
    // The callback captures this fixture and hands out its member, so the registration must not
    // outlive the test; TearDown replaces it with an empty one.
    HxSDK::SDKMgr::RegisterAdLayer([this] { return &ads; });
    engine::SceneManager::LoadScene("UIScene");
    Step();
    OpenHome();
  }
  void TearDown() override {
    HxSDK::SDKMgr::RegisterAdLayer({});
    GameTest::TearDown();
  }

  void OpenHome() {
    // Opens just the panels that are missing, because the helper runs both after the first scene
    // load and after the return from a match.
    if (!PanelManager::IsOpen<QM01::HomePanel>()) PanelManager::Open<QM01::HomePanel>();
    if (!PanelManager::IsOpen<QM01::MenuPanel>())
      PanelManager::Open<QM01::MenuPanel>(engine::UILayer::PopUp);
    Step(60);
  }

  static void TapOn(const engine::UIPanel& panel, std::string_view path) {
    PanelGestures::Tap(panel, path);
  }

  // Home's mode button, the carousel's Play and the camp panel's start.
  void EnterFromHome(std::string_view modeButton) {
    const auto home = PanelManager::Get<QM01::HomePanel>();
    ASSERT_TRUE(home);
    PanelGestures::Tap(*home, PathOf(*home, modeButton));
    Step(60);
    const auto carousel = PanelManager::Get<QM01::VORXPanel>();
    ASSERT_TRUE(carousel && carousel->isShown());
    EXPECT_FALSE(home->isShown());
    TapOn(*carousel, "Bg/BtnStart");
    const auto camps = PanelManager::Get<QM05::CampSelectPanel>();
    ASSERT_TRUE(camps);
    Step(30);
    TapOn(*camps, "Root/ImgBg/BtnStart");
  }

  static std::string PathOf(const QM01::HomePanel& home, std::string_view name) {
    // Climbs from the widget to the panel's root and puts each name in front, so a button under
    // Bar under Top gives "Top/Bar/Button". The root's own name is left out, and a widget that
    // isn't found gives an empty path.
    std::string path;
    for (engine::Ref<engine::Transform> t = home.widgets().Find(name);
         t && t.get() != &home.transform(); t = t->parent())
      path = t->gameObject().name + (path.empty() ? "" : "/" + path);
    return path;
  }

  // The matchmaking screen fills with the roster's names, then the map loads under the HUD.
  void PlayThroughMatchmaking(const std::string& scene) {
    const auto screen = PanelManager::Get<QM01::PVPMatchPanel>();
    ASSERT_TRUE(screen);
    Step(300);
    const QM01::PVPInfoModel& roster = *QM01::GameInfoProxy::Instance().PVPInfo;
    // A card may show the player or an AI entry in either camp, so the check is membership in a
    // set and doesn't depend on the order of the cards.
    std::set<std::string> names{QM01::PlayerModelProxy::Instance().PlayerModel().CurName()};
    for (const auto& entry : roster.AIList) names.insert(QM01::PVPInfoItem::ShortName(entry->Name));
    for (const auto& side : {screen->BlueCampPVPInfoItemUIList, screen->RedCampPVPInfoItemUIList}) {
      for (const auto& card : side) {
        EXPECT_TRUE(card->LoadComplete());
        const auto text = card->transform().Find("PVPRoot/NameBgImg/PlayerNameText");
        EXPECT_TRUE(names.count(text->gameObject().GetComponent<engine::Text>()->text));
      }
    }
    // The wait is bounded: if the map never becomes active, the loop ends after 1500 frames and
    // the assertion below fails instead of the test hanging.
    for (int frame = 0; frame < 1500 && engine::SceneManager::GetActiveScene().name != scene;
         ++frame)
      Step();
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, scene);
    Step(30);
    EXPECT_TRUE(PanelManager::IsOpen<QM05::GamePanel>());
    EXPECT_FALSE(PanelManager::IsOpen<QM01::LoadingPanel>());
  }

  void BackToMenu() {
    ASSERT_TRUE(MatchHooks::Current().returnToMenu);
    PanelManager::Close<QM05::GamePanel>();
    MatchHooks::Current().returnToMenu();
    for (int frame = 0; frame < 300 && engine::SceneManager::GetActiveScene().name != "UIScene";
         ++frame)
      Step();
    OpenHome();
  }

  ModeEntryFixture::HeldAds ads;
};

TEST_F(ModeEntryFlow, ATeamMatchWithoutAnAdThenABattleRoyaleAfterOne) {
  QM01::PlayerModel& player = QM01::PlayerModelProxy::Instance().PlayerModel();
  player.SetCurCoin(1000);
  player.SetCurName("Rook");

  EnterFromHome("PvpBtn2");
  EXPECT_TRUE(ads.positions.empty());
  // Entering the team match takes 50 of the 1000 coins.
  EXPECT_EQ(player.CurCoin(), 950);
  EXPECT_EQ(player.CurPVPMapId(), 1);
  PlayThroughMatchmaking("Cargoship");

  BackToMenu();
  EnterFromHome("VorxBtn2");
  ASSERT_EQ(ads.positions, std::vector<std::string>{"HomePanel"});
  // The balance is still 950 while the ad is held; the 100 coins for the battle royale go only
  // when the held action runs, which leaves 850.
  EXPECT_EQ(player.CurCoin(), 950);
  ASSERT_TRUE(ads.held);
  ads.held();
  EXPECT_EQ(player.CurCoin(), 850);
  EXPECT_EQ(player.CurVORXMapId(), 1);
  EXPECT_EQ(QM01::GameInfoProxy::Instance().PVPInfo->BlueCampAIList.size() +
                QM01::GameInfoProxy::Instance().PVPInfo->RedCampAIList.size(),
            19u);
  PlayThroughMatchmaking("CityCenter");
}

}  // namespace
