/*
 * Compares the text and byte readers with a plain stream read of the same content file, and
 * expects an empty optional from both for a missing one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/platform/ShippedFiles.h"
#include "ContentDir.h"

namespace {

using engine::ShippedFiles;

TEST(ShippedFiles, ReadsFilesOfTheContentFolderAndAnswersNothingForMissingOnes) {
  const auto path = ShippedFiles::Path("Scenes/build.json");
  EXPECT_EQ(path, std::filesystem::path(FPS_CONTENT_DIR) / "Scenes" / "build.json");

  std::ifstream in(path, std::ios::binary);
  const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Stops here on an empty expectation, because comparing against no text would prove little about
  // either reader.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(ShippedFiles::ReadText("Scenes/build.json"), expected);
  const auto bytes = ShippedFiles::ReadBytes("Scenes/build.json");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), expected);

  EXPECT_FALSE(ShippedFiles::ReadText("Scenes/NoSuchScene.json").has_value());
  EXPECT_FALSE(ShippedFiles::ReadBytes("Scenes/NoSuchScene.json").has_value());
}

}  // namespace
