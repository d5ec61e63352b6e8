/*
 * Exercises lookup of files by type and extensionless path, and the cache behind it. The fixture
 * points the root at a temporary folder, and tests write files there, load them and change them
 * between loads to see whether a result came from disk or from the cache. A missing file gives
 * null, while a type that has no loader throws. The last test uses a fixture that leaves the root
 * alone, to check the default.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/content/TextAsset.h"
#include "engine/core/EngineError.h"
#include "support/EngineTest.h"
#include "ContentDir.h"

using namespace engine;

namespace {

struct Palette {
  std::string firstLine;
};

// Must never get a loader, because a test below expects its load to throw.
struct NeverLoaded {};

class Resources : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResourceFolder::SetRoot(tempDir());
    // std::ofstream does not create directories, so Write() to "Sub/..." needs this one to exist.
    std::filesystem::create_directories(tempDir() / "Sub");
  }

  // The name includes the extension here, while Load() takes it without.
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(tempDir() / relative) << text;
  }
};

TEST_F(Resources, TextAssetsLoadByPathWithoutExtensionAndAreCached) {
  Write("Sub/Notes.txt", "a");
  Write("Sub/Games.xml", "<games/>");

  auto notes = ResourceFolder::Load<TextAsset>("Sub/Notes");
  ASSERT_TRUE(notes);
  EXPECT_EQ(notes->text, "a");
  EXPECT_EQ(notes->name, "Notes");
  EXPECT_EQ(ResourceFolder::Load<TextAsset>("Sub/Games")->text, "<games/>");

  // The file now holds "b", but the load must return the same object as before. Only after
  // ClearCache() is the new text read.
  Write("Sub/Notes.txt", "b");
  EXPECT_EQ(ResourceFolder::Load<TextAsset>("Sub/Notes"), notes);
  ResourceFolder::ClearCache();
  EXPECT_EQ(ResourceFolder::Load<TextAsset>("Sub/Notes")->text, "b");
}

TEST_F(Resources, AMissReturnsNullAndIsNotRemembered) {
  EXPECT_EQ(ResourceFolder::Load<TextAsset>("Sub/Later"), nullptr);
  EXPECT_EQ(ResourceFolder::Load<ObjectTemplate>("Sub/Later"), nullptr);

  // The cache is not cleared between the miss and this load, so a remembered miss would still give
  // null.
  Write("Sub/Later.txt", "here now");
  EXPECT_TRUE(ResourceFolder::Load<TextAsset>("Sub/Later"));
}

// Both loads use the same path, so a cached text must not be handed out for the template: the type
// is part of what identifies an asset.
TEST_F(Resources, OneFileServesEachTypeThatReadsItsExtension) {
  Write("Sub/Crate.json", R"({"name":"Crate"})");

  EXPECT_EQ(ResourceFolder::Load<TextAsset>("Sub/Crate")->text, R"({"name":"Crate"})");
  EXPECT_EQ(ResourceFolder::Load<ObjectTemplate>("Sub/Crate")->name(), "Crate");
}

TEST_F(Resources, ModulesAddLoadersForTheirOwnTypes) {
  int calls = 0;
  // The loader holds a reference to the local counter, so it must not be called after this test
  // ends.
  ResourceFolder::RegisterLoader<Palette>(".pal", [&calls](const std::filesystem::path& file) {
    ++calls;
    std::ifstream in(file);
    auto palette = std::make_shared<Palette>();
    std::getline(in, palette->firstLine);
    return palette;
  });
  Write("Sub/Night.pal", "navy\nblack\n");

  EXPECT_EQ(ResourceFolder::Load<Palette>("Sub/Night")->firstLine, "navy");
  ResourceFolder::Load<Palette>("Sub/Night");
  // Two loads but one call, so results of added loaders are cached as well.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ResourceFolder::Load<Palette>("Sub/Day"), nullptr);
}

TEST_F(Resources, ATypeWithoutALoaderIsAProgrammingError) {
  EXPECT_THROW(ResourceFolder::Load<NeverLoaded>("Sub/Anything"), EngineError);
}

// A fresh fixture: the reset of the previous test's root is what is checked.
class ShippedResources : public EngineTest {};

TEST_F(ShippedResources, TheRootIsTheShippedResourceFolderAfterAReset) {
  EXPECT_EQ(ResourceFolder::root(), std::filesystem::path(FPS_CONTENT_DIR) / "Resources");
  EXPECT_TRUE(ResourceFolder::Load<TextAsset>("Test/Manual"));
}

}  // namespace
