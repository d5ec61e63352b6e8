// The radar and the HUD's markers over the world: enemies ahead, grenades, snipers taking aim,
// the direction of hits, NPC health bars and damage numbers.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenProjection.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/Tweens.h"
#include "hud/CgEnemyHp.h"
#include "hud/GamePanel.h"
#include "profile/GameInfoProxy.h"
#include "profile/GameMode.h"

namespace QM05 {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

// Equality is bit for bit, with no tolerance, so the smallest turn counts as a change. Where two
// equal angles differ in their bits (0.0 and -0.0), the only cost is writing them once more.
bool SameBits(const engine::Quaternion& a, const engine::Quaternion& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The mode is read afresh at each call. In this mode the markers over enemies ahead stay hidden
// and a hit leaves no arrow; the radar icons and the red flash are kept.
bool MountainSnipe() {
  return QM01::GameInfoProxy::Instance().GameMode == ::GameMode::MountainSnipe;
}

// Only the ground and the walls of the maps stand between a marker and the eye.
constexpr int kCoverMask = static_cast<int>(1u << 31);

// The difference runs from the point to the camera, so a negative product means ahead. With the
// eye at the origin looking along +z, a point at (0, 0, 5) gives -5 and passes. A point level with
// the eye gives 0 and counts as behind.
bool InFrontOf(const Transform& camera, Vector3 point) {
  return Vector3::Dot(camera.forward(), camera.position() - point) < 0.0f;
}

// Only colliders under kCoverMask block the line, so characters on other layers never hide a
// marker.
bool Unobstructed(const Transform& camera, Vector3 point) {
  return !engine::Physics::Linecast(point, camera.position(), kCoverMask);
}

// Markers shrink with distance, down to `minimum` from 30 units on.
float DistanceScale(const Transform& camera, Vector3 point, float minimum) {
  // At 15 units this gives (30 - 15) / 30 = 0.5. The floor takes over as soon as the fraction
  // falls below it: a minimum of 0.2 holds from 24 units on, one of 0.5 from 15.
  const float d = Vector3::Distance(camera.position(), point);
  return std::max(minimum, (30.0f - d) / 30.0f);
}

// A copy of a hidden template under the template's own parent, at scale 1.
Ref<engine::SceneObject> CopyTemplate(const Ref<Transform>& templ, bool shown) {
  // The copy gets its scale before it is switched on or off. Callers pass false where a Step
  // method decides each frame whether the marker can be seen, so that a new marker does not flash
  // up at the template's own place.
  const Ref<engine::SceneObject> copy =
      engine::Instantiate(Ref<engine::SceneObject>(templ->gameObject()), templ->parent());
  copy->transform().SetLocalScale({1, 1, 1});
  copy->SetActive(shown);
  return copy;
}

// A null object gives a null part, so callers need to test only the result.
template <class T>
Ref<T> Part(const Ref<engine::SceneObject>& object) {
  return object ? object->GetComponent<T>() : Ref<T>();
}

// An index past the last child gives an empty Ref, which lets a template do without that child.
Ref<engine::Image> ChildImage(Transform& t, int index) {
  if (index >= t.childCount()) return {};
  return t.GetChild(index)->gameObject().GetComponent<engine::Image>();
}

// The Step methods call this for each marker on each pass, so the active flag is written only when
// it changes.
void SetShown(engine::Component& widget, bool shown) {
  if (widget.gameObject().activeSelf() != shown) widget.gameObject().SetActive(shown);
}

}  // namespace

// Screen pixels are scaled to the panel's own units: with m_XProportion at 0.5, pixel 800 lands at
// 400. The depth in screen.z is dropped and not tested, so a caller that must not mark points
// behind the camera checks with InFrontOf itself.
void GamePanel::PlaceAtWorld(const engine::ScreenProjection& view, engine::RectTransform& marker,
                             Vector3 world) const {
  const Vector3 screen = view.WorldToScreenPoint(world);
  marker.SetAnchoredPosition({screen.x * m_XProportion, screen.y * m_YProportion});
}

// Radar ---------------------------------------------------------------------------------------

void GamePanel::AddNpcToRader(Ref<Transform> npc, bool isEnemy) {
  // An NPC already on the radar is left alone, so a repeated message adds no second icon.
  if (!npc || gamePageData->NpcRadarDic.Contains(npc.get())) return;
  const Ref<Transform> icon = Widget(isEnemy ? "ImgEnemy" : "ImgAlly");
  const Ref<Transform> radar = Widget("ImgRadar");
  if (!icon || !radar) return;
  // The icon goes under the radar itself and not under its template's parent, because StepRadar
  // writes its local position as an offset from the radar's centre.
  const Ref<engine::SceneObject> copy =
      engine::Instantiate(Ref<engine::SceneObject>(icon->gameObject()), radar);
  copy->transform().SetLocalScale({1, 1, 1});
  copy->SetActive(true);
  gamePageData->NpcRadarDic.Add(npc, Ref<Transform>(copy->transform()));
  // Allies have the radar icon only; the marker over the world that follows is for enemies.
  if (!isEnemy) return;
  const Ref<Transform> marker = Widget("ImgNpcPos");
  if (!marker) return;
  const Ref<engine::SceneObject> pos = CopyTemplate(marker, !MountainSnipe());
  gamePageData->NpcPosDic.Add(npc, Ref<Transform>(pos->transform()));
}

// Both maps are cleared whatever the side, though an ally has an entry only in the first.
void GamePanel::RemoveNpcToRader(Ref<Transform> npc) {
  if (!npc) return;
  gamePageData->NpcRadarDic.Remove(npc.get());
  gamePageData->NpcPosDic.Remove(npc.get());
}

// Turning the arrow again for a player who has not turned would write the very same angles.
void GamePanel::TurnRadarArrow(Transform& arrow, const Transform& player) {
  const engine::Quaternion turn = player.rotation();
  // Both halves are needed: the player's turn must be unchanged and the arrow must still hold what
  // was last written. If something else has turned the arrow, it is set again.
  if (frame_.arrowSet && SameBits(turn, frame_.playerTurn) &&
      SameBits(arrow.localRotation(), frame_.arrowTurn))
    return;
  // Yaw grows clockwise seen from above, while a positive z angle turns a widget
  // counter-clockwise, hence the minus. A player at yaw 90 faces +x, and -90 points the arrow
  // right, where +x lies on the radar.
  arrow.SetLocalEulerAngles({0.0f, 0.0f, -turn.eulerAngles().y});
  frame_.playerTurn = turn;
  // The rotation is read back because the next comparison is made against the bits the arrow
  // really holds, not against the angles passed in.
  frame_.arrowTurn = arrow.localRotation();
  frame_.arrowSet = true;
}

// The radar keeps the world's axes: x runs right, z runs up, and only the player's arrow turns.
void GamePanel::StepRadar(const engine::ScreenProjection* view) {
  const Ref<Transform>& player = gamePageData->Player;
  if (!player) return;
  // The player is the radar's fixed centre. The map slides the opposite way under it, and NPC
  // offsets are measured from this position, so all must use the same reading.
  const Vector3 at = player->position();
  if (const Ref<Transform>& arrow = frame_.playerArrow) TurnRadarArrow(*arrow, *player);
  if (const Ref<Transform>& map = frame_.mapBg)
    map->SetLocalPosition({-at.x * m_RadarZoom, -at.z * m_RadarZoom, 0.0f});
  gamePageData->NpcRadarDic.Visit([&](Transform& npc, Transform& icon) {
    const Vector3 npcAt = npc.position();
    Vector3 offset{(npcAt.x - at.x) * m_RadarZoom, (npcAt.z - at.z) * m_RadarZoom, 0.0f};
    // An NPC out of range is held on the rim in its true direction. With a zoom of 2 and a radius
    // of 100, one that is 80 units east gives (160, 0) and is drawn at (100, 0).
    if (offset.magnitude() > m_RadarRadius) {
      // The length is tested again because a radius close to zero would let through an offset too
      // short to normalize.
      offset =
          offset.magnitude() > 0.00001f ? offset.normalized() * m_RadarRadius : Vector3::zero();
    }
    icon.SetLocalPosition(offset);
  });
  const bool hidden = MountainSnipe();
  const Vector3 forward = player->forward();
  gamePageData->NpcPosDic.Visit([&](Transform& npc, Transform& marker) {
    // This is the distance along the player's view, not the straight distance: an NPC 10 units
    // ahead and 60 to the side gives 10 and is marked. Both limits are exclusive.
    const float ahead = Vector3::Dot(forward, npc.position() - at);
    const bool shown = !hidden && ahead > 0.0f && ahead < 50.0f;
    SetShown(marker, shown);
    // Visibility has been settled by now even without a camera view; in that case the marker just
    // keeps its last place on the screen.
    if (!shown || !view) return;
    if (engine::RectTransform* rect = engine::RectTransform::Find(marker))
      PlaceAtWorld(*view, *rect, npc.position() + Vector3{0.0f, 0.9f, 0.0f});
  });
}

// The circle is placed against the player's position at the moment of the call. StepRadar does not
// move it, so it follows the player only as often as this is called.
void GamePanel::PoisonUpdate(Ref<Transform> tf) {
  const Ref<Transform>& player = gamePageData->Player;
  const Ref<Transform> poison = Widget("ImgPoison");
  if (!tf || !player || !poison) return;
  poison->gameObject().SetActive(true);
  const Vector3 circle = tf->position();
  const Vector3 at = player->position();
  // Unlike the NPC icons, the circle is not pulled in to the radar's rim; its centre may lie far
  // outside while its edge crosses the radar.
  poison->SetLocalPosition(
      {(circle.x - at.x) * m_RadarZoom, (circle.z - at.z) * m_RadarZoom, 0.0f});
  // The x scale stands for the whole circle, so it stays round: a scale of 40 with a zoom of 2
  // gives 80 on each axis.
  const float size = tf->localScale().x * m_RadarZoom;
  poison->SetLocalScale({size, size, size});
}

// Grenade warnings ----------------------------------------------------------------------------

void GamePanel::AddGrenadeTip(Ref<Transform> grenade, float time) {
  // A grenade has at most one tip. It starts hidden, and StepGrenadeTips shows it when the time
  // has come.
  const Ref<Transform> templ = Widget("ImgGrenadeTip");
  if (!grenade || !templ || m_GrenadeTip.Contains(grenade.get())) return;
  const Ref<engine::Image> tip = Part<engine::Image>(CopyTemplate(templ, false));
  if (!tip) return;
  m_GrenadeTip.Add(grenade, tip);
  // The callback keeps the key and not the grenade, which may be gone by the time the tween ends.
  const auto key = MarkerMap<engine::Image>::KeyOf(*grenade);
  const Ref<GamePanel> self(*this);
  // The fill doubles as the fuse's clock: it runs evenly down to 0 in `time` seconds, and
  // StepGrenadeTips reads it. Another ease would shift the moment at which the warning appears.
  engine::Tweens::Fill(*tip, 0.0f, time)->SetEase(engine::Ease::Linear).OnComplete([self, key] {
    if (self) self->m_GrenadeTip.Remove(key);
  });
}

// A warning shows once 40 % of the fuse has burnt, while the grenade is in sight.
void GamePanel::StepGrenadeTips(const engine::ScreenProjection* view) {
  // Without a view the camera is null, and the test below then hides each tip.
  const Transform* camera = view ? &view->camera().transform() : nullptr;
  m_GrenadeTip.Visit([&](Transform& grenade, engine::Image& tip) {
    const Vector3 at = grenade.position();
    // Starting from a full image with a fuse of 5 s, the fill passes 0.6 after 2 s. The camera
    // test must come first, since the two after it dereference the pointer.
    const bool shown =
        camera && InFrontOf(*camera, at) && Unobstructed(*camera, at) && tip.fillAmount() < 0.6f;
    SetShown(tip, shown);
    if (!shown) return;
    PlaceAtWorld(*view, tip.rectTransform(), at + Vector3{0.0f, 0.2f, 0.0f});
    const float scale = DistanceScale(*camera, at, 0.2f);
    tip.transform().SetLocalScale({scale, scale, scale});
  });
}

// Hit-direction tips --------------------------------------------------------------------------

void GamePanel::AddHitTip(Vector3 direction) {
  // The flash is lit before any early return, so a hit without an arrow is still seen.
  if (const auto flash = W<engine::Image>("ImgHit")) flash->color = engine::Color(1, 1, 1, 1);
  // A direction shorter than about 0.00001 has no usable angle, so no arrow is made for it.
  if (MountainSnipe() || direction.sqrMagnitude() < 1e-10f) return;
  const Ref<Transform> templ = Widget("ImgHitTip");
  if (!templ) return;
  const Ref<engine::Image> tip = Part<engine::Image>(CopyTemplate(templ, true));
  if (!tip) return;
  tip->transform().SetLocalPosition({0, 0, 0});
  m_HitTipDic.push_back({tip, direction});
  const Ref<GamePanel> self(*this);
  // Tinting the arrow to the colour it already has changes nothing and serves as a hold of 1 s.
  // The fade takes another second, so an arrow lives for 2 s.
  auto chain = engine::Tweens::NewSequence();
  chain->Append(engine::Tweens::Tint(*tip, tip->color, 1.0f))
      .Append(engine::Tweens::Fade(*tip, 0.0f, 1.0f)->SetEase(engine::Ease::Linear))
      .AppendCallback([self, tip] {
        // The entry leaves the list before its widget is destroyed. The widget is destroyed even
        // when the panel has gone first.
        if (self) {
          std::erase_if(self->m_HitTipDic,
                        [&tip](const HitTip& entry) { return entry.tip == tip; });
        }
        if (tip) engine::Destroy(Ref<engine::SceneObject>(tip->gameObject()));
      });
}

// Each arrow turns on the screen to point where the hit came from as the player looks around.
void GamePanel::StepHitTips(const engine::ScreenProjection* view) {
  const Transform* camera = view ? &view->camera().transform() : nullptr;
  // Entries whose widget was destroyed elsewhere must go before the loop below dereferences them.
  // This comes ahead of the camera test, so it also happens without a view.
  std::erase_if(m_HitTipDic, [](const HitTip& entry) { return !entry.tip; });
  if (!camera) return;
  const engine::Quaternion turn = camera->rotation();
  const Vector3 right = camera->right();
  const Vector3 forward = camera->forward();
  for (HitTip& entry : m_HitTipDic) {
    Transform& arrow = entry.tip->transform();
    // The same camera turn would point an arrow left as it was the very same way.
    if (entry.aimed && SameBits(turn, entry.seenCamera) &&
        SameBits(arrow.localRotation(), entry.pointed))
      continue;
    const float x = Vector3::Dot(entry.direction, right);
    const float y = Vector3::Dot(entry.direction, forward);
    // A hit along the camera's own up axis has no direction on the screen. The arrow keeps its
    // angle and is tried again on the next pass, as nothing is recorded for it.
    if (x * x + y * y < 1e-10f) continue;
    // The angle that turns the arrow's up axis onto (x, y).
    const float degrees = std::atan2(-x, y) * 180.0f / 3.14159265f;
    // A hit from the right gives x = 1, y = 0 and so -90 degrees, a quarter turn clockwise from
    // up. One from behind gives 180 degrees either way, which points down.
    arrow.SetLocalEulerAngles({0.0f, 0.0f, degrees});
    entry.seenCamera = turn;
    entry.pointed = arrow.localRotation();
    entry.aimed = true;
  }
}

// Sniper warnings -----------------------------------------------------------------------------

void GamePanel::AddPveSniperTip(Ref<Transform> npc, float time) {
  // The tip starts hidden and a second call for the same NPC is ignored, so a running countdown is
  // not restarted.
  const Ref<Transform> templ = Widget("ImgSniperTip");
  if (!npc || !templ || m_SniperTip.Contains(npc.get())) return;
  const Ref<engine::Image> tip = Part<engine::Image>(CopyTemplate(templ, false));
  if (!tip) return;
  m_SniperTip.Add(npc, tip);
  const Ref<engine::Image> ring = ChildImage(tip->transform(), 0);
  // The countdown runs on the ring, the tip's first child. Without a ring no timer removes the
  // tip; it then stays until RemovePveSniperTip or the sweep.
  if (!ring) return;
  const auto key = MarkerMap<engine::Image>::KeyOf(*npc);
  const Ref<GamePanel> self(*this);
  engine::Tweens::Fill(*ring, 0.0f, time)->SetEase(engine::Ease::Linear).OnComplete([self, key] {
    if (self) self->m_SniperTip.Remove(key);
  });
}

// Takes the warning away before its ring has run out.
void GamePanel::RemovePveSniperTip(Ref<Transform> npc) {
  if (npc) m_SniperTip.Remove(npc.get());
}

void GamePanel::StepSniperTips(const engine::ScreenProjection* view) {
  const Transform* camera = view ? &view->camera().transform() : nullptr;
  m_SniperTip.Visit([&](Transform& npc, engine::Image& tip) {
    const Vector3 at = npc.position();
    // No line of sight is asked for here, so the warning shows through walls, unlike a grenade's.
    const bool shown = camera && InFrontOf(*camera, at);
    SetShown(tip, shown);
    if (!shown) return;
    PlaceAtWorld(*view, tip.rectTransform(), at + Vector3{0.0f, 2.5f, 0.0f});
    const float scale = DistanceScale(*camera, at, 0.2f);
    tip.transform().SetLocalScale({scale, scale, scale});
    const Ref<engine::Image> ring = ChildImage(tip.transform(), 0);
    // The label is the second child, so a tip with fewer than two children goes without a number.
    if (!ring || tip.transform().childCount() < 2) return;
    if (const auto label = tip.transform().GetChild(1)->gameObject().GetComponent<engine::Text>()) {
      char seconds[16];
      // The number follows the ring's fill and needs no clock of its own: a fill of 0.75 is
      // written as 1.5.
      std::snprintf(seconds, sizeof seconds, "%.1f", ring->fillAmount() * 2.0f);
      label->SetText(seconds);
    }
  });
}

// NPC health bars -----------------------------------------------------------------------------

void GamePanel::ShowNpcHp(Ref<Transform> tf, float hp, const std::string& enemyName, bool isEnemy) {
  if (!tf) return;
  if (CgEnemyHp* bar = m_NpcHpDic.Find(tf.get())) {
    // For an NPC that already has a bar, a changed fraction only moves the fill. A call that
    // repeats the shown fraction restores full alpha and grants a fresh second.
    if (bar->ImgEnemyHp && bar->ImgEnemyHp->fillAmount() != hp) {
      bar->ImgEnemyHp->SetFillAmount(hp);
    } else if (const auto group = bar->CanvasGroup()) {
      group->alpha = 1.0f;
      bar->showTime = 1.0f;
    }
    // At zero health an existing bar goes at once, without the fade.
    if (hp <= 0.0f) RemoveNpcHp(tf);
    return;
  }
  const Ref<Transform> templ = Widget("CgEnemyHp");
  if (!templ) return;
  // The bar starts hidden; StepNpcHp shows it once the head is in view.
  const Ref<CgEnemyHp> bar = Part<CgEnemyHp>(CopyTemplate(templ, false));
  if (!bar) return;
  if (const auto group = bar->CanvasGroup()) group->alpha = 1.0f;
  bar->showTime = 1.0f;
  // Colour and name are set only when the bar is made. Later calls change nothing but the health
  // and the time left.
  const engine::Color colour = isEnemy ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1);
  if (bar->ImgEnemyHp) {
    bar->ImgEnemyHp->color = colour;
    bar->ImgEnemyHp->SetFillAmount(hp);
  }
  if (bar->TxtName) {
    bar->TxtName->color = colour;
    bar->TxtName->SetText(enemyName);
  }
  m_NpcHpDic.Add(tf, bar);
}

void GamePanel::RemoveNpcHp(Ref<Transform> tf) {
  if (tf) m_NpcHpDic.Remove(tf.get());
}

// A bar stays up a second after the last call that kept it, then fades out within 0.1 s.
void GamePanel::StepNpcHp(float dt, const engine::ScreenProjection* view) {
  const Transform* camera = view ? &view->camera().transform() : nullptr;
  // The callback removes entries while the map is being walked, so the walk has to bear that.
  m_NpcHpDic.ForEach([&](Transform& head, CgEnemyHp& bar) {
    const Vector3 at = head.position();
    engine::RectTransform* rect = engine::RectTransform::Find(bar.transform());
    if (rect && view) PlaceAtWorld(*view, *rect, at + Vector3{0.0f, 0.4f, 0.0f});
    // The time runs on while the bar is hidden, so one behind a wall still expires.
    bar.showTime -= dt;
    const bool shown = camera && InFrontOf(*camera, at) && Unobstructed(*camera, at);
    SetShown(bar, shown);
    if (camera) {
      const float scale = DistanceScale(*camera, at, 0.5f);
      bar.transform().SetLocalScale({scale, scale, scale});
    }
    if (bar.showTime > 0.0f) return;
    const auto group = bar.CanvasGroup();
    // At 0.02 s a frame the alpha falls by 0.2 each time and reaches 0 in five frames.
    if (group) group->alpha = std::max(group->alpha - 10.0f * dt, 0.0f);
    // A bar without a canvas group has nothing to fade and is removed as soon as its time is up.
    if (!group || group->alpha <= 0.0f) m_NpcHpDic.Remove(&head);
  });
}

// Damage numbers ------------------------------------------------------------------------------

// Numbers drift on real time, so they finish while the game clock stands still.
void GamePanel::CreateDamage(const std::string& damage, Vector3 pos, bool isHeadShoot) {
  const Ref<Transform> templ = Widget("TxtDamageNum");
  if (!templ) return;
  const Ref<engine::SceneObject> copy = CopyTemplate(templ, true);
  const Ref<engine::Text> text = Part<engine::Text>(copy);
  if (!text) return;
  // The position is already in screen pixels, so it is only scaled to panel units, without the
  // projection of PlaceAtWorld.
  text->rectTransform().SetAnchoredPosition({pos.x * m_XProportion, pos.y * m_YProportion});
  copy->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  text->color = isHeadShoot ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1);
  text->SetText(damage);
  const float a = static_cast<float>(engine::Random::Range(-20, 20));
  const float b = static_cast<float>(engine::Random::Range(-20, 20));
  Transform& t = copy->transform();
  // The target is worked out from the current local position, so the text must have been placed
  // before this. It drifts for half a second and is then destroyed, unless it has already gone.
  engine::Tweens::LocalMove(t, t.localPosition() + Vector3{b, a, 0.0f}, 0.5f)
      ->SetUpdate(engine::TweenTime::Real)
      .OnComplete([copy] {
        if (copy) engine::Destroy(copy);
      });
}

// Markers of objects that went without a word are dropped with their widgets.
void GamePanel::SweepMarkers() {
  // The hit arrows are not in this list, because StepHitTips drops its own dead entries.
  gamePageData->NpcRadarDic.Sweep();
  gamePageData->NpcPosDic.Sweep();
  m_GrenadeTip.Sweep();
  m_SniperTip.Sweep();
  m_NpcHpDic.Sweep();
}

}  // namespace QM05
