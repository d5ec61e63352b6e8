#pragma once
#include <string>

namespace QM01 {

// One reward that the player claims by watching an ad, a few times a day.
class IWatchAdRewardModel {
 public:
  virtual ~IWatchAdRewardModel() = default;
  virtual int Id() const = 0;
  virtual void SetId(int) = 0;
  virtual const std::string& Name() const = 0;
  virtual void SetName(std::string) = 0;
  // Claims left today.
  virtual int CurDayEnableObtainCnt() const = 0;
  virtual void SetCurDayEnableObtainCnt(int) = 0;
  virtual const std::string& DisplayName() const = 0;
  virtual void SetDisplayName(std::string) = 0;
};

}  // namespace QM01
