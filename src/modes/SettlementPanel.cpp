/*
 * Runs the results page from opening to leaving. OnInit creates the page data, lets the mediator
 * score the match into it and then fills the widgets; OnShow starts the reveal, after an
 * interstitial where one applies. The entry from SettledMatch records what has been paid, so
 * OnHide can pay whatever the reveal did not reach. The exits bound here pass through Leave, so
 * only the first of them loads the menu. Callbacks that may outlive the panel hold a Ref to it and
 * test it before use.
 */
#include "modes/SettlementPanel.h"

#include <utility>
#include <vector>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/UIUtil.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILayer.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "framework/ui/ZRCommonUIData.h"
#include "hud/HudMenuLink.h"
#include "menu/AudioControl.h"
#include "menu/InsertAdPanel.h"
#include "menu/PopupWidgets.h"
#include "menu/ViewInteractionEnum.h"
#include "modes/SettlementPanelMediator.h"
#include "modes/TrialWeaponOffer.h"
#include "profile/CmdEnum.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WeaponProxy.h"
#include "sdk/SDKMgr.h"

ENGINE_COMPONENT(QM01::SettlementPanel)

namespace QM01 {

using engine::Ref;
using engine::Transform;

namespace {

void PlayButtonSound() { AudioControl::PlayRSSound("btn"); }

}  // namespace

// Lifecycle ----------------------------------------------------------------------------------

void SettlementPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  // The page data must exist before the mediator is made: the mediator's constructor scores
  // straight into it and gives up when it is null.
  PageData = std::make_shared<SettlementPageData>();
  mediator = std::make_shared<SettlementPanelMediator>(
      Ref<engine::Component>(gameObject().GetComponent<SettlementPanel>()));
  // Read after the constructor has scored the match or found its earlier entry; SettleOwed relies
  // on it.
  settled_ = mediator->Settled();
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance())
    app->RegisterMediator(mediator);
  // The index has to be built before the wheel's setup, the button bindings and the texts, which
  // look their widgets up in it.
  widgets_.Build(transform());
  wheel = gameObject().AddComponent<QM05::MultiplierWheel>();
  // The wheel gets a function instead of a number because RewardCoin is still 0 here and only
  // grows while the total is counted up.
  wheel->Setup(
      widgets_, [this] { return RewardCoin; }, [this] { GetReward(); });
  BindButtons();
  PrepareWidgets();
  SetTexts();
  widgets_.Show("BtnNext", false);
}

void SettlementPanel::OnShow() {
  // Shown again, it must not reveal and pay a second time.
  if (revealed_) return;
  revealed_ = true;
  auto& store = engine::KeyValueStore::Current();
  if (!store.HasKey("FirstGuide")) store.SetString("FirstGuide", "");
  const Ref<SettlementPanel> self(*this);
  const bool win = PageData->LevelData.IsLevelWin;
  // Both steps run later, from the ad and from the pop-up, so each tests self again. The win flag
  // is copied now and does not depend on the panel still being there.
  const auto veil = [self, win] {
    if (!self) return;
    const auto data = ZRCommonUIData<>::Create([self, win] {
      if (self) self->StartReveal(win);
    });
    // Without the veil's template nothing would start the reveal.
    if (!engine::PanelManager::Open<InsertAdPanel>(engine::UILayer::PopUp, data))
      self->StartReveal(win);
  };
  const Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance();
  // The interstitial takes the veil as its callback. With config "3", or without the SDK, the veil
  // opens directly, so the reveal does not hang on an ad.
  if (UIUtil::GetABConfigs() != "3" && sdk) {
    sdk->ShowInterstitial("PVESettlementPanel", veil, false, 0.0f);
  } else {
    veil();
  }
  // The default of -1 keeps a missing key apart from a stored 0; only a stored 0 marks the guide
  // as over, and an existing mark is left alone.
  if (store.GetInt("NewFirstPlayMode", -1) == 0 && !store.HasKey("GuideOver"))
    store.SetString("GuideOver", "");
  for (std::string_view button : {"BtnNextAd", "BtnRewardX2"}) {
    if (const Ref<Transform> t = widgets_.Find(button)) {
      // The mark is visible while no rewarded ad is loaded.
      if (const Ref<Transform> mark = t->Find("ImgNoLoadAd"))
        mark->gameObject().SetActive(!UIUtil::HasLoadRewardAD());
    }
  }
}

void SettlementPanel::OnHide() {
  // Tweens under the panel's id are killed before the rest is paid, so the reveal is no longer
  // running when SettleOwed reads what is still owed.
  engine::Tweens::Kill(engine::TweenId::Of<SettlementPanel>());
  SettleOwed();
}

void SettlementPanel::OnClose() {
  // The mediator is removed by its name, the counterpart of the registration in OnInit.
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance())
    app->RemoveMediator(std::string(SettlementPanelMediator::NAME));
}

void SettlementPanel::ClearUIComponents() {
  widgets_ = WidgetIndex{};
  mPrivateData = nullptr;
  engine::UIPanel::ClearUIComponents();
}

// Widgets ------------------------------------------------------------------------------------

void SettlementPanel::OnClick(std::string_view button, std::function<void()> action) {
  // A name that is not in the layout, or has no button on it, is passed over without an error.
  if (const auto b = widgets_.Get<engine::Button>(button))
    b->onClick.AddListener(std::move(action));
}

void SettlementPanel::BindButtons() {
  OnClick("SettingBtn", [this] { OpenSettings(); });
  for (std::string_view coinButton : {"AdObtainCoinBtn", "CoinImg", "CoinCntText"})
    OnClick(coinButton, [this] { OpenCoinAd(); });
  OnClick("HomeBtn", [this] {
    PlayButtonSound();
    // Leave comes before anything else, so a second press, or a press on another exit, neither
    // closes the panel nor loads the menu again.
    if (!Leave()) return;
    Close();
    LoadMenu({});
  });
  for (std::string_view next : {"BtnNext", "BtnCancel", "BtnNextContinue"}) {
    OnClick(next, [this] {
      PlayButtonSound();
      if (!Leave()) return;
      LoadMenu({});
      Close();
    });
  }
  OnClick("BtnTestWeapon", [this] { TryWeapon(); });
  OnClick("BtnRewardX2", [this] { StopGetReward(); });
  OnClick("NoThanksBtn", [this] { NoThanks(); });
  OnClick("ShareBtn", [] { HxSDK::SDKMgr::ShareOther(); });
  OnClick("RateBtn", [] {
    PlayButtonSound();
    HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(
        static_cast<int>(ViewInteractionEnum::OpenRatePanel));
  });
}

// Sets the state the reveal starts from: banners and later sections are hidden, widgets that pop
// in are shrunk to nothing, and the numbers are filled from the scored page. It needs the
// mediator's scoring to be done.
void SettlementPanel::PrepareWidgets() {
  for (std::string_view hidden : {"ImgFallingStart_BG", "ImgFallingStart1_BG",
                                  "ImgFallingStart2_BG", "BtnNextRoot", "BillingInfoBg"})
    widgets_.Show(hidden, false);
  // These stay active at scale 0, so a scale tween alone can bring them in.
  for (std::string_view shrunk :
       {"BtnCancel", "Starts", "ImgDebrisBG", "BtnNextAd", "ImgCountDownRoot", "BtnNextContinue",
        "ShareRoot", "RateRoot", "BtnTestWeapon"})
    Scale(shrunk, 0.0f);
  for (std::string_view banner :
       {"Victory", "VictoryImage", "VictoryParticleRoot", "VictoryGoldlight", "Defeat",
        "DefeatImage", "DefeatParticleRoot", "DefeatGoldlight"})
    widgets_.Show(banner, false);
  const GameLevelData& level = PageData->LevelData;
  // Kills and head kills are both shown against the enemy count: 7 kills and 3 head kills among 10
  // enemies read "7/10" and "3/10".
  const std::string enemies = "/" + std::to_string(level.EnemyNumber);
  widgets_.SetText("TxtKillNumber", std::to_string(level.KillNumber) + enemies);
  widgets_.SetText("TxtHeadKillNumber", std::to_string(level.HeadKillNumber) + enemies);
  widgets_.SetText("TxtClearanceTime", "60S");
  // The cover lies over the time line when no time coins were earned.
  widgets_.Show("ImgClearanceHide", level.GetTimeCoinNum <= 0);
  widgets_.SetText("CoinCntText", std::to_string(PageData->PlayerData.CoinNumber));
  // Without a fragment weapon the debris texts and the picture keep what the layout gave them.
  if (const auto& weapon = PageData->WeaponData) {
    widgets_.SetText("TxtDebrisNum", std::to_string(weapon->CurFragment) + "/" +
                                         std::to_string(weapon->FragmentsNumber));
    widgets_.ShowImage("ImgWeapon", "WeaponUI/" + weapon->WeaponName);
    widgets_.SetText("TxtWeaponName", weapon->WeaponName);
  }
  widgets_.SetText("TxtKillCoin", std::to_string(level.GetKillCoinNum));
  widgets_.SetText("TxtHeadKillCoin", std::to_string(level.GetHeadKillCoinNum));
  widgets_.SetText("TxtTimeCoin", std::to_string(level.GetTimeCoinNum));
  widgets_.SetText("TxtClearanceRewardCoin", std::to_string(level.GetWinCoinNum));
  // Starts at 0 because the total is counted up during the reveal.
  widgets_.SetText("TxtTotalCoin", "0");
  // Has to follow ShowImage above, since the native size is that of the sprite now set.
  if (const auto image = widgets_.Get<engine::Image>("ImgWeapon")) image->SetNativeSize();
  ChangeTestWeapon();
}

void SettlementPanel::SetTexts() {
  const auto say = [this](std::string_view widget, ::LanguageKey key) {
    widgets_.SetText(widget, Language::GetLanguage(key));
  };
  for (std::string_view widget : {"TxtContinue", "TxtContinue2", "TxtCancel"})
    say(widget, ::LanguageKey::Continue);
  say("TxtWatchAd2", ::LanguageKey::WatchAd);
  say("TxtGetNow", ::LanguageKey::GetNow);
  say("TxtTryNow", ::LanguageKey::TryNow);
  widgets_.SetText("TxtTotal", Language::GetLanguage(::LanguageKey::Total) + ":");
  say("TxtShare", ::LanguageKey::Share);
  say("TxtNoThanks", ::LanguageKey::NoThanks);
  // Three times the match's own coins, whatever the wheel later stops at: 350 coins show as 1050.
  widgets_.SetText("TxtGetCoinX3", std::to_string(PageData->LevelData.GetCoinNum * 3));
}

void SettlementPanel::ChangeTestWeapon() {
  PlayButtonSound();
  // Null when there is no weapon left to offer; TryWeapon then returns without asking for an ad.
  m_TestWeapon = TrialWeaponOffer::Draw(widgets_);
}

void SettlementPanel::Scale(std::string_view name, float scale) const {
  if (const Ref<Transform> t = widgets_.Find(name))
    t->SetLocalScale(engine::Vector3::one() * scale);
}

engine::TweenPtr SettlementPanel::ScaleTween(std::string_view name, float to, float seconds,
                                             engine::Ease ease) const {
  const Ref<Transform> t = widgets_.Find(name);
  // A missing widget gives a null tween, so callers must test the result before they add it to a
  // sequence.
  if (!t) return nullptr;
  engine::TweenPtr tween = engine::Tweens::Scale(*t, to, seconds);
  // The id is the one OnHide kills by. Real time keeps the tween going when game time is slowed or
  // paused.
  tween->SetEase(ease)
      .SetId(engine::TweenId::Of<SettlementPanel>())
      .SetUpdate(engine::TweenTime::Real);
  return tween;
}

// The weapon ----------------------------------------------------------------------------------

void SettlementPanel::ShowGetNewWeaponPanel(int weaponId) {
  // On the way out the weapon is unlocked all the same; the pop-up would open over the menu.
  if (leaving_ || !PageData || !PageData->WeaponData) return;
  const SettlementWeaponData& weapon = *PageData->WeaponData;
  if (weapon.WeaponId != weaponId) return;
  engine::PanelManager::OpenPanel("GetNewWeaponPanel", engine::UILayer::PopUp,
                                  ZRCommonUIData<RewardItemCarrier>::Create(TypeChange(weapon)));
}

RewardItemCarrier SettlementPanel::TypeChange(const SettlementWeaponData& weapon) {
  RewardItemCarrier item;
  item.Id = weapon.WeaponId;
  item.RewardType = RewardItemTypeEnum::Weapon;
  item.DisplayName = weapon.WeaponName;
  item.Quality = RewardQuality::Gold;
  item.RewardCnt = 1;
  // A name that matches no enum value becomes None; the display name and the sprite path still
  // come from the text itself.
  item.WeaponNameEnum =
      engine::EnumNames<WeaponEnum>::Parse(weapon.WeaponName).value_or(WeaponEnum::None);
  item.SpritePath = "WeaponUI/" + weapon.WeaponName;
  return item;
}

void SettlementPanel::TryWeapon() {
  const Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance();
  if (!sdk || !m_TestWeapon) return;
  const Ref<SettlementPanel> self(*this);
  sdk->ShowReward(
      [self] {
        // Tested again because the ad runs between the press and this callback, and the panel or
        // the offer may be gone by then.
        if (!self || !self->m_TestWeapon) return;
        const WeaponModel& weapon = *self->m_TestWeapon;
        PopupWidgets::Send(CmdEnum::TryUseWeapon, weapon.Id);
        RewardItemCarrier item;
        item.RewardType = RewardItemTypeEnum::Weapon;
        item.RewardCnt = 1;
        item.DisplayName = weapon.Name;
        item.WeaponNameEnum = weapon.WeaponNameEnum;
        item.SpritePath =
            "WeaponUI/" + std::string(engine::EnumNames<WeaponEnum>::Name(weapon.WeaponNameEnum));
        HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(
            static_cast<int>(ViewInteractionEnum::OpenGetWeaponPopPanel),
            std::shared_ptr<engine::PanelData>(ZRCommonUIData<RewardItemCarrier>::Create(item)));
        // Hidden after the grant, so the same offer cannot be taken twice from this button.
        self->widgets_.Show("BtnTestWeapon", false);
      },
      "PVESettlementPanel", false, Language::GetLanguage(::LanguageKey::ADFail));
}

// The top bar ---------------------------------------------------------------------------------

void SettlementPanel::OpenSettings() {
  PlayButtonSound();
  const Ref<SettlementPanel> self(*this);
  PopupWidgets::OpenSetting([self] {
    // The settings may be left after the panel is already on its way out; Leave then returns false
    // and nothing more is loaded.
    if (!self || !self->Leave()) return;
    self->Close();
    self->LoadMenu({});
  });
}

void SettlementPanel::OpenCoinAd() {
  PlayButtonSound();
  const Ref<SettlementPanel> self(*this);
  PopupWidgets::OpenCoinsByAd(self, PageData->CurCoinCnt, [self](int coins) {
    // From the balance as it stands: the reveal may have credited the match already.
    PopupWidgets::CreditCoins(self->widgets_, PlayerModelProxy::Instance().PlayerModel().CurCoin(),
                              coins);
  });
}

// Leaving -------------------------------------------------------------------------------------

bool SettlementPanel::Leave() {
  // The first caller gets true and sets the flag. The flag also keeps the new-weapon pop-up from
  // opening, and SettleOwed sets it without asking.
  if (leaving_) return false;
  leaving_ = true;
  return true;
}

void SettlementPanel::LoadMenu(std::function<void()> loaded) {
  // An empty function is replaced by one that does nothing, so the loader is handed something it
  // can call.
  QM05::HudMenuLink::Current().LoadUIScene(loaded ? std::move(loaded) : [] {});
}

void SettlementPanel::SettleOwed() {
  if (!settled_) return;
  // Set before the fragments go out: if they complete the weapon, the unlock event finds the panel
  // leaving and opens no pop-up.
  leaving_ = true;
  // The flags live in the shared match entry, not in the panel, so coins or fragments already
  // marked as paid by the reveal or by an earlier panel for the same match are not paid again.
  if (!settled_->coinsCredited) CreditCoins(false);
  if (!settled_->fragmentsSent) SendFragments();
}

}  // namespace QM01
