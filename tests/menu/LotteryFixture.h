#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/BaseData.h"
#include "engine/core/Payload.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PanelManager.h"
#include "framework/Handler.h"
#include "framework/ViewDispatcher.h"
#include "framework/ui/WidgetIndex.h"
#include "menu/LotteryItem.h"
#include "menu/LotteryPanel.h"
#include "menu/LotteryPanelMediator.h"
#include "menu/LotteryScrollView.h"
#include "menu/MenuFixture.h"
#include "menu/ShopFixture.h"
#include "profile/LotteryItemModel.h"
#include "profile/ViewEnum.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"

// The menu with the lottery opened from the bar's tab, rewarded ads that pay, and a record of
// the three symbols of every draw the profile makes.
class LotteryFixture : public MenuFixture {
 public:
  void SetUp() override {
    MenuFixture::SetUp();
    HxSDK::SDKMgr::RegisterAdLayer([this] { return &ads; });
    HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(
        static_cast<int>(QM01::ViewEnum::StartLottery),
        HxFramework::Handler([this](const engine::Payload& p) {
          draws.push_back(engine::PayloadCast<std::vector<QM01::LotteryItemModel>>(p));
        }));
  }

  void TearDown() override {
    HxSDK::SDKMgr::RegisterAdLayer(nullptr);
    MenuFixture::TearDown();
  }

  // The shipped tables with the reels' table replaced; before anything reads the tables.
  void UseReels(std::string_view lotteryTable) { UseTable("Lottery.txt", lotteryTable); }

  // The shipped tables with one replaced; before anything reads that table.
  void UseTable(std::string_view fileName, std::string_view text) {
    namespace fs = std::filesystem;
    if (!copied_) {
      const fs::path shipped = fs::path(BaseData::GetDataFilePath("Lottery.txt")).parent_path();
      for (const auto& entry : fs::directory_iterator(shipped))
        fs::copy_file(entry.path(), datasDir() / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
      BaseData::SetDatasFolder(datasDir());
      copied_ = true;
    }
    std::ofstream(datasDir() / std::string(fileName), std::ios::binary) << text;
  }

  // The home page and the bar, then the bar's lottery tab.
  void OpenLottery() {
    OpenMenu();
    Tap(*bar, barWidgets(), "BtnLottory");
    Step();
    lottery = engine::PanelManager::Get<QM01::LotteryPanel>();
    ASSERT_TRUE(lottery) << "the lottery tab opened no lottery";
    widgets.Build(lottery->transform());
  }

  void TapLottery(std::string_view name) { Tap(*lottery, widgets, name); }

  // Steps until the draw has handed its prize over, at most `seconds`.
  void PlayOut(float seconds = 15.0f) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && lottery->IsDrawing(); ++frame)
      Step();
  }

  // The id of the cell whose centre sits on the reel's centre line, or -1.
  static int CentreId(const QM01::LotteryScrollView& reel) {
    const engine::Transform& window = reel.Viewport->transform();
    for (const auto& [id, cell] : reel.LotteryItemDic) {
      const float y = window.InverseTransformPoint(cell->transform().position()).y;
      if (std::fabs(y - window.localPosition().y) < 0.01f) return id;
    }
    return -1;
  }

  static int OwnedCount(std::string_view prop) {
    for (const QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().WeaponList())
      if (weapon->Name == prop) return weapon->ObtainCount();
    return -1;
  }

  QM01::LotteryPageData& page() { return *lottery->LotteryPageData; }

  const WidgetIndex& barWidgets() {
    barWidgets_.Build(bar->transform());
    return barWidgets_;
  }

  PayingAdLayer ads;
  engine::Ref<QM01::LotteryPanel> lottery;
  WidgetIndex widgets;
  std::vector<std::vector<QM01::LotteryItemModel>> draws;

 private:
  WidgetIndex barWidgets_;
  bool copied_ = false;
};
