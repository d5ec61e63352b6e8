/*
 * Runs the store window in two settings, over a match or from the menu, and OnInit settles which
 * by asking whether a GamePanel exists. With a HUD it works on that panel's page data, otherwise
 * on its own. Building comes first: widgets, button listeners, the sorted weapon list, then the
 * buttons and ad tiles made from them; OnShow only resets what an earlier closing left behind. In
 * a match, picking an owned weapon or earning grenades or blood packs pays out through commands
 * and closes the store by Leave, while in the menu the store stays open and ad rewards go to the
 * gift box pop-up.
 */
#include "hud/GameStorePanel.h"

#include <utility>

#include "data/Language.h"
#include "data/ResourceConstPath.h"
#include "data/UIUtil.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/CommandDispatcher.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/ui/PopupTweens.h"
#include "framework/ui/ZRCommonUIData.h"
#include "hud/CmdEnum.h"
#include "hud/GamePanel.h"
#include "hud/HudMenuLink.h"
#include "hud/ImgAdBloodPack.h"
#include "hud/ImgAdGrenade.h"
#include "profile/CmdEnum.h"
#include "profile/GiftBoxRewardCarrier.h"
#include "profile/MatchState.h"
#include "profile/RewardItemCarrier.h"
#include "profile/WeaponProxy.h"
#include "sdk/SDKMgr.h"

ENGINE_COMPONENT(QM05::GameStorePanel)

namespace QM05 {

using engine::Ref;
using engine::Transform;

namespace {

// The gift box pop-up's route.
constexpr int kOpenGiftBoxObtainItemListPopPanel = 0;
// Pieces of grenade or blood pack for one watched ad, the same in both settings.
constexpr int kAdCount = 5;
constexpr int kAdGold = 1200;
constexpr float kOwnedRowHeight = 115.0f;
constexpr float kLockedRowHeight = 150.0f;

// One tag covers the opening and the closing animation, so a single Kill in OnShow or OnHide stops
// whichever is running.
engine::TweenId TweenTag() { return engine::TweenId::Of<GameStorePanel>(); }

void Dispatch(int command, engine::Payload payload = {}) {
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(command, std::move(payload));
}

// The reward callback may run long after the press, so callers capture a Ref to the panel and test
// it. Without an SDK instance the press has no further effect.
void ShowReward(std::function<void()> paid, std::string_view placement) {
  if (const Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance())
    sdk->ShowReward(std::move(paid), placement, false,
                    Language::GetLanguage(::LanguageKey::ADFail));
}

}  // namespace

// Lifecycle ----------------------------------------------------------------------------------

void GameStorePanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  // Everything below finds its widgets by name through this index, so it is built first.
  widgets_.Build(transform());
  gamePanel = engine::PanelManager::Get<GamePanel>();
  inMatch_ = static_cast<bool>(gamePanel);
  // In a match the data is shared, so filling and sorting the weapon list here also changes what
  // the HUD's page holds.
  gamePageData = inMatch_ && gamePanel->gamePageData ? gamePanel->gamePageData
                                                     : std::make_shared<GamePageData>();
  BindButtons();
  // The buttons are made in list order, so the list must be filled and sorted before
  // OpenChangeWeapon runs.
  InitChangeWeaponList();
  OpenChangeWeapon();
  SetFixedTexts();
  widgets_.Show("ImgBg1", !inMatch_);
  widgets_.Show("ImgBg2", inMatch_);
  CreateGrenadeWindow();
  CreateBloodPackWindow();
}

void GameStorePanel::BindButtons() {
  const auto onClick = [this](std::string_view name, std::function<void()> action) {
    if (const auto button = widgets_.Get<engine::Button>(name))
      button->onClick.AddListener(std::move(action));
  };
  for (std::string_view close : {"BtnClose", "BtnClose2", "BtnCancelTest"}) {
    onClick(close, [this] {
      // Leave makes the same test; making it here as well keeps a second press silent while the
      // window animates away.
      if (leaving_) return;
      PlayButtonSound();
      Leave();
    });
  }
  onClick("BtnWeaponType", [this] { SwitchStoreWindow(StoreWindowType::Weapon); });
  onClick("BtnGrenadeType", [this] { SwitchStoreWindow(StoreWindowType::Grenade); });
  onClick("BtnBloodPackType", [this] { SwitchStoreWindow(StoreWindowType::BloodPack); });
  onClick("BtnAdGold", [this] { WatchAdGetGold(); });
}

void GameStorePanel::SetFixedTexts() {
  using K = ::LanguageKey;
  widgets_.SetText("TxtWeaponTab", Language::GetLanguage(K::Weapon));
  widgets_.SetText("TxtGrenadeTab", Language::GetLanguage(K::ValueProps));
  widgets_.SetText("TxtBloodPackTab", Language::GetLanguage(K::ValueProps));
  widgets_.SetText("TxtCancel", Language::GetLanguage(K::Cancel));
  widgets_.SetText("TxtAdGold", Language::GetLanguage(K::WatchAdToGetGold));
}

// Pairs with the clearing in OnClose.
void GameStorePanel::OnOpen(const std::shared_ptr<engine::PanelData>&) {
  HudMenuLink::Current().SetCurMenuUIPanel(this);
}

void GameStorePanel::OnShow() {
  // Opened again while it was animating away: it stays.
  engine::Tweens::Kill(TweenTag());
  // Undoes what Leave did: it set the flag and switched the buttons off, and a store shown again
  // would otherwise answer no press.
  leaving_ = false;
  for (const Ref<engine::Button>& button : GetComponentsInChildren<engine::Button>(true))
    button->interactable = true;
  if (const Ref<Transform> window = widgets_.Find("ImgWindow"))
    PopupTweens::Show(*window, TweenTag(), inMatch_);
  // A match opens straight on the weapon page. The menu starts with no page: marks, pages and both
  // close buttons stay hidden until SwitchStoreWindow picks one.
  if (inMatch_) {
    SwitchStoreWindow(StoreWindowType::Weapon);
    return;
  }
  for (std::string_view tab : {"BtnWeaponType", "BtnGrenadeType", "BtnBloodPackType"}) {
    const Ref<Transform> t = widgets_.Find(tab);
    if (const Ref<Transform> mark = t ? t->Find("ImgSelected") : Ref<Transform>())
      mark->gameObject().SetActive(false);
  }
  for (std::string_view name :
       {"ImgWeaponWindow", "ImgGrenadeWindow", "ImgBloodPackWindow", "BtnClose", "BtnClose2"})
    widgets_.Show(name, false);
}

void GameStorePanel::OnHide() { engine::Tweens::Kill(TweenTag()); }

// Leave restarts the clock before its animation; this covers a close that did not come through
// Leave.
void GameStorePanel::OnClose() {
  // However the store goes, the match it stopped plays on.
  if (inMatch_) engine::Time::SetTimeScale(1.0f);
  HudMenuLink::Current().ClearCurMenuUIPanelIf(this);
}

// The way out for the close buttons and for choices made in a match. The flag and the disabled
// buttons come before payOut, so one visit pays at most once; a call made while already leaving is
// dropped together with its payOut. An empty payOut just closes.
void GameStorePanel::Leave(const std::function<void()>& payOut) {
  if (leaving_) return;
  leaving_ = true;
  for (const Ref<engine::Button>& button : GetComponentsInChildren<engine::Button>(true))
    button->interactable = false;
  // Paid before the animation starts, so the payout does not depend on the panel lasting until the
  // animation ends.
  if (payOut) payOut();
  engine::Time::SetTimeScale(1.0f);
  const Ref<Transform> window = widgets_.Find("ImgWindow");
  // With no window to animate, nothing would call Close later, so it is called here.
  if (!window) {
    Close();
    return;
  }
  const Ref<GameStorePanel> self(*this);
  PopupTweens::Close(
      *window, TweenTag(),
      [self] {
        if (self) self->Close();
      },
      true);
}

// During a match through the match audio, in the menu through the menu audio.
void GameStorePanel::PlayButtonSound() const {
  if (inMatch_) {
    QM01::MatchState::Current().PlaySound("btn", 1.0f);
  } else {
    HudMenuLink::Current().PlayMenuSound("btn");
  }
}

// Windows ------------------------------------------------------------------------------------

void GameStorePanel::SwitchStoreWindow(StoreWindowType type) {
  // The tabs sound through the menu audio in both settings.
  HudMenuLink::Current().PlayMenuSound("btn");
  const std::pair<std::string_view, std::string_view> tabs[] = {
      {"BtnWeaponType", "ImgWeaponWindow"},
      {"BtnGrenadeType", "ImgGrenadeWindow"},
      {"BtnBloodPackType", "ImgBloodPackWindow"}};
  // The index follows the order of the table above. Any other type gives -1, which hides all three
  // pages and leaves the close buttons as they were.
  const int chosen = type == StoreWindowType::Weapon      ? 0
                     : type == StoreWindowType::Grenade   ? 1
                     : type == StoreWindowType::BloodPack ? 2
                                                          : -1;
  for (int i = 0; i < 3; ++i) {
    const Ref<Transform> tab = widgets_.Find(tabs[i].first);
    if (const Ref<Transform> mark = tab ? tab->Find("ImgSelected") : Ref<Transform>())
      mark->gameObject().SetActive(i == chosen);
    widgets_.Show(tabs[i].second, i == chosen);
  }
  if (chosen < 0) return;
  // The weapon page has its own close button, BtnClose2; the other two pages share BtnClose. One
  // of the two shows at a time.
  widgets_.Show("BtnClose", chosen != 0);
  widgets_.Show("BtnClose2", chosen == 0);
}

// Weapons ------------------------------------------------------------------------------------

void GameStorePanel::InitChangeWeaponList() {
  gamePageData->FillChangeWeaponList();
  // Highest price first; this exchange order settles equal prices.
  std::vector<QM01::WeaponModel*>& list = gamePageData->WeaponList;
  // Prices 100, 300, 200 become 300, 100, 200 and then 300, 200, 100. Equal prices can trade
  // places: A 200, B 200, C 300 ends as C, B, A, so a stable sort would show another order.
  // Writing i + 1 < size keeps an empty list from wrapping the unsigned size.
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    for (std::size_t j = i + 1; j < list.size(); ++j) {
      if (list[i]->Price < list[j]->Price) std::swap(list[i], list[j]);
    }
  }
}

// Can run again: the earlier copies are destroyed and forgotten before new ones are made from the
// two templates.
void GameStorePanel::OpenChangeWeapon() {
  for (const Ref<engine::SceneObject>& button : changeWeaponBtnList) {
    if (button) engine::Destroy(button);
  }
  changeWeaponBtnList.clear();
  const Ref<Transform> owned = widgets_.Find("BtnWeapon");
  const Ref<Transform> locked = widgets_.Find("BtnLockWeapon");
  // The list holds only what the mode sells (knives in Knife, sniper rifles in Sniper).
  for (QM01::WeaponModel* weapon : gamePageData->WeaponList) {
    // The template also decides the container, since each copy is placed beside it. A weapon whose
    // template is missing gets no button.
    const Ref<Transform> templ = weapon->UnLocked() ? owned : locked;
    if (!templ) continue;
    const Ref<engine::SceneObject> copy =
        engine::Instantiate(Ref<engine::SceneObject>(templ->gameObject()), templ->parent());
    copy->transform().SetLocalScale(engine::Vector3::one());
    const auto child = [&copy](std::string_view name) { return copy->transform().Find(name); };
    if (const Ref<Transform> image = child("ImgWeapon")) {
      const auto img = image->gameObject().GetComponent<engine::Image>();
      const auto sprite = engine::ResourceFolder::Load<engine::Sprite>(weaponPath + weapon->Name);
      // If the picture fails to load, the copy keeps the template's.
      if (img && sprite) img->sprite = sprite;
    }
    if (const Ref<Transform> label = child("TxtWeapon")) {
      if (const auto text = label->gameObject().GetComponent<engine::Text>())
        text->SetText(weapon->Name);
    }
    copy->SetActive(true);
    // The listener holds the bare weapon pointer, so the model must outlive its button. A locked
    // weapon's button only makes the press sound.
    if (weapon->UnLocked()) {
      if (const auto button = copy->GetComponent<engine::Button>())
        button->onClick.AddListener([this, weapon] { PressOwnedWeapon(*weapon); });
    } else {
      if (const Ref<Transform> tryOnce = child("TxtTryOnce"))
        tryOnce->gameObject().SetActive(false);
      if (const auto button = copy->GetComponent<engine::Button>())
        button->onClick.AddListener([this] { PlayButtonSound(); });
    }
    changeWeaponBtnList.push_back(copy);
  }
  // Fitted after the loop, because the height comes from the number of children.
  FitList("BtnWeapon", kOwnedRowHeight);
  FitList("BtnLockWeapon", kLockedRowHeight);
}

// In the menu this only sends the equip command and the store stays. In a match it also tells the
// match which type and id to switch to, the same pair GamePanel sends, and moves the HUD to that
// type's slot.
void GameStorePanel::PressOwnedWeapon(const QM01::WeaponModel& weapon) {
  PlayButtonSound();
  if (!inMatch_) {
    Dispatch(static_cast<int>(QM01::CmdEnum::EquipWeapon), weapon.Id);
    return;
  }
  const Ref<GamePanel> hud = gamePanel;
  const int id = weapon.Id;
  const QM01::WeaponType type = weapon.WeaponType;
  Leave([hud, id, type] {
    Dispatch(static_cast<int>(QM01::CmdEnum::EquipWeapon), id);
    Dispatch(static_cast<int>(CmdEnum::SwitchEquipWeapon),
             std::vector<engine::Payload>{engine::Payload(type), engine::Payload(id)});
    if (hud) hud->SwitchWeaponType(GamePageData::SlotOf(type));
  });
}

// Two buttons to a row; the template counts among the children.
void GameStorePanel::FitList(std::string_view templateName, float rowHeight) {
  const Ref<Transform> templ = widgets_.Find(templateName);
  const Ref<Transform> container = templ ? templ->parent() : Ref<Transform>();
  if (!container) return;
  const auto rect = container->gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return;
  // Counting the template rounds an odd number of weapons up: 5 owned make 6 children, 3 rows and
  // a height of 345, while 4 make 5 children and still 2 rows. With no weapons the height is 0.
  // This holds only while the container has nothing but the template and its copies.
  const int rows = container->childCount() / 2;
  rect->SetSizeDelta({0.0f, static_cast<float>(rows) * rowHeight});
}

// Ad tiles -----------------------------------------------------------------------------------

void GameStorePanel::CreateGrenadeWindow() {
  CreateAdWindow("ImgAdGrenade", ::LanguageKey::Grenade, static_cast<int>(CmdEnum::GetGrenade),
                 PropEnum::Grenade);
}

void GameStorePanel::CreateBloodPackWindow() {
  CreateAdWindow("ImgAdBloodPack", ::LanguageKey::BloodPack, static_cast<int>(CmdEnum::GetMedkit),
                 PropEnum::BloodPack);
}

// Serves both tiles, whose components are different types with the same three fields. The command
// is used only in a match, the prop only in the menu.
void GameStorePanel::CreateAdWindow(std::string_view tile, ::LanguageKey name, int command,
                                    PropEnum prop) {
  const Ref<Transform> t = widgets_.Find(tile);
  if (!t) return;
  Ref<engine::Button> buy;
  if (const auto grenade = t->gameObject().GetComponent<ImgAdGrenade>()) {
    buy = grenade->BtnBuy;
    if (grenade->TxtName) grenade->TxtName->SetText(Language::GetLanguage(name));
    if (grenade->TxtWatchAd)
      grenade->TxtWatchAd->SetText(Language::GetLanguage(::LanguageKey::WatchAd));
  } else if (const auto medkit = t->gameObject().GetComponent<ImgAdBloodPack>()) {
    buy = medkit->BtnBuy;
    if (medkit->TxtName) medkit->TxtName->SetText(Language::GetLanguage(name));
    if (medkit->TxtWatchAd)
      medkit->TxtWatchAd->SetText(Language::GetLanguage(::LanguageKey::WatchAd));
  }
  if (!buy) return;
  // Shows whether an ad was ready when the tile was built; a press asks for one either way.
  if (const Ref<Transform> mark = buy->transform().Find("ImgNoLoadAd"))
    mark->gameObject().SetActive(!UIUtil::HasLoadRewardAD());
  // Added without clearing older listeners, so this must run once per tile, or one press would ask
  // for several ads.
  buy->onClick.AddListener([this, command, prop] {
    PlayButtonSound();
    const Ref<GameStorePanel> self(*this);
    ShowReward(
        [self, command, prop] {
          if (!self) return;
          if (!self->inMatch_) {
            self->GetGood(prop, kAdCount);
            return;
          }
          self->Leave([command] { Dispatch(command, kAdCount); });
        },
        "GamePanel");
  });
}

// Unlike the tiles, gold goes to the pop-up in both settings and leaves the store open.
void GameStorePanel::WatchAdGetGold() {
  PlayButtonSound();
  const Ref<GameStorePanel> self(*this);
  ShowReward(
      [self] {
        if (self) self->GetGood(PropEnum::Gold, kAdGold);
      },
      "GameStorePanel");
}

// Adds nothing to the player's stock itself: it describes one reward and passes it to the gift box
// pop-up. The box kind is GoldBox for every prop, grenades and blood packs included.
void GameStorePanel::GetGood(PropEnum prop, int count) {
  QM01::RewardItemCarrier item;
  item.RewardType = QM01::RewardItemTypeEnum::Prop;
  item.PropType = prop;
  item.WeaponNameEnum = WeaponEnum::None;
  item.Quality = QM01::RewardQuality::None;
  item.DisplayName = std::string(engine::EnumNames<PropEnum>::Name(prop));
  const auto& paths = ResourceConstPath::PropSpritePathDic();
  // A prop without an entry keeps the carrier's default sprite path.
  if (const auto found = paths.find(prop); found != paths.end()) item.SpritePath = found->second;
  item.RewardCnt = count;
  QM01::GiftBoxRewardCarrier box;
  box.GiftBoxEnum = QM01::GiftBoxEnum::GoldBox;
  box.ItemList.push_back(item);
  engine::Log::Info("gift box pop-up asked for " + item.DisplayName + " x" + std::to_string(count));
  // The carrier is wrapped as a PanelData pointer, so the payload holds the base type rather than
  // the concrete one.
  HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(
      kOpenGiftBoxObtainItemListPopPanel,
      engine::Payload(std::shared_ptr<engine::PanelData>(
          ZRCommonUIData<QM01::GiftBoxRewardCarrier>::Create(std::move(box)))));
}

}  // namespace QM05
