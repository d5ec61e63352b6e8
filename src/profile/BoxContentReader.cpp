/*
 * Parses a cell into reward items, splitting it into entries and fields and stripping white space
 * before a value is read. A failed entry ends the loop, and the caller receives the items read so
 * far with the reason and the offending text.
 */
#include "profile/BoxContentReader.h"

#include "data/StringUtil.h"
#include "engine/core/TextFormat.h"

namespace QM01 {
namespace {

std::string Clean(std::string_view field) { return StringUtil::ReplaceWhitespace(field, ""); }

bool ReadNumbers(const std::vector<std::string>& fields, GiftBoxRewardItemModel& item) {
  if (fields.size() < 4) return false;
  const std::vector<std::string> bounds = engine::TextFormat::Split(Clean(fields[1]), ':');
  if (bounds.size() != 2) return false;
  const auto bottom = engine::TextFormat::ParseInt(bounds[0]);
  const auto top = engine::TextFormat::ParseInt(bounds[1]);
  const auto probability = engine::TextFormat::ParseFloat(Clean(fields[2]));
  const auto quality = engine::TextFormat::ParseInt(Clean(fields[3]));
  // Nothing is written to item until all four numbers have parsed. Fields beyond the fourth are
  // ignored.
  if (!bottom || !top || !probability || !quality) return false;
  item.ButtomNumber = *bottom;
  item.TopNumber = *top;
  item.Probability = *probability;
  item.Quality = static_cast<RewardQuality>(*quality);
  return true;
}

}  // namespace

BoxContentReader::Result BoxContentReader::Read(std::string_view cell) {
  Result result;
  for (const std::string& entry : engine::TextFormat::Split(cell, ';')) {
    const std::vector<std::string> fields = engine::TextFormat::Split(entry, ',');
    // Relies on Split returning at least one field, even for an empty entry.
    const auto prop = engine::EnumNames<PropEnum>::Parse(Clean(fields.front()));
    GiftBoxRewardItemModel item;
    if (prop) item.PropType = *prop;
    if (!prop || !ReadNumbers(fields, item)) {
      // The name is judged first, so an entry with both a bad name and bad numbers reports
      // BadName.
      result.stop = prop ? Stop::BadNumber : Stop::BadName;
      result.badEntry = entry;
      return result;
    }
    result.items.push_back(item);
  }
  return result;
}

}  // namespace QM01
