// The HUD's windows drawn offscreen, written beside the test program for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/ui/PanelManager.h"
#include "engine/window/WindowFixture.h"
#include "framework/ViewDispatcher.h"
#include "hud/GamePanel.h"
#include "hud/GameStorePanel.h"
#include "hud/SettlementRewardPanel.h"
#include "hud/ViewEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/PlayerModelProxy.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::PanelManager;
using engine::Ref;

class HudWindows : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    engine::Screen::SetResolution(kWidth, kHeight);
    engine::Screen::SetSafeArea({0, 0, kWidth, kHeight});
  }

  static engine::Screenshot Keep(const engine::Screenshot& shot, const std::string& name) {
    const fs::path dir = fs::read_symlink("/proc/self/exe").parent_path() / "screenshots";
    fs::create_directories(dir);
    shot.WritePng(dir / (name + ".png"));
    return shot;
  }

  static void OpenHud(::GameMode mode) {
    QM01::GameInfoProxy::Instance().GameMode = mode;
    ASSERT_TRUE(PanelManager::Open<QM05::GamePanel>());
  }

  // (x, y) in reference units from the top-left, as the picture is read.
  static Color At(const engine::Screenshot& shot, int x, int y) { return shot.At(x, y); }
};

TEST_F(HudWindows, TheStoreOverAMatchDimsThePlayAndShowsTheWeapons) {
  OpenHud(::GameMode::Team);
  Step();
  PanelManager::Open<QM05::GameStorePanel>();
  const engine::Screenshot shot = Keep(Frame(40), "StoreInMatch");
  // The window's slate below the tabs, opaque over the match, and the gold button's amber.
  EXPECT_TRUE(Near(At(shot, 240, 480), Color(0x23 / 255.0f, 0x2C / 255.0f, 0x3A / 255.0f, 1)));
  const Color gold = At(shot, 160, 620);
  EXPECT_GT(gold.r, 0.6f);
  EXPECT_LT(gold.b, 0.3f);
  PanelManager::Get<QM05::GameStorePanel>()->SwitchStoreWindow(QM05::StoreWindowType::Grenade);
  const engine::Screenshot tile = Keep(Frame(2), "StoreGrenadeWindow");
  // The tile's green watch-ad button.
  const Color watch = At(tile, 760, 530);
  EXPECT_GT(watch.g, 0.5f);
  EXPECT_LT(watch.r, 0.4f);
}

TEST_F(HudWindows, TheStoreInTheMenuWaitsForATab) {
  PanelManager::Open<QM05::GameStorePanel>();
  const engine::Screenshot shot = Keep(Frame(40), "StoreInMenu");
  // No window is open on the right: the window's own slate shows there.
  EXPECT_TRUE(Near(At(shot, 900, 360), Color(0x23 / 255.0f, 0x2C / 255.0f, 0x3A / 255.0f, 1)));
}

TEST_F(HudWindows, TheSettlementEndsOnTheWheelBetweenTheTables) {
  QM01::GameInfoProxy::Instance().GameMode = ::GameMode::Team;
  QM01::GameInfoProxy::Instance().GameModeToPVPAndCreatePVP();
  auto& info = *QM01::GameInfoProxy::Instance().PVPInfo;
  info.PlayerInfo->SetKillNumber(6);
  const QM05::SettlementTables tables = QM05::SettlementTables::Build(info);
  const Ref<QM05::SettlementRewardPanel> panel = PanelManager::Open<QM05::SettlementRewardPanel>();
  ASSERT_TRUE(panel);
  panel->SetData(tables.blue, tables.red, tables.winCamp, tables.playerCamp);
  Keep(Frame(150), "SettlementReveal");
  const engine::Screenshot shot = Keep(Frame(240), "SettlementWheel");
  // The multiplier button's green below the wheel.
  const Color button = At(shot, 640, 570);
  EXPECT_GT(button.g, 0.45f);
  EXPECT_LT(button.r, 0.4f);
}

TEST_F(HudWindows, TheMatchEndsOnItsBanner) {
  OpenHud(::GameMode::Team);
  Step();
  PanelManager::Get<QM05::GamePanel>()->WinTip(true);
  const engine::Screenshot shot = Keep(Frame(2), "HudWinBanner");
  const Color banner = At(shot, 400, 240);
  EXPECT_GT(banner.r, 0.6f);
  EXPECT_GT(banner.g, 0.4f);
  EXPECT_LT(banner.b, 0.3f);
}

}  // namespace
