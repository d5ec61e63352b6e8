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
    auto open = files_.find(path);
    if (open == files_.end()) {
      std::error_code ignored;
      std::filesystem::create_directories(path.parent_path(), ignored);
      open = files_.emplace(path, std::ofstream(path, std::ios::app)).first;
      if (!open->second) engine::Log::Error("services: cannot write " + path.string());
    }
    // Recorded text can come from outside; a stray byte must not stop the writer.
    if (open->second)
      open->second << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  }
  for (auto& [path, file] : files_) file.flush();
}

}  // namespace services
