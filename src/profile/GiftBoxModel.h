#pragma once
#include <memory>
#include <string>
#include <vector>

#include "profile/GiftBoxEnum.h"
#include "profile/GiftBoxRewardItemModel.h"

namespace QM01 {

// A box shown on the PVE and PVP screens.
class GiftBoxModel {
 public:
  virtual ~GiftBoxModel() = default;
  virtual int Id() const = 0;
  virtual void SetId(int) = 0;
  virtual const std::string& Name() const = 0;
  virtual void SetName(std::string) = 0;
  virtual QM01::GiftBoxEnum GiftBoxEnum() const = 0;
  virtual void SetGiftBoxEnum(QM01::GiftBoxEnum) = 0;
  // Shared: maps naming the same box share one parsed list.
  virtual const std::shared_ptr<const std::vector<GiftBoxRewardItemModel>>& ItemList() const = 0;
  virtual void SetItemList(std::shared_ptr<const std::vector<GiftBoxRewardItemModel>>) = 0;
};

}  // namespace QM01
