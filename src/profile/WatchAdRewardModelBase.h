#pragma once
#include <cstdint>
#include <string>

#include "profile/IWatchAdRewardModel.h"

namespace QM01 {

// What both kinds of ad reward share: the row, the name and the saved claims of the day.
class WatchAdRewardModelBase : public IWatchAdRewardModel {
 public:
  int Id() const override { return id_; }
  void SetId(int value) override { id_ = value; }
  const std::string& Name() const override { return name_; }
  void SetName(std::string value) override { name_ = std::move(value); }
  int CurDayEnableObtainCnt() const override { return curDayEnableObtainCnt_; }
  // Writes the key (shared by rows of the same name) and announces the entry.
  void SetCurDayEnableObtainCnt(int value) override;
  const std::string& DisplayName() const override { return displayName_; }
  void SetDisplayName(std::string value) override { displayName_ = std::move(value); }

 protected:
  // Loads the saved claims.
  WatchAdRewardModelBase(int id, std::string name);
  // A last claim on another day than today gives the full allowance. Called by the derived
  // constructors, so listeners of the announcement see a whole entry.
  void StartDay(std::int64_t lastObtainTime);

 private:
  int curDayEnableObtainCnt_ = 0;
  int id_ = 0;
  std::string name_;
  std::string displayName_;
};

}  // namespace QM01
