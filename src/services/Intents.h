#pragma once
#include <set>
#include <string>

#include "services/ServiceLog.h"

namespace services {

// The platform's intents: a store page or other address to view, and text to share through the
// chooser. Recorded; an https address is also handed to the desktop's opener.
class Intents {
 public:
  Intents() : log_("intents") {}

  static Intents& Instance();

  void View(const std::string& url);
  // A view aimed at one app; throws std::runtime_error when that app is not installed.
  void ViewInPackage(const std::string& url, const std::string& package);
  void ShareText(const std::string& subject, const std::string& text, const std::string& title);

  ServiceLog& log() { return log_; }
  std::set<std::string> installedApps{"com.android.vending"};

 private:
  ServiceLog log_;
};

}  // namespace services
