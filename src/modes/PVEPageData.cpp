/*
 * Finds levels of the page by their one-based id and adds up their stars.
 */
#include "modes/PVEPageData.h"

namespace QM01 {

PVELevelData* PVEPageData::Level(int levelId) {
  // With 100 levels, ids 0 and 101 both give nullptr.
  if (levelId < 1 || levelId > static_cast<int>(LevelList.size())) return nullptr;
  return &LevelList[static_cast<std::size_t>(levelId - 1)];
}

const PVELevelData* PVEPageData::Level(int levelId) const {
  return const_cast<PVEPageData*>(this)->Level(levelId);
}

void PVEPageData::SumStars() {
  // Starts from zero, so repeated calls do not count stars twice.
  TotalStarCnt = 0;
  for (const PVELevelData& level : LevelList) TotalStarCnt += level.StarCnt;
}

}  // namespace QM01
