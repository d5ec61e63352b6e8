// The HUD's displays of the player and the match, and its frame.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/content/ResourceFolder.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenProjection.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/NextFrame.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/Tweens.h"
#include "hud/BoxProp.h"
#include "hud/GamePanel.h"
#include "hud/GameStorePanel.h"
#include "profile/MatchState.h"
#include "sdk/MainThreadExecuter.h"

namespace QM05 {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

// The card texts of each HUD slot: clip, then reserve.
struct SlotTexts {
  const char* clip;
  const char* ammo;
};

// Indexed by slot number, so the rows must stay in the order that SlotOf and the cards use.
constexpr SlotTexts kSlotTexts[] = {{"TxtAutomaticClipAmmo", "TxtAutomaticAmmo"},
                                    {"TxtSniperClipAmmo", "TxtSniperAmmo"},
                                    {"TxtBlastingClipAmmo", "TxtBlastingAmmo"},
                                    {"TxtPistolClipAmmo", "TxtPistolAmmo"}};

// The ammo texts' slot; none for knives, throwables and zombie arms.
int FirearmSlot(QM01::WeaponType type) {
  using QM01::WeaponType;
  // The -1 makes RefreshMagazine return early, before it would be used as an index into the table
  // above.
  if (type == WeaponType::Knife || type == WeaponType::Prop || type == WeaponType::Zombie)
    return -1;
  return GamePageData::SlotOf(type);
}

// A missing child or one without a Text is skipped, so a row template may leave parts out. Without
// a colour the label keeps the one from the layout.
void SetChildText(const Ref<Transform>& row, std::string_view path, const std::string& text,
                  const engine::Color* colour = nullptr) {
  const Ref<Transform> t = row->Find(path);
  const auto label = t ? t->gameObject().GetComponent<engine::Text>() : Ref<engine::Text>();
  if (!label) return;
  label->SetText(text);
  if (colour) label->color = *colour;
}

}  // namespace

void GamePanel::RefreshHp(float hp) {
  // The bar glides to its new fill over 0.3 s. The value goes in unscaled, so callers pass a fill
  // share such as 0.75, not hit points.
  if (const auto bar = W<engine::Image>("ImgHp")) engine::Tweens::Fill(*bar, hp, 0.3f);
}

void GamePanel::RefreshGrenadeNum(int num) { SetText("TxtGrenadeNum", std::to_string(num)); }
void GamePanel::RefreshMedkitNum(int num) { SetText("TxtMedkitNum", std::to_string(num)); }
void GamePanel::RefreshRedScore(int score) { SetText("TxtRedKillNum", std::to_string(score)); }
void GamePanel::RefreshBlueScore(int score) { SetText("TxtBlueKillNum", std::to_string(score)); }
void GamePanel::RefreshPveKillNum(const std::string& num) { SetText("TxtPveKillNum", num); }

void GamePanel::RefreshMagazine(QM01::WeaponType weaponType, int clipAmmoNum, int ammo) {
  const int slot = FirearmSlot(weaponType);
  if (slot < 0) return;
  const SlotTexts& texts = kSlotTexts[slot];
  const std::string clip = std::to_string(clipAmmoNum);
  // The slash belongs to the reserve text: 30 in the clip and 90 in reserve show as "30" and "/90"
  // in two labels.
  const std::string reserve = "/" + std::to_string(ammo);
  SetText(texts.clip, clip);
  SetText(texts.ammo, reserve);
  // The card of the reported weapon is updated in any case, but the large counter only when that
  // weapon's slot is the current one. This keeps a report about another weapon from overwriting
  // it.
  if (gamePageData && slot == gamePageData->CurWeaponType) {
    SetText("TxtCurClipAmmo", clip);
    SetText("TxtCurAmmo", reserve);
  }
  // The numbers change width with their digits, so the row holding both labels is laid out again
  // at once.
  if (const Ref<Transform> label = Widget(texts.clip)) {
    if (const Ref<Transform> parent = label->parent()) {
      if (const auto rect = parent->gameObject().GetComponent<engine::RectTransform>())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
  }
}

// The kill feed ------------------------------------------------------------------------------

void GamePanel::AddKillTips(const std::string& killerName, const std::string& victimName,
                            bool isEnemy, const std::string& weaponName, bool headShoot) {
  const Ref<Transform> templ = Widget("GpKillTips");
  const Ref<Transform> column = Widget("ImgKillTipsColumn");
  if (!templ || !column) return;
  const Ref<engine::SceneObject> row =
      engine::Instantiate(Ref<engine::SceneObject>(templ->gameObject()), column);
  const Ref<Transform> t(row->transform());
  // The flag describes the victim: when it is true the killer gets the ally colour and the victim
  // the enemy colour, and the other way round when false.
  SetChildText(t, "TxtKiller", killerName, isEnemy ? &m_AllyNameColor : &m_EnemyNameColor);
  SetChildText(t, "TxtVictim", victimName, isEnemy ? &m_EnemyNameColor : &m_AllyNameColor);
  if (const Ref<Transform> badge = t->Find("ImgHeadShoot"))
    badge->gameObject().SetActive(headShoot);
  if (const Ref<Transform> icon = t->Find("ImgWeaponIcon")) {
    if (const auto image = icon->gameObject().GetComponent<engine::Image>()) {
      // The kill feed looks up this weapon's picture under a different name from the one reported.
      const std::string name = weaponName == "AWM" ? "AWP" : weaponName;
      if (auto sprite = engine::ResourceFolder::Load<engine::Sprite>(weaponPath + name))
        image->sprite = sprite;
    }
  }
  row->SetActive(true);
  // The new row goes below those already listed, 50 units apart with the default height and space:
  // the first at 0, the second at -50.
  const float n = static_cast<float>(m_KillTipsList.size());
  t->SetLocalPosition({0.0f, -n * (m_KillTipsHight + m_KillTipsSpace), 0.0f});
  t->SetLocalScale({1, 1, 1});
  m_KillTipsList.push_back(row->GetComponent<engine::CanvasGroup>());
  // The two lists run in parallel, row i with time i, so every push or erase has to touch both.
  m_KillTipsTimeList.push_back(m_KillTipsShowTime);
  // At most two rows stay. A third pushes out the oldest at once, and StepKillTips then slides the
  // others up.
  if (m_KillTipsList.size() >= 3) {
    if (m_KillTipsList.front())
      engine::Destroy(Ref<engine::SceneObject>(m_KillTipsList.front()->gameObject()));
    m_KillTipsList.erase(m_KillTipsList.begin());
    m_KillTipsTimeList.erase(m_KillTipsTimeList.begin());
  }
}

void GamePanel::StepKillTips(float dt) {
  for (std::size_t i = 0; i < m_KillTipsList.size(); ++i) {
    const Ref<engine::CanvasGroup>& row = m_KillTipsList[i];
    if (!row) continue;
    Transform& t = row->transform();
    // The goal depends only on the row's place in the list, so the rows below a removed one move
    // up by themselves. The spacing of 50 equals the default height plus space used when a row is
    // added.
    const Vector3 goal{0.0f, -static_cast<float>(i) * 50.0f, 0.0f};
    // Covers a share of the remaining way: at 0.02 s and speed 30 that is 0.6, so 50 units shrink
    // to 20. The cap at 1 stops a long frame from overshooting the goal.
    const float step = std::min(dt * m_KillTipsMoveSpeed, 1.0f);
    t.SetLocalPosition(t.localPosition() + (goal - t.localPosition()) * step);
    // The row stays fully visible until its time runs below zero, then loses one unit of alpha per
    // second. With the defaults that is about three seconds of rest and one of fading.
    if (m_KillTipsTimeList[i] >= 0.0f) {
      m_KillTipsTimeList[i] -= dt;
    } else {
      row->alpha = std::max(row->alpha - dt, 0.0f);
    }
    if (row->alpha <= 0.0f) {
      engine::Destroy(Ref<engine::SceneObject>(row->gameObject()));
      m_KillTipsList.erase(m_KillTipsList.begin() + static_cast<std::ptrdiff_t>(i));
      m_KillTipsTimeList.erase(m_KillTipsTimeList.begin() + static_cast<std::ptrdiff_t>(i));
      // The erase shifts later rows and invalidates `row`, so the loop ends here and the remaining
      // rows continue on the next frame.
      return;
    }
  }
}

// Badges, overlays and warnings --------------------------------------------------------------

void GamePanel::HeadShoot() {
  const auto badge = W<engine::Image>("ImgHeadShoot");
  if (!badge) return;
  Transform& t = badge->transform();
  // Scale and fade run on different targets, the transform and the image, so both are cleared
  // before the starting values are set. Otherwise a second headshot would compete with the first
  // one's animation.
  engine::Tweens::KillTarget(&t);
  engine::Tweens::KillTarget(badge.get());
  badge->gameObject().SetActive(true);
  t.SetLocalScale({0, 0, 0});
  badge->color.a = 1.0f;
  const Ref<engine::Image> held = badge;
  auto chain = engine::Tweens::NewSequence();
  // The steps run one after another: grow 0.3 s, settle 0.1 s, hold 1 s, fade 1 s, so the badge is
  // hidden after about 2.4 s.
  chain->Append(engine::Tweens::Scale(t, 1.2f, 0.3f))
      .Append(engine::Tweens::Scale(t, 1.0f, 0.1f))
      .AppendInterval(1.0f)
      .Append(engine::Tweens::Fade(*badge, 0.0f, 1.0f))
      .AppendCallback([held] {
        if (held) held->gameObject().SetActive(false);
      });
}

// The overlay fades on real time from the main-thread executer, so it finishes even when the
// HUD stops its own sequences. A later call takes over from an earlier one: a stale fade-out
// must not hide the overlay while the player aims.
void GamePanel::ShowSight(bool b) {
  const auto group = W<engine::CanvasGroup>("ImgSniperMirror");
  if (!group) return;
  // Every call takes a new number, and the loop below stops as soon as its own is no longer the
  // latest.
  const int generation = ++sightGeneration_;
  const float speed = b ? 3.0f : -3.0f;
  // Fading in begins from fully clear. Fading out keeps the current alpha, so an interrupted
  // fade-in does not jump.
  if (speed > 0.0f) {
    group->gameObject().SetActive(true);
    group->alpha = 0.0f;
  }
  const Ref<GamePanel> self(*this);
  MainThreadExecuter::Instance();
  // The lambda captures nothing and takes its values as parameters. A coroutine keeps its
  // parameters in its own frame, whereas captures would be lost with the temporary lambda after
  // the first wait.
  MainThreadExecuter::executeCoroutine([](Ref<GamePanel> panel, Ref<engine::CanvasGroup> overlay,
                                          float rate, int mine) -> engine::Sequence {
    float elapsed = 0.0f;
    while (true) {
      co_await engine::NextFrame();
      // Checked after each wait, since panel or overlay can disappear between two frames.
      if (!overlay || !panel || panel->sightGeneration_ != mine) co_return;
      const float dt = engine::Time::unscaledDeltaTime();
      overlay->alpha = std::clamp(overlay->alpha + dt * rate, 0.0f, 1.0f);
      // Counts to 1 at the speed of the fade, so either direction ends after about a third of a
      // second. Only a finished fade-out deactivates the overlay.
      elapsed += dt * 3.0f;
      if (elapsed >= 1.0f) {
        if (rate < 0.0f) overlay->gameObject().SetActive(false);
        co_return;
      }
    }
  }(self, group, speed, generation));
}

// Only sets the warning to full; StepWarnings fades it over about a second. A repeated call starts
// that second again.
void GamePanel::NoMoreAmmo() {
  Show("ImgNoAmmo", true);
  if (const auto group = W<engine::CanvasGroup>("ImgNoAmmo")) group->alpha = 1.0f;
}

void GamePanel::StepWarnings(float dt) {
  // Pointers to the slots in frame_, so Held fills each slot once and the loop works on the kept
  // references without copying them.
  const engine::Ref<engine::CanvasGroup>* groups[] = {&Held(frame_.noGrenade, "ImgNoGrenade"),
                                                      &Held(frame_.noMedkit, "ImgNoMedkit"),
                                                      &Held(frame_.noAmmo, "ImgNoAmmo")};
  for (const engine::Ref<engine::CanvasGroup>* group : groups) {
    if (*group && (*group)->alpha > 0.0f) (*group)->alpha = std::max((*group)->alpha - dt, 0.0f);
  }
}

// Both flashes fade by one per second, but ImgHit through its image colour and ImgPoisonHit
// through its group. Whatever raises the alpha therefore starts a new flash.
void GamePanel::StepHitFlash(float dt) {
  if (const auto& flash = Held(frame_.hit, "ImgHit"); flash && flash->color.a > 0.0f)
    flash->color.a = std::max(flash->color.a - dt, 0.0f);
  if (const auto& poison = Held(frame_.poisonHit, "ImgPoisonHit"); poison && poison->alpha > 0.0f)
    poison->alpha = std::max(poison->alpha - dt, 0.0f);
}

void GamePanel::StepStar(float dt) {
  if (!star_) return;
  const engine::Vector2 size = star_->sizeDelta();
  // The crosshair tightens by 200 units a second on both sides, from 80 wide to 40 in 0.2 s. Width
  // alone decides when to stop, and height shrinks by the same amount.
  if (size.x > 40.0f) star_->SetSizeDelta({size.x - 200.0f * dt, size.y - 200.0f * dt});
}

void GamePanel::GetProp(const std::string& prop) {
  const Ref<Transform> templ = Widget("ImgGetProp");
  const Ref<Transform> parent = Widget("GetPropParent");
  if (!templ || !parent) return;
  const Ref<engine::SceneObject> copy =
      engine::Instantiate(Ref<engine::SceneObject>(templ->gameObject()), parent);
  if (const auto image = copy->GetComponent<engine::Image>()) {
    // An unknown prop keeps the template's picture.
    if (auto sprite = engine::ResourceFolder::Load<engine::Sprite>("Props/" + prop))
      image->sprite = sprite;
  }
  copy->SetActive(true);
  QM01::MatchState::Current().PlaySound("EmptyClip_3", 1.0f);
  const auto rect = copy->GetComponent<engine::RectTransform>();
  // The icon rises 100 units in 2 s. The fade below waits 1 s and lasts 1 s, so both end together
  // and the copy is then destroyed.
  if (rect) engine::Tweens::AnchorPosY(*rect, rect->anchoredPosition().y + 100.0f, 2.0f);
  const auto group = copy->GetComponent<engine::CanvasGroup>();
  if (!group) return;
  auto fade = engine::Tweens::NewSequence();
  fade->AppendInterval(1.0f)
      .Append(engine::Tweens::Fade(*group, 0.0f, 1.0f))
      .AppendCallback([copy] {
        if (copy) engine::Destroy(copy);
      });
}

// Swaps the gun controls for the zombie ones. ImgAimR is hidden with the other button images, so
// the fire buttons then send Fire, not Aim.
void GamePanel::ChangeZombieUI() {
  for (std::string_view name : {"BtnAutomatic", "BtnSniper", "BtnBlasting", "BtnPistol",
                                "BtnGrenade", "BtnChangeWeapon", "BtnChangeWeapon2", "BtnReload"})
    Show(name, false);
  for (std::string_view name : {"ImgZombieHpBg", "BtnZombieSkill", "ZombieUI"}) Show(name, true);
  // Hiding the marker's parent takes every marker below it off the screen in one step.
  if (const Ref<Transform> marker = Widget("ImgNpcPos")) {
    if (const Ref<Transform> markers = marker->parent()) markers->gameObject().SetActive(false);
  }
  Show("ZombieAtkUp", false);
  for (std::string_view name : {"ImgAimR", "ImgFireR", "ImgAimL", "ImgFireL"}) Show(name, false);
  Show("ImgZombieArmR", true);
  Show("ImgZombieArmL", true);
  engine::PanelManager::Close<GameStorePanel>();
}

// The frame ----------------------------------------------------------------------------------

void GamePanel::Update() {
  // The steps below rely on the panel being set up; StepBoxDistance, for one, reads gamePageData
  // without testing it.
  if (!initialised_) return;
  const float dt = engine::Time::deltaTime();
  HandleTouches();
  // Comes before the steps that place the markers, so they work on the swept lists.
  SweepMarkers();
  // Looked up once a frame: the lookup compares the tags of all cameras.
  const engine::Ref<engine::Camera> lens = engine::Camera::main();
  const std::optional<engine::ScreenProjection> projection =
      lens ? std::optional<engine::ScreenProjection>(*lens) : std::nullopt;
  // Points into the local projection above, so a step may use it during this call but must not
  // keep it. It is null when there is no main camera.
  const engine::ScreenProjection* view = projection ? &*projection : nullptr;
  StepRadar(view);
  StepKillTips(dt);
  StepGrenadeTips(view);
  StepHitTips(view);
  StepHitFlash(dt);
  StepSniperTips(view);
  StepNpcHp(dt, view);
  StepStar(dt);
  StepWarnings(dt);
  StepAimSlider();
  StepBoxDistance();
}

}  // namespace QM05
