// popup-shots: draws each reward pop-up of the menu, and the mode entry pages, in a hidden window
// part-way through its opening animation and writes the pictures as PNG files, for a person to
// look at.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "engine/window/GameWindow.h"
#include "framework/mvc/HxMVCApplication.h"
#include "menu/AdRewardBoxItem.h"
#include "menu/ContinueGameByWatchAdPanel.h"
#include "menu/DailyRewardPanel.h"
#include "menu/GetCoinByADPanel.h"
#include "menu/GetNewWeaponPanel.h"
#include "menu/GiftBoxObtainItemsPanel.h"
#include "menu/GiftBoxPreviewShowPanel.h"
#include "menu/ObtainItemPopPanel.h"
#include "menu/PromptPopPanel.h"
#include "menu/WatchADRewardPanel.h"
#include "modes/MountainSnipePanel.h"
#include "modes/PVEPanel.h"
#include "profile/MountainSnipeChapterProxy.h"
#include "profile/PVELevelProxy.h"
#include "profile/WeaponProxy.h"
#ifdef FPS_DEVELOPER
#include "menu/TestSetPanel.h"
#endif

namespace {

constexpr const char* kUsage =
    "usage: popup-shots [--out DIR]   (default tools/popup_shots/pictures)\n";

using QM01::RewardItemCarrier;

// Fills the carrier by hand, so a picture does not depend on any item table. RewardType and
// WeaponNameEnum keep their defaults.
RewardItemCarrier Prop(PropEnum prop, int count, const char* name, const char* sprite) {
  RewardItemCarrier item;
  item.PropType = prop;
  item.RewardCnt = count;
  item.DisplayName = name;
  item.SpritePath = sprite;
  return item;
}

// Fragments travel as a prop; the weapon enum added here says which weapon they belong to.
RewardItemCarrier M4Fragments(int count) {
  RewardItemCarrier item = Prop(PropEnum::Fragments, count, "Fragments", "WeaponUI/M4A1");
  item.WeaponNameEnum = WeaponEnum::M4A1;
  return item;
}

// Unlike the props, a whole weapon is marked through RewardType, and PropType keeps its default.
RewardItemCarrier M4() {
  RewardItemCarrier item;
  item.RewardType = QM01::RewardItemTypeEnum::Weapon;
  item.WeaponNameEnum = WeaponEnum::M4A1;
  item.RewardCnt = 1;
  item.DisplayName = "M4A1";
  item.SpritePath = "WeaponUI/M4A1";
  return item;
}

// The name becomes the picture's file name, so it must be unique in the list: a second shot of the
// same name would write to the same path.
struct Shot {
  const char* name;
  // Seconds of real time after the opening at which the picture is taken.
  float at;
  // Called once by main, after the state is reset and the window, the store and the application
  // exist. It may therefore change profile models and the time scale before it opens its panel.
  std::function<void()> open;
};

// T cannot be deduced from the argument and has to be named at the call. Panels that belong on
// another layer call PanelManager directly instead.
template <class T>
void Open(std::shared_ptr<engine::PanelData> data) {
  engine::PanelManager::Open<T>(engine::UILayer::PopUp, std::move(data));
}

// Building the list opens nothing; each lambda runs only when main reaches its shot. What a lambda
// changes is left in place, and main's reset before the next shot clears the way for that one.
std::vector<Shot> Shots() {
  return {
      {"PromptPopPanel", 0.25f,
       [] {
         Open<QM01::PromptPopPanel>(
             QM01::PromptPopPanel::OpenData::Create("You have received it today"));
       }},
      {"DailyRewardPanel", 0.55f,
       [] { Open<QM01::DailyRewardPanel>(QM01::DailyRewardPanel::OpenData::Create(0)); }},
      {"GetCoinByADPanel", 0.6f,
       [] {
         Open<QM01::GetCoinByADPanel>(QM01::GetCoinByADPanel::OpenData::Create(0));
         // The tip needs the panel instance, so it can be asked for only after the opening above.
         engine::PanelManager::Get<QM01::GetCoinByADPanel>()->ShowTip(300);
       }},
      {"GetNewWeaponPanel", 0.3f,
       [] { Open<QM01::GetNewWeaponPanel>(QM01::GetNewWeaponPanel::OpenData::Create(M4())); }},
      {"ContinueGameByWatchAdPanel", 2.2f,
       [] {
         // The offer comes over a stopped game.
         engine::Time::SetTimeScale(0.0f);
         Open<QM01::ContinueGameByWatchAdPanel>(
             QM01::ContinueGameByWatchAdPanel::OpenData::Create(engine::Payload()));
       }},
      {"GiftBoxObtainItemsPanel_Box", 1.0f,
       [] {
         Open<QM01::GiftBoxObtainItemsPanel>(QM01::GiftBoxObtainItemsPanel::OpenData::Create(
             {QM01::GiftBoxEnum::GoldBox,
              {Prop(PropEnum::Gold, 800, "Gold", "Props/Gold"),
               Prop(PropEnum::Grenade, 3, "Grenade", "Props/Grenade"), M4Fragments(20)}}));
       }},
      {"GiftBoxObtainItemsPanel_Items", 3.6f,
       [] {
         // The same panel type as in the _Box shot, caught at 3.6 seconds instead of 1.0 and with
         // four rewards instead of three.
         Open<QM01::GiftBoxObtainItemsPanel>(QM01::GiftBoxObtainItemsPanel::OpenData::Create(
             {QM01::GiftBoxEnum::SilverBox,
              {Prop(PropEnum::Gold, 800, "Gold", "Props/Gold"),
               Prop(PropEnum::Grenade, 3, "Grenade", "Props/Grenade"),
               Prop(PropEnum::BloodPack, 2, "BloodPack", "Props/BloodPack"), M4Fragments(20)}}));
       }},
      {"GiftBoxObtainItemsPanel_Fragments", 2.7f,
       [] {
         // The weapon already has 35 fragments when the panel opens with 10 more, so the count has
         // to be set before the opening.
         QM01::WeaponProxy::Instance()
             .FindWeaponByWeaponNameEnum(WeaponEnum::M4A1)
             ->SetCurFragment(35);
         Open<QM01::GiftBoxObtainItemsPanel>(QM01::GiftBoxObtainItemsPanel::OpenData::Create(
             {QM01::GiftBoxEnum::GoldBox, {M4Fragments(10)}}));
       }},
      {"GiftBoxPreviewShowPanel", 0.45f,
       [] {
         // The counts are zero because the preview is given kinds of reward, not amounts.
         Open<QM01::GiftBoxPreviewShowPanel>(QM01::GiftBoxPreviewShowPanel::OpenData::Create(
             {Prop(PropEnum::Gold, 0, "Gold", "Props/Gold"),
              Prop(PropEnum::Grenade, 0, "Grenade", "Props/Grenade"),
              Prop(PropEnum::Helmet, 0, "Helmet", "Props/Helmet"),
              Prop(PropEnum::Fragments, 0, "Fragments", "Props/Fragments")}));
       }},
      {"PVEPanel", 0.8f,
       [] {
         // A player twelve levels in, with the tenth level's coins still to collect.
         const auto& levels = QM01::PVELevelProxy::Instance().LeveList();
         // Unlocks indexes 1 to 11 and leaves index 0 as the profile loaded it. The list must hold
         // at least twelve levels.
         for (int i = 1; i < 12; ++i) levels[static_cast<std::size_t>(i)]->SetUnlocked(true);
         // Indexes 0 to 10 count as passed, with stars running 1, 2, 3, 1, 2, 3; index 4, for one,
         // gets 4 % 3 + 1 = 2. Index 11 stays unlocked but not passed, as the level the player has
         // reached.
         for (int i = 0; i < 11; ++i) {
           levels[static_cast<std::size_t>(i)]->SetStarCnt(i % 3 + 1);
           levels[static_cast<std::size_t>(i)]->SetPassLevelCnt(1);
         }
         engine::PanelManager::Open<QM01::PVEPanel>();
       }},
      {"MountainSnipePanel", 0.8f,
       [] {
         // Changes the first chapter before the page opens, so the page starts from that progress.
         QM01::MountainSnipeChapterProxy::Instance().ChapterList[0].SetLastLevelId(5);
         engine::PanelManager::Open<QM01::MountainSnipePanel>();
       }},
      {"WatchADRewardPanel", 1.0f,
       [] { engine::PanelManager::Open<QM01::WatchADRewardPanel>(engine::UILayer::Common); }},
      {"WatchADRewardPanel_Preview", 1.0f,
       [] {
         // Keeps the opened page to reach its boxes. The click handler of the second box, index 1,
         // is called directly, with no pointer event, and the picture follows a second after that.
         const auto page =
             engine::PanelManager::Open<QM01::WatchADRewardPanel>(engine::UILayer::Common);
         page->BoxItemShowUIList.at(1)->OnItemImgBtnClick();
       }},
#ifdef FPS_DEVELOPER
      {"TestSetPanel", 0.1f, [] { Open<QM01::TestSetPanel>(nullptr); }},
#endif
      {"ObtainItemPopPanel", 1.3f,
       [] {
         Open<QM01::ObtainItemPopPanel>(QM01::ObtainItemPopPanel::OpenData::Create(
             Prop(PropEnum::Gold, 500, "Gold", "Props/Gold")));
       }},
  };
}

}  // namespace

// Takes the pictures one after another in a single process. The first exception ends the run with
// status 1, and the pictures written before it stay on disk.
int main(int argc, char** argv) {
  std::filesystem::path out = "tools/popup_shots/pictures";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An --out with nothing after it fails this test and falls to the usage text with status 2,
    // like any unknown argument.
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::fputs(kUsage, arg == "--help" ? stdout : stderr);
      return arg == "--help" ? 0 : 2;
    }
  }
  try {
    // Makes missing parent directories as well and accepts a directory that already exists. A real
    // failure throws and is reported below.
    std::filesystem::create_directories(out);
    engine::WindowSettings settings;
    settings.hidden = true;
    for (const Shot& shot : Shots()) {
      // A clean run per picture; the window hooks its drawing into that run's frame.
      engine::StaticState::ResetAll();
      // Lives for one pass of the loop, so it is destroyed before the next shot's ResetAll.
      engine::GameWindow window(settings);
      // The profile works on a new store in memory, so no shot touches a save file or finds what
      // an earlier one stored. It has to be installed before the application and the panel are
      // created.
      engine::KeyValueStore::Install(std::make_shared<engine::MemoryStore>());
      engine::Screen::SetResolution(1280, 720);
      engine::SceneObject::Create("HxMVCApplication")
          ->AddComponent<HxFramework::MVC::HxMVCApplication>();
      shot.open();
      // The division is cut to a whole number and one is added, so even a time of 0 draws a frame.
      // With frames of 1/60 s, 0.25 s comes to 15 or 16 frames, depending on how the float
      // division rounds.
      const int frames = static_cast<int>(shot.at / engine::Runtime::frameTime()) + 1;
      const std::filesystem::path file = out / (std::string(shot.name) + ".png");
      window.RenderToFile(file, frames);
      // Printed only once RenderToFile has returned, so a path on stdout stands for a finished
      // call.
      std::printf("%s\n", file.string().c_str());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "popup-shots: %s\n", e.what());
    return 1;
  }
  return 0;
}
