#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace engine {

// The pictures of a video file's first video stream, decoded one at a time in file order.
class VideoDecoder {
 public:
  // Throws EngineError when the file cannot be opened or holds no decodable video.
  explicit VideoDecoder(const std::filesystem::path& file);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  int width() const;
  int height() const;
  // Seconds from the first picture's start to the last one's end.
  double length() const { return length_; }

  // False once the file has no more pictures.
  bool DecodeNext();
  // When the latest decoded picture is due, in seconds from the start.
  double pictureTime() const { return pictureTime_; }
  // The latest decoded picture as RGBA, rows from the top.
  std::vector<std::uint8_t> PictureRgba();

 private:
  bool ReceivePicture();
  bool SendPacket();

  struct Release {
    void operator()(AVFormatContext* p) const;
    void operator()(AVCodecContext* p) const;
    void operator()(AVPacket* p) const;
    void operator()(AVFrame* p) const;
    void operator()(SwsContext* p) const;
  };
  template <class T>
  using Owned = std::unique_ptr<T, Release>;

  Owned<AVFormatContext> format_;
  Owned<AVCodecContext> codec_;
  Owned<AVPacket> packet_;
  Owned<AVFrame> frame_;
  Owned<SwsContext> scaler_;
  int stream_ = -1;
  double timeBase_ = 0.0;
  double startTime_ = 0.0;
  double length_ = 0.0;
  double pictureTime_ = 0.0;
  bool draining_ = false;
};

}  // namespace engine
