#include "engine/window/GlyphRasteriser.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace engine {

namespace {

// Fewer new glyphs than this are quicker on the caller alone than handed out.
constexpr std::size_t kParallelFrom = 8;
constexpr unsigned kMostWorkers = 3;

// The rasteriser and the faces of one thread, made on its first glyph of each font.
class ThreadFonts {
 public:
  ThreadFonts() = default;
  ThreadFonts(const ThreadFonts&) = delete;
  ThreadFonts& operator=(const ThreadFonts&) = delete;
  ~ThreadFonts() {
    for (auto& [data, face] : faces_) {
      if (face.face) FT_Done_Face(face.face);
    }
    if (library_) FT_Done_FreeType(library_);
  }

  static ThreadFonts& Current() {
    thread_local ThreadFonts fonts;
    return fonts;
  }

  // The face at the request's size; null when the font does not open.
  FT_Face Face(const GlyphRequest& request) {
    if (!library_ && FT_Init_FreeType(&library_) != 0) return nullptr;
    SizedFace& sized = faces_[request.fontData];
    if (!sized.face &&
        FT_New_Memory_Face(library_, request.fontData, static_cast<FT_Long>(request.fontBytes), 0,
                           &sized.face) != 0) {
      sized.face = nullptr;
      return nullptr;
    }
    if (sized.pixelSize != request.pixelSize) {
      if (FT_Set_Pixel_Sizes(sized.face, 0, static_cast<FT_UInt>(request.pixelSize)) != 0)
        return nullptr;
      sized.pixelSize = request.pixelSize;
    }
    return sized.face;
  }

 private:
  struct SizedFace {
    FT_Face face = nullptr;
    int pixelSize = 0;
  };

  FT_Library library_ = nullptr;
  std::unordered_map<const unsigned char*, SizedFace> faces_;
};

GlyphBitmap RasteriseOne(const GlyphRequest& request) {
  GlyphBitmap bitmap;
  FT_Face face = ThreadFonts::Current().Face(request);
  // Light hinting by the fonts' own instructions: the automatic hinter costs as much again on
  // the many-stroked ideographs and gains little at these sizes.
  if (!face || FT_Load_Glyph(face, request.index,
                             FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_AUTOHINT) != 0) {
    return bitmap;
  }
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& source = slot->bitmap;
  if (source.width == 0 || source.rows == 0 || source.pixel_mode != FT_PIXEL_MODE_GRAY) {
    return bitmap;
  }
  bitmap.width = static_cast<int>(source.width);
  bitmap.height = static_cast<int>(source.rows);
  bitmap.left = slot->bitmap_left;
  bitmap.top = slot->bitmap_top;
  bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    const unsigned char* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
    std::copy(row, row + bitmap.width,
              bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width);
  }
  return bitmap;
}

// Worker threads that live for the run, woken for each batch of glyphs; the caller takes
// glyphs from the same batch while they work.
class Workers {
 public:
  static Workers& Get() {
    static Workers* const workers = new Workers();  // never ends: its threads wait to the last
    return *workers;
  }

  bool any() const { return !threads_.empty(); }

  void Run(const std::vector<GlyphRequest>& requests, std::vector<GlyphBitmap>& out) {
    const std::lock_guard<std::mutex> one(runMutex_);
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      requests_ = &requests;
      out_ = &out;
      next_ = 0;
      working_ = static_cast<int>(threads_.size());
      ++round_;
    }
    wake_.notify_all();
    Work();
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [this] { return working_ == 0; });
    requests_ = nullptr;
    out_ = nullptr;
  }

 private:
  Workers() {
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned count = std::min(kMostWorkers, cores > 1 ? cores - 1 : 0);
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Loop(); });
  }

  void Loop() {
    std::uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
      wake_.wait(lock, [&] { return round_ != seen; });
      seen = round_;
      lock.unlock();
      Work();
      lock.lock();
      if (--working_ == 0) finished_.notify_one();
    }
  }

  void Work() {
    const std::vector<GlyphRequest>& requests = *requests_;
    for (std::size_t i = next_++; i < requests.size(); i = next_++) {
      (*out_)[i] = RasteriseOne(requests[i]);
    }
  }

  std::mutex runMutex_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  const std::vector<GlyphRequest>* requests_ = nullptr;
  std::vector<GlyphBitmap>* out_ = nullptr;
  std::atomic<std::size_t> next_{0};
  std::uint64_t round_ = 0;
  int working_ = 0;
  std::vector<std::thread> threads_;
};

}  // namespace

std::vector<GlyphBitmap> GlyphRasteriser::Rasterise(const std::vector<GlyphRequest>& requests) {
  std::vector<GlyphBitmap> out(requests.size());
  if (requests.size() >= kParallelFrom && Workers::Get().any()) {
    Workers::Get().Run(requests, out);
    return out;
  }
  for (std::size_t i = 0; i < requests.size(); ++i) out[i] = RasteriseOne(requests[i]);
  return out;
}

}  // namespace engine
