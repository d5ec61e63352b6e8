#pragma once
#include <string>
#include <vector>

namespace QM01 {

// One country of the opponents' table: its flag and the names its players go by.
struct PVPContryModel {
  int CountryId = 0;
  std::string EnCountryName;
  std::string Flag;
  std::vector<std::string> Name;
};

}  // namespace QM01
