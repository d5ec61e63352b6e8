#pragma once
#include <memory>
#include <string>
#include <vector>

#include "profile/GiftBoxModel.h"

namespace QM01 {

// A PVE star box: it opens when the player's stars reach its threshold.
class PVEGiftBoxModel : public GiftBoxModel {
 public:
  // Loads the saved state; a box without a saved threshold gets and writes its round-0 one.
  PVEGiftBoxModel(std::string name, QM01::GiftBoxEnum giftBoxEnum);

  bool IsOpened() const { return isOpened_; }
  void SetIsOpened(bool value);
  int OpenStarCnt() const { return openStarCnt_; }
  void SetOpenStarCnt(int value);

  int Id() const override { return id_; }
  void SetId(int value) override { id_ = value; }
  const std::string& Name() const override { return name_; }
  void SetName(std::string value) override { name_ = std::move(value); }
  QM01::GiftBoxEnum GiftBoxEnum() const override { return giftBoxEnum_; }
  void SetGiftBoxEnum(QM01::GiftBoxEnum value) override { giftBoxEnum_ = value; }
  const std::shared_ptr<const std::vector<GiftBoxRewardItemModel>>& ItemList() const override {
    return itemList_;
  }
  void SetItemList(std::shared_ptr<const std::vector<GiftBoxRewardItemModel>> value) override {
    itemList_ = std::move(value);
  }

 private:
  bool isOpened_ = false;
  int openStarCnt_ = 0;
  int id_ = 0;
  std::string name_;
  QM01::GiftBoxEnum giftBoxEnum_;
  std::shared_ptr<const std::vector<GiftBoxRewardItemModel>> itemList_;
};

}  // namespace QM01
