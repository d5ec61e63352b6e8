#pragma once
#include <functional>
#include <optional>
#include <string>

#include "services/ServiceLog.h"

namespace services {

// The social SDK: initialisation takes time and can fail; it tells the game when it covers it
// (false) and uncovers it (true). Its callbacks come on the main thread.
class SocialSdk {
 public:
  struct Script {
    bool initSucceeds = true;
    std::optional<float> initSeconds;
  };

  SocialSdk() : log_("social") {}

  static SocialSdk& Instance();

  bool IsInitialized() const { return initialized_; }
  void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame);
  void ActivateApp();
  void SetAdvertiserTrackingEnabled(bool enabled);
  void LogAppEvent(std::string name);
  // As when the SDK puts its own screen over the game (false) and takes it away (true).
  void CoverGame(bool gameShown);

  Script script;
  ServiceLog& log() { return log_; }

 private:
  bool initialized_ = false;
  std::function<void(bool)> hideGame_;
  ServiceLog log_;
};

}  // namespace services
