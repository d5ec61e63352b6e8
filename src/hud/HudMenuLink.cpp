/*
 * Keeps one process-wide menu link, starting with a recording one that notes what it was asked in
 * a Record and logs some of the calls. Install swaps the pointer only, so the installed link must
 * outlive its use.
 */
#include "hud/HudMenuLink.h"

#include <string>

#include "engine/core/Log.h"
#include "profile/MatchState.h"

namespace QM05 {

namespace {

// Both statics are built on the first call, so a link can be asked for or installed while other
// source files are still initialising their globals.
HudMenuLink*& Installed() {
  static HudMenuLink recording;
  static HudMenuLink* installed = &recording;
  return installed;
}

}  // namespace

// The callback is dropped uncalled, since no scene comes up here for it to wait on.
void HudMenuLink::LoadUIScene(std::function<void()> loaded) {
  ++record_.menuLoads;
  engine::Log::Info("no menu to return to yet");
  (void)loaded;
}

void HudMenuLink::SetSettlementCoin(int coins) {
  record_.settlementCoin = coins;
  engine::Log::Info("settlement coins left for the menu: " + std::to_string(coins));
}

void HudMenuLink::SetSettlementWeaponFragment(int fragments) {
  record_.settlementWeaponFragment = fragments;
  engine::Log::Info("settlement fragments left for the home page: " + std::to_string(fragments));
}

void HudMenuLink::SetCurMenuUIPanel(engine::UIPanel* page) { record_.curMenuUIPanel = page; }

void HudMenuLink::ClearCurMenuUIPanelIf(const engine::UIPanel* page) {
  // The comparison keeps a page that closes late from wiping the newer page that replaced it.
  if (record_.curMenuUIPanel == page) record_.curMenuUIPanel = nullptr;
}

void HudMenuLink::OpenFirstGuide() {
  ++record_.firstGuides;
  engine::Log::Info("no menu to show the tutorial yet");
}

// Without a menu root there is no scaler to set: the match runner sets the reference itself.
void HudMenuLink::SetCanvasScaler(bool grow) { record_.canvasGrow = grow ? 1 : 0; }

void HudMenuLink::PlayMenuSound(const std::string& soundName) {
  ++record_.menuSounds;
  QM01::MatchState::Current().PlaySound(soundName, 1.0f);
}

HudMenuLink& HudMenuLink::Current() { return *Installed(); }

void HudMenuLink::Install(HudMenuLink& link) { Installed() = &link; }

}  // namespace QM05
