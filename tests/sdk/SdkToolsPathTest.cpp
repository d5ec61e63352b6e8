/*
 * Checks the path SdkTools::PathForFile builds for a bare file name on the desktop, Android and
 * iOS. The fixture points XDG_DATA_HOME at the test's temporary folder and puts both the variable
 * and the platform back afterwards, since both are process-wide and would leak into later tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/Application.h"
#include "sdk/SdkTools.h"
#include "support/GameTest.h"

using engine::Application;
using engine::PlatformKind;
using HxSDK::SdkTools;

namespace {

class SdkFilesPath : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer from getenv. A null result becomes
    // "", so a variable that was unset is unset again in TearDown.
    oldXdg = old ? old : "";
    setenv("XDG_DATA_HOME", tempDir().c_str(), 1);
  }
  void TearDown() override {
    Application::SetPlatform(PlatformKind::LinuxDesktop);
    if (oldXdg.empty()) {
      unsetenv("XDG_DATA_HOME");
    } else {
      setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    }
    GameTest::TearDown();
  }
  std::string oldXdg;
};

// The program's own folder is neither the user's nor necessarily writable.
TEST_F(SdkFilesPath, OnTheDesktopTheFileLiesInAFolderOfItsOwnBesideTheSave) {
  const std::filesystem::path path = SdkTools::PathForFile("RemoteSelfAdsXMLData");
  EXPECT_EQ(path.filename(), "RemoteSelfAdsXMLData");
  EXPECT_EQ(path.parent_path().parent_path(), Application::persistentDataPath());
  EXPECT_TRUE(std::filesystem::is_directory(path.parent_path()));
  EXPECT_NE(path.parent_path(), std::filesystem::path(Application::dataPath()).parent_path());
}

TEST_F(SdkFilesPath, OnPhonesTheFileLiesBesideThePersistentFolder) {
  const std::string persistent = Application::persistentDataPath();
  const std::string parent = persistent.substr(0, persistent.rfind('/'));
  Application::SetPlatform(PlatformKind::Android);
  EXPECT_EQ(SdkTools::PathForFile("games"), parent + "/games");
  Application::SetPlatform(PlatformKind::IOS);
  // Five characters go first, then everything from the last slash: "/a/b/cdefgh" becomes "/a/b/c",
  // then "/a/b", giving "/a/b/Documents/games". A last folder name shorter than five characters
  // would lead one level higher.
  const std::string trimmed = persistent.substr(0, persistent.size() - 5);
  EXPECT_EQ(SdkTools::PathForFile("games"),
            trimmed.substr(0, trimmed.rfind('/')) + "/Documents/games");
}

}  // namespace
