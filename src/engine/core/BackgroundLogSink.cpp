/*
 * Queues a copy of each line in a BatchWriter, whose thread passes the batches on to the inner
 * sink.
 */
#include "engine/core/BackgroundLogSink.h"

namespace engine {

BackgroundLogSink::BackgroundLogSink(std::shared_ptr<LogSink> inner)
    : inner_(std::move(inner)),
      writer_(512, std::chrono::milliseconds(20), [this](std::vector<Line>& batch) {
        for (const auto& [level, text] : batch) inner_->Write(level, text);
      }) {}

void BackgroundLogSink::Write(LogLevel level, std::string_view text) {
  // The viewed text may be gone once the caller continues, hence the copy.
  writer_.Push({level, std::string(text)});
}

void BackgroundLogSink::Flush() { writer_.Flush(); }

}  // namespace engine
