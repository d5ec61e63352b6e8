// The windows that choose the weapon to go on with: the weapon-switch window between lives and
// the trial offer of a locked weapon, paid by a rewarded ad; and the short operating tip.
#include <string>
#include <utility>
#include <vector>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/Tools.h"
#include "data/UIUtil.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sequence.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/ui/PopupTweens.h"
#include "hud/CmdEnum.h"
#include "hud/GamePanel.h"
#include "hud/GamePanelMediator.h"
#include "profile/GameInfoProxy.h"
#include "profile/GameMode.h"
#include "profile/MatchState.h"
#include "sdk/SDKMgr.h"

namespace QM05 {

using engine::Ref;
using engine::Transform;
using QM01::WeaponType;

namespace {

constexpr const char* kSwitchWindowTweens = "QM05.GamePanel.SwitchWeapon";
constexpr const char* kTestWindowTweens = "QM05.GamePanel.TestWeapon";

::GameMode CurMode() { return QM01::GameInfoProxy::Instance().GameMode; }

bool PveLike() {
  const ::GameMode mode = CurMode();
  return mode == ::GameMode::PVE || mode == ::GameMode::MountainSnipe;
}

void ShowBanner() {
  if (const auto sdk = HxSDK::SDKMgr::Instance()) sdk->ShowBanner("GamePanel");
}

void HideBanner() {
  if (const auto sdk = HxSDK::SDKMgr::Instance()) sdk->HideBanner();
}

// The window's type tabs.
constexpr std::pair<std::string_view, WeaponType> kTabs[] = {
    {"BtnSwitchAutomatic", WeaponType::Assault},
    {"BtnSwitchSniper", WeaponType::Sniper},
    {"BtnSwitchPistol", WeaponType::Pistol}};

void PlayButtonSound() { QM01::MatchState::Current().PlaySound("btn", 1.0f); }

void ShowReward(std::function<void()> reward) {
  if (const auto sdk = HxSDK::SDKMgr::Instance()) {
    sdk->ShowReward(std::move(reward), "GamePanel", false,
                    Language::GetLanguage(::LanguageKey::ADFail));
  }
}

void SetChildShown(const Ref<Transform>& parent, std::string_view path, bool shown) {
  if (const Ref<Transform> t = parent ? parent->Find(path) : Ref<Transform>())
    t->gameObject().SetActive(shown);
}

Ref<engine::Button> ChildButton(const Ref<Transform>& parent, std::string_view path) {
  const Ref<Transform> t = parent ? parent->Find(path) : Ref<Transform>();
  return t ? t->gameObject().GetComponent<engine::Button>() : Ref<engine::Button>();
}

}  // namespace

void GamePanel::BindWeaponWindows() {
  for (const auto& [name, type] : kTabs) {
    const WeaponType tab = type;
    if (const auto button = W<engine::Button>(name))
      button->onClick.AddListener([this, tab] {
        PlayButtonSound();
        ReviveSwitchWeaponType(tab);
      });
  }
  if (const auto start = W<engine::Button>("BtnStart"))
    start->onClick.AddListener([this] {
      PlayButtonSound();
      HideSwitchWeaponPanle();
    });
}

// The weapon-switch window --------------------------------------------------------------------

void GamePanel::OpenSwitchWeaponPanle(WeaponType weaponType) {
  // The window takes the screen: fingers held on the stick or the look area let go now, or the
  // player would walk on under it and their lifts, which it swallows, would never arrive.
  if (m_MoveRockerId >= 0) ReleaseStick();
  if (m_LookRockerId >= 0) {
    Send(static_cast<int>(CmdEnum::PlayerRotate), engine::Vector2::zero());
    m_LookRockerId = -1;
  }
  Show("ImgSwitchWeapon", true);
  if (const Ref<Transform> window = Widget("ImgSwitchWeapon")) {
    if (window->childCount() > 0)
      PopupTweens::Show(*window->GetChild(0), kSwitchWindowTweens, true);
  }
  ReviveSwitchWeaponType(weaponType);
  ShowBanner();
}

void GamePanel::ReviveSwitchWeaponType(WeaponType weaponType) {
  gamePageData->ReviveWeaponType = weaponType;
  RefreshReviveWeapons();
}

void GamePanel::RefreshReviveWeapons() {
  GamePageData& page = *gamePageData;
  const GamePageData::Offers* offers = &page.ReviveAutomatics;
  const std::optional<ReviveWeapon>* equipped = &page.CurEquipAutomatic;
  int slot = 0;
  if (page.ReviveWeaponType == WeaponType::Pistol) {
    offers = &page.RevivePistols;
    equipped = &page.CurEquipPistol;
    slot = 3;
  } else if (page.ReviveWeaponType == WeaponType::Sniper) {
    offers = &page.ReviveSnipers;
    equipped = &page.CurEquipSniper;
    slot = 1;
  }
  for (const auto& [name, type] : kTabs) {
    const Ref<Transform> tab = Widget(name);
    SetChildShown(tab, "ImgSelect", type == page.ReviveWeaponType);
    SetChildShown(tab, "ImgUnSelect", type != page.ReviveWeaponType);
  }
  const Ref<Transform> cards = Widget("SwitchWeapon");
  if (!cards) return;
  const std::string equippedName = *equipped ? (*equipped)->Name : std::string();
  const bool noAd = !UIUtil::HasLoadRewardAD();
  for (int i = 0; i < 4 && i < cards->childCount(); ++i) {
    const Ref<Transform> card = cards->GetChild(i);
    const ReviveWeapon offer = (*offers)[static_cast<std::size_t>(i)];
    // A type short of weapons leaves slots without an offer; they are not shown.
    card->gameObject().SetActive(!offer.Name.empty());
    if (offer.Name.empty()) continue;
    if (const Ref<Transform> icon = card->Find("ImgIcon")) {
      if (const auto image = icon->gameObject().GetComponent<engine::Image>()) {
        if (auto sprite = engine::ResourceFolder::Load<engine::Sprite>(weaponPath + offer.Name))
          image->sprite = sprite;
      }
    }
    if (const Ref<Transform> name = card->Find("TxtName")) {
      if (const auto label = name->gameObject().GetComponent<engine::Text>())
        label->SetText(offer.Name);
    }
    const bool other = offer.Name != equippedName;
    SetChildShown(card, "ImgEquipped/BtnEquip", offer.UnLocked && other);
    SetChildShown(card, "ImgEquipped/BtnEquipAds", !offer.UnLocked && other);
    SetChildShown(card, "ImgEquipped/BtnEquipAds/ImgNoLoadAd", noAd);
    if (const auto equip = ChildButton(card, "ImgEquipped/BtnEquip")) {
      equip->onClick.RemoveAllListeners();
      equip->onClick.AddListener([this, offer, slot] {
        PlayButtonSound();
        EquipOffer(offer, slot);
      });
    }
    if (const auto equipAds = ChildButton(card, "ImgEquipped/BtnEquipAds")) {
      equipAds->onClick.RemoveAllListeners();
      const Ref<GamePanel> self(*this);
      equipAds->onClick.AddListener([self, offer, slot] {
        PlayButtonSound();
        ShowReward([self, offer, slot] {
          if (self) self->EquipOffer(offer, slot);
        });
      });
    }
  }
}

void GamePanel::EquipOffer(const ReviveWeapon& offer, int slot) {
  const Ref<Transform> window = Widget("ImgSwitchWeapon");
  const bool windowUp = window && window->gameObject().activeSelf();
  Send(static_cast<int>(CmdEnum::SwitchEquipWeapon),
       std::vector<engine::Payload>{gamePageData->ReviveWeaponType, offer.ID});
  SwitchWeaponType(slot);
  // An ad that pays after the countdown closed the window still equips, but the revive went on
  // then and must not be ended twice.
  if (windowUp) HideSwitchWeaponPanle();
}

void GamePanel::SwitchWeaponCountDown(int time) {
  SetText("TxtSwitchWeaponTime", Tools::NumToTime(time));
  if (time <= 0) HideSwitchWeaponPanle();
}

// Every call ends the revive pause, whether the window was up or not: the managers that count
// without opening it rely on that.
void GamePanel::HideSwitchWeaponPanle() {
  if (!isShowed) {
    ShowOperateTip();
    isShowed = true;
  }
  Show("ImgSwitchWeapon", false);
  Send(static_cast<int>(CmdEnum::ReviveOver));
  HideBanner();
}

// Shown at most twice on a device.
void GamePanel::ShowOperateTip() {
  engine::KeyValueStore& store = engine::KeyValueStore::Current();
  const int shown = store.GetInt("GameTipNum", 0);
  if (shown >= 2) return;
  store.SetInt("GameTipNum", shown + 1);
  StartSequence("OperateTip", [](Ref<GamePanel> self) -> engine::Sequence {
    self->Show("ImgOperateTip", true);
    co_await engine::WaitSeconds(4.0f);
    if (self) self->Show("ImgOperateTip", false);
  }(Ref<GamePanel>(*this)));
}

// The trial offer -----------------------------------------------------------------------------

void GamePanel::OpenPveTestWeapon(bool open) { StartSequence("TestWeapon", OfferTestWeapon(open)); }

engine::Sequence GamePanel::OfferTestWeapon(bool open) {
  co_await engine::WaitRealSeconds(0.2f);
  gamePanelMediator->InitWeaponList();
  if (!gamePageData->PveRandomWeapon()) {
    Show("ImgPveTestWeapon", false);
    HideBanner();
    co_return;
  }
  if (open) {
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    // The very first offer on a device is skipped, so a new player meets the match first.
    if (store.HasKey("FirstTest")) {
      ShowTestWindow(PveLike());
    } else {
      store.SetString("FirstTest", "");
    }
  }
  const ReviveWeapon& weapon = *GamePageData::PveTestWeapon();
  ShowTestWeapon(weapon.Name);
  SetText("TxtWeaponLv", "Lv:" + std::to_string(weapon.WeaponLv));
  Show("TxtWeaponLv", PveLike());
  SetText("TxtCancelTest", Language::GetLanguage(::LanguageKey::Cancel));
  const Ref<GamePanel> self(*this);
  BindTestButtons(
      [self] {
        PlayButtonSound();
        ShowReward([self] {
          if (self) self->TakeTestWeapon();
        });
      },
      [self] {
        if (self) self->DeclineTestWeapon(true);
      });
  // An offer made to be shown stops the clock when the player asks for it again, in any mode.
  ArmTestIcon(open);
}

void GamePanel::TakeTestWeapon() {
  if (!testWindowOpen_) return;
  const ReviveWeapon weapon = *GamePageData::PveTestWeapon();
  const WeaponType type = gamePageData->PveTestWeaponType;
  Send(static_cast<int>(CmdEnum::SwitchEquipWeapon), std::vector<engine::Payload>{type, weapon.ID});
  SwitchWeaponType(GamePageData::SlotOf(type));
  HideSwitchWeaponPanle();
  CloseTestWindow();
  DrawNextTestWeapon();
  PlayButtonSound();
}

void GamePanel::DeclineTestWeapon(bool drawNext) {
  if (!testWindowOpen_) return;
  CloseTestWindow();
  if (drawNext) DrawNextTestWeapon();
  PlayButtonSound();
}

void GamePanel::DrawNextTestWeapon() {
  gamePanelMediator->InitWeaponList();
  if (gamePageData->PveRandomWeapon()) ShowTestWeapon(GamePageData::PveTestWeapon()->Name);
}

void GamePanel::ShowTestWeapon(const std::string& name) {
  ShowImage("ImgTestWeapon", weaponPath + name);
  ShowImage("ImgOpenTestWeaponIcon", weaponPath + name);
  SetText("TxtTestWeaponName", name);
}

void GamePanel::BindTestButtons(std::function<void()> take, std::function<void()> close) {
  if (const auto button = W<engine::Button>("BtnTestWeapon")) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(take));
  }
  for (std::string_view name : {"BtnCloseTest", "BtnCancelTest"}) {
    if (const auto button = W<engine::Button>(name)) {
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener(close);
    }
  }
}

// The latest offer decides what the trial icon reopens and whether it stops the clock.
void GamePanel::ArmTestIcon(bool stopClock) {
  const auto icon = W<engine::Button>("BtnOpenTestWeapon");
  if (!icon) return;
  icon->onClick.RemoveAllListeners();
  icon->onClick.AddListener([this, stopClock] {
    ShowTestWindow(stopClock);
    PlayButtonSound();
  });
}

void GamePanel::ShowTestWindow(bool stopClock) {
  if (stopClock) engine::Time::SetTimeScale(0.0f);
  testWindowOpen_ = true;
  engine::Tweens::Kill(kTestWindowTweens);
  SetTestButtonsInteractable(true);
  Show("ImgPveTestWeapon", true);
  if (const Ref<Transform> window = Widget("TestWindow"))
    PopupTweens::Show(*window, kTestWindowTweens, true);
  ShowBanner();
}

// Every way out restarts the clock at once; the window goes after its close animation, which
// runs on real time. Its buttons stop answering from the first press, so a second tap during
// the animation pays or draws nothing twice.
void GamePanel::CloseTestWindow() {
  testWindowOpen_ = false;
  engine::Time::SetTimeScale(1.0f);
  HideBanner();
  SetTestButtonsInteractable(false);
  const Ref<Transform> window = Widget("TestWindow");
  if (!window || !Shown("ImgPveTestWeapon")) {
    Show("ImgPveTestWeapon", false);
    return;
  }
  engine::Tweens::Kill(kTestWindowTweens);
  const Ref<GamePanel> self(*this);
  PopupTweens::Close(
      *window, kTestWindowTweens,
      [self] {
        if (self) self->Show("ImgPveTestWeapon", false);
      },
      true);
}

void GamePanel::SetTestButtonsInteractable(bool interactable) {
  for (std::string_view name : {"BtnTestWeapon", "BtnCloseTest", "BtnCancelTest"}) {
    if (const auto button = W<engine::Button>(name)) button->interactable = interactable;
  }
}

// A weapon lying on the ground in the battle royale offers itself for an ad; turned down, it
// stays there and offers itself again at the next touch.
void GamePanel::PickUpTestWeapon(QM01::WeaponModel* weapon, const std::function<void()>& take) {
  if (!weapon) return;
  ShowTestWindow(true);
  ShowTestWeapon(weapon->Name);
  Show("TxtWeaponLv", false);
  SetText("TxtCancelTest", Language::GetLanguage(::LanguageKey::Cancel));
  const Ref<GamePanel> self(*this);
  const WeaponType type = weapon->WeaponType;
  const int id = weapon->Id;
  BindTestButtons(
      [self, type, id, take] {
        PlayButtonSound();
        ShowReward([self, type, id, take] {
          if (!self || !self->testWindowOpen_) return;
          self->Send(static_cast<int>(CmdEnum::SwitchEquipWeapon),
                     std::vector<engine::Payload>{type, id});
          self->SwitchWeaponType(GamePageData::SlotOf(type));
          self->HideSwitchWeaponPanle();
          self->CloseTestWindow();
          if (take) take();
          PlayButtonSound();
        });
      },
      [self] {
        if (self) self->DeclineTestWeapon(false);
      });
  ArmTestIcon(true);
}

}  // namespace QM05
