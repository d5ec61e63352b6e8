#pragma once
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UIPanel.h"
#include "framework/Handler.h"
#include "framework/ViewInteractionDispacher.h"
#include "menu/LoadingCarrier.h"
#include "menu/MenuFixture.h"
#include "menu/PromptPopPanel.h"
#include "menu/UIController.h"
#include "menu/ViewInteractionEnum.h"
#include "modes/MapPageControls.h"
#include "profile/CmdEnum.h"
#include "sdk/SDKMgr.h"
#include "support/PanelGestures.h"
#include "support/StubAdLayer.h"

// Interstitials wait for the test to end them; rewarded ads pay out at once.
class HeldEntryAds : public StubAdLayer {
 public:
  void ShowReward(Action reward, std::string_view, bool, std::string_view) override {
    if (reward) reward();
  }
  bool HasInterstitialManager() const override { return true; }
  void ShowInterstitial(std::string_view adPos, Action next, bool, float) override {
    positions.emplace_back(adPos);
    held = std::move(next);
  }
  void EndAd() { std::exchange(held, nullptr)(); }

  std::vector<std::string> positions;
  Action held;
};

// The mode pages opened straight onto the menu: a menu root that only loads maps (its start-up
// never runs), held interstitials, and the scene of every matchmaking request recorded.
class MapPagesFixture : public MenuFixture {
 public:
  void SetUp() override {
    MenuFixture::SetUp();
    HxSDK::SDKMgr::RegisterAdLayer([this] { return &ads; });
    store().SetString(QM01::UIController::NewPlayer, "");
    menuRoot = engine::SceneObject::Create("UIController")->AddComponent<QM01::UIController>();
    menuRoot->SetEnabled(false);
    HxFramework::MVC::ViewInteractionDispacher::Instance().AddEventListener(
        static_cast<int>(QM01::ViewInteractionEnum::OpenMatchPanel),
        HxFramework::Handler([this](const engine::Payload& p) {
          const auto* data = std::any_cast<std::shared_ptr<engine::PanelData>>(&p);
          const auto load = data ? std::dynamic_pointer_cast<QM01::LoadingUIData>(*data) : nullptr;
          matchScenes.push_back(load ? load->Data.SceneName : "<no scene>");
        }));
  }

  void TearDown() override {
    HxSDK::SDKMgr::RegisterAdLayer(nullptr);
    MenuFixture::TearDown();
  }

  template <class P>
  engine::Ref<P> OpenPage() {
    const engine::Ref<P> page = engine::PanelManager::Open<P>(engine::UILayer::Common);
    Step();
    return page;
  }

  // Taps a widget of the page by name.
  template <class P>
  void TapWidget(const P& page, std::string_view name) {
    Tap(page, page.widgets(), name);
  }

  // Taps a widget by where it is on the screen, such as one of the cards, which share a name.
  void TapAt(const engine::Ref<engine::Transform>& widget) {
    ASSERT_TRUE(widget);
    const engine::RectTransform* rect = engine::RectTransform::Find(*widget);
    ASSERT_TRUE(rect);
    Step(60);
    PanelGestures::Tap(*rect);
  }

  static bool Shown(const engine::Ref<engine::Transform>& t) {
    return t && t->gameObject().activeInHierarchy();
  }

  HeldEntryAds ads;
  engine::Ref<QM01::UIController> menuRoot;
  std::vector<std::string> matchScenes;
};

// A tap on one card of a map page: the trophies the player has, the card tapped, the current
// map after it and whether the unlock prompt shows.
struct MapChoiceCase {
  const char* name;
  int cups;
  int tapped;
  int savedAfter;
  bool prompt;
};

// One map page opened straight onto the menu, with its cards by map id.
template <class Page, class CardType>
class MapPageTest : public MapPagesFixture {
 protected:
  void Open() {
    page = OpenPage<Page>();
    ASSERT_TRUE(page);
  }
  engine::Ref<CardType> Card(int mapId) const {
    return engine::RefCast<CardType>(page->mapBtnList.at(static_cast<std::size_t>(mapId - 1)));
  }
  void TapCard(int mapId) {
    TapAt(engine::Ref<engine::Transform>(Card(mapId)->SwitchBtn->transform()));
  }
  bool Marked(int mapId) const { return Shown(Card(mapId)->SelectedRoot); }
  bool Locked(int mapId) const { return Shown(Card(mapId)->LockRoot); }

  // Taps the case's card; the saved current map, the switch command, the marks on the first
  // three cards and the prompt follow.
  void ExpectChoice(const MapChoiceCase& c, const std::string& savedKey, QM01::CmdEnum command) {
    player().SetCurCup(c.cups);
    Open();
    commands.clear();
    TapCard(c.tapped);
    Step();
    EXPECT_EQ(store().GetInt(savedKey, 1), c.savedAfter);
    EXPECT_EQ(PayloadsOf(command).size(), c.savedAfter == 1 ? 0u : 1u);
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(Marked(id), id == c.savedAfter) << "map " << id;
    EXPECT_EQ(Card(c.savedAfter)->NameText->color, QM01::MapPageControls::kCurrentMapColor);
    const engine::Ref<QM01::PromptPopPanel> prompt =
        engine::PanelManager::Get<QM01::PromptPopPanel>();
    EXPECT_EQ(prompt && prompt->isShown(), c.prompt);
  }

  engine::Ref<Page> page;
};
