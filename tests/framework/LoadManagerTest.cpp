/*
 * Checks how the load manager turns resource paths into assets and scene objects, and how it
 * reports a miss. The fixture points the resource folder at a temporary directory and writes small
 * files there, and each test loads them by path without an extension. A miss gives back an empty
 * result, and for single loads it also logs the full path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/content/TextAsset.h"
#include "engine/scene/Component.h"
#include "framework/LoadManager.h"
#include "support/GameTest.h"

using engine::Ref;
using engine::SceneObject;
using HxFramework::LoadManager;

namespace {

class Loading : public GameTest {
 protected:
  // The folder must be set before a test loads anything. The two files give one asset that is a
  // template and one that is not.
  void SetUp() override {
    GameTest::SetUp();
    engine::ResourceFolder::SetRoot(tempDir());
    Write("ImgCoin.json", R"({"name": "ImgCoin"})");
    Write("Notes.txt", "not a template");
  }

  void Write(const std::string& file, const std::string& text) {
    std::ofstream(tempDir() / file) << text;
  }

  LoadManager& loader = LoadManager::Instance();
};

struct MissCase {
  std::string name;
  std::string path;
};

// Joins the prepared folder of Loading with a parameter, so each miss runs against the same files.
class LoadMisses : public Loading, public ::testing::WithParamInterface<MissCase> {};

TEST_P(LoadMisses, LogTheErrorAndReturnNothing) {
  EXPECT_EQ(loader.Load<engine::ObjectTemplate>(GetParam().path), nullptr);
  EXPECT_TRUE(
      log().Contains(engine::LogLevel::Error, "Load path :" + GetParam().path + " is null"));
}

// The two ways to miss: no file at the path, and a file of another kind. Notes exists as text, but
// asking for it as a template still logs "Load path :Notes is null".
INSTANTIATE_TEST_SUITE_P(Cases, LoadMisses,
                         ::testing::Values(MissCase{"NothingThere", "UI/Missing"},
                                           MissCase{"AnotherType", "Notes"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Loading, LoadsWhatIsThereAndJoinsPathAndName) {
  EXPECT_NE(loader.Load<engine::ObjectTemplate>("ImgCoin"), nullptr);
  // The two parts are joined with no separator, so "No" and "tes" load Notes. A caller that wants
  // a subfolder must include the slash.
  const auto notes = loader.Load<engine::TextAsset>("No", "tes");
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(notes->text, "not a template");
  // Guards against looking up the first part alone.
  EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "Load path :No is null"));
}

TEST_F(Loading, LoadAndInstaniateMakesAChildOfTheParentOrNothing) {
  Ref<SceneObject> parent = SceneObject::Create("Bar");
  Ref<SceneObject> coin = loader.LoadAndInstaniate("ImgCoin", parent->transform());
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->name, "ImgCoin");
  EXPECT_EQ(coin->transform().parent(), Ref<engine::Transform>(parent->transform()));
  // A missing template yields an empty reference, so callers must test the result before using it.
  EXPECT_FALSE(loader.LoadAndInstaniate("Missing", parent->transform()));
}

TEST_F(Loading, LoadAllGivesEveryAssetOfTheTypeBelowThePathInPathOrder) {
  std::filesystem::create_directories(tempDir() / "Icons" / "Sub");
  Write("Icons/Coin.json", R"({"name": "Coin"})");
  Write("Icons/Sub/Gem.json", R"({"name": "Gem"})");
  Write("Icons/Readme.txt", "not a template");
  // Its longer extension makes it a controller, never a template that fails to load.
  Write("Icons/Door.controller.json", R"({"layers": []})");

  std::vector<std::string> names;
  // The first node of the template's tree carries the name written in the JSON file.
  for (const auto& icon : loader.LoadAll<engine::ObjectTemplate>("Icons"))
    names.push_back(icon->tree().nodes.front().name);
  EXPECT_EQ(names, (std::vector<std::string>{"Coin", "Gem"}));

  std::vector<std::string> texts;
  for (const auto& text : loader.LoadAll<engine::TextAsset>("Icons")) texts.push_back(text->name);
  // Coin is listed here too, so a template file can also be read as text, while Door is in neither
  // list. Order follows the path, not the bare name: "Sub/Gem" sorts after "Readme" although Gem
  // comes before Readme.
  EXPECT_EQ(texts, (std::vector<std::string>{"Coin", "Readme", "Gem"}));
  EXPECT_TRUE(loader.LoadAll<engine::ObjectTemplate>("Nowhere").empty());
}

}  // namespace
