/*
 * Answers questions about the running game: its names and folders, the system's language, and
 * whether it is focused, paused or quitting. Paths and language are worked out from the
 * environment on each call, while the platform, the flags and the URL record live in one
 * ApplicationState reached through State(). The setters for quitting, focus and pause store the
 * new value first and then broadcast it through ObjectRegistry, so a component that asks
 * Application during the broadcast already reads the new state.
 */
#include "engine/platform/Application.h"

#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/core/StaticState.h"
#include "engine/scene/ObjectRegistry.h"
#include "ContentDir.h"

namespace engine {

namespace {

// Also names the folder under the user's data directory, so changing it makes persistentDataPath()
// point away from files already saved.
constexpr const char* kProductName = "fps";
constexpr const char* kIdentifier = "dev.studio.fps";

// These initial values are also what a static reset restores, including an empty URL record and no
// opener.
struct ApplicationState {
  PlatformKind platform = PlatformKind::LinuxDesktop;
  bool quitting = false;
  bool focused = true;
  bool paused = false;
  std::vector<std::string> openedURLs;
  std::function<void(std::string_view)> urlOpener;
};

ApplicationState& State() {
  static ApplicationState state;
  // The static initializer runs once, on the first call, so the reset is registered a single time.
  // It assigns over the same object, which keeps references handed out by State() valid across a
  // reset.
  static const bool registered = [] {
    StaticState::Register([] { state = ApplicationState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

// Language codes of ISO 639-1 (and the old ones some systems still report).
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 47> kLanguageCodes{{
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
    {"zh", SystemLanguage::Chinese},
}};

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
  // bytes, hence the cast through unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Chinese is told apart by region or script: "zh_TW", "zh_HK", "zh-Hant" are traditional.
SystemLanguage ChineseOf(std::string_view rest) {
  const std::string tail = Lower(rest);
  // Plain "zh" says nothing about the script, so it stays the general Chinese value.
  if (tail.empty()) return SystemLanguage::Chinese;
  // A prefix match is enough because the encoding may still follow: "zh_TW.UTF-8" arrives here as
  // "tw.utf-8". Anything else, such as "cn" or "hans", counts as simplified.
  for (std::string_view traditional : {"tw", "hk", "mo", "hant"})
    if (tail.starts_with(traditional)) return SystemLanguage::ChineseTraditional;
  return SystemLanguage::ChineseSimplified;
}

}  // namespace

PlatformKind Application::platform() { return State().platform; }

void Application::SetPlatform(PlatformKind kind) { State().platform = kind; }

std::string Application::dataPath() {
  std::error_code ec;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  // When the link cannot be read, the working directory stands in for the executable's folder.
  return ec ? std::filesystem::current_path().string() : executable.parent_path().string();
}

std::string Application::persistentDataPath() {
  std::filesystem::path base;
  // A relative XDG_DATA_HOME is ignored, since its meaning would shift with the working directory;
  // HOME is tried next, then the temporary folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  const auto folder = base / kProductName;
  std::error_code ec;
  // The error code keeps a failed creation from throwing; the path is returned either way.
  std::filesystem::create_directories(folder, ec);
  return folder.string();
}

std::string Application::streamingAssetsPath() { return FPS_CONTENT_DIR; }

std::string Application::identifier() { return kIdentifier; }

std::string Application::productName() { return kProductName; }

SystemLanguage Application::systemLanguage() {
  const char* lang = std::getenv("LANG");
  // A null pointer cannot become a string_view, so an unset LANG is passed as empty text, which
  // matches no code and gives Unknown.
  return LanguageOfLocale(lang ? lang : "");
}

SystemLanguage Application::LanguageOfLocale(std::string_view locale) {
  // Cuts the code off at the first separator: "de_DE.UTF-8" gives "de". Without a separator, npos
  // makes substr take the whole text, so "C" becomes "c" and ends as Unknown.
  const size_t codeEnd = locale.find_first_of("_-.@");
  const std::string code = Lower(locale.substr(0, codeEnd));
  if (code == "zh") {
    // Only "_" or "-" introduces a region or script; in "zh.UTF-8" the tail is an encoding and
    // must not be read as simplified.
    const bool hasRegion =
        codeEnd != std::string_view::npos && (locale[codeEnd] == '_' || locale[codeEnd] == '-');
    return ChineseOf(hasRegion ? locale.substr(codeEnd + 1) : std::string_view{});
  }
  for (const auto& [name, language] : kLanguageCodes)
    if (name == code) return language;
  return SystemLanguage::Unknown;
}

void Application::Quit() {
  ApplicationState& s = State();
  if (s.quitting) return;
  // Set before the broadcast, so a component that calls Quit() from its handler returns at the
  // check above instead of starting a second broadcast.
  s.quitting = true;
  ObjectRegistry::BroadcastApplicationQuit();
}

bool Application::isQuitting() { return State().quitting; }

bool Application::isFocused() { return State().focused; }

bool Application::isPaused() { return State().paused; }

void Application::SetFocus(bool focused) {
  // Stores the new value and compares the old one in one step, so repeating the current state
  // broadcasts nothing. The first SetFocus(true) is silent too, as focus starts out true.
  if (std::exchange(State().focused, focused) == focused) return;
  ObjectRegistry::BroadcastApplicationFocus(focused);
}

void Application::SetPaused(bool paused) {
  if (std::exchange(State().paused, paused) == paused) return;
  ObjectRegistry::BroadcastApplicationPause(paused);
}

void Application::OpenURL(std::string_view url) {
  ApplicationState& state = State();
  state.openedURLs.emplace_back(url);
  if (state.urlOpener) state.urlOpener(url);
}

// An empty function removes the opener; later addresses are then only recorded.
void Application::SetUrlOpener(std::function<void(std::string_view)> opener) {
  State().urlOpener = std::move(opener);
}

// Refers to the live record, which grows with OpenURL() and empties on a static reset.
const std::vector<std::string>& Application::openedURLs() { return State().openedURLs; }

}  // namespace engine
