// The HUD's lifecycle, its widgets and the calls game code makes on it directly.
#include "hud/GamePanel.h"

#include <cmath>
#include <utility>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/Tools.h"
#include "data/UIUtil.h"
#include "engine/core/EnumNames.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sequence.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "hud/BattleMapId.h"
#include "hud/BoxProp.h"
#include "hud/GamePanelMediator.h"
#include "hud/HudMenuLink.h"
#include "profile/GameInfoProxy.h"
#include "profile/GameMode.h"
#include "profile/PVPInfoModel.h"
#include "sdk/SDKMgr.h"

ENGINE_COMPONENT(QM05::GamePanel)

namespace QM05 {

using engine::Ref;
using engine::Transform;

namespace {

::GameMode CurMode() { return QM01::GameInfoProxy::Instance().GameMode; }

// The battle-royale maps' world sizes by map id; any other id keeps the default.
float BattleMapSize(int mapId) {
  // SetUpRadar divides by this size, so a larger world gets a smaller radar factor and the result
  // must never be 0.
  switch (mapId) {
    case 1:
      return 245.0f;
    case 2:
      return 425.0f;
    case 3:
      return 465.0f;
    case 4:
      return 460.0f;
    default:
      return 200.0f;
  }
}

::LanguageKey ModeTip(::GameMode mode) {
  switch (mode) {
    case ::GameMode::Team:
      return ::LanguageKey::PVPTip;
    case ::GameMode::Zombie:
      return ::LanguageKey::ZombieTip;
    case ::GameMode::Knife:
      return ::LanguageKey::KnifeTip;
    case ::GameMode::Sniper:
      return ::LanguageKey::SniperTip;
    case ::GameMode::Personal:
      return ::LanguageKey::PersonalTip;
    case ::GameMode::Annihilate:
      return ::LanguageKey::AnnihilateTip;
    case ::GameMode::MountainSnipe:
      return ::LanguageKey::MountainSniperTip;
    case ::GameMode::PVE:
      return ::LanguageKey::PVETip;
    case ::GameMode::BattleGrounds:
      return ::LanguageKey::BattleGroundsTip;
  }
  // Only a value without a case above gets here, and it is given the tip of a team match.
  return ::LanguageKey::PVPTip;
}

}  // namespace

void GamePanel::Describe(engine::Fields& f) {
  f("m_RockerMaxDir", &GamePanel::m_RockerMaxDir);
  f("m_RadarMapZoom", &GamePanel::m_RadarMapZoom);
  f("m_RadarRadius", &GamePanel::m_RadarRadius);
  f("m_KillTipsShowTime", &GamePanel::m_KillTipsShowTime);
  f("m_KillTipsHight", &GamePanel::m_KillTipsHight);
  f("m_KillTipsSpace", &GamePanel::m_KillTipsSpace);
  f("m_KillTipsMoveSpeed", &GamePanel::m_KillTipsMoveSpeed);
  f("m_AllyNameColor", &GamePanel::m_AllyNameColor);
  f("m_EnemyNameColor", &GamePanel::m_EnemyNameColor);
  f("weaponPath", &GamePanel::weaponPath);
}

// One value shared by every panel instance and handed out by reference so callers can write it;
// OnInit sets it back to true.
bool& GamePanel::IsShowAdToPlayGame() {
  static bool value = true;
  return value;
}

// Widget lookups -----------------------------------------------------------------------------

void GamePanel::IndexWidgets() { widgets_.Build(transform()); }

Ref<Transform> GamePanel::Widget(std::string_view name) const { return widgets_.Find(name); }

void GamePanel::Show(std::string_view name, bool shown) const { widgets_.Show(name, shown); }

bool GamePanel::Shown(std::string_view name) const { return widgets_.Shown(name); }

void GamePanel::SetText(std::string_view name, const std::string& text) const {
  widgets_.SetText(name, text);
}

void GamePanel::SetFill(std::string_view name, float fill) const {
  if (const Ref<engine::Image> image = W<engine::Image>(name)) image->SetFillAmount(fill);
}

void GamePanel::ShowImage(std::string_view name, const std::string& path) const {
  widgets_.ShowImage(name, path);
}

// Lifecycle ----------------------------------------------------------------------------------

void GamePanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  // Everything below finds its widgets through this index, so it is built first.
  IndexWidgets();
  frame_.switchWeapon = Widget("ImgSwitchWeapon");
  frame_.openBox = Widget("ImgOpenBox");
  frame_.playerArrow = Widget("ImgPlayer");
  frame_.mapBg = Widget("ImgMapBg");
  rocker_ = W<engine::RectTransform>("ImgRocker");
  rockerBg_ = W<engine::RectTransform>("ImgRockerBg");
  star_ = W<engine::RectTransform>("Star");
  aimFov_ = W<engine::Slider>("SldAimFov");
  // A full page: the canvas keeps its reference without the banner's growth.
  HudMenuLink::Current().SetCanvasScaler(false);
  // Follows the scaler call because it reads the scaler's reference resolution.
  ComputeCanvasScale();
  gamePageData = std::make_shared<GamePageData>();
  gamePanelMediator = std::make_shared<GamePanelMediator>(Ref<engine::Component>(*this));
  gamePanelMediator->InitChangeWeaponList();
  if (rockerBg_) m_RockerOriginPos = rockerBg_->transform().localPosition();
  BindControls();
  BindWeaponWindows();
  SetFixedTexts();
  // The page data starts empty, so the weapon lists have to be filled before this test. With no
  // locked weapon there is nothing to try, and the button stays hidden.
  Show("BtnOpenTestWeapon", !gamePageData->LockList.empty());
  ApplyModeLayout();
  IsShowAdToPlayGame() = true;
  SetUpRadar();
  initialised_ = true;
}

// The scale the canvas scaler gives the interface root: canvas units per screen pixel, the
// same on both axes.
void GamePanel::ComputeCanvasScale() {
  engine::Vector2 reference{1280.0f, 720.0f};
  if (const Ref<engine::RectTransform> root = engine::PanelManager::root()) {
    if (const auto scaler = root->gameObject().GetComponent<engine::CanvasScaler>())
      reference = scaler->referenceResolution();
  }
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // A screen wider than the reference is fitted by height, a narrower one by width. With 1280x720
  // as reference, 2400x1080 gives 720 / 1080 = 0.667 and 1024x768 gives 1280 / 1024 = 1.25.
  const float s = w / h > reference.x / reference.y ? reference.y / h : reference.x / w;
  m_XProportion = s;
  m_YProportion = s;
}

void GamePanel::SetFixedTexts() {
  using K = ::LanguageKey;
  const auto text = [this](std::string_view name, K key) {
    SetText(name, Language::GetLanguage(key));
  };
  text("TxtCancelAmmo", K::Cancel);
  text("TxtInvincible", K::Invincible);
  text("TxtRevive", K::Reviving);
  text("TxtTrial", K::Trial);
  text("TxtShop", K::Shop);
  text("TxtTryNow2", K::TryNow);
  text("TxtWatchAd1", K::WatchAd);
  text("TxtWatchAd2", K::WatchAd);
  text("TxtGetNow1", K::GetNow);
  text("TxtPickUp", K::PickUp);
  text("TxtGetAmmo", K::WatchAdsToGetAmmo);
  text("TxtPoisonHit", K::OutSafeZone);
  const Ref<Transform> cards = Widget("SwitchWeapon");
  if (!cards) return;
  // Paths are relative to a card: the same names recur under each card, so a search by name alone
  // could not tell them apart.
  const std::pair<std::string_view, K> cardTexts[] = {
      {"ImgEquipped/TxtEquipped", K::Equiped},
      {"ImgEquipped/BtnEquip/TxtEquip", K::Equip},
      {"ImgEquipped/BtnEquipAds/TxtEquip", K::Equip},
      {"ImgEquipped/BtnEquipAds/TxtWatchAd", K::WatchAd}};
  for (int i = 0; i < cards->childCount(); ++i) {
    for (const auto& [path, key] : cardTexts) {
      const Ref<Transform> t = cards->GetChild(i)->Find(path);
      if (const auto label = t ? t->gameObject().GetComponent<engine::Text>() : Ref<engine::Text>())
        label->SetText(Language::GetLanguage(key));
    }
  }
}

void GamePanel::ApplyModeLayout() {
  const ::GameMode mode = CurMode();
  if (mode == ::GameMode::MountainSnipe) Show("BtnGrenade", false);
  // Other modes keep the four weapon slots, MountainSnipe among them; it loses only the grenade
  // button.
  if (mode != ::GameMode::Knife && mode != ::GameMode::Sniper && mode != ::GameMode::Annihilate)
    return;
  for (std::string_view slot : {"BtnAutomatic", "BtnSniper", "BtnBlasting", "BtnPistol"})
    Show(slot, false);
  const Ref<Transform> shop = Widget("BtnChangeWeapon");
  const Ref<Transform> place = Widget("ImgShopPos");
  // Copied as a world position, so the two widgets may sit under different parents.
  if (shop && place) shop->SetPosition(place->position());
}

void GamePanel::SetUpRadar() {
  const Ref<Transform> mapBg = Widget("ImgMapBg");
  if (CurMode() == ::GameMode::BattleGrounds) {
    // With no current map the id is 0: the size falls back to 200 and no map image is switched on.
    const int mapId = CurBattleMapId();
    MapSize = BattleMapSize(mapId);
    // The map's own image is shown only where the radar holds one for it.
    if (mapBg && mapId >= 1 && mapId <= mapBg->childCount())
      mapBg->GetChild(mapId - 1)->gameObject().SetActive(true);
    // Multiplies the scale already there, so running this twice on one panel would zoom the map
    // twice.
    if (mapBg) mapBg->SetLocalScale(mapBg->localScale() * m_RadarMapZoom);
    StartSequence(ShowBrollyHop());
  } else {
    Show("ImgMapBg", false);
    Show("ImgPoison", false);
    Show("ImgRadarFrame", false);
    MapSize = 200.0f;
  }
  // Both branches set MapSize first. At zoom 1, map 1 gives 1024 / 245, about 4.18, and the
  // default size gives 1024 / 200 = 5.12.
  m_RadarZoom = m_RadarMapZoom * 1024.0f / MapSize;
}

engine::Sequence GamePanel::ShowBrollyHop() {
  // Hidden before the first wait, so the button is not seen until 2.5 seconds of real time have
  // passed.
  Show("BtnBrollyHop", false);
  co_await engine::WaitRealSeconds(2.5f);
  Show("BtnBrollyHop", true);
}

void GamePanel::OnShow() {
  if (const Ref<HxFramework::MVC::HxApplicationBasse> root =
          HxFramework::MVC::HxApplicationBasse::Instance()) {
    root->RegisterMediator(gamePanelMediator);
  }
  Show("ImgHeadShoot", false);
  // The panel goes in as a parameter, not a capture: a coroutine keeps its parameters, but
  // captures die with the temporary lambda at the end of this statement. The reference is tested
  // after the wait because the panel may be gone by then.
  StartSequence("RefreshInformation", [](Ref<GamePanel> self) -> engine::Sequence {
    co_await engine::WaitSeconds(0.02f);
    if (self) self->RefreshInformation();
  }(Ref<GamePanel>(*this)));
  const bool mountainSnipe = CurMode() == ::GameMode::MountainSnipe;
  Show("SldAimFov", mountainSnipe);
  Show("BtnAim", mountainSnipe);
  ShowModeTip();
  // Read once per show, so an ad that loads later does not clear the marks by itself.
  const bool noAd = !UIUtil::HasLoadRewardAD();
  for (std::string_view button : {"BtnTestWeapon", "BtnGetAmmo"}) {
    const Ref<Transform> t = Widget(button);
    if (const Ref<Transform> mark = t ? t->Find("ImgNoLoadAd") : Ref<Transform>())
      mark->gameObject().SetActive(noAd);
  }
  Show("ImgOperateTip", false);
  // BattleGrounds is left out, so a banner showing there is not hidden by this call.
  if (CurMode() != ::GameMode::BattleGrounds) {
    if (const auto sdk = HxSDK::SDKMgr::Instance()) sdk->HideBanner();
  }
}

// The tutorial's first showing, until a player has seen it once.
void GamePanel::RefreshInformation() {
  // The key is only tested here, so the guide opens on every show until other code writes it.
  if (!engine::KeyValueStore::Current().HasKey("FirstGuide"))
    HudMenuLink::Current().OpenFirstGuide();
}

void GamePanel::ShowModeTip() {
  const ::GameMode mode = CurMode();
  // Each mode counts its own showings under its enum name, so renaming a mode starts its count
  // again.
  const std::string key = std::string(engine::EnumNames<::GameMode>::Name(mode)) + "_Tips";
  engine::KeyValueStore& store = engine::KeyValueStore::Current();
  const int shown = store.GetInt(key, 0);
  // Stored counts 0, 1 and 2 show the tip and raise the count by one; at 3 it stays hidden.
  if (shown < 3) {
    store.SetInt(key, shown + 1);
    SetText("TxtModeTips", Language::GetLanguage(ModeTip(mode)));
    Show("ImgModeTips", true);
  } else {
    Show("ImgModeTips", false);
  }
}

void GamePanel::OnClose() {
  if (const Ref<HxFramework::MVC::HxApplicationBasse> root =
          HxFramework::MVC::HxApplicationBasse::Instance()) {
    root->RemoveMediator(std::string(GamePanelMediator::NAME));
  }
}

void GamePanel::ClosePanel() { Close(); }

// Sets up the information bar for the mode. Zombie matches reuse the PVP bar in altered form: the
// clock moves to its parent's origin, the kill target goes and the camp picture is fixed.
void GamePanel::WhetherPveSetUi(bool isPve) {
  const ::GameMode mode = CurMode();
  const bool zombie = mode == ::GameMode::Zombie;
  Show("ImgLevelInformationPve", isPve);
  Show("ImgLevelInformationPvp", !isPve);
  const Ref<Transform> pvp = Widget("ImgLevelInformationPvp");
  const auto child = [&pvp](std::string_view name) {
    return pvp ? pvp->Find(name) : Ref<Transform>();
  };
  if (zombie) {
    if (const Ref<Transform> clock = Widget("TxtTimePvp")) clock->SetLocalPosition({0, 0, 0});
    if (const Ref<Transform> target = child("TxtTargetKill")) target->gameObject().SetActive(false);
    Show("ZombieAtkUp", true);
  }
  if (const Ref<Transform> target = child("TxtTargetKill")) {
    // The target grows with the chosen length: 3 minutes give 45.
    if (const auto label = target->gameObject().GetComponent<engine::Text>())
      label->SetText(std::to_string(QM01::PVPInfoModel::PvpGameMin() * 15));
  }
  // The camp and icon widgets below sit under the PVP bar, which is hidden in PVE.
  if (isPve) {
    ShowOperateTip();
    return;
  }
  const auto& info = QM01::GameInfoProxy::Instance().PVPInfo;
  // A missing match or player record counts as RED.
  const PVPCamp camp = info && info->PlayerInfo ? info->PlayerInfo->Camp : PVPCamp::RED;
  const auto show = [&child](std::string_view name, bool shown) {
    if (const Ref<Transform> t = child(name)) t->gameObject().SetActive(shown);
  };
  // Zombie matches show ImgP whatever the stored camp, so ImgP and ImgT are never on together.
  show("ImgP", zombie || camp == PVPCamp::BLUE);
  show("ImgT", !zombie && camp == PVPCamp::RED);
  show("PVPIcon", !zombie);
  show("ZombieIcon", zombie);
}

// The calls of game code -------------------------------------------------------------------

void GamePanel::RefreshGameTime(int time) {
  // Both clocks are written, so the one WhetherPveSetUi shows is right without asking the mode
  // here.
  const std::string text = Tools::NumToTime(time);
  SetText("TxtTimePve", text);
  SetText("TxtTimePvp", text);
}

void GamePanel::RefresbStar(float size) {
  if (star_) star_->SetSizeDelta({size, size});
}

void GamePanel::RefreshHelmetDurability(float durability) {
  SetFill("ImgHelmetDurability", durability);
}

void GamePanel::RefreshShoesDurability(float durability) {
  SetFill("ImgShoesDurability", durability);
}

void GamePanel::ChangeStarColor(bool hasEnemy) {
  if (!star_) return;
  const engine::Color colour = hasEnemy ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1);
  // The colour goes on the star's child images, not on an image of the star itself.
  for (int i = 0; i < star_->transform().childCount(); ++i) {
    if (const auto image =
            star_->transform().GetChild(i)->gameObject().GetComponent<engine::Image>())
      image->color = colour;
  }
}

// The value is both switch and fill: 0.4 shows the widget with a fill of 0.4, and 0 or less hides
// it. Callers therefore pass a share of the time, not seconds.
void GamePanel::ShowInvincibleTime(float time) {
  Show("ImgInvincible", time > 0.0f);
  SetFill("ImgInvincibleValue", time);
}

void GamePanel::ShowReviveTime(float time) {
  Show("ImgReviveTime", time > 0.0f);
  SetFill("ImgReviveValue", time);
}

// Keeps exactly one of the two widgets switched on.
void GamePanel::ZombieBuffing(bool b) {
  Show("ZombieUI", !b);
  Show("ZombieBuff", b);
}

void GamePanel::ZombieSkillCD(float value) { SetFill("ImgZombieSkillCd", value); }

void GamePanel::ZombieCountDown(float value) {
  const Ref<Transform> text = Widget("TxtZombieCountDown");
  if (!text) return;
  // Hides the whole holder, not just the text, once the time is up.
  if (const Ref<Transform> parent = text->parent()) parent->gameObject().SetActive(value > 0.0f);
  // Rounded up, so 2.1 reads 3 and the last second reads 1, not 0.
  SetText("TxtZombieCountDown", Language::GetLanguage(::LanguageKey::ZombieAppear) + ":" +
                                    std::to_string(static_cast<int>(std::ceil(value))));
}

void GamePanel::ZombieAttackUp(int value) {
  // Each step adds 50 percent: 3 reads 150%.
  SetText("TxtZombieAtkValue", std::to_string(value * 50) + "%");
}

void GamePanel::PoisonHit() {
  Show("ImgPoisonHit", true);
  // Put back to full in case an earlier fade lowered it; nothing here fades it out.
  if (const auto group = W<engine::CanvasGroup>("ImgPoisonHit")) group->alpha = 1.0f;
}

}  // namespace QM05
