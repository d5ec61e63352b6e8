#include "engine/video/VideoPlayer.h"

#include <utility>

#include "engine/core/EngineError.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

ENGINE_COMPONENT(VideoPlayer)

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string url) {
  url_ = std::move(url);
  Close();
  if (playing_ && !Open()) playing_ = false;
}

void VideoPlayer::Play() {
  const bool ended = decoder_ && !playing_ && time_ >= length();
  playing_ = true;
  if (decoder_ && !ended) return;
  Close();
  if (!url_.empty() && !Open()) playing_ = false;
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
  playing_ = false;
  Close();
}

double VideoPlayer::length() const { return decoder_ ? decoder_->length() : 0.0; }

void VideoPlayer::Awake() {
  if (!targetImage) targetImage = GetComponent<Image>();
}

void VideoPlayer::OnEnable() {
  if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

// Pictures still late when the clock reaches the end are caught up after it.
void VideoPlayer::Update() {
  if (!decoder_) return;
  if (playing_) {
    time_ += Time::unscaledDeltaTime();
    if (time_ >= length()) {
      time_ = length();
      playing_ = false;
    }
  }
  CatchUp();
}

bool VideoPlayer::Open() {
  try {
    decoder_ = std::make_unique<VideoDecoder>(url_);
    return true;
  } catch (const EngineError& error) {
    Log::Error(error.what());
    return false;
  }
}

void VideoPlayer::Close() {
  decoder_.reset();
  pending_ = false;
  time_ = 0.0;
  frame_ = -1;
}

// Shows the latest picture that is due by the clock, decoding no more than the budget allows.
void VideoPlayer::CatchUp() {
  std::vector<std::uint8_t> latest;
  for (int budget = decodeBudget; budget > 0 || pending_;) {
    if (!pending_) {
      if (!decoder_->DecodeNext()) break;
      pending_ = true;
      --budget;
    }
    if (decoder_->pictureTime() > time_) break;
    // Converted now: the next decode overwrites the decoder's picture.
    latest = decoder_->PictureRgba();
    pending_ = false;
    ++frame_;
  }
  if (!latest.empty()) Show(std::move(latest));
}

// A new sprite for every picture: the renderer uploads a sprite's pixels once, on first sight.
void VideoPlayer::Show(std::vector<std::uint8_t> rgba) {
  if (!targetImage) return;
  auto picture = std::make_shared<Sprite>();
  picture->name = url_;
  picture->width = decoder_->width();
  picture->height = decoder_->height();
  picture->pixels = std::move(rgba);
  targetImage->sprite = std::move(picture);
}

}  // namespace engine
