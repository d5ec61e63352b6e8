#include "engine/content/PictureDecoder.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS engine::PictureDecoder::kMaxSide
#include <stb_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/content/ContentError.h"

namespace engine {

namespace {

// Every chunk of a PNG up to its end marker must lie within the file: the decoder sizes its buffer
// from the lengths the chunks claim, so a few bytes claiming a gigabyte would have it allocate that
// much. A file that ends before its end marker is refused too, even when it ends inside a chunk's
// own header, whose length the decoder would still read.
bool ChunksFit(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kSignature = 8;
  constexpr std::size_t kFraming = 12;  // length, type and check around each chunk's data
  constexpr std::uint8_t kEnd[] = {'I', 'E', 'N', 'D'};
  std::size_t at = kSignature;
  while (at + kFraming <= bytes.size()) {
    const std::size_t length = (std::size_t{bytes[at]} << 24) | (std::size_t{bytes[at + 1]} << 16) |
                               (std::size_t{bytes[at + 2]} << 8) | std::size_t{bytes[at + 3]};
    if (length > bytes.size() - at - kFraming) return false;
    if (std::equal(std::begin(kEnd), std::end(kEnd), bytes.begin() + at + 4)) return true;
    at += kFraming + length;
  }
  return false;
}

}  // namespace

PictureDecoder::Pixels PictureDecoder::Decode(std::span<const std::uint8_t> bytes,
                                              const std::string& name) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    throw ContentError("cannot read picture " + name + ": no picture data");
  if (!ChunksFit(bytes))
    throw ContentError("cannot read picture " + name + ": a chunk runs past the end");
  Pixels picture;
  int channels = 0;
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()),
                                        &picture.width, &picture.height, &channels, 4);
  if (!data) throw ContentError("cannot read picture " + name + ": " + stbi_failure_reason());
  picture.rgba.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 4);
  stbi_image_free(data);
  return picture;
}

PictureDecoder::Pixels PictureDecoder::DecodeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError("cannot read picture " + file.string());
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  return Decode(bytes, file.string());
}

}  // namespace engine
