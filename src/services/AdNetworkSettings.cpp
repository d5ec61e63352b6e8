/*
 * Reads the mediation network's JSON settings and holds the one set in force. Current loads the
 * shipped file on its first call, unless Install has already put settings in place. Load reads the
 * bytes and Parse turns them into a value through a Reader that notes rejected fields; one
 * rejection makes Parse return plain defaults, so a half-accepted file never takes effect. For
 * then picks a unit's behaviour, or the fallback for an id the map lacks.
 */
#include "services/AdNetworkSettings.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/ShippedFiles.h"
#include "services/JsonText.h"
#include "services/StandIn.h"

namespace services {
namespace {

// Empty until the first Current or Install, which tells "nothing loaded yet" apart from settings
// that happen to equal the defaults.
struct Installed {
  std::optional<AdNetworkSettings> settings;
};

constexpr double kLongestSeconds = 3600.0;

// Copies JSON fields over targets that already hold their defaults. A missing key leaves its
// target alone; a rejected one is logged and clears ok_, but reading goes on, so one pass can
// report several bad fields.
class Reader {
 public:
  explicit Reader(std::string_view what) : what_(what) {}

  bool ok() const { return ok_; }

  void Seconds(const nlohmann::json& object, const char* key, float& into) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    // The type is tested first because get<double> throws on a string or an object. Both ends are
    // allowed: 0 and 3600 pass, -1 and 3600.5 are rejected.
    if (!found->is_number() || found->get<double>() < 0.0 || found->get<double>() > kLongestSeconds)
      return Fail(key, "is not a time in seconds");
    into = found->get<float>();
  }
  void Share(const nlohmann::json& object, const char* key, float& into) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if (!found->is_number() || found->get<double>() < 0.0 || found->get<double>() > 1.0)
      return Fail(key, "is not a share from 0 to 1");
    into = found->get<float>();
  }
  template <class T>
  void Plain(const nlohmann::json& object, const char* key, T& into) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    try {
      into = found->get<T>();
    } catch (const nlohmann::json::exception&) {
      Fail(key, "has the wrong type");
    }
  }
  void Behaviour(const nlohmann::json& object, AdUnitBehaviour& into) {
    if (!object.is_object()) return Fail("unit", "is not an object");
    Share(object, "FillRate", into.fillRate);
    Seconds(object, "LatencySeconds", into.latencySeconds);
    Plain(object, "Failures", into.failures);
    Plain(object, "Answers", into.answers);
    Plain(object, "Displays", into.displays);
    Plain(object, "ShowAnswers", into.showAnswers);
    Seconds(object, "ShowSeconds", into.showSeconds);
    // Read without a range, since a negative number such as the default -1 is a legal value here.
    Plain(object, "WatchSeconds", into.watchSeconds);
    Plain(object, "Revenue", into.revenue);
    Plain(object, "Network", into.network);
    if (into.failures.empty()) Fail("Failures", "is empty");
  }

 private:
  void Fail(const char* key, const char* why) {
    engine::Log::Error(std::string(what_) + ": \"" + key + "\" " + why);
    ok_ = false;
  }

  std::string_view what_;
  bool ok_ = true;
};

}  // namespace

const AdUnitBehaviour& AdNetworkSettings::For(std::string_view adUnitId) const {
  const auto found = units.find(adUnitId);
  return found == units.end() ? fallback : found->second;
}

const AdNetworkSettings& AdNetworkSettings::Current() {
  Installed& installed = StandIn<Installed>();
  // Install assigns over this same object, so a reference that For gave into units must not be
  // kept across it.
  if (!installed.settings) installed.settings = Load(engine::ShippedFiles::Path("AdNetwork.json"));
  return *installed.settings;
}

void AdNetworkSettings::Install(AdNetworkSettings settings) {
  StandIn<Installed>().settings = std::move(settings);
}

AdNetworkSettings AdNetworkSettings::Parse(std::string_view text, std::string_view what) {
  const std::optional<nlohmann::json> object = JsonText::ParseObject(text, what);
  if (!object) return {};
  AdNetworkSettings read;
  Reader reader(what);
  reader.Seconds(*object, "InitSeconds", read.initSeconds);
  reader.Plain(*object, "Seed", read.seed);
  reader.Plain(*object, "InGdprRegion", read.inGdprRegion);
  reader.Plain(*object, "ConsentFormFails", read.consentFormFails);
  // Default comes before Units because each unit starts as a copy of it: with FillRate 0.5 there,
  // a unit naming only LatencySeconds 3 gets 0.5 and 3.
  if (const auto fallback = object->find("Default"); fallback != object->end())
    reader.Behaviour(*fallback, read.fallback);
  if (const auto units = object->find("Units"); units != object->end() && units->is_object()) {
    for (const auto& [id, unit] : units->items()) {
      AdUnitBehaviour behaviour = read.fallback;
      reader.Behaviour(unit, behaviour);
      read.units.emplace(id, std::move(behaviour));
    }
  }
  return reader.ok() ? read : AdNetworkSettings{};
}

AdNetworkSettings AdNetworkSettings::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives the defaults before Parse is reached, so nothing is logged
  // for it.
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.filename().string());
}

}  // namespace services
