/*
 * Caches the canvas group after the first successful lookup; while none is found, each call
 * searches again.
 */
#include "hud/CgEnemyHp.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(QM05::CgEnemyHp)

namespace QM05 {

engine::Ref<engine::CanvasGroup> CgEnemyHp::CanvasGroup() {
  if (!m_CanvasGroup) m_CanvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
  return m_CanvasGroup;
}

}  // namespace QM05
