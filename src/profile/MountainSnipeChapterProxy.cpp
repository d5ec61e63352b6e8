/*
 * Builds the fixed chapter list, restores the last chosen chapter from the key-value store and
 * saves each new choice.
 */
#include "profile/MountainSnipeChapterProxy.h"

#include "engine/store/KeyValueStore.h"

namespace QM01 {

MountainSnipeChapterProxy::MountainSnipeChapterProxy() {
  // An id is also the index into ChapterList, so the order here must follow the ids.
  ChapterList.emplace_back(0, "SnowMountain");
  ChapterList.emplace_back(1, "Transfer");
  const int saved = engine::KeyValueStore::Current().GetInt("MountainSnipeLastChapterID", 0);
  // An id from a damaged or older save must not index past the list.
  lastChapterId_ = IsChapter(saved) ? saved : 0;
}

void MountainSnipeChapterProxy::SetLastChapterId(int value) {
  engine::KeyValueStore::Current().SetInt("MountainSnipeLastChapterID", value);
  lastChapterId_ = value;
}

// Checks the id again because SetLastChapterId accepts any value: with two chapters, id 2 yields
// chapter 0.
MountainSnipeChapterModel& MountainSnipeChapterProxy::GetLastChapter() {
  return ChapterList[IsChapter(lastChapterId_) ? static_cast<std::size_t>(lastChapterId_) : 0];
}

bool MountainSnipeChapterProxy::IsChapter(int id) const {
  return id >= 0 && id < static_cast<int>(ChapterList.size());
}

}  // namespace QM01
