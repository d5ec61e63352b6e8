/*
 * Turns the daily reward table into a list of day records when the singleton is built, and answers
 * lookups by round and day. The constructor walks the rows and hands each prop cell to
 * AnalysisProps, which splits it into items with the two helpers. A malformed number stops the
 * load with DataError, while an unknown name is only logged.
 */
#include "profile/DailyRewardModelProxy.h"

#include <string>

#include "data/DataError.h"
#include "data/StringUtil.h"
#include "data/tables/DailyRewardData.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

namespace QM01 {
namespace {

// Treats a field that is absent and one that is not a number alike: both throw, with the item's
// text in the message.
int ReadNumber(const std::vector<std::string>& fields, std::size_t index, std::string_view item) {
  const auto value = index < fields.size() ? engine::TextFormat::ParseInt(fields[index]) : std::nullopt;
  if (!value)
    throw DataError("DailyReward.txt: the reward \"" + std::string(item) +
                    "\" needs a count and a kind");
  return *value;
}

// Sets the item's name for its kind; false when the name is not of that kind.
bool ReadName(const std::string& name, DailyRewardItemModel& item) {
  // Each branch sets the other kind's name to None, but only after the parse succeeds, so a failed
  // parse leaves the item untouched.
  if (item.RewardItemType == RewardItemTypeEnum::Weapon) {
    const auto weapon = engine::EnumNames<WeaponEnum>::Parse(name);
    if (!weapon) return false;
    item.WeaponNameEnum = *weapon;
    item.PropType = PropEnum::None;
    return true;
  }
  const auto prop = engine::EnumNames<PropEnum>::Parse(name);
  if (!prop) return false;
  item.PropType = *prop;
  item.WeaponNameEnum = WeaponEnum::None;
  return true;
}

}  // namespace

DailyRewardModelProxy::DailyRewardModelProxy() {
  const DailyRewardData table;
  table.RequireRows();
  for (int row = 0; row < table.m_Num; ++row) {
    const std::string key = std::to_string(row);
    DailyRewardModel model;
    model.RoundNumber = table.GetNumberRound(key);
    model.Quality = static_cast<RewardQuality>(table.GetQuality(key));
    model.RewardItemList = AnalysisProps(table.GetProp(key));
    model.Id = row;
    // Days count from 0 here: row 9 becomes day 2 of the second week, as 9 % 7 is 2.
    model.Day = row % kDaysPerRound;
    dailyRewardList_.push_back(std::move(model));
  }
}

// The pointer leads into the list that the constructor fills, so callers must not delete it.
const DailyRewardModel* DailyRewardModelProxy::GetDayReward(int roundNumber, int day) const {
  if (day < 0 || day >= kDaysPerRound) return nullptr;
  // Round 0 uses the first seven rows and other rounds the next seven: round 3, day 2 gives 7 + 2
  // = row 9. The size check below covers a table with fewer rows.
  const std::size_t row = (roundNumber == 0 ? 0 : kDaysPerRound) + day;
  return row < dailyRewardList_.size() ? &dailyRewardList_[row] : nullptr;
}

std::vector<DailyRewardItemModel> DailyRewardModelProxy::AnalysisProps(
    std::string_view propSring) const {
  // Whitespace is removed before splitting, so blanks around a separator do not end up in a name
  // or number.
  std::vector<DailyRewardItemModel> items;
  for (const std::string& text :
       engine::TextFormat::Split(StringUtil::ReplaceWhitespace(propSring, ""), ';')) {
    const std::vector<std::string> fields = engine::TextFormat::Split(text, ',');
    DailyRewardItemModel item;
    // Reading fields 1 and 2 first proves that fields[0] exists below, because ReadNumber throws
    // when either is missing.
    item.RewardCnt = ReadNumber(fields, 1, text);
    item.RewardItemType = static_cast<RewardItemTypeEnum>(ReadNumber(fields, 2, text));
    const bool knownKind = item.RewardItemType == RewardItemTypeEnum::Prop ||
                           item.RewardItemType == RewardItemTypeEnum::Weapon;
    // An item of another kind skips the name lookup. After a failed lookup the item is still
    // added, keeping its count and its place in the list.
    if (knownKind && !ReadName(fields[0], item))
      engine::Log::Error(
          "QM01.DailyRewardModelProxyAnalysisProps()/ init Error name not find in PropEnum");
    items.push_back(item);
  }
  return items;
}

}  // namespace QM01
