/*
 * Fills a link item with its text and makes its button open the stored address.
 */
#include "sdk/privacy/ConsentLink.h"

#include <utility>

#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(HxSDK::ConsentLink)

namespace HxSDK {

void ConsentLink::Init(std::string text, std::string url) {
  url_ = std::move(url);
  if (label) label->SetText(std::move(text));
  if (!button) return;
  // Old listeners go first, so a second Init does not open the link twice per tap.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([link = engine::Ref<ConsentLink>(this)] {
    if (link) engine::Application::OpenURL(link->url_);
  });
}

}  // namespace HxSDK
