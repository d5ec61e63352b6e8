#pragma once
#include <cstdint>
#include <string>

namespace QM01 {

// What the home page draws, copied from the profile.
struct HomePageData {
  int CurCoin = 0;
  int CurHeadId = 0;
  int CurCountryId = 0;
  std::string CurFlagName;
  std::string CurName;
  // Seconds since the epoch.
  std::int64_t LastObtainWatchAdRewardTime = 0;
  std::int64_t DailyRewardLastSignDate = 0;
};

}  // namespace QM01
