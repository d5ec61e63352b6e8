/*
 * Reads and writes whole files through C stdio, turning each failure into a log line and an
 * analytics event. A save goes through a temporary file, a flush to disk and a rename, and the
 * first step that fails sets the error text reported at the end.
 */
#include "sdk/tools/FileMgr.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "sdk/analytics/Analytics.h"

namespace HxSDK::Tools {

namespace {

// The type name the failure trace carries: every failure here is an operating-system error.
constexpr const char* kErrorType = "system_error";

std::string Describe(const std::string& what, const std::string& path, int error) {
  return what + " " + path + ": " + std::strerror(error);
}

// Writes every byte to `file`; false with errno set when the disk refuses some.
bool WriteAll(std::FILE* file, const std::vector<std::uint8_t>& bytes) {
  // An empty vector skips fwrite, so saving no bytes yields an empty file.
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
    return false;
  // fflush hands the stdio buffer to the system and fsync then pushes it to the disk; fsync alone
  // would miss bytes still in the buffer.
  return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

void TraceFailure(const char* step) {
  Analytics::Analytics::Event({"FireMgr", step, "Failed", kErrorType}, {2});
}

}  // namespace

bool FileMgr::Exists(const std::string& path) const {
  // With an error_code the check does not throw on a file-system error; it returns false, as it
  // does for a directory.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

void FileMgr::SaveFile(const std::vector<std::uint8_t>& bytes, const std::string& path) const {
  engine::Log::Info("FileMgr: SaveFile Path:" + path);
  // mkstemp needs the six trailing X characters and overwrites them in place, so partPath holds
  // the real name afterwards. Staying in the same directory keeps the rename within one file
  // system.
  std::string partPath = path + ".part-XXXXXX";
  std::string error;
  const int fd = mkstemp(partPath.data());
  if (fd < 0) {
    error = Describe("cannot create", partPath, errno);
  } else {
    std::FILE* file = fdopen(fd, "wb");
    const bool written = file && WriteAll(file, bytes);
    // Saved now because closing the file may change errno.
    const int writeError = errno;
    // fclose also closes fd; the descriptor is closed directly only when fdopen gave no stream.
    const bool closed = file ? std::fclose(file) == 0 : ::close(fd) == 0;
    if (!written || !closed) {
      error = Describe("cannot write", partPath, written ? errno : writeError);
    } else if (std::rename(partPath.c_str(), path.c_str()) != 0) {
      error = Describe("cannot replace", path, errno);
    }
    // A failed save leaves the old file at `path` as it was and removes the partial one.
    if (!error.empty()) std::remove(partPath.c_str());
  }
  if (error.empty()) return;
  engine::Log::Error("FileMgr: SaveFile Error:" + error);
  TraceFailure("SaveFile");
}

std::optional<std::vector<std::uint8_t>> FileMgr::ReadFile(const std::string& filePath) const {
  engine::Log::Info("FileMgr: ReadFile Path:" + filePath);
  std::FILE* file = std::fopen(filePath.c_str(), "rb");
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!file) {
    error = Describe("cannot open", filePath, errno);
  } else {
    char buffer[64 * 1024];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
      bytes.insert(bytes.end(), buffer, buffer + n);
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    if (std::ferror(file)) error = Describe("cannot read", filePath, errno);
    std::fclose(file);
  }
  if (error.empty()) return bytes;
  engine::Log::Error("FileMgr: ReadFile Error:" + error);
  TraceFailure("ReadFile");
  return std::nullopt;
}

}  // namespace HxSDK::Tools
