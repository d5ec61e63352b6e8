#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

// The visible streak of an ordinary shot; it deals no damage and is gone once past its end.
class PlayerBullet : public engine::Component {
 public:
  float m_Speed = 100.0f;
  engine::Vector3 m_EndPos;

  static void Describe(engine::Fields& f) { f("m_Speed", &PlayerBullet::m_Speed); }

  static engine::Ref<PlayerBullet> CreateBullet(engine::Vector3 startPos, engine::Vector3 endPos);

  void FixedUpdate() override;
};
