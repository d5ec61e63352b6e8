#pragma once
#include <string>

#include "modes/PVPSettleMentInfoItem.h"

namespace QM01 {

// A line of the zombie scoreboard: score and gold in the kill and death columns, and the rank by
// kills over both camps in place of the MVP mark.
class ZombieSettleMentInfoItem : public PVPSettleMentInfoItem {
 public:
  static void Describe(engine::Fields&) {}
  std::string ComponentName() const override { return "ZombieSettleMentInfoItem"; }
  void Clear() override;

  // 10 a kill.
  static int Score(int kills) { return kills * 10; }
  // 100 a kill, and 100 even without one.
  static int Gold(int kills) { return (kills > 1 ? kills : 1) * 100; }

  engine::Ref<engine::Image> ImgRank;

 protected:
  void OnCreate() override;
  void ShowColumns() override;
};

}  // namespace QM01
