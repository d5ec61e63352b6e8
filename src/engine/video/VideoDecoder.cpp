#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <string>

#include "engine/core/EngineError.h"

namespace engine {

namespace {

constexpr int kMostBadPacketsInARow = 64;

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
  throw EngineError("cannot play video " + file.string() + ": " + why);
}

double Seconds(std::int64_t ticks, double timeBase) {
  return static_cast<double>(ticks) * timeBase;
}

}  // namespace

void VideoDecoder::Release::operator()(AVFormatContext* p) const { avformat_close_input(&p); }
void VideoDecoder::Release::operator()(AVCodecContext* p) const { avcodec_free_context(&p); }
void VideoDecoder::Release::operator()(AVPacket* p) const { av_packet_free(&p); }
void VideoDecoder::Release::operator()(AVFrame* p) const { av_frame_free(&p); }
void VideoDecoder::Release::operator()(SwsContext* p) const { sws_freeContext(p); }

VideoDecoder::VideoDecoder(const std::filesystem::path& file) {
  // Failures reach the game's log through the exception, not the library's own printing.
  av_log_set_level(AV_LOG_FATAL);
  AVFormatContext* opened = nullptr;
  if (avformat_open_input(&opened, file.c_str(), nullptr, nullptr) < 0) Fail(file, "no such file");
  format_.reset(opened);
  if (avformat_find_stream_info(format_.get(), nullptr) < 0) Fail(file, "unreadable container");
  const AVCodec* codec = nullptr;
  stream_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (stream_ < 0 || !codec) Fail(file, "no video stream");
  const AVStream* stream = format_->streams[stream_];
  codec_.reset(avcodec_alloc_context3(codec));
  // One thread: pictures come out in step with the packets fed, so decoding stays repeatable.
  codec_->thread_count = 1;
  if (avcodec_parameters_to_context(codec_.get(), stream->codecpar) < 0 ||
      avcodec_open2(codec_.get(), codec, nullptr) < 0) {
    Fail(file, "unsupported codec");
  }
  packet_.reset(av_packet_alloc());
  frame_.reset(av_frame_alloc());
  timeBase_ = av_q2d(stream->time_base);
  startTime_ = stream->start_time == AV_NOPTS_VALUE ? 0.0 : Seconds(stream->start_time, timeBase_);
  if (stream->duration > 0) {
    length_ = Seconds(stream->duration, timeBase_);
  } else if (format_->duration > 0) {
    length_ = static_cast<double>(format_->duration) / AV_TIME_BASE;
  }
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::width() const { return codec_->width; }

int VideoDecoder::height() const { return codec_->height; }

bool VideoDecoder::DecodeNext() {
  while (true) {
    if (ReceivePicture()) return true;
    if (draining_ || !SendPacket()) return false;
  }
}

bool VideoDecoder::ReceivePicture() {
  if (avcodec_receive_frame(codec_.get(), frame_.get()) < 0) return false;
  const std::int64_t stamp = frame_->best_effort_timestamp;
  if (stamp != AV_NOPTS_VALUE) pictureTime_ = Seconds(stamp, timeBase_) - startTime_;
  return true;
}

// Feeds the next packet of the video stream; at the end of the file, the decoder's flush. A
// damaged packet, or a stretch the container cannot read, is skipped: the pictures after it
// still decode, and only a long run of failures ends the clip early.
bool VideoDecoder::SendPacket() {
  for (int failures = 0; failures < kMostBadPacketsInARow;) {
    const int read = av_read_frame(format_.get(), packet_.get());
    if (read == AVERROR_EOF || (read < 0 && format_->pb && avio_feof(format_->pb))) break;
    if (read < 0) {
      ++failures;
      continue;
    }
    const bool ours = packet_->stream_index == stream_;
    const int sent = ours ? avcodec_send_packet(codec_.get(), packet_.get()) : 0;
    av_packet_unref(packet_.get());
    if (!ours) continue;
    if (sent >= 0 || sent == AVERROR(EAGAIN)) return true;
    ++failures;
  }
  draining_ = true;
  return avcodec_send_packet(codec_.get(), nullptr) >= 0;
}

std::vector<std::uint8_t> VideoDecoder::PictureRgba() {
  const int w = frame_->width;
  const int h = frame_->height;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  // The cached context is handed back and may be replaced, so it leaves the owner meanwhile.
  scaler_.reset(sws_getCachedContext(scaler_.release(), w, h,
                                     static_cast<AVPixelFormat>(frame_->format), w, h,
                                     AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!scaler_) throw EngineError("cannot convert video picture");
  std::uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
  int strides[4] = {w * 4, 0, 0, 0};
  sws_scale(scaler_.get(), frame_->data, frame_->linesize, 0, h, planes, strides);
  return rgba;
}

}  // namespace engine
