/*
 * Decides by the text of an address alone whether it may be fetched; no name is looked up.
 */
#include "engine/platform/SecureAddress.h"

#include <atomic>

#include "engine/core/StaticState.h"

namespace engine {
namespace {

// Read from transfer threads too, when a redirect comes.
std::atomic<bool>& allowLoopbackHttp() {
  // The flag is never deleted, so a transfer thread can still read it while static objects are
  // destroyed at exit.
  static std::atomic<bool>* const flag = [] {
    auto* made = new std::atomic<bool>(false);
    StaticState::Register([made] { *made = false; });
    return made;
  }();
  return *flag;
}

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";

bool IsLoopbackHttp(std::string_view url) {
  if (!url.starts_with(kHttp)) return false;
  const std::string_view rest = url.substr(kHttp.size());
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // "127.0.0.1@elsewhere" names a user on another host.
  if (authority.find('@') != std::string_view::npos) return false;
  const std::string_view host = authority.substr(0, authority.find(':'));
  return host == "127.0.0.1" || host == "localhost";
}

}  // namespace

bool SecureAddress::IsSecure(std::string_view url) {
  // The bare prefix, with nothing after it, is refused. The comparison is case-sensitive.
  if (url.starts_with(kHttps)) return url.size() > kHttps.size();
  return allowLoopbackHttp() && IsLoopbackHttp(url);
}

void SecureAddress::SetAllowLoopbackHttp(bool allow) { allowLoopbackHttp() = allow; }

}  // namespace engine
