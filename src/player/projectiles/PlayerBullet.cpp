/*
 * Creates a tracer facing its end point and moves it forward in a straight line until it has
 * passed that point. The component is added in code, so the template needs to supply just the
 * visuals.
 */
#include "player/projectiles/PlayerBullet.h"

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

ENGINE_COMPONENT(PlayerBullet)

engine::Ref<PlayerBullet> PlayerBullet::CreateBullet(engine::Vector3 startPos,
                                                     engine::Vector3 endPos) {
  auto tmpl = engine::ResourceFolder::Load<engine::ObjectTemplate>("FX/Preferb/Ballistic");
  if (!tmpl) return {};
  const auto facing = engine::Quaternion::LookRotation(endPos - startPos, engine::Vector3::up());
  engine::Ref<engine::SceneObject> obj = engine::Instantiate(tmpl, startPos, facing);
  auto bullet = obj->AddComponent<PlayerBullet>();
  bullet->m_EndPos = endPos;
  return bullet;
}

void PlayerBullet::FixedUpdate() {
  engine::Transform& t = transform();
  t.SetPosition(t.position() + t.forward() * m_Speed * engine::Time::deltaTime());
  // The dot product is the distance still ahead along the flight. With the end 1 unit ahead, a 2
  // unit step makes it -1 and the streak is removed, so it need not land exactly on the point.
  if (engine::Vector3::Dot(m_EndPos - t.position(), t.forward()) <= 0.0f)
    engine::Destroy(engine::Ref<engine::SceneObject>(gameObject()));
}
