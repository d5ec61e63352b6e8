#pragma once
#include <vector>

#include "framework/Singleton.h"
#include "profile/MountainSnipeChapterModel.h"

namespace QM01 {

// The two built-in mountain-snipe chapters and the one chosen last.
class MountainSnipeChapterProxy : public HxFramework::Singleton<MountainSnipeChapterProxy> {
 public:
  MountainSnipeChapterProxy();

  std::vector<MountainSnipeChapterModel> ChapterList;

  int LastChapterId() const { return lastChapterId_; }
  void SetLastChapterId(int value);
  // Chapter 0 when the chosen id names no chapter.
  MountainSnipeChapterModel& GetLastChapter();

 private:
  bool IsChapter(int id) const;

  int lastChapterId_ = 0;
};

}  // namespace QM01
