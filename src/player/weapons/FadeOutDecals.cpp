/*
 * Holds a decal fully visible, fades it out, and later returns its parent object to the pool
 * registry. InitializeDecal must be called for each use, as it restarts the clock and the opacity.
 */
#include "player/weapons/FadeOutDecals.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/projectiles/OrbObjectPool.h"

ENGINE_COMPONENT(FadeOutDecals)

void FadeOutDecals::Awake() {
  myTransform = engine::Ref<engine::Transform>(transform());
  RendererComponent = GetComponent<engine::Renderer>();
  parentObjTransform = transform().parent();
  if (parentObjTransform)
    parentObj = engine::Ref<engine::SceneObject>(parentObjTransform->gameObject());
}

void FadeOutDecals::InitializeDecal() {
  // Despite its name, startTime is when the fade begins. With a markDuration of 10 set at 5 s,
  // fading starts at 15 s and release follows after 25 s.
  startTime = engine::Time::time() + static_cast<float>(markDuration);
  if (!RendererComponent) return;
  tempColor = RendererComponent->material().color();
  // A reused decal may still be transparent from its last fade.
  tempColor.a = 1.0f;
  RendererComponent->material().SetColor(tempColor);
}

void FadeOutDecals::Update() {
  const float now = engine::Time::time();
  if (now > startTime && RendererComponent) {
    // Opacity falls by one per second, so the fade takes about a second.
    tempColor.a = engine::Mathf::Max(0.0f, tempColor.a - engine::Time::deltaTime());
    RendererComponent->material().SetColor(tempColor);
  }
  if (now > startTime + static_cast<float>(markDuration) && parentObj && OrbObjectPool::instance) {
    // Reparented before hiding, so the decal no longer hangs on the surface it marked.
    parentObj->transform().SetParent(OrbObjectPool::instance->myTransform, true);
    parentObj->SetActive(false);
  }
}
