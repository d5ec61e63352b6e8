/*
 * Checks how Application derives the language and folders from the environment, and how it passes
 * on pause, focus, quit and URL requests. Environment tests change variables through ScopedEnv,
 * which puts them back at the end of the scope. Event tests use a fixture that resets the engine's
 * static state around each test, because pause, quit and the list of opened URLs belong to the
 * process and not to an object.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StaticState.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"
#include "ContentDir.h"

namespace {

using engine::Application;
using engine::SystemLanguage;

struct LocaleCase {
  const char* locale;
  SystemLanguage language;
};

class ApplicationLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(ApplicationLanguage, ComesFromTheLocaleName) {
  EXPECT_EQ(Application::LanguageOfLocale(GetParam().locale), GetParam().language);
}

// For Chinese the region or script picks the variant: TW, HK and Hant are traditional, CN is
// simplified, and a bare zh stays generic. Encoding and modifier suffixes do not change the
// result, nor does letter case, as JA_jp shows.
INSTANTIATE_TEST_SUITE_P(
    Locales, ApplicationLanguage,
    ::testing::Values(LocaleCase{"en_US.UTF-8", SystemLanguage::English},
                      LocaleCase{"de_DE", SystemLanguage::German},
                      LocaleCase{"pt_BR.UTF-8", SystemLanguage::Portuguese},
                      LocaleCase{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                      LocaleCase{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
                      LocaleCase{"zh_HK", SystemLanguage::ChineseTraditional},
                      LocaleCase{"zh-Hant", SystemLanguage::ChineseTraditional},
                      LocaleCase{"zh.UTF-8", SystemLanguage::Chinese},
                      LocaleCase{"nb_NO", SystemLanguage::Norwegian},
                      LocaleCase{"sr_RS@latin", SystemLanguage::SerboCroatian},
                      LocaleCase{"JA_jp", SystemLanguage::Japanese},
                      LocaleCase{"C", SystemLanguage::Unknown},
                      LocaleCase{"POSIX", SystemLanguage::Unknown},
                      LocaleCase{"", SystemLanguage::Unknown}));

// Sets or unsets a variable for one scope. The name is kept as a bare pointer and must outlive the
// guard, which string literals do. The old value is copied, since setenv may invalidate what
// getenv returned.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    // A null value means the variable is to be absent. On the way out an empty old_ is likewise
    // treated as absent.
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_.empty() ? unsetenv(name_) : setenv(name_, old_.c_str(), 1); }

 private:
  const char* name_;
  std::string old_;
};

TEST(ApplicationEnvironment, SystemLanguageReadsLang) {
  ScopedEnv lang("LANG", "ko_KR.UTF-8");
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean);
  // The second guard nests in the first, and they are undone in reverse order, so the original
  // value comes back last. Two different answers in one test also show that LANG is read anew on
  // each call.
  ScopedEnv unset("LANG", nullptr);
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Unknown);
}

TEST(ApplicationEnvironment, PathsNameTheContentAndTheUsersDataFolder) {
  const auto base = std::filesystem::temp_directory_path() / "app-test-data";
  // Leftovers of an earlier run are removed first. The directory check below then proves that
  // persistentDataPath creates the folder itself.
  std::filesystem::remove_all(base);
  ScopedEnv xdg("XDG_DATA_HOME", base.c_str());

  EXPECT_EQ(Application::streamingAssetsPath(), FPS_CONTENT_DIR);
  EXPECT_EQ(Application::persistentDataPath(), (base / Application::productName()).string());
  EXPECT_TRUE(std::filesystem::is_directory(Application::persistentDataPath()));
  EXPECT_TRUE(std::filesystem::is_directory(Application::dataPath()));
  EXPECT_FALSE(Application::identifier().empty());
  std::filesystem::remove_all(base);
}

// Writes down the callbacks in the order they arrive, so one comparison covers both their order
// and their number.
class Listener : public engine::Component {
 public:
  std::vector<std::string> heard;
  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
  void OnApplicationQuit() override { heard.push_back("quit"); }
};

class ApplicationEvents : public ::testing::Test {
 protected:
  ApplicationEvents() { engine::StaticState::ResetAll(); }
  ~ApplicationEvents() override { engine::StaticState::ResetAll(); }
};

TEST_F(ApplicationEvents, ReachActiveComponentsOncePerChange) {
  auto active = engine::SceneObject::Create("active")->AddComponent<Listener>();
  auto asleepObject = engine::SceneObject::Create("asleep");
  auto asleep = asleepObject->AddComponent<Listener>();
  asleepObject->SetActive(false);

  // Repeating a state that already holds must stay silent, so seven calls leave five entries.
  // Focus counts as present at the start, which is why losing it is reported as a change.
  Application::SetPaused(true);
  Application::SetPaused(true);
  Application::SetFocus(false);
  Application::SetFocus(true);
  Application::SetPaused(false);
  Application::Quit();
  Application::Quit();

  EXPECT_EQ(active->heard, (std::vector<std::string>{"pause", "blur", "focus", "resume", "quit"}));
  EXPECT_TRUE(asleep->heard.empty());
  EXPECT_TRUE(Application::isQuitting());
}

TEST_F(ApplicationEvents, OpenUrlIsRecordedInOrderAndHandedToTheOpener) {
  std::vector<std::string> opened;
  // The opener holds a reference to the local list, so it must not be used once this test has
  // ended. ResetAll drops it: the last OpenURL leaves the list at two entries.
  Application::SetUrlOpener([&](std::string_view url) { opened.emplace_back(url); });
  Application::OpenURL("https://example.org/a");
  Application::OpenURL("mailto:team@example.org");
  const std::vector<std::string> expected{"https://example.org/a", "mailto:team@example.org"};
  EXPECT_EQ(Application::openedURLs(), expected);
  EXPECT_EQ(opened, expected);
  engine::StaticState::ResetAll();
  EXPECT_TRUE(Application::openedURLs().empty());
  Application::OpenURL("https://example.org/b");
  EXPECT_EQ(opened.size(), 2u);
}

}  // namespace
