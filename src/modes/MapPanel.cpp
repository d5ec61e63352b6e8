/*
 * Switches between mode pages under a row of tabs and keeps the tab colours in step with the page
 * shown. That page is a single shared reference: a page writes itself there when it opens, and the
 * host reads it to mark a tab, to ignore a tap on the tab already shown, and to close the page.
 * The tabs must therefore be redrawn after a page has opened, or the old tab would stay marked.
 */
#include "modes/MapPanel.h"

#include <array>
#include <string>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "engine/core/StaticState.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "framework/CommandDispatcher.h"
#include "hud/MapPanelMode.h"
#include "menu/AudioControl.h"
#include "menu/MenuPanel.h"

ENGINE_COMPONENT(QM01::MapPanel)

namespace QM01 {

using engine::Ref;

namespace {

// Ties a tab's button and label widgets to the panel name of its page.
struct Tab {
  std::string_view button, text, page;
};

// The mountain-snipe page has no tab here, so no tab is marked while it is shown.
constexpr std::array<Tab, 3> kTabs{{
    {"BtnPve", "TxtPve", "PVEPanel"},
    {"BtnPvp", "TxtPvp", "PVPPanel"},
    {"BtnZombie", "TxtZombie", "ZombiePanel"},
}};

const engine::Color kTabIdle{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kTabSelected{0.0f, 0.0f, 0.0f, 1.0f};

// A local static is built on first use, whichever code asks first. The second static runs its
// initialiser once, so the reset that empties the reference is registered once.
Ref<engine::UIPanel>& CurPage() {
  static Ref<engine::UIPanel> page;
  static const bool registered = [] {
    engine::StaticState::Register([] { page = {}; });
    return true;
  }();
  (void)registered;
  return page;
}

// False when no page is up; otherwise pages are compared by panel name.
bool Showing(std::string_view page) {
  const Ref<engine::UIPanel>& cur = CurPage();
  return cur && cur->panelName() == page;
}

// The page each mode opens on; battle royale has none here.
std::string_view PageOfMode(::GameMode mode) {
  switch (mode) {
    case ::GameMode::Zombie:
      return "ZombiePanel";
    case ::GameMode::MountainSnipe:
      return "MountainSnipePanel";
    case ::GameMode::PVE:
      return "PVEPanel";
    case ::GameMode::Team:
    case ::GameMode::Knife:
    case ::GameMode::Sniper:
    case ::GameMode::Personal:
    case ::GameMode::Annihilate:
      return "PVPPanel";
    case ::GameMode::BattleGrounds:
      break;
  }
  return {};
}

}  // namespace

Ref<engine::UIPanel>& MapPanel::CurMapUIPanel() { return CurPage(); }

::GameMode& MapPanel::m_GameMode() { return QM05::MapPanelMode::Current(); }

void MapPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  widgets_.Build(transform());
  // Plays no sound itself: SwitchTo does, after its check, so a tap on the tab already shown stays
  // silent.
  const auto bind = [this](std::string_view name, void (MapPanel::*handler)()) {
    if (const Ref<engine::Button> button = widgets_.Get<engine::Button>(name))
      button->onClick.AddListener([this, handler] { (this->*handler)(); });
  };
  bind("BtnPve", &MapPanel::OpenPvePanel);
  bind("BtnPvp", &MapPanel::OpenPvpPanel);
  bind("BtnZombie", &MapPanel::OpenZombiePanel);
  widgets_.SetText("TxtPve", Language::GetLanguage(::LanguageKey::Mission));
  widgets_.SetText("TxtPvp", Language::GetLanguage(::LanguageKey::Team));
  widgets_.SetText("TxtZombie", Language::GetLanguage(::LanguageKey::Zombie));
  // Drawn beneath the menu bar, which shares the pop-up level.
  transform().SetAsFirstSibling();
}

void MapPanel::OnOpen(const std::shared_ptr<engine::PanelData>&) {
  // Battle grounds yields an empty name, so no page is opened for it and the tabs are only
  // redrawn.
  if (const std::string_view page = PageOfMode(m_GameMode()); !page.empty()) OpenPage(page);
  MenuPanel::CurMenuUIPanel() = Ref<engine::UIPanel>(*this);
  RefreshPanel();
}

// The page is a panel of its own in another layer and would stay on screen without its tabs, so it
// is closed along with them.
void MapPanel::OnHide() {
  if (const Ref<engine::UIPanel> page = CurPage()) engine::PanelManager::Close(*page);
  CurPage() = {};
}

void MapPanel::OpenPage(std::string_view page) {
  engine::PanelManager::OpenPanel(page, engine::UILayer::Common, nullptr);
}

// Sends no set-up command, so this tap itself leaves the game mode alone, unlike the other two
// tabs.
void MapPanel::OpenPvePanel() { SwitchTo("PVEPanel", std::nullopt); }

void MapPanel::OpenPvpPanel() { SwitchTo("PVPPanel", CmdEnum::GameInfoGameModeToPVPAndCreatePVP); }

void MapPanel::OpenZombiePanel() {
  SwitchTo("ZombiePanel", CmdEnum::GameInfoGameModeToZombieAndCreateZombie);
}

// A tap on Zombie while PVPPanel is shown sends the zombie command, closes PVPPanel, opens
// ZombiePanel, which names itself as current, and then turns the zombie label black and the team
// label white.
void MapPanel::SwitchTo(std::string_view page, std::optional<CmdEnum> setUp) {
  if (Showing(page)) return;
  AudioControl::PlayRSSound("btn");
  // Sent before the new page opens, because a page reads its record from the profile as it opens.
  if (setUp) HxFramework::MVC::CommandDispatcher::Instance().Dispatch(static_cast<int>(*setUp));
  if (const Ref<engine::UIPanel> shown = CurPage()) engine::PanelManager::Close(*shown);
  // A page that cannot open leaves no page named.
  CurPage() = {};
  OpenPage(page);
  RefreshPanel();
}

void MapPanel::RefreshPanel() {
  for (const Tab& tab : kTabs) {
    const bool selected = Showing(tab.page);
    widgets_.ShowSelected(tab.button, selected);
    if (const Ref<engine::Text> text = widgets_.Get<engine::Text>(tab.text))
      text->color = selected ? kTabSelected : kTabIdle;
  }
}

// Leaves the shared page reference alone; OnHide is what empties it.
void MapPanel::ClearUIComponents() {
  widgets_ = WidgetIndex();
  UIPanel::ClearUIComponents();
}

}  // namespace QM01
