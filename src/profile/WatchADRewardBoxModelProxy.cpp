#include "profile/WatchADRewardBoxModelProxy.h"

#include <optional>
#include <string>

#include "data/StringUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "profile/GameDataConst.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WatchADRewardBoxModel.h"
#include "profile/WatchADRewardSingleModel.h"

namespace QM01 {
namespace {

constexpr std::string_view kClassName = "QM01.WatchADRewardBoxModelProxy";

std::string Clean(std::string_view field) { return StringUtil::ReplaceWhitespace(field, ""); }

// The fields after the name; nothing when one of them is not a number.
bool ReadCounts(const std::vector<std::string>& fields, GiftBoxRewardItemModel& item) {
  if (fields.size() < 4) return false;
  const std::vector<std::string> bounds = engine::Text::Split(Clean(fields[1]), ':');
  if (bounds.size() != 2) return false;
  const auto bottom = engine::Text::ParseInt(bounds[0]);
  const auto top = engine::Text::ParseInt(bounds[1]);
  const auto probability = engine::Text::ParseFloat(Clean(fields[2]));
  const auto quality = engine::Text::ParseInt(Clean(fields[3]));
  if (!bottom || !top || !probability || !quality) return false;
  item.ButtomNumber = *bottom;
  item.TopNumber = *top;
  item.Probability = *probability;
  item.Quality = static_cast<RewardQuality>(*quality);
  return true;
}

}  // namespace

WatchADRewardBoxModelProxy::WatchADRewardBoxModelProxy() {
  const int lastObtainTime = PlayerModelProxy::Instance().PlayerModel().AdRewardLastObtainTime();
  for (int row = 0; row < adRewardData_.m_Num; ++row) ReadRow(row, lastObtainTime);
}

void WatchADRewardBoxModelProxy::ReadRow(int row, int lastObtainTime) {
  const std::string key = std::to_string(row);
  const std::string& name = adRewardData_.GetName(key);
  const std::string& props = adRewardData_.GetProps(key);
  const std::string& displayName = adRewardData_.GetDisplayName(key);
  if (const auto box = engine::EnumNames<GiftBoxEnum>::Parse(name)) {
    auto model = std::make_unique<WatchADRewardBoxModel>(row, name, *box, lastObtainTime);
    model->RewardItemList = AnalysisProps(props);
    model->SetDisplayName(displayName);
    rewardList_.push_back(records_.emplace_back(std::move(model)).get());
    giftBoxDataList_.push_back(GiftBoxData{name, props, displayName, *box});
  } else if (const auto prop = engine::EnumNames<PropEnum>::Parse(name)) {
    auto model = std::make_unique<WatchADRewardSingleModel>(row, name, *prop, lastObtainTime);
    std::vector<GiftBoxRewardItemModel> items = AnalysisProps(props);
    if (!items.empty()) model->RewardItem = items.front();
    model->SetDisplayName(displayName);
    rewardList_.push_back(records_.emplace_back(std::move(model)).get());
  } else {
    engine::Log::Error(std::string(kClassName) +
                       "/ Init Error name not find in GiftBoxEnum or PropEnum name=" + name);
  }
}

std::vector<GiftBoxRewardItemModel> WatchADRewardBoxModelProxy::AnalysisProps(
    std::string_view propSring) const {
  std::vector<GiftBoxRewardItemModel> items;
  for (const std::string& entry : engine::Text::Split(propSring, ';')) {
    const std::vector<std::string> fields = engine::Text::Split(entry, ',');
    const auto prop = engine::EnumNames<PropEnum>::Parse(Clean(fields.front()));
    if (!prop) {
      engine::Log::Error(std::string(kClassName) +
                         "AnalysisProps()/ init Error name not find in PropEnum");
      return items;
    }
    GiftBoxRewardItemModel item;
    item.PropType = *prop;
    if (!ReadCounts(fields, item)) {
      engine::Log::Error(std::string(kClassName) + "AnalysisProps()/ init Error bad number in " +
                         entry);
      return items;
    }
    items.push_back(item);
  }
  return items;
}

void WatchADRewardBoxModelProxy::ReSetAllCurDayEnableObtainCnt() {
  for (IWatchAdRewardModel* reward : rewardList_)
    reward->SetCurDayEnableObtainCnt(GameDataConst::AdRewardSingleDayEnableObtainTime);
}

bool WatchADRewardBoxModelProxy::AdRewardObtainReward(int id) {
  for (IWatchAdRewardModel* reward : rewardList_) {
    if (reward->Id() != id) continue;
    reward->SetCurDayEnableObtainCnt(reward->CurDayEnableObtainCnt() - 1);
    return true;
  }
  return false;
}

}  // namespace QM01
