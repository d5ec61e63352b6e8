#pragma once
#include <string>

namespace QM01 {

// One entry of the free-rewards page, as the page draws it.
class IWatchAdRewardData {
 public:
  virtual ~IWatchAdRewardData() = default;
  virtual int Id() const = 0;
  virtual void SetId(int value) = 0;
  // The name of the language key of the entry's title.
  virtual const std::string& DisplayName() const = 0;
  virtual void SetDisplayName(std::string value) = 0;
  // Claims left today.
  virtual int CurDayEnableOpenCnt() const = 0;
  virtual void SetCurDayEnableOpenCnt(int value) = 0;
  virtual const std::string& SpritePath() const = 0;
  virtual void SetSpritePath(std::string value) = 0;
};

}  // namespace QM01
