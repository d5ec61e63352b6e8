#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PlatformKind.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

// What the game knows about itself and the device it runs on.
class Application {
 public:
  static PlatformKind platform();
  static void SetPlatform(PlatformKind kind);  // tests of platform-specific paths

  // The folder of files installed with the game (read-only).
  static std::string dataPath();
  // The user's writable folder for this game, created when missing.
  static std::string persistentDataPath();
  // The folder of shipped content files.
  static std::string streamingAssetsPath();

  static std::string identifier();
  static std::string productName();

  // From LANG ("de_DE.UTF-8" is German); Unknown when unset or not a language.
  static SystemLanguage systemLanguage();
  static SystemLanguage LanguageOfLocale(std::string_view locale);

  // The main loop stops once isQuitting() reads true; components hear OnApplicationQuit once.
  static void Quit();
  static bool isQuitting();

  static bool isFocused();
  static bool isPaused();
  // Fed by the window (or a test): tells every active component when the state changes.
  static void SetFocus(bool focused);
  static void SetPaused(bool paused);

  // Recorded, then handed to the opener the window installs (headless runs have none).
  static void OpenURL(std::string_view url);
  static void SetUrlOpener(std::function<void(std::string_view)> opener);
  static const std::vector<std::string>& openedURLs();
};

}  // namespace engine
