/*
 * Stores the id, name, claims left and sprite path behind the page-entry interface, so that the
 * concrete entry kinds add just their reward lines.
 */
#pragma once
#include <string>
#include <utility>

#include "menu/IWatchAdRewardData.h"

namespace QM01 {

// The fields both kinds of page entry share.
class WatchAdRewardDataBase : public IWatchAdRewardData {
 public:
  int Id() const override { return id_; }
  void SetId(int value) override { id_ = value; }
  const std::string& DisplayName() const override { return displayName_; }
  // Taken by value and moved in, so a temporary string passed by the caller is not copied a second
  // time.
  void SetDisplayName(std::string value) override { displayName_ = std::move(value); }
  int CurDayEnableOpenCnt() const override { return curDayEnableOpenCnt_; }
  void SetCurDayEnableOpenCnt(int value) override { curDayEnableOpenCnt_ = value; }
  const std::string& SpritePath() const override { return spritePath_; }
  void SetSpritePath(std::string value) override { spritePath_ = std::move(value); }

 private:
  int id_ = 0;
  std::string displayName_;
  int curDayEnableOpenCnt_ = 0;
  std::string spritePath_;
};

}  // namespace QM01
