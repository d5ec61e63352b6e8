/*
 * Turns the ad-reward table into reward models once, then counts claims against them. The
 * constructor sends every row to ReadRow, which picks the model type from the row's name and has
 * AnalysisProps read its contents. Claims and daily resets later go through the models' setter,
 * which saves the count and raises its event.
 */
#include "profile/WatchADRewardBoxModelProxy.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "profile/BoxContentReader.h"
#include "profile/GameDataConst.h"
#include "profile/PlayerModelProxy.h"
#include "profile/Saturating.h"
#include "profile/WatchADRewardBoxModel.h"
#include "profile/WatchADRewardSingleModel.h"

namespace QM01 {
namespace {

constexpr std::string_view kClassName = "QM01.WatchADRewardBoxModelProxy";

}  // namespace

WatchADRewardBoxModelProxy::WatchADRewardBoxModelProxy() {
  adRewardData_.RequireRows();
  // One claim time serves all rows, so every model judges the new day by the same stamp.
  const std::int64_t lastObtainTime =
      PlayerModelProxy::Instance().PlayerModel().AdRewardLastObtainTime();
  for (int row = 0; row < adRewardData_.m_Num; ++row) ReadRow(row, lastObtainTime);
}

void WatchADRewardBoxModelProxy::ReadRow(int row, std::int64_t lastObtainTime) {
  const std::string key = std::to_string(row);
  const std::string& name = adRewardData_.GetName(key);
  const std::string& props = adRewardData_.GetProps(key);
  const std::string& displayName = adRewardData_.GetDisplayName(key);
  // Box names are tried first; a name in neither enumeration is logged and its row skipped.
  if (const auto box = engine::EnumNames<GiftBoxEnum>::Parse(name)) {
    auto model = std::make_unique<WatchADRewardBoxModel>(row, name, *box, lastObtainTime);
    model->RewardItemList = AnalysisProps(props);
    model->SetDisplayName(displayName);
    // records_ owns the model. The raw pointer stays valid when the vector grows, since only the
    // unique_ptr moves.
    rewardList_.push_back(records_.emplace_back(std::move(model)).get());
    giftBoxDataList_.push_back(GiftBoxData{name, props, displayName, *box});
  } else if (const auto prop = engine::EnumNames<PropEnum>::Parse(name)) {
    auto model = std::make_unique<WatchADRewardSingleModel>(row, name, *prop, lastObtainTime);
    std::vector<GiftBoxRewardItemModel> items = AnalysisProps(props);
    // A single reward keeps just the first entry; later ones are dropped.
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
  BoxContentReader::Result read = BoxContentReader::Read(propSring);
  if (read.stop == BoxContentReader::Stop::BadName)
    engine::Log::Error(std::string(kClassName) +
                       "AnalysisProps()/ init Error name not find in PropEnum");
  else if (read.stop == BoxContentReader::Stop::BadNumber)
    engine::Log::Error(std::string(kClassName) + "AnalysisProps()/ init Error bad number in " +
                       read.badEntry);
  // The explicit move is needed because a member of a local is not moved on return by itself.
  return std::move(read.items);
}

void WatchADRewardBoxModelProxy::ReSetAllCurDayEnableObtainCnt() {
  for (IWatchAdRewardModel* reward : rewardList_)
    reward->SetCurDayEnableObtainCnt(GameDataConst::AdRewardSingleDayEnableObtainTime);
}

bool WatchADRewardBoxModelProxy::AdRewardObtainReward(int id) {
  for (IWatchAdRewardModel* reward : rewardList_) {
    // Matches by id, not index: with row 1 left out, row 2 sits at index 1.
    if (reward->Id() != id) continue;
    reward->SetCurDayEnableObtainCnt(SaturatingSub(reward->CurDayEnableObtainCnt(), 1));
    return true;
  }
  return false;
}

}  // namespace QM01
