/*
 * Loads the country table into CourtryList on construction, where each id equals the list
 * position, and serves random rows to generated opponents but a fixed row and name to new
 * profiles.
 */
#include "profile/PVPCountryProxy.h"

#include <algorithm>
#include <string>

#include "data/tables/PVPNameData.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"

namespace QM01 {
namespace {

constexpr int kNewProfileCountry = 56;

}  // namespace

PVPCountryProxy::PVPCountryProxy() {
  const PVPNameData table;
  table.RequireRows();
  for (int i = 0; i < table.m_Num; ++i) {
    const std::string row = std::to_string(i);
    PVPContryModel country;
    country.CountryId = i;
    country.EnCountryName = table.GetCountryNameEN(row);
    country.Flag = table.GetFlags(row);
    // Not trimmed: the names are shown as written.
    country.Name = engine::TextFormat::Split(table.GetName(row), ',');
    CourtryList.push_back(std::move(country));
  }
}

int PVPCountryProxy::GetRandomCountryId() const {
  return engine::Random::Range(0, GetCountryCount());
}

// Throws std::out_of_range for an id outside the list; a negative id becomes a huge index and
// throws too.
const std::string& PVPCountryProxy::GetFlagByCountryId(int id) const {
  return CourtryList.at(static_cast<std::size_t>(id)).Flag;
}

const PVPContryModel& PVPCountryProxy::GetRandom() const {
  static const PVPContryModel none;
  if (CourtryList.empty()) return none;
  // With 40 rows this picks row 39, with 57 or more it picks 56.
  const int row = std::min(kNewProfileCountry, GetCountryCount() - 1);
  return CourtryList[static_cast<std::size_t>(row)];
}

std::string PVPCountryProxy::GetRandomNameById(int) const { return "Player"; }

}  // namespace QM01
