/*
 * Runs the weapon shop: tabs and pooled cards on one side, the selected weapon's stats, turning
 * model and action buttons on the other. The mediator's PageData holds the selected tab, and each
 * tab holds its selected and equipped ids; taps change those and then redraw the cards, stats and
 * buttons that depend on them. Equipping, buying and trying go out as commands with a weapon id.
 * OnInit must build the mediator, widgets and preview stage before tabs or cards are drawn. Models
 * live on a separate stage, filmed into a texture, and entry slides and model turns carry separate
 * tween ids.
 */
#include "menu/WeaponPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/ResourceConstPath.h"
#include "data/UIUtil.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/EngineError.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILayer.h"
#include "framework/CommandDispatcher.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "menu/AudioControl.h"
#include "menu/FlyCoinManager.h"
#include "menu/MenuPanel.h"
#include "menu/PanelProtocol.h"
#include "menu/PopupWidgets.h"
#include "menu/WeaponItemData.h"
#include "menu/WeaponItemUI.h"
#include "menu/WeaponPanelMediator.h"
#include "menu/WeaponParameter.h"
#include "menu/WeaponTypeData.h"
#include "menu/WeaponTypeItemUI.h"
#include "player/weapons/PlayerWeapons.h"
#include "profile/CmdEnum.h"
#include "profile/PlayerModelProxy.h"
#include "profile/RewardItemCarrier.h"
#include "profile/WeaponProxy.h"
#include "sdk/SDKMgr.h"

ENGINE_COMPONENT(QM01::WeaponPanel)

namespace QM01 {

using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// These select the pop-up in RequestPanel. The first is sent with a GiftBoxRewardCarrier and the
// second with a RewardItemCarrier, so id and data type must be changed together.
constexpr int kOpenGiftBoxObtainItemListPopPanel = 0;
constexpr int kOpenGetWeaponPopPanel = 1;
constexpr std::string_view kRewardPos = "WeaponPanel";
constexpr float kCanvasScale = 0.0138f;
// The stage's interface units per world unit.
constexpr float kStageUnitsPerWorldUnit = 100.0f;
// The preview camera stands this far from the models, in stage units, and draws what it sees
// into a picture this many interface units high.
constexpr float kPreviewDistance = 2.0f * kStageUnitsPerWorldUnit;
constexpr float kPreviewFieldOfView = 40.0f;
constexpr int kPreviewWidth = 512;
constexpr int kPreviewHeight = 432;
// While a banner shows, the model rises this many interface units in its picture.
constexpr float kBannerLift = 130.0f;

// The banner lift in stage units: the stage is seen through the picture, so 130 stage units
// would lift the model out of the camera's view altogether.
float BannerLiftOnStage() {
  // The height the camera sees at the models' distance: 2 * 200 * tan(20 degrees) is about 145.6
  // stage units.
  const float seenHeight =
      2.0f * kPreviewDistance * std::tan(kPreviewFieldOfView * 0.5f * engine::Mathf::Deg2Rad);
  // Scales by seen height over picture height: 130 * 145.6 / 432 is about 43.8 stage units, which
  // looks like 130 interface units in the picture.
  return kBannerLift * seenHeight / static_cast<float>(kPreviewHeight);
}
const float kBannerLiftOnStage = BannerLiftOnStage();

// Tags the entry slide. It differs from PreviewTweenId, so restarting the slide leaves the model's
// turn running, and the other way round.
const engine::TweenId& PanelTweens() {
  static const engine::TweenId id = engine::TweenId::Of<WeaponPanel>();
  return id;
}

void Show(const Ref<Transform>& widget, bool shown) {
  if (widget) widget->gameObject().SetActive(shown);
}

void SetText(const Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// The payloads sent from this panel are plain ints: a weapon id for the equip, unlock and try
// commands, an amount for the two coin commands.
void Dispatch(CmdEnum id, engine::Payload payload = {}) {
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(static_cast<int>(id),
                                                           std::move(payload));
}

// The parameter turns each derived pointer into a shared_ptr to PanelData before it is wrapped, so
// receivers meet one payload type whichever pop-up is asked for.
void RequestPanel(int interaction, std::shared_ptr<engine::PanelData> data) {
  HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(interaction,
                                                                  engine::Payload(std::move(data)));
}

std::string WeaponEnumName(WeaponEnum weapon) {
  return std::string(engine::EnumNames<WeaponEnum>::Name(weapon));
}

// The new-weapon pop-up's carrier for a weapon bought or tried in the shop.
RewardItemCarrier WeaponCarrier(const WeaponItemData& item) {
  RewardItemCarrier carrier;
  carrier.RewardType = RewardItemTypeEnum::Weapon;
  carrier.SpritePath =
      std::string(ResourceConstPath::WeaponSpriteBasePath) + WeaponEnumName(item.WeaponEnum);
  carrier.RewardCnt = 1;
  carrier.DisplayName = item.DisplayName;
  carrier.WeaponNameEnum = item.WeaponEnum;
  return carrier;
}

// Without an SDK instance nothing happens and the reward is not run, so callers must put whatever
// the player earns inside the callback.
void ShowReward(std::function<void()> reward) {
  if (const Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance())
    sdk->ShowReward(std::move(reward), kRewardPos, false,
                    Language::GetLanguage(LanguageKey::ADFail));
}

}  // namespace

// One id covers the turn after a selection, the spin after a flick and the swing back, so a single
// kill stops whichever is moving the model.
std::string WeaponPanel::PreviewTweenId() { return "QM01::WeaponPanelRotateWeapon"; }

// Lifecycle ----------------------------------------------------------------------------------

void WeaponPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  // The order matters. The mediator comes first because its PageData feeds the tabs, and the
  // widgets must be bound before the buttons, the stage and the tabs use them.
  TakeOwnData(uiData);
  mediator = std::make_shared<WeaponPanelMediator>(Ref<engine::Component>(*this));
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance())
    root->RegisterMediator(mediator);
  BindWidgets();
  BindButtons();
  if (WeaponParameter) WeaponParameter->weaponPanel = Ref<WeaponPanel>(*this);
  if (const Ref<engine::EventTrigger> trigger =
          DrawEvent ? DrawEvent->gameObject().GetComponent<engine::EventTrigger>()
                    : Ref<engine::EventTrigger>()) {
    trigger->AddListener(engine::EventTriggerType::Drag,
                         [this](engine::PointerEventData& d) { DragXRotateWeapon(d); });
  }
  BuildPreviewStage();
  InitWeaponTypeUI();
  // The resting positions are read here, before ShowAni first moves these parts off screen.
  // Reading them later could record a place in the middle of a slide.
  if (LeftRoot)
    leftRootInitPos = LeftRoot->GetComponent<engine::RectTransform>()->anchoredPosition();
  if (WeaponParameter)
    weaponParameterInitPos =
        WeaponParameter->GetComponent<engine::RectTransform>()->anchoredPosition();
  if (ButtomRoot)
    buttomRootInitPos = ButtomRoot->GetComponent<engine::RectTransform>()->anchoredPosition();
  SetFixedTexts();
  // The backdrop is optional: without the template or its parent the panel opens with none.
  if (const auto bg = engine::ResourceFolder::Load<engine::ObjectTemplate>("Effect/SpriteBg");
      bg && SpriteBgParent) {
    const Ref<engine::SceneObject> made = engine::Instantiate(*bg, SpriteBgParent);
    made->transform().SetLocalPosition({});
    made->transform().SetLocalRotation(engine::Quaternion::identity());
    made->transform().SetLocalScale({1, 1, 1});
  }
}

// These paths must match the layout. A missing widget leaves an empty ref that later code tests
// for, whereas BindButtons insists on its buttons.
void WeaponPanel::BindWidgets() {
  SpriteBgParent = transform().Find("SpriteBgParent");
  DrawEvent = transform().Find("DrawEvent");
  CoinCntText = FindWidget<engine::Text>("Top/CoinCntText");
  CoinImg = transform().Find("Top/CoinImg");
  LeftRoot = transform().Find("LeftRoot");
  WeaponTypeItemUITemplate = transform().Find("LeftRoot/WeaponTypeRoot/WeaponTypeItemUI");
  WeaponItemUITemplate = transform().Find("LeftRoot/WeaponContent/WeaponItemUI");
  // The member has the same name as its class and hides it here, so the type needs its full
  // qualification.
  WeaponParameter = FindWidget<::QM01::WeaponParameter>("WeaponParameter");
  ButtomRoot = transform().Find("ButtomRoot");
  RpgCountRoot = transform().Find("RpgCountRoot");
  RpgCountText = FindWidget<engine::Text>("RpgCountRoot/RpgCountText");
  AdTryBtn = transform().Find("ButtomRoot/AdTryBtn");
  EquipWeaponBtn = FindWidget<engine::Button>("ButtomRoot/EquipWeaponBtn");
  EquipWeaponBtnUnEnableClickImg =
      transform().Find("ButtomRoot/EquipWeaponBtn/EquipWeaponBtnUnEnableClickImg");
  AdObtainPropBtn = transform().Find("ButtomRoot/AdObtainPropBtn");
  AdObtainPropBtnDesc = FindWidget<engine::Text>("ButtomRoot/AdObtainPropBtn/AdObtainPropBtnDesc");
  PlayBtn = transform().Find("ButtomRoot/PlayBtn");
}

// Three parts of the coin display share one handler, so a tap on the button, the icon or the
// number opens the same offer.
void WeaponPanel::BindButtons() {
  const std::pair<std::string_view, void (WeaponPanel::*)()> buttons[] = {
      {"Top/AdObtainCoinBtn", &WeaponPanel::OnCoinsByAdClick},
      {"Top/CoinImg", &WeaponPanel::OnCoinsByAdClick},
      {"Top/CoinCntText", &WeaponPanel::OnCoinsByAdClick},
      {"ButtomRoot/AdTryBtn", &WeaponPanel::OnTryClick},
      {"Top/BackBtn", &WeaponPanel::OnBackClick},
      {"ButtomRoot/PlayBtn", &WeaponPanel::OnPlayClick},
      {"Top/SettingBtn", &WeaponPanel::OnSettingClick},
      {"ButtomRoot/EquipWeaponBtn", &WeaponPanel::OnEquipClick},
      {"ButtomRoot/AdObtainPropBtn", &WeaponPanel::OnAdObtainPropClick},
  };
  for (const auto& [path, handler] : buttons) {
    if (const Ref<engine::Button> button = FindWidget<engine::Button>(path)) {
      // The handler is copied into the lambda, because the table it comes from is gone once this
      // method returns.
      button->onClick.AddListener([this, handler = handler] { (this->*handler)(); });
    } else {
      // A missing button stops the panel from initialising, so a layout mistake shows at once and
      // not as a tap that does nothing.
      throw engine::EngineError("WeaponPanel has no button " + std::string(path));
    }
  }
}

// Runs once from OnInit. A path the layout lacks is skipped by SetText.
void WeaponPanel::SetFixedTexts() {
  const std::pair<std::string_view, LanguageKey> texts[] = {
      {"ButtomRoot/PlayBtn/TxtPlay", LanguageKey::Play},
      {"ButtomRoot/EquipWeaponBtn/EquipWeaponBtnDesc", LanguageKey::Equip},
      {"ButtomRoot/EquipWeaponBtn/EquipWeaponBtnUnEnableClickImg/EquipedWeaponBtnDesc",
       LanguageKey::Equiped},
      {"ButtomRoot/AdTryBtn/TxtTryOnce", LanguageKey::TryOnce},
      {"ButtomRoot/AdTryBtn/TxtWatchAd1", LanguageKey::WatchAd},
      {"ButtomRoot/AdObtainPropBtn/TxtWatchAd2", LanguageKey::WatchAd},
      {"Top/BackBtn/TxtHome", LanguageKey::Home},
  };
  for (const auto& [path, key] : texts)
    SetText(FindWidget<engine::Text>(path), Language::GetLanguage(key));
}

// The models stand on a stage of their own, away from everything else, seen by a camera that
// draws only their layer into the picture behind the stats.
void WeaponPanel::BuildPreviewStage() {
  previewStage_ = engine::SceneObject::Create("WeaponPreviewStage");
  // The stage lives as long as the panel, whose interface root outlives scene loads.
  engine::SceneObject::DontDestroyOnLoad(*previewStage_);
  Transform& stage = previewStage_->transform();
  // Far below the origin, to keep the stage clear of objects placed around it.
  stage.SetPosition({0.0f, -500.0f, 0.0f});
  // Shrinks the stage so that 100 of its units make one world unit; distances below the stage are
  // therefore written in stage units.
  stage.SetLocalScale(Vector3{1, 1, 1} * (1.0f / kStageUnitsPerWorldUnit));
  const Ref<engine::SceneObject> root = engine::SceneObject::Create("Weapon3DRoot");
  root->transform().SetParent(Ref<Transform>(stage), false);
  Weapon3DRoot = Ref<Transform>(root->transform());
  // Makes one holder under Weapon3DRoot. Its scale of 100 cancels the stage's 1/100, so a model
  // placed in it at scale 1 keeps its own size in the world.
  auto addHolder = [&](const std::string& name) {
    const Ref<engine::SceneObject> holder = engine::SceneObject::Create(name);
    holder->transform().SetParent(Weapon3DRoot, false);
    holder->transform().SetLocalScale(Vector3{1, 1, 1} * kStageUnitsPerWorldUnit);
    // The models point along their forward axis; the holder shows them side on.
    holder->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    holder->SetLayer(kPreviewLayer);
  };
  // One holder per real weapon, named by its enum name plus "Root". ShowModelOf finds holders by
  // that exact name, so both places must build it alike. The holders start empty, and models are
  // loaded when first shown.
  for (const WeaponModel* weapon : WeaponProxy::Instance().WeaponList())
    if (weapon->WeaponNameEnum != WeaponEnum::None)
      addHolder(WeaponEnumName(weapon->WeaponNameEnum) + "Root");
  // Shared by whatever has no holder of its own.
  addHolder("DefaultRoot");

  const Ref<engine::SceneObject> eye = engine::SceneObject::Create("WeaponPreviewCamera");
  eye->transform().SetParent(Ref<Transform>(stage), false);
  // 200 stage units back is 2 world units after the stage's scale, which lies between the clip
  // planes of 0.1 and 20.
  eye->transform().SetLocalPosition({0.0f, 0.0f, -kPreviewDistance});
  previewCamera_ = eye->AddComponent<engine::Camera>();
  // A model must be on this layer to appear in the picture, which is why MakeModel moves each one
  // to it.
  previewCamera_->cullingMask = 1 << kPreviewLayer;
  previewCamera_->fieldOfView = kPreviewFieldOfView;
  previewCamera_->nearClipPlane = 0.1f;
  previewCamera_->farClipPlane = 20.0f;
  // Zero alpha leaves the picture clear around the model, so the panel behind it can show through.
  previewCamera_->backgroundColor = {0.0f, 0.0f, 0.0f, 0.0f};
  // The height here is the one BannerLiftOnStage divides by, so both use kPreviewHeight.
  previewCamera_->targetTexture =
      std::make_shared<engine::RenderTexture>(kPreviewWidth, kPreviewHeight);
  previewCamera_->depth = -10.0f;
  if (const Ref<engine::RawImage> view = FindWidget<engine::RawImage>("WeaponView"))
    view->texture = previewCamera_->targetTexture;
}

void WeaponPanel::OnOpen(const std::shared_ptr<engine::PanelData>& uiData) {
  // The cast gives null when the panel is opened without data or with another type. PlayBtn then
  // stays hidden, just as it does when the data holds false.
  zrData = std::dynamic_pointer_cast<ZRCommonUIData<bool>>(uiData);
  ChangeSelectToLockWeapon();
  if (mediator) ChangePlayerCoin(mediator->PageData.CurCoin);
  Show(PlayBtn, zrData && zrData->Data);
  // Records this panel as the current menu page; OnClose takes the record back.
  MenuPanel::CurMenuUIPanel() = engine::Ref<engine::UIPanel>(*this);
}

void WeaponPanel::OnShow() {
  ShowAni();
  ShowNoAdImages();
}

// Reads the ad state at the moment of the call and marks both ad buttons while no rewarded ad is
// loaded. The buttons themselves stay clickable.
void WeaponPanel::ShowNoAdImages() {
  const bool noAd = !UIUtil::HasLoadRewardAD();
  for (const Ref<Transform>& button : {AdTryBtn, AdObtainPropBtn})
    if (button) Show(button->Find("ImgNoLoadAd"), noAd);
}

// Stops both tween groups, so a hidden panel is not moved any further. The next ShowAni starts the
// slide again from off screen.
void WeaponPanel::OnHide() {
  engine::Tweens::Kill(PanelTweens());
  engine::Tweens::Kill(PreviewTweenId());
  StopAllSequences();
}

void WeaponPanel::OnClose() {
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance())
    root->RemoveMediator(std::string(WeaponPanelMediator::NAME));
  // Another page may already have registered itself, so the record is cleared just when it still
  // names this panel.
  if (MenuPanel::CurMenuUIPanel().get() == this) MenuPanel::CurMenuUIPanel() = {};
  // The stage is not a child of the panel and is kept across scene loads, so closing the panel
  // would not remove it without this.
  if (previewStage_) engine::Destroy(previewStage_);
}

void WeaponPanel::ClearUIComponents() {
  engine::UIPanel::ClearUIComponents();
  if (previewStage_) engine::Destroy(previewStage_);
  SpriteBgParent = {};
  Weapon3DRoot = {};
  DrawEvent = {};
  CoinCntText = {};
  CoinImg = {};
  LeftRoot = {};
  WeaponTypeItemUITemplate = {};
  WeaponItemUITemplate = {};
  WeaponParameter = {};
  ButtomRoot = {};
  RpgCountRoot = {};
  RpgCountText = {};
  AdTryBtn = {};
  EquipWeaponBtn = {};
  EquipWeaponBtnUnEnableClickImg = {};
  AdObtainPropBtn = {};
  AdObtainPropBtnDesc = {};
  PlayBtn = {};
}

// Both fits are repeated every frame, so a banner that appears or goes away while the shop is open
// moves the layout and the model without an event.
void WeaponPanel::Update() {
  if (Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>()) {
    const float size = UIUtil::GetABConfigs() == "2" ? 0.0f : -80.0f;
    PanelProtocol::FitBanner(*rect, size, size, false);
  }
  if (Weapon3DRoot)
    Weapon3DRoot->SetLocalPosition(
        UIUtil::CanSetBannerSize() ? Vector3{0.0f, kBannerLiftOnStage, 0.0f} : Vector3{});
}

// Tabs and cards -----------------------------------------------------------------------------

void WeaponPanel::InitWeaponTypeUI() {
  // Needs the mediator and the tab template, so it runs after both are set in OnInit. Existing tab
  // widgets are bound again by index, and clones are made just for the tabs beyond them.
  if (!mediator || !WeaponTypeItemUITemplate) return;
  WeaponPageData& page = mediator->PageData;
  for (std::size_t i = 0; i < page.WeaponTypeList.size(); ++i) {
    if (i >= WeaponTypeItemUIList.size()) {
      const Ref<engine::SceneObject> clone =
          engine::Instantiate(Ref<engine::SceneObject>(WeaponTypeItemUITemplate->gameObject()),
                              WeaponTypeItemUITemplate->parent());
      clone->SetActive(true);
      WeaponTypeItemUIList.push_back(clone->GetComponent<WeaponTypeItemUI>());
    }
    if (const Ref<WeaponTypeItemUI>& tab = WeaponTypeItemUIList[i])
      tab->InitUI(*this, page.WeaponTypeList[i], page.SelectWeaponTypeData);
  }
}

// Gives null without a mediator, without a selected tab, or when the tab's selected id is not on
// the page. A non-null result therefore also tells the caller that the mediator and selected tab
// exist.
WeaponItemData* WeaponPanel::SelectedItem() const {
  if (!mediator || !mediator->PageData.SelectWeaponTypeData) return nullptr;
  return mediator->PageData.FindItem(mediator->PageData.SelectWeaponTypeData->SelectWeaponId);
}

// Tabs are matched by address, so this works for the page's own WeaponTypeData objects and not for
// copies. Growing WeaponTypeList after the widgets are bound could move the tabs and break the
// match.
Ref<WeaponTypeItemUI> WeaponPanel::FindTab(const WeaponTypeData& tab) const {
  for (const Ref<WeaponTypeItemUI>& ui : WeaponTypeItemUIList)
    if (ui && ui->WeaponTypeData == &tab) return ui;
  return {};
}

// Searches the cards of the tab on display. A weapon from another tab gives an empty ref, which
// callers take as nothing to redraw.
Ref<WeaponItemUI> WeaponPanel::FindCard(int weaponId) const {
  for (const Ref<WeaponItemUI>& card : weaponItemUIList)
    if (card && card->weaponItemData && card->weaponItemData->Id == weaponId) return card;
  return {};
}

// The selected tab becomes `tab`, and the two tabs redraw their look.
void WeaponPanel::SelectTab(WeaponTypeData& tab) {
  // Callers must have checked the mediator. The cards and stats are left to them as well, since
  // they may still change the tab's selected weapon.
  WeaponPageData& page = mediator->PageData;
  if (page.SelectWeaponTypeData == &tab) return;
  const WeaponTypeData* old = page.SelectWeaponTypeData;
  // Stored before the redraws, so the page already names the new tab while the old one drops its
  // highlight and the new one takes it.
  page.SelectWeaponTypeData = &tab;
  if (old)
    if (const Ref<WeaponTypeItemUI> oldTab = FindTab(*old)) oldTab->RelashUI(&tab);
  if (const Ref<WeaponTypeItemUI> newTab = FindTab(tab)) newTab->RelashUI(&tab);
}

// Opens the shop on a random weapon the player does not own yet, whichever tab it is on. Props are
// left out of the draw, as they are counted and not unlocked. When every weapon is owned, the
// rifle tab is used instead.
void WeaponPanel::ChangeSelectToLockWeapon() {
  if (!mediator) return;
  WeaponPageData& page = mediator->PageData;
  std::vector<WeaponItemData*> candidates;
  for (const int id : page.WeaponItemOrder) {
    WeaponItemData* item = page.FindItem(id);
    if (item && !item->UnLocked && item->WeaponType != WeaponType::Prop) candidates.push_back(item);
  }
  if (candidates.empty()) {
    ChangeSelectWeaponTypeToAssault();
    return;
  }
  // The list is not empty here, so the range from 0 up to its size holds at least one valid index.
  WeaponItemData* pick = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
  // The tab must be switched and its selected id set before the refresh below, which reads both.
  // If no tab has this type, the current selection is drawn as it stands.
  if (WeaponTypeData* tab = page.FindType(pick->WeaponType)) {
    SelectTab(*tab);
    tab->SelectWeaponId = pick->Id;
  }
  InitOrReflashWeaponItemUI();
}

// With every weapon owned the shop opens on the rifles with the equipped one; without a rifle
// tab it stays on the tab it shows.
void WeaponPanel::ChangeSelectWeaponTypeToAssault() {
  if (WeaponTypeData* assault = mediator->PageData.FindType(WeaponType::Assault)) {
    SelectTab(*assault);
    // A negative id means the tab has no equipped weapon, so its earlier selection is kept.
    if (assault->EquipWeaponId >= 0) assault->SelectWeaponId = assault->EquipWeaponId;
  }
  InitOrReflashWeaponItemUI();
}

void WeaponPanel::InitOrReflashWeaponItemUI() {
  // Rebuilds the list for the selected tab from a pool that grows and does not shrink. After a tab
  // of 8 weapons, a tab of 5 binds the first 5 cards again and hides the other 3.
  if (!mediator || !mediator->PageData.SelectWeaponTypeData || !WeaponItemUITemplate) return;
  WeaponTypeData& tab = *mediator->PageData.SelectWeaponTypeData;
  // Holds the cards in use, in tab order; the cards themselves stay alive in the pool.
  weaponItemUIList.clear();
  for (std::size_t i = 0; i < tab.WeaponItemList.size(); ++i) {
    if (i >= WeaponItemUIPoolList.size()) {
      const Ref<engine::SceneObject> clone =
          engine::Instantiate(Ref<engine::SceneObject>(WeaponItemUITemplate->gameObject()),
                              WeaponItemUITemplate->parent());
      // Added even when the clone has no such component, so that pool index i keeps matching item
      // i; the empty entry is skipped below.
      WeaponItemUIPoolList.push_back(clone->GetComponent<WeaponItemUI>());
    }
    const Ref<WeaponItemUI>& card = WeaponItemUIPoolList[i];
    if (!card) continue;
    // An earlier, shorter tab may have hidden this card, so it is shown again before it is bound.
    card->gameObject().SetActive(true);
    card->InitUI(*this, *tab.WeaponItemList[i], tab, tab.SelectWeaponId);
    // The rockets are counted beside the launcher instead of on a card of their own. Their
    // card is known by its prop, since the table gives it a display name of its own.
    if (tab.WeaponItemList[i]->PropType == PropEnum::RPGbullet) card->gameObject().SetActive(false);
    // The hidden rocket card is listed too, so FindCard still finds it by id.
    weaponItemUIList.push_back(card);
  }
  for (std::size_t i = tab.WeaponItemList.size(); i < WeaponItemUIPoolList.size(); ++i)
    if (const Ref<WeaponItemUI>& card = WeaponItemUIPoolList[i])
      card->gameObject().SetActive(false);
  // Forces the layout now, so the cards take their new places at once and not on a later layout
  // pass.
  if (Ref<engine::RectTransform> list =
          WeaponItemUITemplate->parent()
              ? WeaponItemUITemplate->parent()->gameObject().GetComponent<engine::RectTransform>()
              : Ref<engine::RectTransform>())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
  // Stats and buttons are redrawn just when the selected id belongs to this tab; otherwise they
  // would describe a weapon that is not in the list.
  if (WeaponItemData* selected = mediator->PageData.FindItem(tab.SelectWeaponId);
      selected && tab.Holds(selected->Id)) {
    RelashWeaponParameterUI(*selected, tab);
    ReflashEquipWeaponBtnUI(*selected, tab);
  }
}

// Returns true when the selection moved. Tapping the selected card again gives false, so its model
// does not restart its turn.
bool WeaponPanel::SwitchSelectWeapon(const WeaponItemData& item) {
  if (!mediator || !mediator->PageData.SelectWeaponTypeData) return false;
  WeaponTypeData& tab = *mediator->PageData.SelectWeaponTypeData;
  if (tab.SelectWeaponId == item.Id) return false;
  // The old card must be found before anything changes. Without it the highlight could not be
  // removed, and two cards might look selected.
  const Ref<WeaponItemUI> previous = FindCard(tab.SelectWeaponId);
  if (!previous) return false;
  tab.SelectWeaponId = item.Id;
  previous->RelashUI(item.Id);
  RelashWeaponParameterUI(item, tab);
  ReflashEquipWeaponBtnUI(item, tab);
  if (const Ref<WeaponItemUI> tapped = FindCard(item.Id)) tapped->RelashUI(item.Id);
  return true;
}

// Returns false for the tab already on display, for a current tab without a widget, and for a type
// the page lacks.
bool WeaponPanel::SwitchSelectWeaponType(const WeaponTypeData& tab) {
  if (!mediator) return false;
  WeaponPageData& page = mediator->PageData;
  if (page.SelectWeaponTypeData == &tab) return false;
  if (!page.SelectWeaponTypeData || !FindTab(*page.SelectWeaponTypeData)) return false;
  // The caller's tab is const, so the page's own changeable one is looked up by type.
  WeaponTypeData* target = page.FindType(tab.WeaponType);
  if (!target) return false;
  SelectTab(*target);
  InitOrReflashWeaponItemUI();
  return true;
}

// A weapon on another tab has no card here and is passed over; InitUI draws its current state when
// that tab is opened.
void WeaponPanel::FindAndReflashWeaponItemUI(const WeaponItemData& item) {
  const WeaponTypeData* tab = mediator ? mediator->PageData.SelectWeaponTypeData : nullptr;
  if (!tab) return;
  if (const Ref<WeaponItemUI> card = FindCard(item.Id)) card->RelashUI(tab->SelectWeaponId);
}

// Action buttons -----------------------------------------------------------------------------

void WeaponPanel::ReflashEquipWeaponBtnUI(const WeaponItemData& item, const WeaponTypeData& tab) {
  const Ref<Transform> equip =
      EquipWeaponBtn ? Ref<Transform>(EquipWeaponBtn->transform()) : Ref<Transform>();
  if (tab.WeaponType == WeaponType::Prop) {
    Show(AdTryBtn, false);
    Show(equip, false);
    Show(AdObtainPropBtn, true);
    // A count of zero or less leaves the button's text unchanged.
    if (const int count = WeaponPanelMediator::AdObtainPropCnt(item.PropType); count > 0)
      SetText(AdObtainPropBtnDesc,
              Language::GetLanguage(LanguageKey::Count) + " +" + std::to_string(count));
    return;
  }
  Show(AdObtainPropBtn, false);
  if (!item.UnLocked && item.TryUseCnt <= 0) {
    Show(AdTryBtn, true);
    Show(equip, false);
    return;
  }
  Show(AdTryBtn, false);
  Show(equip, true);
  const bool equipped = item.Id == tab.EquipWeaponId;
  // The equipped weapon keeps its button visible but disabled, with the "equipped" picture over
  // it.
  if (EquipWeaponBtn) EquipWeaponBtn->interactable = !equipped;
  Show(EquipWeaponBtnUnEnableClickImg, equipped);
}

// The tab's EquipWeaponId must already hold the new weapon, since both the buttons and the cards
// compare against it.
void WeaponPanel::WeaponEquipOption(const WeaponItemData& item, const WeaponTypeData& tab) {
  ReflashEquipWeaponBtnUI(item, tab);
  // Loops over a copy, so a listener may add or remove entries without breaking the iteration. An
  // entry removed during the loop is still called from the copy.
  for (const auto& [card, listener] : std::vector(OnWeaponEquipEvent)) listener();
}

void WeaponPanel::AddWeaponEquipListener(const WeaponItemUI& card, std::function<void()> listener) {
  OnWeaponEquipEvent.emplace_back(&card, std::move(listener));
}

// The card's address is the key, so one call removes every entry that card has made.
void WeaponPanel::RemoveWeaponEquipListener(const WeaponItemUI& card) {
  std::erase_if(OnWeaponEquipEvent, [&card](const auto& entry) { return entry.first == &card; });
}

void WeaponPanel::OnEquipClick() {
  AudioControl::PlayRSSound("btn");
  const WeaponItemData* item = SelectedItem();
  if (!item) return;
  const WeaponTypeData* tab = mediator->PageData.SelectWeaponTypeData;
  // Repeats the rule behind the button's state: a locked weapon without trials, or the one already
  // equipped, sends no command.
  if ((!item->UnLocked && item->TryUseCnt <= 0) || item->Id == tab->EquipWeaponId) return;
  Dispatch(CmdEnum::EquipWeapon, item->Id);
}

// The balance is read from the profile, not the page: a count left from an earlier event could
// spend coins the player no longer has, and the unlock that follows would then be free.
void WeaponPanel::BuyWeaponByGold(const WeaponItemData& item) {
  if (!mediator) return;
  // A buy button left standing from before the weapon was owned must not charge again.
  if (const WeaponModel* owned = WeaponProxy::Instance().GetWeapon(item.Id);
      owned && owned->UnLocked())
    return;
  const int coins = PlayerModelProxy::Instance().PlayerModel().CurCoin();
  mediator->PageData.CurCoin = coins;
  // A balance equal to the price is enough: 500 coins buy a weapon priced 500, while 499 open the
  // coin offer instead.
  if (coins < item.Price) {
    OpenCoinsByAd(coins);
    return;
  }
  const int weaponId = item.Id;
  Dispatch(CmdEnum::PlayerCostCoin, item.Price);
  Dispatch(CmdEnum::UnLockWeapon, weaponId);
  // Redraws from the page's copy of the weapon, so the unlock has to reach that copy before this
  // call for the card to lose its lock.
  WeaponUnLockedOption(weaponId);
  PlayerWeapons::firstWeapon = -1;
}

void WeaponPanel::WeaponUnLockedOption(int weaponId) {
  if (!mediator || !mediator->PageData.SelectWeaponTypeData) return;
  const WeaponTypeData& tab = *mediator->PageData.SelectWeaponTypeData;
  WeaponItemData* item = mediator->PageData.FindItem(weaponId);
  const Ref<WeaponItemUI> card = FindCard(weaponId);
  // Goes on just for the selected weapon with a card on display. An unlock of some other weapon
  // neither redraws this view nor opens the pop-up.
  if (!item || weaponId != tab.SelectWeaponId || !card) return;
  card->RelashUI(tab.SelectWeaponId);
  if (WeaponParameter) WeaponParameter->ReflashUI(*item, tab);
  RequestPanel(kOpenGetWeaponPopPanel,
               ZRCommonUIData<RewardItemCarrier>::Create(WeaponCarrier(*item)));
  ReflashEquipWeaponBtnUI(*item, tab);
}

void WeaponPanel::OnTryClick() {
  AudioControl::PlayRSSound("btn");
  const WeaponItemData* item = SelectedItem();
  if (!item || item->UnLocked) return;
  // The id is kept instead of the record's pointer, because the ad ends later and the record is
  // looked up again then.
  const int weaponId = item->Id;
  const Ref<WeaponPanel> self(*this);
  ShowReward([self, weaponId] {
    engine::Log::Info("Get Self Ad Reward");
    // Sent before the panel is tested, so the trial is granted even if the shop was closed during
    // the ad; just the pop-up needs the panel.
    Dispatch(CmdEnum::TryUseWeapon, weaponId);
    if (!self || !self->mediator) return;
    if (const WeaponItemData* tried = self->mediator->PageData.FindItem(weaponId))
      RequestPanel(kOpenGetWeaponPopPanel,
                   ZRCommonUIData<RewardItemCarrier>::Create(WeaponCarrier(*tried)));
  });
}

void WeaponPanel::OnAdObtainPropClick() {
  AudioControl::PlayRSSound("btn");
  const Ref<WeaponPanel> self(*this);
  ShowReward([self] {
    engine::Log::Info("Get Self Ad Reward");
    if (!self || !self->mediator) return;
    GiftBoxRewardCarrier box = self->mediator->ObtainSelectProp();
    // With nothing obtained there is nothing to list, so no pop-up opens.
    if (box.ItemList.empty()) return;
    RequestPanel(kOpenGiftBoxObtainItemListPopPanel,
                 ZRCommonUIData<GiftBoxRewardCarrier>::Create(std::move(box)));
  });
}

// Coins, settings and the way out ------------------------------------------------------------

void WeaponPanel::ChangePlayerCoin(int coins) { SetText(CoinCntText, std::to_string(coins)); }

void WeaponPanel::OnCoinsByAdClick() {
  AudioControl::PlayRSSound("btn");
  OpenCoinsByAd(mediator ? mediator->PageData.CurCoin : 0);
}

// Reached both from the coin display and from a purchase the player cannot afford. Each passes the
// balance it knows, and the purchase passes the one just read from the profile.
void WeaponPanel::OpenCoinsByAd(int coins) {
  const Ref<WeaponPanel> self(*this);
  PopupWidgets::OpenCoinsByAd(self, coins, [self](int got) { self->GetCoinByAdCallBack(got); });
}

// The counter climbs from the balance shown before the coins were added.
void WeaponPanel::GetCoinByAdCallBack(int coins) {
  // Read before the dispatch, which may lead to an update of the page's balance. With 200 on the
  // page and 50 gained, FlyCoin receives 200 and 50; reading it afterwards could count the 50
  // twice.
  const int shown = mediator ? mediator->PageData.CurCoin : 0;
  Dispatch(CmdEnum::PlayerObtainCoin, coins);
  FlyCoinManager::Instance()->FlyCoin(CoinCntText, CoinImg, shown, coins);
}

void WeaponPanel::OnSettingClick() {
  AudioControl::PlayRSSound("btn");
  const Ref<WeaponPanel> self(*this);
  PopupWidgets::OpenSetting([self] {
    // The settings pop-up may call back after the shop is gone, so the ref is tested first.
    if (self) self->OpenHomePanel();
  });
}

void WeaponPanel::OnBackClick() {
  AudioControl::PlayRSSound("btn");
  OpenHomePanel();
}

// The back button and the settings pop-up share this exit, so both leave in the same way.
void WeaponPanel::OpenHomePanel() {
  PopupWidgets::LeaveForHome(*this, PopupWidgets::PageExit::Close);
}

void WeaponPanel::OnPlayClick() {
  AudioControl::PlayRSSound("btn");
  // Nothing after this uses a member of the panel; a step that needs the panel belongs before it.
  Close();
  engine::PanelManager::OpenPanel("PVEPanel", engine::UILayer::Common, nullptr);
}

// Entry animation ----------------------------------------------------------------------------

void WeaponPanel::ShowAni() {
  // A slide still running from an earlier show would pull the same parts, so it is stopped first.
  engine::Tweens::Kill(PanelTweens());
  const std::pair<Ref<Transform>, std::pair<UIUtil::Direction, Vector2>> parts[] = {
      {LeftRoot, {UIUtil::Direction::Left, leftRootInitPos}},
      {ButtomRoot, {UIUtil::Direction::Down, buttomRootInitPos}},
      {WeaponParameter ? Ref<Transform>(WeaponParameter->transform()) : Ref<Transform>(),
       {UIUtil::Direction::Up, weaponParameterInitPos}},
  };
  const auto sequence = engine::Tweens::NewSequence();
  sequence->SetId(PanelTweens());
  // The first part found is appended and the others join it, so they all slide together for 0.35
  // seconds. Using a flag instead of an index keeps this right when the first part is missing.
  bool first = true;
  for (const auto& [part, target] : parts) {
    if (!part) continue;
    const Ref<engine::RectTransform> rect =
        part->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) continue;
    // Each part starts beyond its own edge and returns to the position stored in OnInit, so
    // repeated shows do not shift the layout.
    part->SetPosition(UIUtil::SetOutOfScreen(*part, target.first, kCanvasScale));
    const auto move = engine::Tweens::AnchorPos(*rect, target.second, 0.35f);
    move->SetId(PanelTweens());
    if (first) {
      sequence->Append(move);
    } else {
      sequence->Join(move);
    }
    first = false;
  }
}

// Stats and preview --------------------------------------------------------------------------

void WeaponPanel::RelashWeaponParameterUI(const WeaponItemData& item, const WeaponTypeData& tab) {
  // Props have no weapon stats, so their tab hides the block and leaves its content as it was.
  if (WeaponParameter) {
    const bool props = tab.WeaponType == WeaponType::Prop;
    WeaponParameter->gameObject().SetActive(!props);
    if (!props) WeaponParameter->ReflashUI(item, tab);
  }
  if (Weapon3DRoot) {
    // The old turn is stopped before the angles are reset, as it would otherwise write its own
    // angle over them.
    engine::Tweens::Kill(PreviewTweenId());
    rotateSpeed = 0.0f;
    Weapon3DRoot->SetEulerAngles({});
    Weapon3DRoot->gameObject().SetActive(true);
    // ShowModelOf keeps the visible holder as the first child, so hiding child 0 hides the
    // previous model. It must happen before the next holder is moved to the front; selecting the
    // same weapon again hides its holder and then shows it.
    if (Weapon3DRoot->childCount() > 0) Weapon3DRoot->GetChild(0)->gameObject().SetActive(false);
    ShowModelOf(item);
  }
  if (tab.WeaponType == WeaponType::RPG) {
    // A missing rocket record is shown as X0.
    const WeaponItemData* rockets = mediator ? mediator->GetRPGBullet() : nullptr;
    SetText(RpgCountText, "X" + std::to_string(rockets ? rockets->ObtainCnt : 0));
    Show(RpgCountRoot, true);
  } else {
    Show(RpgCountRoot, false);
  }
  Weapon3DSwichAni();
}

void WeaponPanel::ShowModelOf(const WeaponItemData& item) {
  const std::string name = WeaponEnumName(item.WeaponEnum);
  if (const Ref<Transform> holder = Weapon3DRoot->Find(name + "Root")) {
    // Moved to the front so that the next selection knows which holder to hide and ShownModel can
    // find it.
    holder->SetAsFirstSibling();
    // The model is loaded on first display and kept in its holder, so later selections just switch
    // it on.
    if (holder->childCount() == 0) MakeModel(item, *holder);
    holder->gameObject().SetActive(true);
    return;
  }
  const Ref<Transform> fallback = Weapon3DRoot->Find("DefaultRoot");
  if (!fallback) return;
  // Several models can share this holder, so the front one is hidden before another takes its
  // place.
  if (fallback->childCount() > 0) fallback->GetChild(0)->gameObject().SetActive(false);
  Ref<engine::SceneObject> model;
  if (const Ref<Transform> found = fallback->Find(name))
    model = Ref<engine::SceneObject>(found->gameObject());
  if (!model) model = MakeModel(item, *fallback);
  // Without a model the previous holder stays hidden and the picture is left empty.
  if (!model) return;
  // The fallback shows what it holds again, so a weapon selected twice is never blank.
  model->transform().SetAsFirstSibling();
  model->SetActive(true);
  fallback->gameObject().SetActive(true);
  fallback->SetAsFirstSibling();
}

// Loads a model by enum name, from the prop folder or the weapon folder, and places it in the
// holder. A missing file is logged and gives an empty ref.
Ref<engine::SceneObject> WeaponPanel::MakeModel(const WeaponItemData& item,
                                                Transform& holder) const {
  const bool prop = item.WeaponType == WeaponType::Prop;
  const std::string path =
      prop ? std::string(ResourceConstPath::Prop3DBasePath) +
                 std::string(engine::EnumNames<PropEnum>::Name(item.PropType))
           : std::string(ResourceConstPath::Weapon3DBasePath) + WeaponEnumName(item.WeaponEnum);
  const auto model = engine::ResourceFolder::Load<engine::ObjectTemplate>(path);
  if (!model) {
    engine::Log::Warning("no preview model " + path);
    return {};
  }
  const Ref<engine::SceneObject> made = engine::Instantiate(*model, Ref<Transform>(holder));
  // The fallback holder looks models up by this name, so a different one would make it load a new
  // copy each time.
  made->name = WeaponEnumName(item.WeaponEnum);
  made->transform().SetLocalPosition({});
  made->transform().SetLocalRotation(engine::Quaternion::identity());
  made->transform().SetLocalScale({1, 1, 1});
  // The camera draws just this layer, so the whole model has to be moved to it to be seen.
  UIUtil::ChangeLayer(*made, kPreviewLayer);
  return made;
}

// Relies on the visible holder, and the visible model within it, being first among their siblings.
// Gives an empty ref when that holder is switched off or has no model yet.
Ref<engine::SceneObject> WeaponPanel::ShownModel() const {
  if (!Weapon3DRoot || Weapon3DRoot->childCount() == 0) return {};
  const Ref<Transform> holder = Weapon3DRoot->GetChild(0);
  if (!holder->gameObject().activeSelf() || holder->childCount() == 0) return {};
  return Ref<engine::SceneObject>(holder->GetChild(0)->gameObject());
}

// Starts the model at 45 degrees, waits 0.1 seconds and turns it to 1 degree in 1.8 seconds. It
// stops no earlier turn itself; RelashWeaponParameterUI does that before calling it.
void WeaponPanel::Weapon3DSwichAni() {
  if (!Weapon3DRoot) return;
  Weapon3DRoot->SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
  const auto sequence = engine::Tweens::NewSequence();
  sequence->SetId(PreviewTweenId());
  sequence->AppendInterval(0.1f);
  sequence->Append(engine::Tweens::LocalRotate(*Weapon3DRoot, {0.0f, 1.0f, 0.0f}, 1.8f)
                       ->SetId(PreviewTweenId())
                       .ptr());
}

// A flick spins the model, the spin slows to 10 degrees a second in the flick's direction, and
// the model then swings back to face the player.
void WeaponPanel::DragXRotateWeapon(engine::PointerEventData&) {
  if (!Weapon3DRoot) return;
  // The clamp limits the speed to 400 degrees a second either way. The sign is reversed: a
  // movement of 2 gives -80.
  const float x = std::clamp(engine::Input::GetAxis("Mouse X"), -10.0f, 10.0f);
  const float speed = x * -40.0f;
  rotateSpeed = speed;
  // Movements below 0.5 give less than 20 degrees a second and leave the current turn running.
  // This also rules out zero, which has no direction for the final speed below.
  if (std::fabs(speed) < 20.0f) return;
  engine::Tweens::Kill(PreviewTweenId());
  const Ref<WeaponPanel> self(*this);
  // Faster flicks spin longer, up to 3 seconds. If the fixed step is 0.02, a speed of 80 lasts 1.6
  // seconds, and 400 would give 8 but is cut to 3.
  const float duration = std::min(std::fabs(speed * engine::Time::fixedDeltaTime()), 3.0f);
  // The tween runs on the speed, not the angle: each step stores the slowing speed and turns the
  // model by that speed times the frame time. The callbacks hold a ref and test it, because the
  // tween may still run when the panel is gone.
  const auto spin = engine::Tweens::To<float>(
      [self] { return self ? self->rotateSpeed : 0.0f; },
      [self](const float& value) {
        if (!self || !self->Weapon3DRoot) return;
        self->rotateSpeed = value;
        self->Weapon3DRoot->Rotate(Vector3{0.0f, 1.0f, 0.0f}, value * engine::Time::deltaTime());
      },
      speed > 0.0f ? 10.0f : -10.0f, duration);
  spin->SetId(PreviewTweenId());
  const auto sequence = engine::Tweens::NewSequence();
  sequence->SetId(PreviewTweenId());
  sequence->Append(spin);
  sequence->Append(
      engine::Tweens::LocalRotate(*Weapon3DRoot, {}, 2.0f)->SetId(PreviewTweenId()).ptr());
}

}  // namespace QM01
