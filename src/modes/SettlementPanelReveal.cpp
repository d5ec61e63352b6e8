// The results' reveal: the banner, the stars, the coin lines and their count-up, the credit,
// the fragments and the bottom buttons, up to the wheel.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "menu/AudioControl.h"
#include "menu/PopupWidgets.h"
#include "modes/SettlementPanel.h"
#include "player/weapons/PlayerWeapons.h"
#include "profile/CmdEnum.h"
#include "profile/PlayerModelProxy.h"

namespace QM01 {

using engine::Ease;
using engine::Ref;
using engine::Transform;
using engine::Tweens;

namespace {

// Indexed by star position: AppendStars takes the first GetStartNum names, so their order here is
// the order in which the stars land.
constexpr std::string_view kStars[] = {"ImgFallingStart_BG", "ImgFallingStart1_BG",
                                       "ImgFallingStart2_BG"};
// In the order the rows unfold. AppendBilling flattens them all at once, then grows them one after
// another at 0.1 seconds each, so five rows take half a second.
constexpr std::string_view kBillingRows[] = {"KillNumber", "HeadKillNumber", "ClearanceTime",
                                             "ClearanceReward", "Total"};
// Used both for the coin count and for the pause the sequence makes beside it; the two must stay
// equal, or the credit would come before or after the count ends.
constexpr float kCountUpSeconds = 1.2f;
// The least time between two coin sounds, which holds a 1.2 second count to about fifteen of them.
constexpr float kRollCoinGap = 0.08f;
constexpr float kFragmentSeconds = 0.3f;
// A late continue button waits this long after a win, or a loss, beyond level 3.
constexpr float kCancelDelayWin = 7.0f;
constexpr float kCancelDelayLoss = 5.0f;
constexpr int kLateCancelFromLevel = 3;

// The reveal's sequence and both counts carry this one id, so a kill by it reaches them together.
engine::TweenId Tag() { return engine::TweenId::Of<SettlementPanel>(); }

}  // namespace

// Builds the whole timeline at once and returns; the callbacks run later, as the sequence reaches
// them. What is asked outside a callback, such as whether fragments count, is therefore settled
// now, while CompletesWeapon is asked when the banner shows.
void SettlementPanel::StartReveal(bool win) {
  if (!PageData) return;
  widgets_.Show(win ? "Victory" : "Defeat", true);
  // The wheel's parts start at zero size and stay so until the last steps of the sequence grow
  // them.
  for (std::string_view wheel : {"BtnRewardX2", "ImgDoubling", "NoThanksBtn"}) Scale(wheel, 0.0f);
  auto sequence = Tweens::NewSequence();
  // Real time keeps the reveal running when game time is slowed or stopped.
  sequence->SetId(Tag()).SetUpdate(engine::TweenTime::Real);
  sequence->AppendInterval(0.1f + engine::Runtime::frameTime());
  sequence->AppendCallback([this, win] {
    AudioControl::PlayRSSound(win ? "Victory" : "Defeat");
    widgets_.Show(win ? "VictoryGoldlight" : "DefeatGoldlight", true);
    widgets_.Show(win ? "VictoryParticleRoot" : "DefeatParticleRoot", true);
  });
  sequence->AppendInterval(0.5f);
  // When this match's fragments complete the weapon, the bottom buttons wait for the fragment
  // count to end; otherwise they come now, with the continue button in its delayed form.
  sequence->AppendCallback([this, win] {
    const std::string_view image = win ? "VictoryImage" : "DefeatImage";
    widgets_.Show(image, true);
    if (const auto animator = widgets_.Get<engine::Animator>(image)) animator->Play("GameOver");
    if (!CompletesWeapon()) ShowBottomButtons(true);
  });
  // A missing widget gives no tween, and the step is then left out while the rest of the sequence
  // goes on.
  if (const auto grow = ScaleTween("Starts", 1.0f, 0.3f, Ease::Linear)) sequence->Append(grow);
  sequence->AppendInterval(0.5f);
  if (win) AppendStars(*sequence);
  sequence->AppendInterval(0.5f);
  AppendBilling(*sequence);
  // The count runs beside the sequence, not inside it, so the interval that follows holds the
  // sequence until the total is reached and the coins can be credited.
  sequence->AppendCallback([this] { StartCountUp(); });
  sequence->AppendInterval(kCountUpSeconds);
  sequence->AppendCallback([this] { CreditCoins(true); });
  // The first tween is appended and the others join it, so the three grow together in 0.3 seconds.
  const auto growTopRow = [this](engine::TweenSequence& s) {
    if (const auto t = ScaleTween("ShareRoot", 0.9f, 0.3f, Ease::OutBack)) s.Append(t);
    if (const auto t = ScaleTween("RateRoot", 0.9f, 0.3f, Ease::OutBack)) s.Join(t);
    if (const auto t = ScaleTween("BtnTestWeapon", 1.0f, 0.3f, Ease::OutBack)) s.Join(t);
  };
  // This test also ensures that there is weapon data, which AppendFragments reads without
  // checking.
  if (CountsFragments()) {
    sequence->AppendInterval(1.0f);
    growTopRow(*sequence);
    AppendFragments(*sequence);
  } else {
    sequence->AppendInterval(0.5f);
    growTopRow(*sequence);
  }
  sequence->AppendInterval(0.5f);
  // The billing and fragment boxes fold away together before the wheel's parts grow in their turn.
  if (const auto t = ScaleTween("BillingInfoBg", 0.0f, 0.3f, Ease::InBack)) sequence->Append(t);
  if (const auto t = ScaleTween("ImgDebrisBG", 0.0f, 0.3f, Ease::InBack)) sequence->Join(t);
  if (const auto t = ScaleTween("BtnRewardX2", 0.8f, 0.3f, Ease::OutBack)) sequence->Append(t);
  if (const auto t = ScaleTween("ImgDoubling", 1.0f, 0.3f, Ease::OutBack)) sequence->Join(t);
  if (const auto t = ScaleTween("NoThanksBtn", 1.0f, 0.3f, Ease::OutBack)) sequence->Join(t);
}

void SettlementPanel::AppendStars(engine::TweenSequence& sequence) {
  // The clamp keeps the index inside kStars: 5 stars count as 3, and -1 as none.
  const int stars = std::clamp(PageData->LevelData.GetStartNum, 0, 3);
  for (int i = 0; i < stars; ++i) {
    const Ref<Transform> star = widgets_.Find(kStars[i]);
    const auto image = widgets_.Get<engine::Image>(kStars[i]);
    if (!star || !image) continue;
    // Each star is made active while the timeline is still being built, so it is also made clear
    // and ten times too large; it becomes visible only when its own step shrinks and fades it in.
    star->gameObject().SetActive(true);
    star->SetLocalScale(engine::Vector3::one() * 10.0f);
    image->color.a = 0.0f;
    sequence.AppendCallback([] { AudioControl::PlayRSSound("Star"); });
    sequence.Append(ScaleTween(kStars[i], 1.0f, 0.2f, Ease::OutCubic));
    sequence.Join(Tweens::Fade(*image, 1.0f, 0.2f)->SetEase(Ease::OutCubic).ptr());
  }
}

void SettlementPanel::AppendBilling(engine::TweenSequence& sequence) {
  const engine::Vector3 squashed{1.0f, 0.0f, 1.0f};
  // The flattening waits for its turn in the sequence. Height goes to zero before the box is made
  // active, so no frame shows the box or its rows at full size.
  sequence.AppendCallback([this, squashed] {
    for (std::string_view row : kBillingRows) {
      if (const Ref<Transform> t = widgets_.Find(row)) t->SetLocalScale(squashed);
    }
    if (const Ref<Transform> bg = widgets_.Find("BillingInfoBg")) {
      bg->SetLocalScale(squashed);
      bg->gameObject().SetActive(true);
    }
  });
  if (const auto t = ScaleTween("BillingInfoBg", 1.0f, 0.15f, Ease::OutBack)) sequence.Append(t);
  sequence.AppendInterval(0.3f);
  for (std::string_view row : kBillingRows) {
    if (const auto t = ScaleTween(row, 1.0f, 0.1f, Ease::OutBack)) sequence.Append(t);
  }
}

// Counts RewardCoin itself up to the level's coins, not a copy for display, because Continue
// multiplies that field for the wheel's extra coins.
void SettlementPanel::StartCountUp() {
  const int total = PageData->LevelData.GetCoinNum;
  // The tween holds a Ref, so its steps can tell when the panel has gone and do nothing.
  const Ref<SettlementPanel> self(*this);
  // A negative time means no sound has played yet, so the first step sounds without waiting for
  // the gap.
  lastRollCoin_ = -1.0f;
  Tweens::To<int>([self] { return self ? self->RewardCoin : 0; },
                  [self](const int& value) {
                    if (!self) return;
                    self->RewardCoin = value;
                    self->widgets_.SetText("TxtTotalCoin", std::to_string(value));
                    const float now = engine::Time::realtimeSinceStartup();
                    if (self->lastRollCoin_ < 0.0f || now - self->lastRollCoin_ > kRollCoinGap) {
                      self->lastRollCoin_ = now;
                      AudioControl::PlayRSSound("RollCoin");
                    }
                  },
                  total, kCountUpSeconds)
      ->SetId(Tag())
      .SetUpdate(engine::TweenTime::Real);
}

void SettlementPanel::CreditCoins(bool withFly) {
  // The flag lives in the record shared by the match's panels and is set before paying, so a
  // second call, or another panel of the same match, pays nothing. Without a record nothing is
  // paid either.
  if (!settled_ || settled_->coinsCredited) return;
  settled_->coinsCredited = true;
  const int coins = PageData->LevelData.GetCoinNum;
  if (withFly) {
    PopupWidgets::CreditCoins(widgets_, PlayerModelProxy::Instance().PlayerModel().CurCoin(),
                              coins);
  } else {
    PopupWidgets::Send(CmdEnum::PlayerObtainCoin, coins);
  }
}

// Besides deciding whether fragments are shown, this guards the use of WeaponData in
// CompletesWeapon, which must therefore ask it first.
bool SettlementPanel::CountsFragments() const {
  const GameLevelData& level = PageData->LevelData;
  return level.IsLevelWin && level.GetFragmentNumber > 0 && PageData->WeaponData &&
         !PageData->PlayerData.IsGetAllWeapon;
}

// With 8 fragments held, 3 won and 10 needed, 11 reaches 10 and the weapon is complete. After
// SendFragments trims the 3 to 2 the answer is still yes.
bool SettlementPanel::CompletesWeapon() const {
  return CountsFragments() &&
         PageData->LevelData.GetFragmentNumber + PageData->WeaponData->CurFragment >=
             PageData->WeaponData->FragmentsNumber;
}

// Call it only when CountsFragments holds, since it reads WeaponData without a check.
void SettlementPanel::AppendFragments(engine::TweenSequence& sequence) {
  sequence.AppendCallback([this] {
    widgets_.Show("BillingInfoBg", false);
    if (const auto fill = widgets_.Get<engine::Image>("ImgSliderDebrisProcess"))
      fill->SetFillAmount(0.0f);
  });
  if (const auto t = ScaleTween("ImgDebrisBG", 1.0f, 0.3f, Ease::OutBack)) sequence.Append(t);
  const SettlementWeaponData weapon = *PageData->WeaponData;
  const int gain = PageData->LevelData.GetFragmentNumber;
  const Ref<SettlementPanel> self(*this);
  // The getter and setter must work on the same number, and it has to outlive this function, so
  // both share ownership of it.
  auto shown = std::make_shared<float>(static_cast<float>(weapon.CurFragment));
  const auto countUp = Tweens::To<float>(
      [shown] { return *shown; },
      [self, shown, weapon](const float& value) {
        *shown = value;
        if (!self) return;
        // Text and bar move by whole fragments: at 8.7 of 10 the text reads 8/10 and the bar
        // stands at 0.8.
        const int whole = static_cast<int>(std::floor(value));
        self->widgets_.SetText(
            "TxtDebrisNum", std::to_string(whole) + "/" + std::to_string(weapon.FragmentsNumber));
        if (const auto fill = self->widgets_.Get<engine::Image>("ImgSliderDebrisProcess");
            fill && weapon.FragmentsNumber > 0)
          fill->SetFillAmount(static_cast<float>(whole) /
                              static_cast<float>(weapon.FragmentsNumber));
      },
      static_cast<float>(weapon.CurFragment + gain), kFragmentSeconds);
  // A completed weapon brings up the bottom row only here, without its ad button. In the other
  // case the row is normally up since the banner, and ShowBottomButtons returns at once.
  countUp->SetId(Tag()).OnComplete([self] {
    if (!self) return;
    if (self->CompletesWeapon()) {
      self->widgets_.Show("BtnNextRootAd", false);
      self->ShowBottomButtons(false);
      PlayerWeapons::firstWeapon = -1;
    } else {
      self->ShowBottomButtons(false);
    }
  });
  sequence.Append(countUp);
}

void SettlementPanel::ShowBottomButtons(bool delayed) {
  // Only the first call does anything, so the fragments go out with the row's first appearance and
  // a later call cannot restart the continue button.
  if (widgets_.Shown("BtnNextRoot")) return;
  widgets_.Show("BtnNextRoot", true);
  SendFragments();
  if (!delayed) {
    ScaleTween("BtnCancel", 1.0f, 0.3f, Ease::OutBack);
    return;
  }
  if (PlayerModelProxy::Instance().PlayerModel().CurPVELevelId() > kLateCancelFromLevel) {
    if (const auto t = ScaleTween("BtnCancel", 1.0f, 0.3f, Ease::OutBack))
      t->SetDelay(PageData->LevelData.IsLevelWin ? kCancelDelayWin : kCancelDelayLoss);
    return;
  }
  // Up to level 3 the continue button is there at once, in the place of the reward button.
  Scale("BtnCancel", 1.0f);
  const Ref<Transform> cancel = widgets_.Find("BtnCancel");
  const Ref<Transform> adButton = widgets_.Find("BtnRewardX2");
  if (cancel && adButton) cancel->SetPosition(adButton->position());
}

void SettlementPanel::SendFragments() {
  if (!settled_ || settled_->fragmentsSent || !PageData->WeaponData) return;
  settled_->fragmentsSent = true;
  const SettlementWeaponData& weapon = *PageData->WeaponData;
  // A reference, so the trimmed gain is written back to the page for later readers. With 8 held, 5
  // won and 10 needed, the sum of 13 is too much and the gain becomes 2.
  int& gain = PageData->LevelData.GetFragmentNumber;
  if (gain + weapon.CurFragment > weapon.FragmentsNumber)
    gain = weapon.FragmentsNumber - weapon.CurFragment;
  // Asked before the command goes out, so the answer rests on the count held before these
  // fragments are added.
  const bool completes = CompletesWeapon();
  PopupWidgets::Send(CmdEnum::WeaponObtainFragment, std::vector<int>{weapon.WeaponId, gain});
  // While the panel is being left, the fragment count may never reach its end, where firstWeapon
  // is otherwise reset.
  if (completes && leaving_) PlayerWeapons::firstWeapon = -1;
}

}  // namespace QM01
