#pragma once
#include <string>

namespace QM01 {

// One mountain-snipe chapter with the level the player has reached in it.
class MountainSnipeChapterModel {
 public:
  MountainSnipeChapterModel(int id, std::string name);

  int Id = 0;
  std::string MapName;

  // 0-based; the result screen raises it after each match.
  int LastLevelId() const { return lastLevelId_; }
  void SetLastLevelId(int value);

 private:
  int lastLevelId_ = 0;
};

}  // namespace QM01
