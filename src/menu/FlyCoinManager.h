#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Vector3.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/SequenceHandle.h"
#include "engine/ui/Text.h"

namespace QM01 {

// Coins won fly as particles into the coin icon of the panel on show while its counter counts
// up from the old balance to the new one. Display only: the caller's command changes the
// balance. Its template is content/Resources/Menu/FlyCoinManager.json.
class FlyCoinManager : public engine::Component {
 public:
  // A particle's flight progress to its share of the way.
  std::shared_ptr<engine::AnimationCurve> FlyCoinSpeedCurve;
  engine::Ref<engine::ParticleSystem> CoinParticle;
  std::vector<engine::Particle> initCoinParticles;
  engine::Ref<engine::Text> coinCntText;
  engine::Ref<engine::Transform> coinTransform;
  int preCoinCount = 0;
  int aimCoinCount = 0;
  engine::SequenceHandle flyCoroutine;

  static void Describe(engine::Fields& f) {
    f("FlyCoinSpeedCurve", &FlyCoinManager::FlyCoinSpeedCurve);
    f("CoinParticle", &FlyCoinManager::CoinParticle);
  }

  // The manager of the scene; made bare, without particles, when the scene has none.
  static engine::Ref<FlyCoinManager> Instance();

  void FlyCoin(engine::Ref<engine::Text> coinCntText, engine::Ref<engine::Transform> coinTransform,
               int preCoinCount, int coinCnt);
  // Whether a fly was ever started here; stays true after it ends.
  bool CheckIsFlayCoin() const { return static_cast<bool>(flyCoroutine); }
  void StopFlyCoin();

  void Awake() override;
  void OnDestroy() override;

 private:
  // One coin's flight, found again by the particle's id as the live list closes up.
  struct Flight {
    std::uint32_t id;
    engine::Vector3 start;
    float arriveTime;
  };

  engine::Sequence FlyCoinAni();
  bool IconShown() const;
  void ShowCount(int count) const;
  void HideParticles() const;
  void MoveParticles(int count, float moveTimeTemp);
  void PulseIcon() const;

  std::vector<Flight> flights_;
};

}  // namespace QM01
