#pragma once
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
  void ShareText(const std::string& subject, const std::string& text, const std::string& title);

  ServiceLog& log() { return log_; }

 private:
  ServiceLog log_;
};

}  // namespace services
