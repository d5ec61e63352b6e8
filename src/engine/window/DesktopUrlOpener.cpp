/*
 * Hands https addresses to the desktop through SDL. Open puts each address through IsAllowed
 * first; a refusal or an SDL failure ends in a logged warning, and the caller gets no result.
 */
#include "engine/window/DesktopUrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"

namespace engine {

bool DesktopUrlOpener::IsAllowed(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() <= kScheme.size()) return false;
  const bool https = std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char a, char b) {
    return a == std::tolower(static_cast<unsigned char>(b));
  });
  // Control characters and spaces never belong in an address handed to another program.
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    return static_cast<unsigned char>(c) <= ' ' || c == 0x7f;
  });
  return https && clean;
}

void DesktopUrlOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    Log::Warning("not opening a non-https address: " + std::string(url));
    return;
  }
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    Log::Warning("cannot open " + std::string(url) + ": " + SDL_GetError());
  }
}

}  // namespace engine
