#pragma once
#include <memory>

#include "engine/content/ObjectTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace QM01 {

// A burst of coin pictures around this object that fly into a target icon and fade there.
class MulitCoinIcon : public engine::Component {
 public:
  engine::Ref<engine::Transform> TragetUITransform;
  // The result panel the burst sits on; the burst does not use it.
  engine::Ref<engine::Component> SettlementPanel;
  std::shared_ptr<engine::ObjectTemplate> CoinPref;
  // Set when the first coin has arrived.
  bool flag = false;

  static void Describe(engine::Fields& f) {
    f("TragetUITransform", &MulitCoinIcon::TragetUITransform);
    f("SettlementPanel", &MulitCoinIcon::SettlementPanel);
  }

  void Awake() override;

  void CreateMultCoin(int Num);
  void MoveToTarget(engine::Ref<engine::Transform> coin, float AnimTime);
};

}  // namespace QM01
