#pragma once
#include "engine/scene/Fields.h"

// One difficulty tier of the PVE levels: it covers lvNum consecutive levels, adds lvUpHp to the
// bots' hit points once where it begins and upHp for each further level inside it.
struct LevelLv {
  int lvUpHp = 0;
  int lvNum = 0;
  int upHp = 0;

  static void Describe(engine::RecordFields<LevelLv>& f) {
    f("lvUpHp", &LevelLv::lvUpHp);
    f("lvNum", &LevelLv::lvNum);
    f("upHp", &LevelLv::upHp);
  }
};
