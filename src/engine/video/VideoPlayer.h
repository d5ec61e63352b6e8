#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace engine {

class VideoDecoder;

// Plays a video file into an interface image. Its clock runs on real time, so a video plays on
// while the game is stopped, and it never waits for decoding: when pictures come late the image
// lags behind and catches up, while the clock goes on. At the end the clock stands at the
// video's length until the player is started again.
class VideoPlayer : public Component {
 public:
  // Starts playing whenever the player is enabled.
  bool playOnAwake = true;
  // Pictures decoded at most per frame, so a long frame never turns into a long decode.
  int decodeBudget = 4;
  // Drawn into; the image on the player's own object when the template names none.
  Ref<Image> targetImage;

  static void Describe(Fields& f) {
    f("url", &VideoPlayer::url_);
    f("playOnAwake", &VideoPlayer::playOnAwake);
    f("decodeBudget", &VideoPlayer::decodeBudget);
    f("targetImage", &VideoPlayer::targetImage);
  }

  VideoPlayer();
  ~VideoPlayer() override;

  const std::string& url() const { return url_; }
  // A new file starts from its beginning; a player told to play plays it at once.
  void SetUrl(std::string url);

  void Play();
  void Pause();
  // Back to the start; the image keeps its last picture.
  void Stop();

  bool isPlaying() const { return playing_ && decoder_ != nullptr; }
  // Seconds since the start of the video.
  double time() const { return time_; }
  // Zero until a file is open.
  double length() const;
  // Index of the picture shown, -1 before the first.
  long frame() const { return frame_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool Open();
  void Close();
  void CatchUp();
  void Show(std::vector<std::uint8_t> rgba);

  std::string url_;
  std::unique_ptr<VideoDecoder> decoder_;
  // Told to play: also before a file is named, which then plays at once.
  bool playing_ = false;
  // The decoder holds a picture that is not due yet.
  bool pending_ = false;
  double time_ = 0.0;
  long frame_ = -1;
};

}  // namespace engine
