/*
 * Appends JSON records to files, one per line, and moves a full file aside. Append only queues;
 * writer_ passes batches to Write, which keeps each path's stream and byte count in files_,
 * rotates before a line that would not fit, and flushes after the batch.
 */
#include "services/EventFileWriter.h"

#include <system_error>

#include "engine/core/Log.h"

namespace services {
namespace {

constexpr std::size_t kBatch = 256;

}  // namespace

EventFileWriter::EventFileWriter()
    : writer_(kBatch, std::chrono::milliseconds(50),
              [this](std::vector<Line>& batch) { Write(batch); }) {}

void EventFileWriter::Append(std::filesystem::path file, nlohmann::ordered_json line) {
  writer_.Push({std::move(file), std::move(line)});
}

void EventFileWriter::Flush() { writer_.Flush(); }

void EventFileWriter::Write(std::vector<Line>& batch) {
  for (auto& [path, line] : batch) {
    OpenFile& file = Open(path);
    // A path that failed to open stays in files_, so its later lines are dropped without another
    // attempt or log entry.
    if (!file.out) continue;
    // Recorded text can come from outside; a stray byte must not stop the writer.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // With a limit of 1000, a 20-byte line fits after 980 bytes but rotates after 990. An empty
    // file takes even an oversized line, since rotating would gain nothing.
    if (file.bytes > 0 && file.bytes + text.size() > maxFileBytes_) Rotate(path, file);
    if (!file.out) continue;
    file.out << text;
    file.bytes += text.size();
  }
  for (auto& [path, file] : files_) file.out.flush();
}

EventFileWriter::OpenFile& EventFileWriter::Open(const std::filesystem::path& path) {
  auto open = files_.find(path);
  if (open != files_.end()) return open->second;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  OpenFile file;
  file.out.open(path, std::ios::app);
  // Counting starts from what is already on disk, so the limit holds across runs.
  const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
  file.bytes = ec ? 0 : bytes;
  if (!file.out) engine::Log::Error("services: cannot write " + path.string());
  return files_.emplace(path, std::move(file)).first->second;
}

void EventFileWriter::Rotate(const std::filesystem::path& path, OpenFile& file) {
  // Closed first because some platforms refuse to rename an open file.
  file.out.close();
  std::filesystem::path older = path;
  older += ".1";
  std::error_code ec;
  std::filesystem::rename(path, older, ec);
  // Even when the move fails the file starts again, so the disk stays bounded.
  if (ec) engine::Log::Error("services: cannot move " + path.string() + ": " + ec.message());
  file.out.open(path, std::ios::trunc);
  file.bytes = 0;
  if (!file.out) engine::Log::Error("services: cannot write " + path.string());
}

}  // namespace services
