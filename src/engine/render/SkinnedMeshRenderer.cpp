/*
 * Moves a skinned mesh to another skeleton by matching its bones by name.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

ENGINE_COMPONENT(engine::SkinnedMeshRenderer)

namespace engine {

namespace {

Transform* FindActive(const Transform& at, const std::string& name) {
  // An inactive transform ends the search of its whole branch, so nothing below it can match.
  if (!at.gameObject().activeInHierarchy()) return nullptr;
  if (at.gameObject().name == name) return const_cast<Transform*>(&at);
  for (int i = 0; i < at.childCount(); ++i) {
    if (Transform* found = FindActive(*at.GetChild(i), name)) return found;
  }
  return nullptr;
}

// The name is read from the old bone, so the old skeleton must still exist when rebinding.
Ref<Transform> Rebound(const Ref<Transform>& bone, const Transform& skeleton) {
  if (!bone) return {};
  Transform* found = FindActive(skeleton, bone->gameObject().name);
  return found ? Ref<Transform>(found) : Ref<Transform>();
}

}  // namespace

void SkinnedMeshRenderer::RebindTo(const Transform& skeleton) {
  rootBone = Rebound(rootBone, skeleton);
  for (Ref<Transform>& bone : bones) bone = Rebound(bone, skeleton);
}

}  // namespace engine
