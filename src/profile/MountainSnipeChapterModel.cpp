/*
 * Keeps a chapter's last level in the key-value store under a key ending in the chapter id, such
 * as MountainSnipeChapterLastLv_1; a missing key reads as level 0.
 */
#include "profile/MountainSnipeChapterModel.h"

#include <utility>

#include "engine/store/KeyValueStore.h"

namespace QM01 {
namespace {

std::string LastLevelKey(int id) { return "MountainSnipeChapterLastLv_" + std::to_string(id); }

}  // namespace

MountainSnipeChapterModel::MountainSnipeChapterModel(int id, std::string name)
    : Id(id), MapName(std::move(name)) {
  lastLevelId_ = engine::KeyValueStore::Current().GetInt(LastLevelKey(id), 0);
}

// Writes store and member together, so LastLevelId can answer from memory.
void MountainSnipeChapterModel::SetLastLevelId(int value) {
  engine::KeyValueStore::Current().SetInt(LastLevelKey(Id), value);
  lastLevelId_ = value;
}

}  // namespace QM01
