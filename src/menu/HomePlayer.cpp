/*
 * Counts a timer down each frame and, when it runs out, draws a new wait and triggers one of two
 * look-around animations.
 */
#include "menu/HomePlayer.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(QM01::HomePlayer)

namespace QM01 {

void HomePlayer::Start() {
  m_Animator = gameObject().GetComponent<engine::Animator>();
  // The first wait is about 6 to 15 seconds; later ones are about 10 to 20.
  SwitchAniCD = static_cast<float>(engine::Random::Range(60, 150)) * 0.1f;
}

// Seven looks in ten are the first animation, the rest the second.
void HomePlayer::Update() {
  if (SwitchAniCD > 0.0f) {
    SwitchAniCD -= engine::Time::deltaTime();
    return;
  }
  SwitchAniCD = static_cast<float>(engine::Random::Range(100, 200)) * 0.1f;
  const int draw = engine::Random::Range(0, 100);
  if (!m_Animator) return;
  m_Animator->SetFloat("AniIndex", draw < 70 ? 0.0f : 1.0f);
  m_Animator->SetTrigger("LookAround");
}

}  // namespace QM01
