#pragma once
#include <functional>
#include <string_view>

#include "ads/AdManagerKind.h"

// The manager of app-open ads, and the door to the resume switch that lets the game skip one
// resume ad after it has itself sent the player away.
class AppOpenManager : public HxSDK::Ad::AdManagerKind {
 public:
  using Action = std::function<void()>;

  AppOpenManager(bool isLoadedShow, bool isLoadAdAtClose, bool isNpa);

  // The switch lives with the facade, which reads it on every resume.
  static bool EnableShow();
  static void SetEnableShow(bool value);
  static void DelayEnableShow();

  // Shows a loaded app-open ad and runs finishAction 3 s of real time later, or runs it at once.
  void ShowOpenAd(std::string_view adPos, Action finishAction);

 private:
  static engine::Sequence FinishLater(Action finishAction);
};
