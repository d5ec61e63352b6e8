/*
 * Copies the skinned meshes found in the listed models, hangs the copies under this object and
 * binds them to its own "Bip001" skeleton, then switches the object off and on.
 */
#include "player/body/InitBip.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

ENGINE_COMPONENT(InitBip)

void InitBip::Start() {
  // Gathered in full before the first copy is made, so no copy can turn up in the search.
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> meshes;
  for (const auto& source : model) {
    if (!source) continue;
    for (const auto& mesh : source->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
      meshes.push_back(mesh);
  }
  engine::Ref<engine::Transform> skeleton = transform().Find("Bip001");
  for (const auto& mesh : meshes) {
    engine::Ref<engine::SceneObject> copy =
        engine::Instantiate(engine::Ref<engine::SceneObject>(mesh->gameObject()));
    // The copy takes a zero local position and rotation but keeps the scale it had in its source.
    copy->transform().SetParent(engine::Ref<engine::Transform>(transform()), false);
    copy->transform().SetLocalPosition(engine::Vector3::zero());
    copy->transform().SetLocalRotation(engine::Quaternion::identity());
    auto dressed = copy->GetComponent<engine::SkinnedMeshRenderer>();
    // Without a "Bip001" the copies are still added, only not bound anew.
    if (dressed && skeleton) dressed->RebindTo(*skeleton);
  }
  // The animation controller picks up the new meshes when the object wakes again.
  gameObject().SetActive(false);
  gameObject().SetActive(true);
}
