/*
 * Keeps each service's records in memory and, when a folder is set, also hands them as JSON lines
 * to a file writer. The folder and the writer are shared by the logs, so SetFolder and Flush act
 * on all of them.
 */
#include "services/ServiceLog.h"

#include <utility>

#include "engine/core/Clock.h"
#include "services/EventFileWriter.h"
#include "services/StandIn.h"

namespace services {
namespace {

struct Folder {
  std::filesystem::path path;
};

}  // namespace

ServiceLog::ServiceLog(std::string service) : service_(std::move(service)) {}

void ServiceLog::Record(std::string kind, std::string name, nlohmann::ordered_json data) {
  const std::filesystem::path& folder = StandIn<Folder>().path;
  if (!folder.empty()) {
    // Built from copies, because the same three values are moved into records_ below.
    nlohmann::ordered_json line = {{"time", engine::Clock::Current().NowUnixSeconds()},
                                   {"kind", kind},
                                   {"name", name},
                                   {"data", data}};
    StandIn<EventFileWriter>().Append(folder / (service_ + ".jsonl"), std::move(line));
  }
  // Making room first keeps the deque at 1000 or fewer: record 1001 pushes out the first.
  if (records_.size() == kKeptRecords) records_.pop_front();
  records_.push_back({std::move(kind), std::move(name), std::move(data)});
}

std::vector<std::string> ServiceLog::Names(std::string_view kind) const {
  std::vector<std::string> names;
  for (const ServiceRecord& record : records_)
    if (record.kind == kind) names.push_back(record.name);
  return names;
}

void ServiceLog::SetFolder(std::filesystem::path folder, std::uintmax_t maxFileBytes) {
  StandIn<Folder>().path = std::move(folder);
  StandIn<EventFileWriter>().SetMaxFileBytes(maxFileBytes);
}

void ServiceLog::UseFolderIfUnset(std::filesystem::path folder) {
  // A folder set earlier wins and keeps its own file cap; otherwise the default cap applies.
  if (StandIn<Folder>().path.empty()) SetFolder(std::move(folder));
}

void ServiceLog::Flush() { StandIn<EventFileWriter>().Flush(); }

}  // namespace services
