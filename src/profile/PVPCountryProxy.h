#pragma once
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "profile/PVPContryModel.h"

namespace QM01 {

// The countries of "PVPName.txt", read on first use.
class PVPCountryProxy : public HxFramework::Singleton<PVPCountryProxy> {
 public:
  PVPCountryProxy();

  std::vector<PVPContryModel> CourtryList;

  int GetRandomCountryId() const;
  int GetCountryCount() const { return static_cast<int>(CourtryList.size()); }
  const std::string& GetFlagByCountryId(int id) const;
  // The country of a new profile: row 56 (the last row when the table is shorter).
  const PVPContryModel& GetRandom() const;
  // The name of a new profile, whatever the country.
  std::string GetRandomNameById(int id) const;
};

}  // namespace QM01
