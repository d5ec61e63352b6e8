/*
 * Plays short clips through a VideoPlayer that shares a scene object with an Image, and checks the
 * player's clock, picture number and play state beside the sprite that Image ends up with. SetUrl
 * alone starts playback and Step moves the clock, so a test assigns an address, steps frames and
 * looks between steps. Clock and picture number are checked apart, because pictures may lag behind
 * the time. PlayToEnd is the shared way to reach the end of a clip.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

using engine::Ref;
using engine::VideoPlayer;

namespace {

// The tutorial clips: three seconds of 15 pictures a second at 320x180.
constexpr double kLength = 3.0;
// Pictures count from 0, so 3 s of 15 a second end at 3 * 15 - 1 = 44.
constexpr long kLastPicture = 44;

std::string Tutorial(int page) {
  return engine::Application::streamingAssetsPath() + "/" + std::to_string(page) + ".mp4";
}

class VideoPlayerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    screen = engine::SceneObject::Create("Page");
    screen->AddComponent<engine::RectTransform>();
    image = screen->AddComponent<engine::Image>();
    player = screen->AddComponent<VideoPlayer>();
  }

  // Steps until the clock stands still, checking it moved on every frame before the end.
  void PlayToEnd() {
    double last = player->time();
    // The cap ends the loop if the player never stops. At the usual 1/60 s a frame a clip needs
    // about 180 steps, well under 1000.
    for (int frame = 0; frame < 1000 && player->isPlaying(); ++frame) {
      Step();
      // A failed ASSERT leaves PlayToEnd but not the test that called it.
      ASSERT_GT(player->time(), last) << "clock stood still at " << last;
      last = player->time();
    }
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), kLength);
  }

  Ref<engine::SceneObject> screen;
  Ref<engine::Image> image;
  Ref<VideoPlayer> player;
};

struct PageCase {
  int page;
  float timeScale;
  // The untouched corner of the clip's background.
  int red, green, blue;
};

class TutorialVideoTest : public VideoPlayerTest, public ::testing::WithParamInterface<PageCase> {};

// Half of the cases set the time scale to 0 and still expect the clip to reach its end, so the
// player's clock must not follow scaled time.
TEST_P(TutorialVideoTest, PlaysToItsEndOnRealTimeAndStopsTheClockThere) {
  const PageCase& c = GetParam();
  engine::Time::SetTimeScale(c.timeScale);
  player->SetUrl(Tutorial(c.page));
  EXPECT_TRUE(player->isPlaying());
  EXPECT_DOUBLE_EQ(player->length(), kLength);

  PlayToEnd();
  EXPECT_EQ(player->frame(), kLastPicture);
  Step(30);
  EXPECT_DOUBLE_EQ(player->time(), kLength);

  ASSERT_TRUE(image->sprite);
  ASSERT_EQ(image->sprite->width, 320);
  ASSERT_EQ(image->sprite->height, 180);
  // Pixel (2, 2) in rows of 320 with four bytes each, which is byte (2 * 320 + 2) * 4 = 2568. The
  // tolerance of 12 allows for the losses of video compression.
  const std::uint8_t* corner = &image->sprite->pixels[(2 * 320 + 2) * 4];
  EXPECT_NEAR(corner[0], c.red, 12);
  EXPECT_NEAR(corner[1], c.green, 12);
  EXPECT_NEAR(corner[2], c.blue, 12);
  EXPECT_EQ(corner[3], 255);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TutorialVideoTest,
    ::testing::Values(PageCase{0, 1.0f, 0x5d, 0x8a, 0xa8}, PageCase{1, 1.0f, 0x34, 0x49, 0x5e},
                      PageCase{2, 1.0f, 0x7f, 0x8c, 0x8d}, PageCase{3, 1.0f, 0x2d, 0x34, 0x36},
                      PageCase{0, 0.0f, 0x5d, 0x8a, 0xa8}, PageCase{1, 0.0f, 0x34, 0x49, 0x5e},
                      PageCase{2, 0.0f, 0x7f, 0x8c, 0x8d}, PageCase{3, 0.0f, 0x2d, 0x34, 0x36}));

TEST_F(VideoPlayerTest, ClockRunsOnWhilePicturesLagAndThePicturesCatchUpAfterTheEnd) {
  // Four pictures fall due each frame and only one is decoded.
  engine::Runtime::SetFrameTime(0.25f);
  player->decodeBudget = 1;
  player->SetUrl(Tutorial(0));
  // With one picture decoded a frame, step 8 has the clock at 2.0 s, where picture 30 is due,
  // while picture 7 is the one reached.
  for (int frame = 1; frame <= 8; ++frame) {
    Step();
    EXPECT_DOUBLE_EQ(player->time(), 0.25 * frame);
    EXPECT_EQ(player->frame(), frame - 1);
  }
  PlayToEnd();
  // The clock has stopped by now, but steps must go on decoding the backlog, one picture at a
  // time.
  for (int frame = 0; frame < 100 && player->frame() < kLastPicture; ++frame) Step();
  EXPECT_EQ(player->frame(), kLastPicture);
  EXPECT_DOUBLE_EQ(player->time(), kLength);
}

TEST_F(VideoPlayerTest, NewAddressOrHiddenPageStartsOverFromTheBeginning) {
  player->SetUrl(Tutorial(0));
  Step(60);
  EXPECT_GT(player->time(), 0.9);

  player->SetUrl(Tutorial(1));
  EXPECT_DOUBLE_EQ(player->time(), 0.0);
  // -1 means that no picture of the new clip has been reached. SetUrl resets this at once, before
  // the next Step.
  EXPECT_EQ(player->frame(), -1);
  Step();
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(player->frame(), 0);

  screen->SetActive(false);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_DOUBLE_EQ(player->time(), 0.0);
  screen->SetActive(true);
  // Two frames from zero give 2/60 s. A clock that had resumed its old position would read more,
  // and no call to Play is needed after the page returns.
  Step(2);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_NEAR(player->time(), 2.0 / 60, 1e-6);
}

TEST_F(VideoPlayerTest, ReplayAfterTheEndStartsAgainAndPauseHoldsTheClock) {
  player->SetUrl(Tutorial(2));
  PlayToEnd();
  // Play restarts a clip that has ended, but further down it resumes a paused one from where it
  // stood.
  player->Play();
  EXPECT_DOUBLE_EQ(player->time(), 0.0);
  Step(3);
  player->Pause();
  const double paused = player->time();
  Step(5);
  EXPECT_DOUBLE_EQ(player->time(), paused);
  player->Play();
  Step();
  EXPECT_GT(player->time(), paused);
}

TEST_F(VideoPlayerTest, FileThatCannotBePlayedIsLoggedAndLeavesTheClockAtZero) {
  const std::filesystem::path notVideo = tempDir() / "notes.mp4";
  std::ofstream(notVideo) << "not a video";
  for (const std::filesystem::path& file : {tempDir() / "missing.mp4", notVideo}) {
    player->SetUrl(file.string());
    player->Play();
    Step(10);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
    EXPECT_FALSE(image->sprite);
    bool named = false;
    // The log keeps the lines of the earlier pass too, so the search includes the full path of the
    // current file.
    for (const auto& line : log().lines())
      named |= line.text.find("cannot play video " + file.string()) != std::string::npos;
    EXPECT_TRUE(named) << file;
  }
}

// Noise over the clip's first picture: the decoder refuses that packet, the pictures that
// build on it are lost, and the clip goes on from its next key picture (the 30 pictures of its
// last two seconds) to its end.
TEST_F(VideoPlayerTest, ADamagedPacketIsSkippedAndThePicturesAfterItStillShow) {
  const std::filesystem::path damaged = tempDir() / "damaged.mp4";
  std::filesystem::copy_file(Tutorial(1), damaged);
  std::string bytes;
  {
    // The inner scope closes the reader before the same file is opened again and truncated.
    std::ifstream in(damaged, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::size_t pictures = bytes.find("mdat");
  ASSERT_NE(pictures, std::string::npos);
  // As many bytes go in as come out, so the file keeps its length and the positions stored in the
  // MP4 tables still hold.
  bytes.replace(pictures + 600, 64, std::string(64, '\xff'));
  std::ofstream(damaged, std::ios::binary | std::ios::trunc) << bytes;

  player->SetUrl(damaged.string());
  PlayToEnd();
  EXPECT_GE(player->frame(), 28) << "the pictures after the damage are shown";
  EXPECT_TRUE(image->sprite);
}

}  // namespace
