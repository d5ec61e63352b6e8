#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/PictureDecoder.h"
#include "support/EngineTest.h"
#include "support/PictureFixtures.h"

namespace {

using engine::PictureDecoder;
using picture_fixtures::Encoded;
using picture_fixtures::Encoding;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

const std::string kEndChunk("\0\0\0\0IEND\xae\x42\x60\x82", 12);

// A PNG whose header claims a size and holds no pixels: enough for a size check to see.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  png += std::string("\0\0\0\x0dIHDR", 8);
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xff);
  png += std::string("\x08\x06\0\0\0", 5);
  png += std::string("\0\0\0\0", 4);
  return png;
}

struct Picture {
  const char* name;
  std::string bytes;
};

// The two halves of the encoded picture come back in their colours.
TEST(PictureDecoderPng, DecodesToItsPixels) {
  const PictureDecoder::Pixels picture =
      PictureDecoder::Decode(Bytes(Encoded(Encoding::Png)), "IconAlpha");
  ASSERT_EQ(picture.width, 64);
  ASSERT_EQ(picture.height, 48);
  ASSERT_EQ(picture.rgba.size(), 64u * 48u * 4u);
  const auto at = [&](int x, int y, int channel) {
    return static_cast<int>(picture.rgba[(static_cast<std::size_t>(y) * 64 + x) * 4 + channel]);
  };
  EXPECT_NEAR(at(8, 24, 0), 220, 24);
  EXPECT_NEAR(at(8, 24, 2), 30, 24);
  EXPECT_NEAR(at(56, 24, 0), 20, 24);
  EXPECT_NEAR(at(56, 24, 2), 210, 24);
  EXPECT_EQ(at(56, 24, 3), 255);
}

class NotPictures : public ::testing::TestWithParam<Picture> {};

TEST_P(NotPictures, AreRefusedWithTheirName) {
  try {
    PictureDecoder::Decode(Bytes(GetParam().bytes), "ImageBeta");
    FAIL() << GetParam().name << " decoded";
  } catch (const engine::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("cannot read picture ImageBeta"), std::string::npos)
        << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotPictures,
    ::testing::Values(Picture{"Empty", ""}, Picture{"Text", "<html><body>Not found</body></html>"},
                      Picture{"CutPng", Encoded(Encoding::Png).substr(0, 60)},
                      // Formats we do not take, even though they are pictures.
                      Picture{"Jpeg", Encoded(Encoding::Jpeg)},
                      Picture{"Gif", std::string("GIF89a\x01\0\x01\0\0\0\0;", 14)},
                      Picture{"HugePng", PngHeader(PictureDecoder::kMaxSide + 1, 16) + kEndChunk},
                      // The last chunk's header is cut short, yet its length claims 1.2 GB.
                      Picture{"CutChunkHeader", PngHeader(3, 3) + std::string("IILTIDAT\x08", 9)},
                      Picture{"NoEndChunk", PngHeader(3, 3)}),
    [](const auto& info) { return std::string(info.param.name); });

class PictureFiles : public EngineTest {};

// A download keeps the name its list gave it: a PNG under a name without extension reads, and
// a refusal names the file.
TEST_F(PictureFiles, AFileIsReadByItsBytesNotItsName) {
  const auto file = tempDir() / "IconAlpha";
  std::ofstream(file, std::ios::binary) << Encoded(Encoding::Png);
  EXPECT_EQ(PictureDecoder::DecodeFile(file).width, 64);
  const auto cut = tempDir() / "IconBeta";
  std::ofstream(cut, std::ios::binary) << Encoded(Encoding::Png).substr(0, 60);
  try {
    PictureDecoder::DecodeFile(cut);
    FAIL() << "a cut file decoded";
  } catch (const engine::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find(cut.string()), std::string::npos) << e.what();
  }
  EXPECT_THROW(PictureDecoder::DecodeFile(tempDir() / "Missing"), engine::ContentError);
}

}  // namespace
