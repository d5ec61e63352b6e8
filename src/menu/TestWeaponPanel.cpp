/*
 * Offers the player one locked weapon to try in exchange for a rewarded ad. OnInit finds the
 * widgets first, because RandomWeapon then makes its weighted pick and hands it straight to
 * ShowTestWeapon, which fills the widgets and wires the buttons. When the ad pays, the reward
 * callback dispatches the try-use command, asks for the weapon popup and closes the panel.
 */
#include "menu/TestWeaponPanel.h"

#include <memory>
#include <vector>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "engine/core/Payload.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/CommandDispatcher.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/ui/ZRCommonUIData.h"
#include "menu/AudioControl.h"
#include "profile/CmdEnum.h"
#include "profile/RewardItemCarrier.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"
#include "sdk/SDKMgr.h"

ENGINE_COMPONENT(QM01::TestWeaponPanel)

namespace QM01 {

namespace {

// Must stay equal to ViewInteractionEnum::OpenGetWeaponPopPanel, since the dispatcher routes by
// the plain number.
constexpr int kOpenGetWeaponPopPanel = 1;

void SetText(const engine::Ref<engine::Text>& text, LanguageKey key) {
  if (text) text->SetText(Language::GetLanguage(key));
}

}  // namespace

void TestWeaponPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  ImgTestWeapon = FindWidget<engine::Image>("Window/ImgTestWeapon");
  TxtTestWeaponName = FindWidget<engine::Text>("Window/TxtTestWeaponName");
  BtnTestWeapon = FindWidget<engine::Button>("Window/BtnTestWeapon");
  BtnCloseTest = FindWidget<engine::Button>("Window/BtnCloseTest");
  BtnCancelTest = FindWidget<engine::Button>("Window/BtnCancelTest");
  SetText(FindWidget<engine::Text>("Window/BtnCancelTest/TxtCancelTest"), LanguageKey::Cancel);
  SetText(FindWidget<engine::Text>("Window/BtnTestWeapon/TxtTryNow2"), LanguageKey::TryNow);
  SetText(FindWidget<engine::Text>("Window/BtnTestWeapon/TxtWatchAd2"), LanguageKey::WatchAd);
  RandomWeapon();
}

void TestWeaponPanel::ClearUIComponents() {
  engine::UIPanel::ClearUIComponents();
  ImgTestWeapon = {};
  TxtTestWeaponName = {};
  BtnTestWeapon = {};
  BtnCloseTest = {};
  BtnCancelTest = {};
  // The panel does not own the weapon, so this only forgets the pick.
  offered = nullptr;
}

// Drawn by trial weight among the locked weapons that have one; nothing to offer closes the panel.
void TestWeaponPanel::RandomWeapon() {
  std::vector<const WeaponModel*> candidates;
  int total = 0;
  for (const WeaponModel* weapon : WeaponProxy::Instance().WeaponList()) {
    // Weights of zero or less are left out, so total is above zero whenever candidates is not
    // empty.
    if (weapon->UnLocked() || weapon->TryWeapon <= 0) continue;
    candidates.push_back(weapon);
    total += weapon->TryWeapon;
  }
  if (candidates.empty()) {
    Close();
    return;
  }
  // The running sum below is walked until it passes r, which gives each candidate a share equal to
  // its weight. With weights 10, 30 and 60, r = 9 picks the first, 10 to 39 the second and 40 to
  // 99 the third.
  const int r = engine::Random::Range(0, total);
  int sum = 0;
  for (const WeaponModel* weapon : candidates) {
    sum += weapon->TryWeapon;
    if (sum > r) {
      ShowTestWeapon(*weapon);
      return;
    }
  }
}

void TestWeaponPanel::ShowTestWeapon(const WeaponModel& weapon) {
  offered = &weapon;
  if (ImgTestWeapon) ImgTestWeapon->SetSprite(weaponPath + weapon.Name);
  if (TxtTestWeaponName) TxtTestWeaponName->SetText(weapon.Name);
  const engine::Ref<TestWeaponPanel> self(*this);
  if (BtnTestWeapon) {
    // Without this a second pick would leave the earlier offer's handler on the button beside the
    // new one.
    BtnTestWeapon->onClick.RemoveAllListeners();
    // One offer pays once, however many ads a double tap asked for.
    auto paid = std::make_shared<bool>(false);
    // Holds the id and not the weapon, which is looked up again once the ad pays. Copies of the
    // handler share the one paid flag through the pointer.
    BtnTestWeapon->onClick.AddListener([self, paid, id = weapon.Id] {
      const engine::Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance();
      if (!sdk) return;
      sdk->ShowReward(
          [self, paid, id] {
            // The exchange returns the old value: false for the first paid ad, true for a later
            // one, which stops here.
            if (std::exchange(*paid, true)) return;
            const WeaponModel* tried = WeaponProxy::Instance().GetWeapon(id);
            if (!tried) return;
            HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
                static_cast<int>(CmdEnum::TryUseWeapon), engine::Payload(id));
            RewardItemCarrier carrier;
            carrier.RewardType = RewardItemTypeEnum::Weapon;
            carrier.SpritePath = "WeaponUI/" + tried->Name;
            carrier.RewardCnt = 1;
            carrier.DisplayName = tried->DisplayName;
            carrier.WeaponNameEnum = tried->WeaponNameEnum;
            HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(
                kOpenGetWeaponPopPanel, engine::Payload(std::shared_ptr<engine::PanelData>(
                                            ZRCommonUIData<RewardItemCarrier>::Create(carrier))));
            // The command and the popup have already gone out, so a panel closed during the ad
            // does not lose the reward.
            if (self) self->Close();
          },
          "GamePanel", false, Language::GetLanguage(LanguageKey::ADFail));
    });
  }
  if (BtnCloseTest) {
    BtnCloseTest->onClick.RemoveAllListeners();
    BtnCloseTest->onClick.AddListener([self] {
      AudioControl::PlayRSSound("btn");
      if (self) self->Close();
    });
  }
}

}  // namespace QM01
