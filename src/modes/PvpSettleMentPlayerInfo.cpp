/*
 * Drives the player's own results page, from parked blocks to the exit. InitUI fills the widgets,
 * saves where each block rests and moves it off screen; ShowAni brings the blocks back one after
 * another, starts the count-ups and then lets the continue button grow. The page credits nothing
 * for the match: it reads the amounts from the board, and continuing, leaving for the menu and ad
 * coins are passed to the board too. Ad and tween callbacks hold Refs, since the page may be gone
 * when they run.
 */
#include "modes/PvpSettleMentPlayerInfo.h"

#include <utility>
#include <vector>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/ResourceConstPath.h"
#include "data/UIUtil.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ease.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Tweens.h"
#include "framework/CommandDispatcher.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/ui/ZRCommonUIData.h"
#include "menu/AudioControl.h"
#include "menu/FlyCoinManager.h"
#include "menu/PopupWidgets.h"
#include "menu/ViewInteractionEnum.h"
#include "modes/PVPSettleMentBoard.h"
#include "modes/TrialWeaponOffer.h"
#include "profile/CmdEnum.h"
#include "profile/RewardItemCarrier.h"
#include "profile/WeaponProxy.h"
#include "sdk/SDKMgr.h"

ENGINE_COMPONENT(QM01::PvpSettleMentPlayerInfo)

namespace QM01 {

namespace {

using engine::Ease;
using engine::Ref;
using engine::Transform;
using engine::Tweens;
using Direction = UIUtil::Direction;

constexpr float kBlockMove = 0.5f;
constexpr float kCountUp = 1.0f;
// Longer than kCountUp, so the numbers have settled 0.2 s before the continue button starts to
// grow; keep it above kCountUp when changing either.
constexpr float kBeforeContinue = 1.2f;
// Past this many locked weapons only the dearest five are offered.

float CanvasScale() {
  const auto root = engine::PanelManager::root();
  return root ? root->transform().lossyScale().x : 1.0f;
}

const engine::TweenId& PanelTag() {
  static const engine::TweenId tag(PVPSettleMentBoard::kTweenTag);
  return tag;
}

}  // namespace

void PvpSettleMentPlayerInfo::OnCreate() {
  widgets_.Build(transform());
  const auto onClick = [this](const char* name, std::function<void()> action) {
    if (const auto b = widgets_.Get<engine::Button>(name))
      b->onClick.AddListener(std::move(action));
  };
  onClick("ContinueBtn", [this] { OnContinueBtnClick(); });
  onClick("SettingBtn", [this] { ShowSettingPanel(); });
  for (const char* coins : {"AdObtainCoinBtn", "CoinImg", "CoinCntText"})
    onClick(coins, [this] { OpenCoinsByAd(); });
  onClick("ShareBtn", [this] { Share(); });
  onClick("BtnTestWeapon", [this] { OnTestWeapon(); });
  const std::pair<const char*, LanguageKey> texts[] = {
      {"KillNumberDesc", LanguageKey::Kills}, {"DieNumberDesc", LanguageKey::Deaths},
      {"GetCoinDesc", LanguageKey::GetGold},  {"TxtContinue", LanguageKey::Continue},
      {"TxtWathcAd", LanguageKey::WatchAd},   {"TxtTryNow", LanguageKey::TryNow},
      {"TxtShare", LanguageKey::Share}};
  for (const auto& [name, key] : texts) widgets_.SetText(name, Language::GetLanguage(key));
}

void PvpSettleMentPlayerInfo::Clear() {
  playerData = nullptr;
  m_TestWeapon = nullptr;
}

void PvpSettleMentPlayerInfo::InitUI(PVPSettleMentBoard& owner,
                                     std::shared_ptr<QM05::PlayerPVPSettleMentData> data) {
  panel = Ref<PVPSettleMentBoard>(owner);
  playerData = std::move(data);
  // Without player data the name, flag and result are left as they are, while the coins are still
  // shown and the blocks still parked; CountUp then does nothing.
  if (playerData) {
    widgets_.ShowImage("PlayerHeadBgImg",
                       ResourceConstPath::GetPlayerUpterPartImgPath(playerData->HeadId));
    widgets_.Show("MVPImg", playerData->IsMvp);
    widgets_.ShowImage("FlagImg", "Flag/" + playerData->FlagLocalPath);
    widgets_.SetText("NameText", playerData->Name);
    widgets_.Show("WinImg", playerData->IsWin);
    widgets_.Show("LoseImg", !playerData->IsWin);
  }
  widgets_.SetText("CoinCntText", std::to_string(owner.PageData().CurCoinCnt));
  for (const char* count : {"KillNumberText", "DieNumberText", "GetCoinNumberText"})
    widgets_.SetText(count, "0");

  const float scale = CanvasScale();
  const auto park = [&](const char* name, Direction to, engine::Vector3& home) {
    const Ref<Transform> t = widgets_.Find(name);
    if (!t) return;
    // Saved before the move, or ShowAni would bring the block back to its parked place. It is a
    // position(), which is what Tweens::Move is given there.
    home = t->position();
    t->SetPosition(UIUtil::SetOutOfScreen(*t, to, scale));
  };
  park("PlayerInfo", Direction::Left, playerInfoInitPos);
  park("ResultImgRoot", Direction::Right, resultImgRootInitPos);
  park("KillNumberRoot", Direction::Right, killNumberRootInitPos);
  park("DieNumberRoot", Direction::Right, dieNumberRootInitPos);
  park("GetCoinRoot", Direction::Right, getCoinRootInitPos);

  // PlayerBgImg and ContinueBtn stay at zero until ShowAni grows them. BtnTestWeapon grows at
  // once, to 0.8 and outside the show sequence, under a tween id of its own.
  for (const char* name : {"PlayerBgImg", "ContinueBtn", "BtnTestWeapon"}) {
    if (const Ref<Transform> t = widgets_.Find(name)) t->SetLocalScale(engine::Vector3::zero());
  }
  if (const Ref<Transform> trial = widgets_.Find("BtnTestWeapon"))
    Tweens::Scale(*trial, 0.8f, 0.3f)
        ->SetEase(Ease::OutBack)
        .SetId(engine::TweenId::Of<PvpSettleMentPlayerInfo>());
  ChangeTestWeapon();
}

// Each Append waits for the one before. On an empty sequence with every widget present, the
// background takes 0.5 s and the five blocks 2.5 s, so the count-up starts at 3.0 s, the button at
// 4.2 s, and the sequence ends at 4.5 s.
void PvpSettleMentPlayerInfo::ShowAni(std::shared_ptr<engine::TweenSequence> sequence) {
  if (const Ref<Transform> bg = widgets_.Find("PlayerBgImg"))
    sequence->Append(Tweens::Scale(*bg, 1.0f, kBlockMove)->SetEase(Ease::OutBack).ptr());
  const std::pair<const char*, engine::Vector3> blocks[] = {
      {"PlayerInfo", playerInfoInitPos},
      {"ResultImgRoot", resultImgRootInitPos},
      {"KillNumberRoot", killNumberRootInitPos},
      {"DieNumberRoot", dieNumberRootInitPos},
      {"GetCoinRoot", getCoinRootInitPos}};
  for (const auto& [name, home] : blocks) {
    if (const Ref<Transform> t = widgets_.Find(name))
      sequence->Append(Tweens::Move(*t, home, kBlockMove)->SetEase(Ease::OutBack).ptr());
  }
  const Ref<PvpSettleMentPlayerInfo> self(*this);
  sequence->AppendCallback([self] {
    if (self) self->CountUp();
  });
  // The count-ups are tweens of their own that the sequence does not wait for; this pause is what
  // holds the button back.
  sequence->AppendInterval(kBeforeContinue);
  if (const Ref<Transform> next = widgets_.Find("ContinueBtn"))
    sequence->Append(Tweens::Scale(*next, 1.0f, 0.3f)->SetEase(Ease::OutBack).ptr());
}

// The page only shows the coins: the scoreboard credited them when it opened.
void PvpSettleMentPlayerInfo::CountUp() {
  if (!playerData || !panel) return;
  ShowTextAni(widgets_.Get<engine::Text>("KillNumberText"), playerData->KillNumber, {}, kCountUp);
  ShowTextAni(widgets_.Get<engine::Text>("DieNumberText"), playerData->DieNumber, {}, kCountUp);
  const Ref<PvpSettleMentPlayerInfo> self(*this);
  // The fly waits for the coin count to finish. The amount it is given is the board's
  // CreditedCoins, not the MatchCoins just counted.
  ShowTextAni(
      widgets_.Get<engine::Text>("GetCoinNumberText"), panel->MatchCoins(),
      [self] {
        if (!self || !self->panel) return;
        AudioControl::PlayRSSound("EndData");
        if (const auto fly = FlyCoinManager::Instance())
          fly->FlyCoin(self->widgets_.Get<engine::Text>("CoinCntText"),
                       self->widgets_.Find("CoinImg"), self->panel->PageData().CurCoinCnt,
                       self->panel->CreditedCoins());
      },
      kCountUp);
}

std::shared_ptr<engine::TweenSequence> PvpSettleMentPlayerInfo::HideAni(
    std::shared_ptr<engine::TweenSequence> sequence) {
  // Read before the move is appended, so it marks the move's start: on a sequence 2 s long the
  // page is switched off at 2.3 s, just as the move ends. The 0.3 in the callback and in the move
  // must stay equal.
  const float start = sequence->duration();
  sequence->Append(Tweens::Move(transform(),
                                UIUtil::SetOutOfScreen(transform(), Direction::Up, CanvasScale()),
                                0.3f)
                       ->SetId(PanelTag())
                       .ptr());
  const Ref<PvpSettleMentPlayerInfo> self(*this);
  sequence->InsertCallback(start + 0.3f, [self] {
    if (self) self->gameObject().SetActive(false);
  });
  return sequence;
}

void PvpSettleMentPlayerInfo::ChangeTestWeapon() {
  AudioControl::PlayRSSound("btn");
  m_TestWeapon = TrialWeaponOffer::Draw(widgets_);
}

void PvpSettleMentPlayerInfo::OnTestWeapon() {
  const auto sdk = HxSDK::SDKMgr::Instance();
  if (!sdk || !panel || !m_TestWeapon) return;
  const Ref<PvpSettleMentPlayerInfo> self(*this);
  sdk->ShowReward(
      [self] {
        // Tested again because Clear may have dropped the weapon, or the page may have gone, while
        // the ad was running. The weapon read here is the one held now, not one noted at the tap.
        if (!self || !self->m_TestWeapon) return;
        const WeaponModel& weapon = *self->m_TestWeapon;
        HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
            static_cast<int>(CmdEnum::TryUseWeapon), weapon.Id);
        RewardItemCarrier item;
        // The sprite path is built from the enum's name, while the popup's text uses weapon.Name,
        // so the image must be named after the enum value.
        item.SpritePath =
            "WeaponUI/" + std::string(engine::EnumNames<WeaponEnum>::Name(weapon.WeaponNameEnum));
        item.RewardCnt = 1;
        item.DisplayName = weapon.Name;
        item.RewardType = RewardItemTypeEnum::Weapon;
        item.WeaponNameEnum = weapon.WeaponNameEnum;
        HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(
            static_cast<int>(ViewInteractionEnum::OpenGetWeaponPopPanel),
            engine::Payload(std::shared_ptr<engine::PanelData>(
                ZRCommonUIData<RewardItemCarrier>::Create(std::move(item)))));
        // Hidden in the callback and not at the tap, so the offer stays up until the weapon has
        // been handed over.
        self->widgets_.Show("BtnTestWeapon", false);
      },
      panel->AdPlacement(), false, Language::GetLanguage(LanguageKey::ADFail));
}

void PvpSettleMentPlayerInfo::OpenCoinsByAd() {
  AudioControl::PlayRSSound("btn");
  if (!panel) return;
  const Ref<PvpSettleMentPlayerInfo> self(*this);
  PopupWidgets::OpenCoinsByAd(self, panel->PageData().CurCoinCnt,
                              [self](int coins) { self->GetCoinByAdCallBack(coins); });
}

void PvpSettleMentPlayerInfo::GetCoinByAdCallBack(int addCoinCnt) {
  if (panel) panel->CreditCoins(widgets_, addCoinCnt);
}

void PvpSettleMentPlayerInfo::ShowSettingPanel() {
  AudioControl::PlayRSSound("btn");
  // The setting popup gets a Ref to the board alone, so leaving for the menu does not need this
  // page to be alive.
  const Ref<PVPSettleMentBoard> owner = panel;
  PopupWidgets::OpenSetting([owner] {
    if (owner) owner->ReturnToMenu();
  });
}

void PvpSettleMentPlayerInfo::OnContinueBtnClick() {
  AudioControl::PlayRSSound("btn");
  if (panel) panel->PlayerInfoViewOnContinueOption();
}

void PvpSettleMentPlayerInfo::Share() { HxSDK::SDKMgr::ShareOther(); }

void PvpSettleMentPlayerInfo::ShowTextAni(Ref<engine::Text> text, int endCnt,
                                          std::function<void()> callBack, float duation) {
  // Getter and setter share this value on the heap, since the tween runs on after the method has
  // returned.
  auto value = std::make_shared<float>(0.0f);
  if (text) text->SetText("0");
  Tweens::To<float>([value] { return *value; },
                    [value, text](const float& v) {
                      *value = v;
                      // The cast cuts the fraction: on the way to 7 a value of 6.9 shows 6.
                      // OnComplete therefore writes the exact end before it runs the callback,
                      // which runs even when the text is missing.
                      if (text) text->SetText(std::to_string(static_cast<int>(v)));
                    },
                    static_cast<float>(endCnt), duation)
      ->SetEase(engine::Tween::kDefaultEase)
      .SetId(PanelTag())
      .OnComplete([text, endCnt, callBack = std::move(callBack)] {
        if (text) text->SetText(std::to_string(endCnt));
        if (callBack) callBack();
      });
}

}  // namespace QM01
