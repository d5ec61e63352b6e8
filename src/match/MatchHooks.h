#pragma once
#include <functional>

// The calls the match flow makes into parts built on top of it that do not exist yet: each owner
// sets its call once at start-up; an unset call does nothing.
struct MatchHooks {
  // UIController.LoadUIScene, then InsertAdPanel in the common layer once the menu is back.
  std::function<void()> returnToMenu;
  // QM05::GamePanel in the common layer without open data.
  std::function<void()> openGamePanel;
  // TestSetPanel.IsTestMap, the developer switch: a level then shows test figures on its points
  // and its frame step does nothing past the bots' own.
  std::function<bool()> isTestMap;

  static MatchHooks& Current();
};
