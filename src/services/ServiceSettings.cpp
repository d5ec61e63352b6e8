/*
 * Loads the settings once and serves them from a shared slot. Load starts from the struct's
 * defaults and lets Apply lay the shipped file and then the user's file over them, each taken
 * whole or not at all. Install fills the same slot directly.
 */
#include "services/ServiceSettings.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/ShippedFiles.h"
#include "services/JsonText.h"
#include "services/StandIn.h"

namespace services {
namespace {

struct Installed {
  std::optional<ServiceSettings> settings;
};

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The longest wait a setting may name; more is a slip, and would not fit the request's timer.
constexpr double kLongestSeconds = 24 * 3600;

// False when the member is there with the wrong type, or a time that is negative or too long.
template <class T>
bool Take(const nlohmann::json& object, const char* key, T& into, std::string_view what) {
  // A missing member is no error: the value from the defaults or the earlier file stays.
  const auto found = object.find(key);
  if (found == object.end()) return true;
  // A float setting accepts any JSON number, so 10 reads as well as 10.0.
  const bool fits = std::is_same_v<T, std::string> ? found->is_string() : found->is_number();
  if (!fits) {
    engine::Log::Error(std::string(what) + ": \"" + key + "\" has the wrong type");
    return false;
  }
  if constexpr (std::is_same_v<T, float>) {
    const double seconds = found->template get<double>();
    // Checked as a double, before the value is narrowed to float. Both ends are allowed: 0 and
    // 86400 pass, -1 and 86401 are refused.
    if (!(seconds >= 0.0 && seconds <= kLongestSeconds)) {
      engine::Log::Error(std::string(what) + ": \"" + key + "\" is out of range");
      return false;
    }
  }
  into = found->template get<T>();
  return true;
}

}  // namespace

const ServiceSettings& ServiceSettings::Current() {
  Installed& installed = StandIn<Installed>();
  // Files are read only while the slot is empty, so edits made to them afterwards are not seen. If
  // Install ran first, they are not read at all.
  if (!installed.settings) {
    installed.settings = Load(
        engine::ShippedFiles::Path("ServiceSettings.json"),
        std::filesystem::path(engine::Application::persistentDataPath()) / "ServiceSettings.json");
  }
  return *installed.settings;
}

void ServiceSettings::Install(ServiceSettings settings) {
  StandIn<Installed>().settings = std::move(settings);
}

void ServiceSettings::Apply(ServiceSettings& settings, std::string_view text,
                            std::string_view what) {
  const std::optional<nlohmann::json> object = JsonText::ParseObject(text, what);
  if (!object) return;
  // Read into a copy so a file with one bad member changes nothing at all.
  ServiceSettings read = settings;
  // A single & evaluates every Take, so one pass logs all the bad members; && would stop at the
  // first.
  const bool whole =
      Take(*object, "RemoteConfigUrl", read.remoteConfigUrl, what) &
      Take(*object, "RemoteConfigTimeoutSeconds", read.remoteConfigTimeoutSeconds, what) &
      Take(*object, "InitSeconds", read.initSeconds, what) &
      Take(*object, "AttributionKey", read.attributionKey, what) &
      Take(*object, "MediationKey", read.mediationKey, what) &
      Take(*object, "ConsentQueryUrl", read.consentQueryUrl, what) &
      Take(*object, "StoreWebDetailsUrl", read.storeWebDetailsUrl, what);
  if (whole) settings = std::move(read);
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& shipped,
                                      const std::filesystem::path& user) {
  ServiceSettings settings;
  // The order gives the user's file the last word: a shipped timeout of 10 and a user's 5 end as
  // 5, while members the user leaves out keep the shipped value. A file that cannot be opened is
  // skipped without a log line.
  for (const std::filesystem::path& file : {shipped, user}) {
    if (const std::optional<std::string> text = ReadFile(file))
      Apply(settings, *text, file.string());
  }
  return settings;
}

}  // namespace services
