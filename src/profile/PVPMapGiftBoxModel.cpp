/*
 * Restores a map box's opened flag from the store on construction and writes it back, with an
 * event, on each assignment.
 */
#include "profile/PVPMapGiftBoxModel.h"

#include <string>
#include <utility>

#include "engine/store/KeyValueStore.h"
#include "framework/ViewDispatcher.h"
#include "profile/ViewEnum.h"

namespace QM01 {
namespace {

std::string OpenedKey(int mapId) {
  return "PVPMapModel_PVPMapGiftBoxModel_IsOpened_" + std::to_string(mapId);
}

}  // namespace

PVPMapGiftBoxModel::PVPMapGiftBoxModel(int id, int mapId, std::string name)
    : MapId(mapId), id_(id), name_(std::move(name)) {
  isOpened_ = engine::KeyValueStore::Current().GetInt(OpenedKey(mapId), 0) == 1;
}

void PVPMapGiftBoxModel::SetIsOpened(bool value) {
  isOpened_ = value;
  engine::KeyValueStore::Current().SetInt(OpenedKey(MapId), value ? 1 : 0);
  // Raised last, so a listener that reads the box or the store already finds the new flag.
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(
      static_cast<int>(ViewEnum::PVPPanelMapGiftBoxOpenChanged), MapId);
}

}  // namespace QM01
