#pragma once
#include <memory>
#include <string>
#include <vector>

#include "profile/GiftBoxEnum.h"
#include "profile/GiftBoxModel.h"
#include "profile/GiftBoxRewardItemModel.h"

namespace QM01 {

// The MVP box of a team map. Its opened flag is kept per map, even when maps share a box row.
class PVPMapGiftBoxModel : public GiftBoxModel {
 public:
  using ItemListPtr = std::shared_ptr<const std::vector<GiftBoxRewardItemModel>>;

  PVPMapGiftBoxModel(int id, int mapId, std::string name);

  int Id() const override { return id_; }
  void SetId(int value) override { id_ = value; }
  const std::string& Name() const override { return name_; }
  void SetName(std::string value) override { name_ = std::move(value); }
  QM01::GiftBoxEnum GiftBoxEnum() const override { return giftBoxEnum_; }
  void SetGiftBoxEnum(QM01::GiftBoxEnum value) override { giftBoxEnum_ = value; }
  const ItemListPtr& ItemList() const override { return itemList_; }
  void SetItemList(ItemListPtr value) override { itemList_ = std::move(value); }

  int MapId = 0;

  bool IsOpened() const { return isOpened_; }
  // Raises PVPPanelMapGiftBoxOpenChanged with MapId.
  void SetIsOpened(bool value);

 private:
  int id_ = 0;
  std::string name_;
  QM01::GiftBoxEnum giftBoxEnum_ = QM01::GiftBoxEnum::GoldBox;
  ItemListPtr itemList_;
  bool isOpened_ = false;
};

}  // namespace QM01
