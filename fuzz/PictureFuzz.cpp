#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/EngineError.h"
#include "services/PictureDecoder.h"

// Any bytes as a downloaded picture: a refusal or a picture within the size bound whose pixels
// fill it exactly, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const auto picture = services::PictureDecoder::Decode(std::span(data, size), "Fuzz");
    const bool bounded = picture->width > 0 && picture->height > 0 &&
                         picture->width <= services::PictureDecoder::kMaxSide &&
                         picture->height <= services::PictureDecoder::kMaxSide;
    if (!bounded || picture->pixels.size() != static_cast<std::size_t>(picture->width) *
                                                  static_cast<std::size_t>(picture->height) * 4)
      std::abort();
  } catch (const engine::EngineError&) {
    // Refused pictures name their fault; only other failures are findings.
  }
  return 0;
}
