#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace HxSDK {

// A link item of the privacy dialogs: shows a text and opens its web address when tapped.
class ConsentLink : public engine::Component {
 public:
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Button> button;

  static void Describe(engine::Fields& f) {
    f("label", &ConsentLink::label);
    f("button", &ConsentLink::button);
  }

  void Init(std::string text, std::string url);
  const std::string& url() const { return url_; }

 private:
  std::string url_;
};

}  // namespace HxSDK
