// The mode tab host opened straight onto the menu: the page it opens with, the tab switches and
// a zombie match started from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "menu/MenuPanel.h"
#include "menu/PromptPopPanel.h"
#include "modes/MapPagesFixture.h"
#include "modes/MapPanel.h"
#include "modes/MountainSnipePanel.h"
#include "modes/PVPPanel.h"
#include "modes/SwitchZombieMapButton.h"
#include "modes/ZombiePanel.h"
#include "profile/GameInfoProxy.h"

namespace {

using engine::Ref;
using QM01::CmdEnum;
using QM01::MapPanel;

// Opens the tab host and reads its state back through the static MapPanel::CurMapUIPanel and the
// tab widgets. Tests that come in through the menu bar fill host themselves instead of calling
// Open.
class ModeTabs : public MapPagesFixture {
 protected:
  // The mode is static on MapPanel and has to be set before the panel opens, since the host
  // chooses its page from it. The Step lets a frame pass before the test looks.
  void Open(::GameMode mode) {
    MapPanel::m_GameMode() = mode;
    host = engine::PanelManager::Open<MapPanel>(engine::UILayer::PopUp);
    ASSERT_TRUE(host);
    Step();
  }
  std::string Page() const {
    const Ref<engine::UIPanel>& page = MapPanel::CurMapUIPanel();
    return page ? page->panelName() : "none";
  }
  // The tabs that show their selection mark, by their text's name.
  std::vector<std::string> MarkedTabs() const {
    std::vector<std::string> marked;
    for (const char* tab : {"Pve", "Pvp", "Zombie"}) {
      const Ref<engine::Transform> button = host->widgets().Find(std::string("Btn") + tab);
      const Ref<engine::Text> text = host->widgets().Get<engine::Text>(std::string("Txt") + tab);
      // activeSelf reads the mark's own switch, whatever its parents do. The tab's text must agree
      // with it, black when marked and white when not, so every call of MarkedTabs checks the
      // colours as well.
      const bool mark = button->Find("ImgSelected")->gameObject().activeSelf();
      EXPECT_EQ(text->color, mark ? engine::Color(0, 0, 0, 1) : engine::Color(1, 1, 1, 1)) << tab;
      if (mark) marked.emplace_back(tab);
    }
    return marked;
  }

  Ref<MapPanel> host;
};

TEST_F(ModeTabs, OpensThePageOfItsModeAndBecomesTheMenusPage) {
  Open(::GameMode::Zombie);
  EXPECT_EQ(Page(), "ZombiePanel");
  EXPECT_TRUE(engine::PanelManager::IsOpen<QM01::ZombiePanel>());
  // Host and page lie in different layers: Open put the host in PopUp, and the host put its page
  // in Common.
  EXPECT_EQ(engine::PanelManager::Get<QM01::ZombiePanel>()->layer(), engine::UILayer::Common);
  EXPECT_EQ(QM01::MenuPanel::CurMenuUIPanel().get(), host.get());
  EXPECT_EQ(MarkedTabs(), std::vector<std::string>{"Zombie"});
  EXPECT_EQ(host->transform().GetSiblingIndex(), 0);
}

TEST_F(ModeTabs, BattleRoyaleOpensNoPageAndMarksNoTab) {
  Open(::GameMode::BattleGrounds);
  // A host without a page is a valid state: CurMapUIPanel is empty, which Page reports as none.
  EXPECT_EQ(Page(), "none");
  EXPECT_TRUE(MarkedTabs().empty());
}

TEST_F(ModeTabs, MountainSnipeOpensItsPageWithNoTabMarkedAndATabLeavesIt) {
  Open(::GameMode::MountainSnipe);
  EXPECT_EQ(Page(), "MountainSnipePanel");
  const Ref<QM01::MountainSnipePanel> chapters =
      engine::PanelManager::Get<QM01::MountainSnipePanel>();
  ASSERT_TRUE(chapters);
  EXPECT_EQ(chapters->layer(), engine::UILayer::Common);
  EXPECT_TRUE(MarkedTabs().empty());
  // No tab stands for the chapters, so the Mission tab switches away from them.
  commands.clear();
  // PlaysOf gives a running total, so it is read before the tap and the click is checked as a
  // difference of one.
  const int clicks = PlaysOf("btn");
  TapWidget(*host, "BtnPve");
  Step();
  EXPECT_EQ(PlaysOf("btn"), clicks + 1);
  EXPECT_TRUE(commands.empty()) << "the mission page sets up no match";
  EXPECT_EQ(Page(), "PVEPanel");
  EXPECT_FALSE(chapters) << "the chapters page was closed";
  EXPECT_EQ(MarkedTabs(), std::vector<std::string>{"Pve"});
}

TEST_F(ModeTabs, SwitchingTabsSetsUpTheirMatchAndTheShownTabDoesNothing) {
  Open(::GameMode::Team);
  ASSERT_EQ(Page(), "PVPPanel");
  // Kept from before the switches: the Ref turns false once its panel is gone, which tells this
  // team page apart from the one opened later.
  const Ref<QM01::PVPPanel> firstTeamPage = engine::PanelManager::Get<QM01::PVPPanel>();
  commands.clear();
  const int clicks = PlaysOf("btn");
  TapWidget(*host, "BtnPvp");
  EXPECT_TRUE(commands.empty());
  EXPECT_EQ(PlaysOf("btn"), clicks);

  TapWidget(*host, "BtnZombie");
  Step();
  EXPECT_EQ(Page(), "ZombiePanel");
  EXPECT_FALSE(firstTeamPage) << "the team page was closed";
  EXPECT_EQ(MarkedTabs(), std::vector<std::string>{"Zombie"});
  TapWidget(*host, "BtnPvp");
  Step();
  EXPECT_EQ(Page(), "PVPPanel");
  EXPECT_FALSE(engine::PanelManager::Get<QM01::ZombiePanel>());
  EXPECT_EQ(MarkedTabs(), std::vector<std::string>{"Pvp"});
  std::vector<int> setUps;
  // commands was cleared after Open, so the list holds just what the taps sent: nothing for the
  // tab already shown, then the zombie and the team set-up in the order of the taps.
  for (const Sent& s : commands) setUps.push_back(s.id);
  EXPECT_EQ(setUps,
            (std::vector<int>{static_cast<int>(CmdEnum::GameInfoGameModeToZombieAndCreateZombie),
                              static_cast<int>(CmdEnum::GameInfoGameModeToPVPAndCreatePVP)}));
}

// The page sits in another layer than the host, yet it must not outlive the host's hiding: the
// panel closes and CurMapUIPanel is emptied.
TEST_F(ModeTabs, HidingTheHostClosesItsPage) {
  Open(::GameMode::Zombie);
  engine::PanelManager::Hide(*host);
  Step();
  EXPECT_EQ(Page(), "none");
  EXPECT_FALSE(engine::PanelManager::Get<QM01::ZombiePanel>());
}

TEST_F(ModeTabs, HomeFromThePageLeavesTheHostForTheHomePage) {
  OpenMenu();
  MapPanel::m_GameMode() = ::GameMode::Zombie;
  // Despite its name this call opens the MapPanel, in the mode just set.
  bar->OpenLottoryPanel();
  Step();
  host = engine::PanelManager::Get<MapPanel>();
  ASSERT_TRUE(host && host->isShown());
  // The menu bar lies over the page's own top row, so its button is pressed directly.
  engine::PanelManager::Get<QM01::ZombiePanel>()
      ->widgets()
      .Get<engine::Button>("HomeBtn")
      ->onClick.Invoke();
  Step();
  // The host is only hidden, so its Ref still holds and can be asked, while its page is closed for
  // good.
  EXPECT_FALSE(host->isShown());
  EXPECT_EQ(Page(), "none");
  EXPECT_TRUE(home->isShown());
  EXPECT_EQ(QM01::MenuPanel::CurMenuUIPanel().get(), home.get());
}

TEST_F(ModeTabs, AZombieMatchStartsFromTheHostThroughTheMatchmakingScreen) {
  OpenMenu();
  // The host starts in Team, so the Zombie mode checked at the end has to come from the tab switch
  // or the match start.
  MapPanel::m_GameMode() = ::GameMode::Team;
  bar->OpenLottoryPanel();
  Step();
  host = engine::PanelManager::Get<MapPanel>();
  ASSERT_TRUE(host && host->isShown());
  EXPECT_FALSE(home->isShown()) << "the menu's page gives way to the host";
  EXPECT_FALSE(engine::PanelManager::Get<QM01::PVPPanel>()->widgets().Shown("TopRoot"))
      << "the menu bar stands in for the page's own top row";
  TapWidget(*host, "BtnZombie");
  Step();
  const Ref<QM01::ZombiePanel> page = engine::PanelManager::Get<QM01::ZombiePanel>();
  ASSERT_TRUE(page);
  // A locked map is refused, an open one saved.
  TapAt(Ref<engine::Transform>(page->mapBtnList[2]->SwitchBtn->transform()));
  // mapBtnList counts from 0 and map ids from 1, so index 2 is map 3; the refused tap leaves map 1
  // current.
  EXPECT_EQ(player().CurZombieMapId(), 1);
  ASSERT_TRUE(engine::PanelManager::IsOpen<QM01::PromptPopPanel>());
  // The prompt is closed first, so that the next tap meets the card and not the prompt.
  engine::PanelManager::Close<QM01::PromptPopPanel>();
  TapAt(Ref<engine::Transform>(page->mapBtnList[1]->SwitchBtn->transform()));
  EXPECT_EQ(store().GetInt("PlayerModel_CurZombieMapId", 0), 2);
  // Cleared so that only what the play button sends is compared.
  interactions.clear();
  TapWidget(*page, "PlayBtn");
  EXPECT_EQ(interactions, std::vector<int>{12});
  // The fixture's OpenMatchPanel listener takes this name from the request's payload. It arrives
  // without EndAd being called, so no interstitial holds this start back.
  EXPECT_EQ(matchScenes, std::vector<std::string>{"Arena"});
  EXPECT_EQ(QM01::GameInfoProxy::Instance().GameMode, ::GameMode::Zombie);
}

}  // namespace
