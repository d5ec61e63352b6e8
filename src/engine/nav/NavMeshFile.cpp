/*
 * Stores a baked mesh as one binary file and takes it back only when all checks pass. Write puts
 * out the header values, the tile count and then each tile behind its size; Parse reads them in
 * that same order, so the two must change together. Read only loads the bytes and leaves every
 * decision about them to Parse, which stops at the first fault. Values are raw memory copies, so a
 * file fits only builds with the same struct layout and byte order.
 */
#include "engine/nav/NavMeshFile.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "engine/nav/NavTileCheck.h"

namespace engine {

namespace {

// Eight bytes with no terminator, so it is compared with memcmp over its full size, never as a
// string.
constexpr char kMagic[8] = {'F', 'P', 'S', 'N', 'A', 'V', 'M', '\n'};
// Far above any scene of the game; a larger size is a damaged file, not a mesh.
constexpr std::size_t kMaxFileSize = std::size_t{256} << 20;
constexpr int kMaxTiles = 1 << 16;

// Stream errors stick, so the puts go unchecked and Finish reports a failure of any of them, a
// failed opening included.
class Writer {
 public:
  explicit Writer(const std::filesystem::path& file)
      : stream_(file, std::ios::binary | std::ios::trunc) {}

  template <class T>
  void Put(const T& value) {
    stream_.write(reinterpret_cast<const char*>(&value), sizeof(T));
  }
  void PutBytes(const std::vector<unsigned char>& data) {
    stream_.write(reinterpret_cast<const char*>(data.data()),
                  static_cast<std::streamsize>(data.size()));
  }
  bool Finish() {
    // Closing flushes what is still buffered, so a full disk may show only now; the state must be
    // read after it.
    stream_.close();
    return !stream_.fail();
  }

 private:
  std::ofstream stream_;
};

// Reads fixed-size values and runs of bytes, refusing any that would pass the end.
class Reader {
 public:
  Reader(const unsigned char* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

  template <class T>
  bool Get(T& value) {
    if (size_ - offset_ < sizeof(T)) return false;
    std::memcpy(&value, bytes_ + offset_, sizeof(T));
    offset_ += sizeof(T);
    return true;
  }
  bool GetBytes(std::size_t count, std::vector<unsigned char>& out) {
    // offset_ never passes size_, so this subtraction cannot wrap. Testing before the copy also
    // keeps a damaged count from asking for a huge buffer: with 10 bytes left, a count of 12 fails
    // and moves nothing.
    if (size_ - offset_ < count) return false;
    out.assign(bytes_ + offset_, bytes_ + offset_ + count);
    offset_ += count;
    return true;
  }
  bool AtEnd() const { return offset_ == size_; }

 private:
  const unsigned char* bytes_;
  std::size_t size_;
  std::size_t offset_ = 0;
};

// Far beyond any scene; the tiles' own checks hold their coordinates to the same range.
constexpr float kMaxCoordinate = 1e6f;

// NaN fails both comparisons and so counts as out of range.
bool InRange(float value, float low) { return value >= low && value <= kMaxCoordinate; }

// The lower limit keeps tile sizes above zero, because the library divides by them to find the
// tile of a position.
bool SoundGrid(const dtNavMeshParams& p) {
  return InRange(p.orig[0], -kMaxCoordinate) && InRange(p.orig[1], -kMaxCoordinate) &&
         InRange(p.orig[2], -kMaxCoordinate) && InRange(p.tileWidth, 1e-3f) &&
         InRange(p.tileHeight, 1e-3f) && p.maxTiles >= 1 && p.maxTiles <= kMaxTiles &&
         p.maxPolys >= 1 && p.maxPolys <= (1 << 22);
}

}  // namespace

bool NavMeshFile::Write(const std::filesystem::path& file, const NavMeshData& mesh,
                        NavMeshStamp stamp, std::string& error) {
  // Written aside and renamed, so a failed write never leaves half a file under the real name.
  const std::filesystem::path part = file.string() + ".part";
  Writer out(part);
  out.Put(kMagic);
  out.Put(kVersion);
  out.Put(stamp.geometryHash);
  out.Put(stamp.settingsHash);
  out.Put(mesh.params);
  out.Put(static_cast<std::uint32_t>(mesh.tiles.size()));
  for (const std::vector<unsigned char>& tile : mesh.tiles) {
    out.Put(static_cast<std::uint32_t>(tile.size()));
    out.PutBytes(tile);
  }
  if (!out.Finish()) {
    error = "cannot write " + part.string();
    return false;
  }
  std::error_code failure;
  // Replaces an existing bake, which stays whole until this point. After a failure the ".part"
  // file is left behind.
  std::filesystem::rename(part, file, failure);
  if (failure) {
    error = "cannot rename " + part.string() + ": " + failure.message();
    return false;
  }
  return true;
}

std::optional<NavMeshData> NavMeshFile::Read(const std::filesystem::path& file, NavMeshStamp stamp,
                                             std::string& error) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    error = "no baked mesh " + file.filename().string();
    return std::nullopt;
  }
  std::vector<unsigned char> bytes;
  char chunk[1 << 16];
  // The last read comes up short and fails, yet gcount still tells what arrived: 70000 bytes come
  // as 65536 and then 4464.
  while (stream.read(chunk, sizeof chunk) || stream.gcount() > 0) {
    bytes.insert(bytes.end(), chunk, chunk + stream.gcount());
    if (bytes.size() > kMaxFileSize) {
      error = file.filename().string() + " is too large";
      return std::nullopt;
    }
  }
  std::optional<NavMeshData> mesh = Parse(bytes.data(), bytes.size(), stamp, error);
  if (!mesh) error = file.filename().string() + ": " + error;
  return mesh;
}

std::optional<NavMeshData> NavMeshFile::Parse(const unsigned char* bytes, std::size_t size,
                                              NavMeshStamp stamp, std::string& error) {
  Reader in(bytes, size);
  char magic[sizeof kMagic];
  std::uint32_t version = 0;
  if (!in.Get(magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) {
    error = "not a baked mesh";
    return std::nullopt;
  }
  if (!in.Get(version) || version != kVersion) {
    error = "baked by another version";
    return std::nullopt;
  }
  NavMeshStamp found;
  if (!in.Get(found.geometryHash) || !in.Get(found.settingsHash)) {
    error = "truncated";
    return std::nullopt;
  }
  // The two hashes are compared one by one, not with the stamp's ==, so that `error` can tell
  // which of them is stale.
  if (found.geometryHash != stamp.geometryHash) {
    error = "baked from other geometry";
    return std::nullopt;
  }
  if (found.settingsHash != stamp.settingsHash) {
    error = "baked with other settings";
    return std::nullopt;
  }
  NavMeshData mesh;
  std::uint32_t tileCount = 0;
  if (!in.Get(mesh.params) || !in.Get(tileCount)) {
    error = "truncated";
    return std::nullopt;
  }
  // The grid is checked before the tiles because they are judged against it. SoundGrid also has to
  // come first in this test: it proves maxTiles positive, and a negative one would turn into a
  // huge limit in the cast.
  if (!SoundGrid(mesh.params) || tileCount > static_cast<std::uint32_t>(mesh.params.maxTiles)) {
    error = "damaged tile grid";
    return std::nullopt;
  }
  for (std::uint32_t i = 0; i < tileCount; ++i) {
    std::uint32_t tileSize = 0;
    std::vector<unsigned char> tile;
    if (!in.Get(tileSize) || !in.GetBytes(tileSize, tile)) {
      error = "truncated";
      return std::nullopt;
    }
    if (std::string fault = NavTileCheck::Fault(tile.data(), tile.size(), mesh.params);
        !fault.empty()) {
      error = "damaged: " + fault;
      return std::nullopt;
    }
    mesh.tiles.push_back(std::move(tile));
  }
  if (!in.AtEnd()) {
    error = "damaged: bytes after the last tile";
    return std::nullopt;
  }
  return mesh;
}

}  // namespace engine
