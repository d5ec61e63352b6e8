/*
 * Bursts copies of a loaded coin template out from this object, sends each on to the target's
 * position, then fades and destroys it. Each leg starts from the completion callback of the one
 * before, so a coin in flight is tracked by its tweens alone. The component itself records just
 * that a first coin has arrived.
 */
#include "menu/MulitCoinIcon.h"

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Tweens.h"
#include "framework/LoadManager.h"

ENGINE_COMPONENT(QM01::MulitCoinIcon)

namespace QM01 {

using engine::Ref;

void MulitCoinIcon::Awake() {
  CoinPref = HxFramework::LoadManager::Instance().Load<engine::ObjectTemplate>("ImgCoin");
  flag = false;
}

void MulitCoinIcon::CreateMultCoin(int Num) {
  if (!CoinPref) return;
  const Ref<MulitCoinIcon> self(*this);
  for (int i = 0; i < Num; ++i) {
    const Ref<engine::SceneObject> coin =
        engine::Instantiate(*CoinPref, Ref<engine::Transform>(transform()));
    const engine::Vector3 burst{static_cast<float>(engine::Random::Range(-100, 100)),
                                static_cast<float>(engine::Random::Range(-100, 100)), 0.0f};
    const Ref<engine::Transform> t(coin->transform());
    // The callback tests both Refs because the component or the coin may be destroyed during the
    // 0.3 s move.
    engine::Tweens::LocalMove(*t, burst, 0.3f)->OnComplete([self, t] {
      if (self && t) self->MoveToTarget(t, 0.3f);
    });
  }
}

void MulitCoinIcon::MoveToTarget(Ref<engine::Transform> coin, float AnimTime) {
  if (!coin || !TragetUITransform) return;
  const Ref<MulitCoinIcon> self(*this);
  // The target's position is read once here, so a target that moves during the flight is not
  // followed.
  engine::Tweens::Move(*coin, TragetUITransform->position(), AnimTime)
      ->SetEase(engine::Ease::Linear)
      .OnComplete([self, coin] {
        if (!coin) return;
        // Swell and fade run side by side for 0.1 s; the end of the fade destroys the coin.
        engine::Tweens::Scale(*coin, 1.3f, 0.1f)->SetId("MulitCoinIcon");
        const Ref<engine::Graphic> picture = coin->gameObject().GetComponent<engine::Graphic>();
        const auto arrive = [self, coin] {
          if (self && !self->flag) self->flag = true;
          if (coin) engine::Destroy(Ref<engine::SceneObject>(coin->gameObject()));
        };
        if (picture) {
          engine::Tweens::Fade(*picture, 0.0f, 0.1f)->OnComplete(arrive);
        } else {
          arrive();
        }
      });
}

}  // namespace QM01
