/*
 * Keeps a star box's opened flag and star threshold in the key-value store, under keys that end in
 * the box name. The constructor loads both, and the setters write member and store together.
 */
#include "profile/PVEGiftBoxModel.h"

#include "engine/store/KeyValueStore.h"
#include "framework/ViewDispatcher.h"
#include "profile/ViewEnum.h"

namespace QM01 {
namespace {

engine::KeyValueStore& store() { return engine::KeyValueStore::Current(); }

std::string OpenedKey(const std::string& name) { return "PVEGiftBoxModel_IsOpened_" + name; }
std::string StarKey(const std::string& name) { return "PVEGiftBoxModel_OpenStarCnt_" + name; }

// Round 0: iron 30, silver 60, gold 90 stars.
int FirstRoundStars(QM01::GiftBoxEnum giftBoxEnum) {
  // Depends on the enum's numeric values: iron is 2, so 90 - 30 * 2 = 30, and gold is 0, so 90.
  return 90 - 30 * static_cast<int>(giftBoxEnum);
}

}  // namespace

PVEGiftBoxModel::PVEGiftBoxModel(std::string name, QM01::GiftBoxEnum giftBoxEnum)
    : name_(std::move(name)), giftBoxEnum_(giftBoxEnum) {
  isOpened_ = store().GetInt(OpenedKey(name_), 0) == 1;
  // HasKey separates a box never saved from one whose saved threshold happens to be 0.
  if (store().HasKey(StarKey(name_))) {
    openStarCnt_ = store().GetInt(StarKey(name_), 0);
  } else {
    openStarCnt_ = FirstRoundStars(giftBoxEnum_);
    store().SetInt(StarKey(name_), openStarCnt_);
  }
}

void PVEGiftBoxModel::SetIsOpened(bool value) {
  isOpened_ = value;
  store().SetInt(OpenedKey(name_), value ? 1 : 0);
  // Sent after member and store are updated, so listeners see the new state.
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(
      static_cast<int>(ViewEnum::PVEPanelGiftBoxModifyed), this);
}

// Unlike SetIsOpened, this raises no view event.
void PVEGiftBoxModel::SetOpenStarCnt(int value) {
  openStarCnt_ = value;
  store().SetInt(StarKey(name_), value);
}

}  // namespace QM01
