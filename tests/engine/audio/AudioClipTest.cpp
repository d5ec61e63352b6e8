/*
 * Checks how WAV data becomes an audio clip, both from a file path and by name through the
 * resource folder. The parameterized tests build a file description in memory, write it to the
 * temp directory and read it back with AudioClip::FromWav. Well-formed tables compare the decoded
 * 16-bit samples, while broken ones must raise a ContentError.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "WavFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ContentError.h"
#include "engine/content/ResourceFolder.h"
#include "support/EngineTest.h"

using engine::AudioClip;

namespace {

class AudioClipLoading : public EngineTest {};

// The clip holds 2000 frames at 8000 per second, hence 0.25 s. Comparing the two loads as pointers
// proves that the second returns the cached object; an unknown name gives null rather than an
// exception.
TEST_F(AudioClipLoading, ShippedClipLoadsThroughTheResourceFolderAndIsCached) {
  auto clip = engine::ResourceFolder::Load<AudioClip>("Test/Beep");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "Beep");
  EXPECT_EQ(clip->frequency(), 8000);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->samples(), 2000);
  EXPECT_FLOAT_EQ(clip->length(), 0.25f);
  EXPECT_EQ(AudioClip::Load("Test/Beep"), clip);
  EXPECT_EQ(AudioClip::Load("Test/NoSuchSound"), nullptr);
}

// The bytes are the raw sample data as stored in the file; expected holds the decoded samples,
// interleaved when there is more than one channel.
struct FormatCase {
  const char* label;
  std::uint16_t encoding;
  std::uint16_t channels;
  std::uint16_t bits;
  std::vector<std::uint8_t> bytes;
  std::vector<std::int16_t> expected;
};

class WavFormats : public EngineTest, public ::testing::WithParamInterface<FormatCase> {};

std::vector<std::uint8_t> FloatBytes(std::vector<float> values) {
  std::vector<std::uint8_t> out(values.size() * 4);
  std::memcpy(out.data(), values.data(), out.size());
  return out;
}

TEST_P(WavFormats, SamplesBecomeSixteenBitAndLengthCountsFrames) {
  const FormatCase& c = GetParam();
  WavFile wav;
  wav.encoding = c.encoding;
  wav.channels = c.channels;
  wav.bits = c.bits;
  // Four frames per second keeps lengths easy to check: the stereo case has 4 samples, so 2 frames
  // and 0.5 s.
  wav.frequency = 4;
  wav.samples = c.bytes;
  const auto file = tempDir() / "clip.wav";
  wav.Write(file);
  auto clip = AudioClip::FromWav(file);
  EXPECT_EQ(clip->data(), c.expected);
  EXPECT_EQ(clip->channels(), c.channels);
  EXPECT_EQ(clip->samples(), static_cast<int>(c.expected.size()) / c.channels);
  EXPECT_FLOAT_EQ(clip->length(), clip->samples() / 4.0f);
}

// 8-bit samples are unsigned around 128, so 255 becomes (255 - 128) * 256 = 32512. Floats scale by
// 32767: 0.5 gives 16383.5, rounded to 16384, and 2.0 is clamped to 32767.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavFormats,
    ::testing::Values(
        FormatCase{"pcm16", 1, 1, 16, {0x00, 0x80, 0xff, 0x7f, 0x01, 0x00}, {-32768, 32767, 1}},
        FormatCase{"pcm8", 1, 1, 8, {0, 128, 255}, {-32768, 0, 32512}},
        FormatCase{"stereo", 1, 2, 16, {1, 0, 2, 0, 3, 0, 4, 0}, {1, 2, 3, 4}},
        FormatCase{"float", 3, 1, 32, FloatBytes({-1.0f, 0.5f, 2.0f}), {-32767, 16384, 32767}}),
    [](const auto& info) { return std::string(info.param.label); });

struct BrokenCase {
  const char* label;
  WavFile wav;
  std::size_t cutTo;  // 0 keeps the whole file
};

class BrokenWav : public EngineTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenWav, IsAContentErrorNamingTheFile) {
  auto bytes = GetParam().wav.Bytes();
  // The cut comes after the bytes are built, so the sizes written in the header still describe the
  // whole file.
  if (GetParam().cutTo) bytes.resize(GetParam().cutTo);
  const auto file = tempDir() / "bad.wav";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  try {
    AudioClip::FromWav(file);
    FAIL() << "loaded a broken file";
  } catch (const engine::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("bad.wav"), std::string::npos) << e.what();
  }
}

// Each case starts from the same small file and changes at most one thing, so a failure points at
// that change. The plain function pointer accepts only lambdas without captures.
WavFile With(void (*edit)(WavFile&)) {
  WavFile w;
  w.samples = {1, 0, 2, 0};
  edit(w);
  return w;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenWav,
    ::testing::Values(BrokenCase{"notRiff", With([](WavFile& w) { w.riff = "RIFX"; }), 0},
                      BrokenCase{"tooShort", With([](WavFile&) {}), 10},
                      BrokenCase{"chunkPastEnd", With([](WavFile&) {}), 46},
                      BrokenCase{"bits24", With([](WavFile& w) { w.bits = 24; }), 0},
                      BrokenCase{"compressed", With([](WavFile& w) { w.encoding = 2; }), 0},
                      BrokenCase{"noData", With([](WavFile& w) { w.withData = false; }), 0},
                      BrokenCase{"dataFirst", With([](WavFile& w) { w.dataBeforeFormat = true; }),
                                 0}),
    [](const auto& info) { return std::string(info.param.label); });

// A file that exists but cannot be decoded throws out of Load, unlike a missing one, which yields
// null.
TEST_F(AudioClipLoading, BrokenShippedFileFailsTheLoad) {
  WavFile wav;
  wav.bits = 12;
  wav.Write(tempDir() / "Sounds" / "Bad.wav");
  engine::ResourceFolder::SetRoot(tempDir());
  EXPECT_THROW(AudioClip::Load("Sounds/Bad"), engine::ContentError);
}

}  // namespace
