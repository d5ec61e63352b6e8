// The HUD's controls: the sticks, the buttons and the small windows they open.
#include <algorithm>
#include <string>
#include <utility>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/UIUtil.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/CommandDispatcher.h"
#include "hud/BoxProp.h"
#include "hud/CmdEnum.h"
#include "hud/GamePanel.h"
#include "hud/GameStorePanel.h"
#include "hud/HudMatchLink.h"
#include "profile/GameInfoProxy.h"
#include "profile/GameMode.h"
#include "profile/MatchState.h"
#include "profile/WeaponProxy.h"
#include "sdk/SDKMgr.h"

namespace QM05 {

using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

::GameMode CurMode() { return QM01::GameInfoProxy::Instance().GameMode; }

// A touch this close to the left fire button (56 canvas units, squared) is the button's.
constexpr float kFireButtonReachSq = 3136.0f;

// Accepts an empty reference so that callers can pass the result of Find straight in. An object
// without a RectTransform is left as it is. The rebuild happens at once, inside the call, not at
// some later layout pass.
void RebuildLayout(const Ref<Transform>& t) {
  if (!t) return;
  if (const auto rect = t->gameObject().GetComponent<engine::RectTransform>())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace

// The controls reach the match through this one call. The payload defaults to empty in the header,
// which is how plain commands such as Reload or Jump are sent.
void GamePanel::Send(int command, engine::Payload payload) const {
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(command, payload);
}

// Adds the button sound to a plain command. Handlers that call Send directly, such as BtnAim and
// the weapon slots, stay silent here.
void GamePanel::Click(int command) const {
  Send(command);
  QM01::MatchState::Current().PlaySound("btn", 1.0f);
}

// Listeners are added and never cleared here, so a second run on the same buttons would make one
// press act twice.
void GamePanel::BindControls() {
  // A button the layout lacks is skipped, so one missing widget does not stop the rest from being
  // bound.
  const auto onClick = [this](std::string_view name, std::function<void()> action) {
    if (const auto button = W<engine::Button>(name)) button->onClick.AddListener(std::move(action));
  };
  // The reference to onClick is used only while this method runs. The stored listener copies
  // `command` and the panel pointer, so nothing in it refers to a dead local.
  const auto click = [this, &onClick](std::string_view name, CmdEnum command) {
    onClick(name, [this, command] { Click(static_cast<int>(command)); });
  };
  for (std::string_view fire : {"BtnFireL", "BtnFireR"}) {
    const Ref<Transform> t = Widget(fire);
    if (!t) continue;
    // An existing trigger is reused, and one is added only when the layout has none. Fire needs
    // both press and release, which a plain click listener does not give.
    Ref<engine::EventTrigger> trigger = t->gameObject().GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = t->gameObject().AddComponent<engine::EventTrigger>();
    // One button serves two commands, decided at each event by whether ImgAimR is showing. With
    // the sniper in an ordinary mode it is, so the press sends Aim with true and the release Aim
    // with false. With another weapon the same events send Fire.
    const auto press = [this](bool down) {
      const bool aims = Shown("ImgAimR");
      Send(static_cast<int>(aims ? CmdEnum::Aim : CmdEnum::Fire), down);
    };
    trigger->AddListener(engine::EventTriggerType::PointerDown,
                         [press](engine::PointerEventData&) { press(true); });
    trigger->AddListener(engine::EventTriggerType::PointerUp,
                         [press](engine::PointerEventData&) { press(false); });
  }
  click("BtnReload", CmdEnum::Reload);
  click("BtnSquat", CmdEnum::Squat);
  click("BtnJump", CmdEnum::Jump);
  click("BtnGrenade", CmdEnum::Grenade);
  click("BtnMedkit", CmdEnum::Medkit);
  click("btnPause", CmdEnum::GamePause);
  // Works as a toggle: it asks the match whether the player is zoomed and sends the opposite, so
  // the panel keeps no zoom flag of its own that could drift.
  onClick("BtnAim", [this] {
    Send(static_cast<int>(CmdEnum::Aim), !HudMatchLink::Current().PlayerZoomed());
  });
  // These numbers are the slot order used across the HUD: the child order of PlayerInformation in
  // SelectSlot and the rows of the ammunition texts. Change one and the others must follow.
  const std::pair<std::string_view, int> slots[] = {
      {"BtnAutomatic", 0}, {"BtnSniper", 1}, {"BtnBlasting", 2}, {"BtnPistol", 3}};
  for (const auto& entry : slots) {
    // Copied out because the listener outlives the loop and its entry.
    const int slot = entry.second;
    onClick(entry.first, [this, slot] { SwitchWeaponType(slot); });
  }
  onClick("BtnZombieSkill", [this] { Send(static_cast<int>(CmdEnum::OpenZombieBuff)); });
  onClick("BtnBrollyHop", [] { HudMatchLink::Current().PlayerBrollyHop(); });
  onClick("BtnGetAmmo", [this] { SupplyAmmo(); });
  // Closing and cancelling both count as refusing the refill. SwitchNextWeapon restarts time,
  // hides the window and moves off the weapon that ran out.
  onClick("BtnCloseAmmo", [this] { SwitchNextWeapon(); });
  onClick("BtnCancelAmmo", [this] { SwitchNextWeapon(); });
  onClick("BtnCloseBox", [this] { Show("ImgOpenBox", false); });
  // These buttons stop time in whatever mode is running, unlike OpenStoreOn, which does so only
  // while ImgLevelInformationPve is showing.
  for (std::string_view shop : {"BtnChangeWeapon", "BtnChangeWeapon2"}) {
    onClick(shop, [] {
      engine::Time::SetTimeScale(0.0f);
      engine::PanelManager::Open<GameStorePanel>();
    });
  }
  onClick("ImgOpenBox", [this] { Show("ImgOpenBox", false); });
}

// Touches ------------------------------------------------------------------------------------

void GamePanel::HandleTouches() {
  // While the weapon-switch window is up, no touch is handled at all, so neither stick nor view
  // reacts behind it.
  if (frame_.switchWeapon && frame_.switchWeapon->gameObject().activeSelf()) return;
  // The horizontal factor scales both axes. With a factor of 0.5 and no banner drop, a touch at
  // (400, 300) becomes canvas point (200, 150).
  const float s = m_XProportion;
  const bool mountainSnipe = CurMode() == ::GameMode::MountainSnipe;
  // Measured in screen pixels, so it is compared with the raw touch. On a screen 2000 wide the
  // zone ends at 700, or at 200 for the mountain sniper.
  const float stickZone =
      static_cast<float>(engine::Screen::width()) * (mountainSnipe ? 0.1f : 0.35f);
  // Also in screen pixels, which is why it is taken off the touch height before scaling. It is
  // zero when the banner size cannot be set.
  const float bannerDrop =
      UIUtil::CanSetBannerSize() ? UIUtil::BANNER_SIZE() - UIUtil::GAME_BANNER_SIZE : 0.0f;
  for (const engine::Touch& touch : engine::Input::touches()) {
    const Vector2 at = touch.position;
    const Vector2 canvasPoint{at.x * s, (at.y - bannerDrop) * s};
    switch (touch.phase) {
      case engine::TouchPhase::Began: {
        // The newest finger in this area takes over the view, because its id replaces the one held
        // before.
        if (at.x >= stickZone) {
          m_LookRockerId = touch.fingerId;
          break;
        }
        // The mountain sniper aims with the whole screen; the left edge is not a stick.
        if (mountainSnipe) return;
        // Starts far outside the screen, so without a BtnFireL in the layout the distance test
        // below passes and the stick still works.
        Vector2 fire{-1.0e6f, -1.0e6f};
        if (const auto button = W<engine::RectTransform>("BtnFireL")) {
          // Corners 0 and 2 lie opposite each other, so their midpoint is the button's centre. For
          // (100, 100) and (200, 180) that is (150, 140), before scaling to canvas units.
          const auto corners = button->GetWorldCorners();
          fire = Vector2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2} * s;
        }
        // A touch 30 across and 40 up from the centre gives 900 + 1600 = 2500, within reach, so no
        // stick appears. One 60 straight across gives 3600 and places the stick. Comparing squares
        // avoids a square root.
        if ((fire - Vector2{at.x * s, at.y * s}).sqrMagnitude() > kFireButtonReachSq) {
          PlaceStick(canvasPoint);
          m_MoveRockerId = touch.fingerId;
        }
        break;
      }
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary:
        // Stationary is handled like Moved, so a finger resting off-centre keeps sending its
        // direction every frame. Fingers matching neither id are ignored.
        if (touch.fingerId == m_MoveRockerId) {
          MoveStick(canvasPoint);
        } else if (touch.fingerId == m_LookRockerId) {
          // The further the aim slider is pushed, the slower the view turns: 0.6 leaves a factor
          // of 0.4. The floor of 0.1 keeps the view movable at the far end. Without a slider the
          // factor is 1.
          const float slider = aimFov_ ? aimFov_->value() : 0.0f;
          const float factor = std::max(1.0f - slider, 0.1f);
          Send(static_cast<int>(CmdEnum::PlayerRotate), touch.deltaPosition * factor);
        }
        break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled:
        // A canceled touch ends the same way as a lifted one; otherwise a touch the system takes
        // away would leave the stick held.
        if (touch.fingerId == m_MoveRockerId) {
          ReleaseStick();
        } else if (touch.fingerId == m_LookRockerId) {
          // The zero turn tells the match that the look has ended, and the id goes back to -1,
          // meaning no finger.
          Send(static_cast<int>(CmdEnum::PlayerRotate), Vector2::zero());
          m_LookRockerId = -1;
        }
        break;
    }
  }
}

// Base and knob both start under the finger, so the stick begins centred wherever the touch lands.
// MoveStick then measures from the base, which stays put until release.
void GamePanel::PlaceStick(Vector2 canvasPoint) {
  if (!rocker_ || !rockerBg_) return;
  // Shown first: a widget's first activation puts it where the layout has it.
  rocker_->gameObject().SetActive(true);
  rockerBg_->gameObject().SetActive(true);
  rocker_->SetAnchoredPosition(canvasPoint);
  rockerBg_->SetAnchoredPosition(canvasPoint);
}

void GamePanel::MoveStick(Vector2 canvasPoint) {
  if (!rocker_ || !rockerBg_) return;
  // The knob is first put at the finger and its local position read back, so the engine converts
  // the canvas point into the space the base is measured in.
  rocker_->SetAnchoredPosition(canvasPoint);
  Vector3 offset = rocker_->transform().localPosition() - rockerBg_->transform().localPosition();
  // Keeps the knob on the rim while retaining its direction. With a limit of 100, an offset of
  // (150, 200) has length 250 and becomes (60, 80).
  if (offset.magnitude() > m_RockerMaxDir) {
    offset = offset.magnitude() < 0.00001f ? Vector3::zero() : offset.normalized() * m_RockerMaxDir;
  }
  rocker_->transform().SetLocalPosition(rockerBg_->transform().localPosition() + offset);
  // Dividing by the limit makes the command a direction of length 0 to 1; (60, 80) is sent as
  // (0.6, 0.8). The limit must therefore not be zero.
  Send(static_cast<int>(CmdEnum::PlayerMove), Vector3{offset.x, offset.y, 0.0f} / m_RockerMaxDir);
}

// The widgets return to the origin before they are hidden. The zero move is sent even when they
// are missing, because the player would otherwise not be told to stop.
void GamePanel::ReleaseStick() {
  if (rocker_ && rockerBg_) {
    rocker_->transform().SetLocalPosition(m_RockerOriginPos);
    rockerBg_->transform().SetLocalPosition(m_RockerOriginPos);
    rocker_->gameObject().SetActive(false);
    rockerBg_->gameObject().SetActive(false);
  }
  Send(static_cast<int>(CmdEnum::PlayerMove), Vector3::zero());
  m_MoveRockerId = -1;
}

// Weapon slots -------------------------------------------------------------------------------

void GamePanel::SelectSlot(int weaponType) {
  // The slot is stored twice and the copies must agree: SwitchNextWeapon counts on from this one,
  // while RefreshMagazine compares with the one in the page data.
  m_UIWeaponType = weaponType;
  gamePageData->CurWeaponType = weaponType;
  const Ref<Transform> cards = Widget("PlayerInformation");
  if (!cards) return;
  // The child index is the slot number, so the cards' order in the layout matters. A slot of -1
  // matches no card and leaves all of them dimmed.
  for (int i = 0; i < 4 && i < cards->childCount(); ++i) {
    const Ref<Transform> card = cards->GetChild(i);
    const bool selected = i == weaponType;
    if (const Ref<Transform> equip = card->Find("ImgEquip"))
      equip->gameObject().SetActive(selected);
    if (const Ref<Transform> icon = card->Find("ImgIcon")) {
      if (const auto image = icon->gameObject().GetComponent<engine::Image>())
        image->color = engine::Color(1, 1, 1, selected ? 1.0f : 145.0f / 255.0f);
    }
    // The ammunition row is laid out again at once, after the card's parts were switched on or
    // off.
    RebuildLayout(card->Find("Ammo"));
  }
}

// The player's own choice: it updates the cards and then tells the match. RefreshWeaponType does
// the display half without sending a command.
void GamePanel::SwitchWeaponType(int weaponType) {
  SelectSlot(weaponType);
  Send(static_cast<int>(CmdEnum::SwitchWeapon), weaponType);
}

void GamePanel::RefreshWeaponType(int weaponType) {
  // Types from 4 up have no card, so the last chosen slot stays selected and the icon below is
  // still taken from it.
  if (weaponType < 4) SelectSlot(weaponType);
  const auto& equipped = gamePageData->EquippedForSlot(gamePageData->CurWeaponType);
  if (equipped) ShowImage("ImgCurWeaponIcon", weaponPath + equipped->Name);
  if (const Ref<Transform> icon = Widget("ImgCurWeaponIcon")) {
    // The Ammo row looked for here is the icon's sibling, not one of the cards' rows.
    if (const Ref<Transform> parent = icon->parent()) RebuildLayout(parent->Find("Ammo"));
  }
  // Only slot 1 swaps the crosshair and the fire images for aim images.
  const bool sniper = weaponType == 1;
  Show("Star", !sniper);
  Show("ImgAimL", sniper);
  Show("ImgFireL", !sniper);
  // Here the right button keeps its fire image even with the sniper, and aiming moves to BtnAim.
  // Hiding ImgAimR also matters to the press handler in BindControls, which then sends Fire.
  if (CurMode() == ::GameMode::MountainSnipe) {
    Show("ImgAimR", false);
    Show("ImgFireR", true);
    Show("BtnAim", sniper);
  } else {
    Show("ImgAimR", sniper);
    Show("ImgFireR", !sniper);
    Show("BtnAim", false);
  }
  // Each refresh starts unzoomed. The 30 matches what StepAimSlider computes for a slider at 0, so
  // the two do not disagree on the next frame.
  if (aimFov_) aimFov_->SetValue(0.0f);
  HudMatchLink::Current().SetAimingFov(30.0f);
}

// Child 0 shows while standing and child 1 while squatting, so the button needs at least two
// children in that order.
void GamePanel::SetSquat(bool isSquat) {
  const Ref<Transform> squat = Widget("BtnSquat");
  if (!squat || squat->childCount() < 2) return;
  squat->GetChild(0)->gameObject().SetActive(!isSquat);
  squat->GetChild(1)->gameObject().SetActive(isSquat);
}

// The ammunition window ----------------------------------------------------------------------

void GamePanel::OpenSupplyAmmoPanel(int num) {
  // Time stands still while the offer is up. It runs again from SupplyAmmo's reward callback or
  // from SwitchNextWeapon.
  engine::Time::SetTimeScale(0.0f);
  Show("ImgAmmoOut", true);
  SetText("TxtAmmoNum", "+" + std::to_string(num));
}

void GamePanel::SupplyAmmo() {
  // Without the SDK nothing changes: the window stays up and time stays stopped until the player
  // closes it.
  const Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance();
  if (!sdk) return;
  // The reward can arrive after the panel is gone, so the callback holds a reference it can test.
  // Time is restarted before that test, because the match must resume either way.
  const Ref<GamePanel> self(*this);
  sdk->ShowReward(
      [self] {
        engine::Time::SetTimeScale(1.0f);
        if (!self) return;
        self->Show("ImgAmmoOut", false);
        self->Send(static_cast<int>(CmdEnum::SupplyAmmo));
      },
      "GamePanel", false, Language::GetLanguage(::LanguageKey::ADFail));
}

void GamePanel::SwitchNextWeapon() {
  engine::Time::SetTimeScale(1.0f);
  Show("ImgAmmoOut", false);
  // Wraps after the last slot: 2 goes to 3, and 3 goes to 0.
  int next = m_UIWeaponType + 1 > 3 ? 0 : m_UIWeaponType + 1;
  // In this mode the request carries -1 instead of a slot, and SelectSlot highlights no card.
  if (CurMode() == ::GameMode::Annihilate) next = -1;
  SwitchWeaponType(next);
}

// The store's shortages open the store on their window; only the level modes stop for it.
void GamePanel::NoMoreGrenade() { OpenStoreOn(StoreWindowType::Grenade); }
void GamePanel::NoMoreMedkit() { OpenStoreOn(StoreWindowType::BloodPack); }

void GamePanel::OpenStoreOn(StoreWindowType window) {
  if (Shown("ImgLevelInformationPve")) engine::Time::SetTimeScale(0.0f);
  if (const Ref<GameStorePanel> store = engine::PanelManager::Open<GameStorePanel>())
    store->SwitchStoreWindow(window);
}

// Dropped weapons ----------------------------------------------------------------------------

void GamePanel::GetDrowWweapon(const std::string& weaponName) {
  ShowImage("ImgPickupWeapon", weaponPath + weaponName);
  const auto button = W<engine::Button>("BtnPickupWeapon");
  if (!button) return;
  // The old listener holds the previous weapon's name, so it has to go first; otherwise one press
  // would ask for both weapons.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([this, weaponName] { PickUpWeapon(weaponName); });
  button->gameObject().SetActive(true);
}

void GamePanel::LeaveDrowWweapon(const std::string&) {
  const auto button = W<engine::Button>("BtnPickupWeapon");
  if (!button) return;
  button->gameObject().SetActive(false);
  button->onClick.RemoveAllListeners();
}

void GamePanel::PickUpWeapon(const std::string& weaponName) {
  Send(static_cast<int>(CmdEnum::PickUpWeapon), weaponName);
}

// The loot box window ------------------------------------------------------------------------

void GamePanel::OpenBox(const engine::Payload& prop) {
  // Rows of the last opened box are removed first, so the grid never mixes two boxes. The list
  // holds references, which may already be empty.
  for (const Ref<BoxProp>& entry : BoxPropList) {
    if (entry) engine::Destroy(Ref<engine::SceneObject>(entry->gameObject()));
  }
  BoxPropList.clear();
  Show("BoxProp", false);
  // With no contents to show, the method stops here, after the old rows are gone.
  const std::optional<HudMatchLink::LootBox> box = HudMatchLink::Current().BoxContents(prop);
  if (!box) return;
  // Remembered for StepBoxDistance, which closes the window once the player walks away.
  BoxPos = box->position;
  const Ref<Transform> grid = Widget("BoxGrid");
  const Ref<Transform> templ = Widget("BoxProp");
  if (!grid || !templ) return;
  for (const std::string& kind : box->contents) {
    const Ref<engine::SceneObject> copy =
        engine::Instantiate(Ref<engine::SceneObject>(templ->gameObject()), grid);
    // The template is hidden above, so each copy has to be switched on.
    copy->SetActive(true);
    const Ref<BoxProp> entry = copy->GetComponent<BoxProp>();
    if (!entry) continue;
    std::string weaponName;
    if (kind == "Weapon") {
      const QM01::WeaponModel* weapon = QM01::WeaponProxy::Instance().GetWeapon(box->weaponId);
      if (weapon) weaponName = weapon->Name;
      if (entry->ImgIcon) {
        if (auto sprite = engine::ResourceFolder::Load<engine::Sprite>(weaponPath + weaponName))
          entry->ImgIcon->sprite = sprite;
      }
      if (entry->TxtName && weapon) entry->TxtName->SetText(weapon->DisplayName);
    } else {
      if (entry->ImgIcon) {
        if (auto sprite = engine::ResourceFolder::Load<engine::Sprite>("Props/" + kind))
          entry->ImgIcon->sprite = sprite;
      }
      // The kind serves as both sprite name and language key. One that matches no key keeps the
      // template's text, and a sprite that fails to load keeps its picture.
      const auto key = engine::EnumNames<::LanguageKey>::Parse(kind);
      if (entry->TxtName && key) entry->TxtName->SetText(Language::GetLanguage(*key));
    }
    if (const auto button = copy->GetComponent<engine::Button>()) {
      // Everything is captured by value, since the press comes long after this loop and its locals
      // have ended.
      button->onClick.AddListener(
          [this, prop, entry, kind, weaponName] { TakeBoxItem(prop, entry, kind, weaponName); });
    }
    BoxPropList.push_back(entry);
    // Shown from inside the loop, so the window appears only when at least one row was really
    // made.
    Show("ImgOpenBox", true);
  }
}

// Runs when a row is pressed. A weapon is requested by command with the button sound, while any
// other kind gets the floating icon and sound of GetProp.
void GamePanel::TakeBoxItem(const engine::Payload& prop, const Ref<BoxProp>& entry,
                            const std::string& kind, const std::string& weaponName) {
  if (kind == "Weapon") {
    Send(static_cast<int>(CmdEnum::PickUpWeapon), weaponName);
    QM01::MatchState::Current().PlaySound("btn", 1.0f);
  }
  const bool empty = HudMatchLink::Current().TakeFromBox(prop, kind);
  if (kind != "Weapon") GetProp(kind);
  // Dropped from the list before its object is destroyed, so the next OpenBox does not meet it
  // again.
  std::erase(BoxPropList, entry);
  if (entry) engine::Destroy(Ref<engine::SceneObject>(entry->gameObject()));
  if (empty) Show("ImgOpenBox", false);
}

// Frame steps of the controls ----------------------------------------------------------------

void GamePanel::StepAimSlider() {
  if (!aimFov_ || !aimFov_->gameObject().activeSelf()) return;
  // The slider narrows the view from 30 at 0, through 17.5 at the middle, to 5 at 1.
  HudMatchLink::Current().SetAimingFov(30.0f - 25.0f * aimFov_->value());
}

void GamePanel::StepBoxDistance() {
  const Ref<Transform>& box = frame_.openBox;
  if (!box || !box->gameObject().activeSelf() || !gamePageData->Player) return;
  // The limit is 4 units, compared as its square, 16. At an offset of (3, 0, 3) the sum is 18 and
  // the window closes.
  if ((gamePageData->Player->position() - BoxPos).sqrMagnitude() > 16.0f)
    box->gameObject().SetActive(false);
}

}  // namespace QM05
