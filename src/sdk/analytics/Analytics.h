#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/ADType.h"
#include "sdk/analytics/AdEventParameter.h"
#include "sdk/analytics/KeyParms.h"
#include "services/AnalyticsParameter.h"

namespace HxSDK::Analytics {

// The SDK's event front. Plain and parameter events wait in their queues until the analytics
// service is ready and go out, in order, with the next event that finds it ready; the second
// analytics SDK gets every event at once. Main thread only.
class Analytics {
 public:
  static constexpr std::string_view LevelStart_Hx = "LevelStart_Hx";
  static constexpr std::string_view LevelComplete_Hx = "LevelComplete_Hx";
  static constexpr std::string_view LevelFail_Hx = "LevelFail_Hx";
  static constexpr std::string_view LevelfStart_Hx = "LevelfStart_Hx";
  static constexpr std::string_view LevelfComplete_Hx = "LevelfComplete_Hx";
  static constexpr std::string_view LevelfFail_Hx = "LevelfFail_Hx";

  // Trace points: they reach no service.
  static void Event(std::string_view name);
  static void Event(const std::vector<std::string>& strs, const std::vector<int>& startIn);

  static void Event2(std::string_view name);
  // Cut to 39 characters (UTF-16 units, whole characters only) when 40 or more.
  static std::string CheckEventNameLength(std::string_view name);
  static void EventCloud2(std::string name);
  static void EventSocial(std::string name);
  static void Event(std::string name, const nlohmann::ordered_json& customFields);
  static void Event(std::string name, services::AnalyticsParameters parameters);
  static void EventAD(Ad::ADType adType, AdEventParameter adEventParm, std::string_view position);

  static void LevelStart(int level);
  static void LevelStart_f(int level);
  static void LevelComplete(int level, float time, std::string_view wp);
  static void LevelComplete_f(int level, float time, std::string_view wp);
  static void LevelFailed(int level, float time, std::string_view wp);
  static void LevelFailed_f(int level, float time, std::string_view wp);

  void TestEvent();

  static std::vector<std::string>& EventList();
  static std::vector<KeyParms>& EventKeyParamsList();
  static std::vector<std::string>& EventSocialList();
  static bool IsEnableAnalytics();
  static void SetIsEnableAnalytics(bool enabled);

 private:
  static bool Ready();
  static void SendLevel(std::string_view name, int level);
  static void SendLevelEnd(std::string_view name, int level, float time, std::string_view wp);
};

}  // namespace HxSDK::Analytics
