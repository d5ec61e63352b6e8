#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/content/PictureDecoder.h"
#include "engine/core/EngineError.h"

// Any bytes as a downloaded picture: a refusal or a picture within the size bound whose pixels
// fill it exactly, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const engine::PictureDecoder::Pixels picture =
        engine::PictureDecoder::Decode(std::span(data, size), "Fuzz");
    const bool bounded = picture.width > 0 && picture.height > 0 &&
                         picture.width <= engine::PictureDecoder::kMaxSide &&
                         picture.height <= engine::PictureDecoder::kMaxSide;
    if (!bounded || picture.rgba.size() != static_cast<std::size_t>(picture.width) *
                                               static_cast<std::size_t>(picture.height) * 4)
      std::abort();
  } catch (const engine::EngineError&) {
    // Refused pictures name their fault; only other failures are findings.
  }
  return 0;
}
