/*
 * Turns the game's HUD messages into calls on the open GamePanel. The constructor ties each
 * ViewEnum id to a handler, which finds the panel through the view component, unpacks the payload
 * and passes the values on; without a panel it does nothing. A second way in skips the messages:
 * OnRegister publishes the view component in a shared static, GamePanelExpan() hands it to game
 * code as an interface, and OnRemove withdraws it. The mediator also fills the panel's weapon
 * lists from WeaponProxy.
 */
#include "hud/GamePanelMediator.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "framework/Handler.h"
#include "hud/GamePanel.h"
#include "hud/ViewEnum.h"
#include "profile/WeaponProxy.h"

namespace QM05 {

using engine::Payload;
using engine::PayloadCast;
using engine::Ref;
using engine::Transform;
using List = std::vector<Payload>;

namespace {

void LogCall(std::string_view suffix) {
  engine::Log::Info("GamePanelMediator" + std::string(suffix));
}

// Numbers in lists come as the sender wrote them.
float AsFloat(const Payload& p) {
  if (const auto* d = std::any_cast<double>(&p)) return static_cast<float>(*d);
  if (const auto* i = std::any_cast<int>(&p)) return static_cast<float>(*i);
  return PayloadCast<float>(p);
}

// The type may arrive as the enum or as an int. std::any matches the stored type exactly and does
// not convert, so each form is tried on its own; the pointer form of any_cast gives null on a
// mismatch instead of throwing.
QM01::WeaponType AsWeaponType(const Payload& p) {
  if (const auto* type = std::any_cast<QM01::WeaponType>(&p)) return *type;
  return static_cast<QM01::WeaponType>(PayloadCast<int>(p));
}

}  // namespace

GamePanelMediator::GamePanelMediator(Ref<engine::Component> panel)
    : Mediator(std::string(NAME), std::move(panel)) {
  using M = GamePanelMediator;
  using V = ViewEnum;
  // A message reaches the HUD only through a row here, so a new ViewEnum id needs both a handler
  // and a row.
  const std::pair<V, void (M::*)(const Payload&)> bindings[] = {
      {V::AddNpcToRader, &M::OnAddNpcToRader},
      {V::RemoveNpcToRader, &M::OnRemovNpcToRader},
      {V::SetPlayer, &M::OnSetPlayer},
      {V::RefreshHp, &M::OnRefreshHp},
      {V::RefreshRedScore, &M::OnRefreshRedScore},
      {V::RefreshBlueScore, &M::OnRefreshBlueScore},
      {V::RefreshPveKillNum, &M::OnRefreshPveKillNum},
      {V::AddKillTips, &M::OnAddKillTips},
      {V::SetGameModeIsPve, &M::OnGameModeIsPve},
      {V::OpenSwitchWeaponPanle, &M::OnOpenSwitchWeaponPanle},
      {V::SwitchEquipWeapon, &M::OnSwitchEquipWeapon},
      {V::ShowSight, &M::OnShowSight},
      {V::GameOver, &M::OnGameOver},
      {V::HeadShoot, &M::OnHeadShoot},
      {V::RefreshGrenadeNum, &M::OnRefreshGrenadeNum},
      {V::RefreshMedkitNum, &M::OnRefreshMedkitNum},
      {V::AddGrebadeTip, &M::OnAddGrebadeTip},
      {V::AddHitTip, &M::OnAddHitTip},
      {V::AddPveSniperTip, &M::OnAddPveSniperTip},
      {V::RemovePveSniperTip, &M::OnRemovePveSniperTip},
      {V::HideGamePanel, &M::OnHideGamePanel},
      {V::OpenSupplyAmmoPanel, &M::OnOpenSupplyAmmoPanel},
      {V::GetDrowWweapon, &M::OnGetDrowWweapon},
      {V::LeaveDrowWweapon, &M::OnLeaveDrowWweapon},
      {V::SetSquat, &M::OnSetSquat},
      {V::SwitchWeaponType, &M::OnSwitchWeaponType},
      {V::WinTip, &M::OnWinTip},
      {V::NoMoreGrenade, &M::OnNoMoreGrenade},
      {V::NoMoreMedkit, &M::OnNoMoreMedkit},
      {V::NoMoreAmmo, &M::OnNoMoreAmmo},
      {V::RefreshWeaponType, &M::OnRefreshWeaponType},
      {V::OpenTestWeaponPanle, &M::OnOpenTestWeaponPanle},
      {V::ChangeZombieUI, &M::OnChangeZombieUI},
      {V::PickUpTestWeapon, &M::OnPickUpTestWeapon},
      {V::PickUpBox, &M::OnPickUpBox},
      {V::GetProp, &M::OnGetProp},
      {V::LoadingAd, &M::OnLoadingAd},
  };
  for (const auto& [id, handler] : bindings) AddListener(static_cast<int>(id), handler);
}

void GamePanelMediator::AddListener(int id, void (GamePanelMediator::*handler)(const Payload&)) {
  AddEventListener(id, HxFramework::Handler::Of(this, handler));
}

::QM05::GamePanelExpan* GamePanelMediator::GamePanelExpan() {
  // The result is null both when nothing is published and when the published component does not
  // implement the interface, so callers have to test it.
  return dynamic_cast<::QM05::GamePanelExpan*>(published().get());
}

// Looks at this mediator's own view and not at the published one, so its messages go to its own
// panel even if another HUD has been published since.
GamePanel* GamePanelMediator::gamePanel() const {
  return dynamic_cast<GamePanel*>(ViewComponent().get());
}

void GamePanelMediator::OnRegister() {
  Mediator::OnRegister();
  published() = ViewComponent();
}

// A closed HUD must not be called: its widgets are on their way out.
void GamePanelMediator::OnRemove() {
  Mediator::OnRemove();
  // The published view is cleared only if it is still this mediator's. When a new HUD registers
  // before the old one is removed, the new one stays reachable.
  if (published() == ViewComponent()) published() = {};
}

// The one slot shared by all mediators of this class. It is returned by reference, so OnRegister
// and OnRemove write through it.
Ref<engine::Component>& GamePanelMediator::published() {
  static Ref<engine::Component> hud;
  // A static initializer runs once, so the reset is registered on the first call only. The comma
  // expression exists to give that call a value to store.
  static const bool registered =
      (engine::StaticState::Register([] { hud = Ref<engine::Component>(); }), true);
  (void)registered;
  return hud;
}

void GamePanelMediator::InitWeaponList() {
  GamePanel* panel = gamePanel();
  if (!panel || !panel->gamePageData) return;
  GamePageData& page = *panel->gamePageData;
  // All six lists are emptied first, so the method can be called again without doubling the
  // weapons.
  for (auto* list : {&page.UnLockAutomaticList, &page.LockAutomaticList, &page.UnLockSniperList,
                     &page.LockSniperList, &page.UnLockPistolList, &page.LockPistolList})
    list->clear();
  for (const QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().WeaponList()) {
    // The unlocked state is passed twice: once inside the entry and once as an argument of
    // AddToWeaponList.
    page.AddToWeaponList(weapon->WeaponType,
                         ReviveWeapon(weapon->Id, weapon->Name, weapon->UnLocked(),
                                      weapon->TryWeapon, weapon->WeaponLevel),
                         weapon->UnLocked());
  }
}

// Works on the page data of the open panel and does nothing while either is absent.
void GamePanelMediator::InitChangeWeaponList() {
  GamePanel* panel = gamePanel();
  if (!panel || !panel->gamePageData) return;
  panel->gamePageData->FillChangeWeaponList();
}

// The handlers: each unpacks its payload and calls the panel; a view component that is no HUD
// panel (a test's recorder) takes none of them.

#define HUD_OR_RETURN(panel)      \
  GamePanel* panel = gamePanel(); \
  if (!panel) return

void GamePanelMediator::OnAddNpcToRader(const Payload& p) {
  LogCall("/OnAddNpcToRader()");
  HUD_OR_RETURN(panel);
  // The list holds the NPC's transform and then whether it is an enemy. at() throws on a list that
  // is too short instead of reading past its end.
  const List& list = PayloadCast<List>(p);
  panel->AddNpcToRader(PayloadCast<Ref<Transform>>(list.at(0)), PayloadCast<bool>(list.at(1)));
}

void GamePanelMediator::OnRemovNpcToRader(const Payload& p) {
  LogCall("/OnRemovNpcToRader()");
  HUD_OR_RETURN(panel);
  panel->RemoveNpcToRader(PayloadCast<Ref<Transform>>(p));
}

void GamePanelMediator::OnSetPlayer(const Payload& p) {
  LogCall("/OnSetPlayer()");
  HUD_OR_RETURN(panel);
  // The radar measures from this transform; until it is set, StepRadar and PoisonUpdate return
  // without drawing.
  panel->gamePageData->Player = PayloadCast<Ref<Transform>>(p);
}

void GamePanelMediator::OnRefreshHp(const Payload& p) {
  HUD_OR_RETURN(panel);
  panel->RefreshHp(PayloadCast<float>(p));
}

void GamePanelMediator::OnRefreshRedScore(const Payload& p) {
  HUD_OR_RETURN(panel);
  panel->RefreshRedScore(PayloadCast<int>(p));
}

void GamePanelMediator::OnRefreshBlueScore(const Payload& p) {
  HUD_OR_RETURN(panel);
  panel->RefreshBlueScore(PayloadCast<int>(p));
}

void GamePanelMediator::OnRefreshPveKillNum(const Payload& p) {
  HUD_OR_RETURN(panel);
  // The kill count arrives as finished text, unlike the two scores, which are ints.
  panel->RefreshPveKillNum(PayloadCast<std::string>(p));
}

void GamePanelMediator::OnAddKillTips(const Payload& p) {
  LogCall("/OnAddKillTips()");
  HUD_OR_RETURN(panel);
  // The order is fixed: text, text, flag, text, flag. Swapping two entries of the same type would
  // go unnoticed by the casts.
  const List& list = PayloadCast<List>(p);
  panel->AddKillTips(PayloadCast<std::string>(list.at(0)), PayloadCast<std::string>(list.at(1)),
                     PayloadCast<bool>(list.at(2)), PayloadCast<std::string>(list.at(3)),
                     PayloadCast<bool>(list.at(4)));
}

void GamePanelMediator::OnGameModeIsPve(const Payload& p) {
  LogCall("/OnGameModeIsPve()");
  HUD_OR_RETURN(panel);
  panel->WhetherPveSetUi(PayloadCast<bool>(p));
}

void GamePanelMediator::OnOpenSwitchWeaponPanle(const Payload&) {
  LogCall("/OpenSwitchWeaponPanle()");
  HUD_OR_RETURN(panel);
  // The lists are rebuilt on each opening, so weapons unlocked since the last one are in the right
  // place. This has to come before RandomReviveWeapon and the opening, or both would work with the
  // old lists.
  InitWeaponList();
  panel->gamePageData->RandomReviveWeapon();
  panel->OpenSwitchWeaponPanle(QM01::WeaponType::Assault);
}

void GamePanelMediator::OnSwitchEquipWeapon(const Payload& p) {
  LogCall("/OnSwitchEquipWeapon()");
  HUD_OR_RETURN(panel);
  const List& list = PayloadCast<List>(p);
  // The first entry is the weapon type; the other five follow the order of ReviveWeapon's
  // arguments: id, name, unlocked, trial value and level.
  panel->gamePageData->SetEquipped(
      AsWeaponType(list.at(0)),
      ReviveWeapon(PayloadCast<int>(list.at(1)), PayloadCast<std::string>(list.at(2)),
                   PayloadCast<bool>(list.at(3)), PayloadCast<int>(list.at(4)),
                   PayloadCast<int>(list.at(5))));
}

void GamePanelMediator::OnShowSight(const Payload& p) {
  HUD_OR_RETURN(panel);
  panel->ShowSight(PayloadCast<bool>(p));
}

void GamePanelMediator::OnGameOver(const Payload&) {
  HUD_OR_RETURN(panel);
  panel->GameOver();
}

void GamePanelMediator::OnHeadShoot(const Payload&) {
  HUD_OR_RETURN(panel);
  panel->HeadShoot();
}

void GamePanelMediator::OnRefreshGrenadeNum(const Payload& p) {
  HUD_OR_RETURN(panel);
  panel->RefreshGrenadeNum(PayloadCast<int>(p));
}

void GamePanelMediator::OnRefreshMedkitNum(const Payload& p) {
  HUD_OR_RETURN(panel);
  panel->RefreshMedkitNum(PayloadCast<int>(p));
}

void GamePanelMediator::OnAddGrebadeTip(const Payload& p) {
  HUD_OR_RETURN(panel);
  // The grenade comes first, then its time in seconds, which may be an int or a double as well as
  // a float.
  const List& list = PayloadCast<List>(p);
  panel->AddGrenadeTip(PayloadCast<Ref<Transform>>(list.at(0)), AsFloat(list.at(1)));
}

void GamePanelMediator::OnAddHitTip(const Payload& p) {
  HUD_OR_RETURN(panel);
  // The direction is the whole payload, not an entry in a list.
  panel->AddHitTip(PayloadCast<engine::Vector3>(p));
}

void GamePanelMediator::OnAddPveSniperTip(const Payload& p) {
  HUD_OR_RETURN(panel);
  // Same layout as for a grenade: the NPC, then the seconds its countdown lasts.
  const List& list = PayloadCast<List>(p);
  panel->AddPveSniperTip(PayloadCast<Ref<Transform>>(list.at(0)), AsFloat(list.at(1)));
}

void GamePanelMediator::OnRemovePveSniperTip(const Payload& p) {
  HUD_OR_RETURN(panel);
  // Removal needs no time, so the transform comes bare here, while the message that adds the tip
  // wraps it in a list.
  panel->RemovePveSniperTip(PayloadCast<Ref<Transform>>(p));
}

void GamePanelMediator::OnHideGamePanel(const Payload&) {
  HUD_OR_RETURN(panel);
  panel->ClosePanel();
}

void GamePanelMediator::OnOpenSupplyAmmoPanel(const Payload& p) {
  HUD_OR_RETURN(panel);
  panel->OpenSupplyAmmoPanel(PayloadCast<int>(p));
}

void GamePanelMediator::OnGetDrowWweapon(const Payload& p) {
  HUD_OR_RETURN(panel);
  panel->GetDrowWweapon(PayloadCast<std::string>(p));
}

void GamePanelMediator::OnLeaveDrowWweapon(const Payload& p) {
  HUD_OR_RETURN(panel);
  panel->LeaveDrowWweapon(PayloadCast<std::string>(p));
}

void GamePanelMediator::OnSetSquat(const Payload& p) {
  HUD_OR_RETURN(panel);
  panel->SetSquat(PayloadCast<bool>(p));
}

void GamePanelMediator::OnSwitchWeaponType(const Payload& p) {
  HUD_OR_RETURN(panel);
  // The type is passed on as a plain int; AsWeaponType is not used here.
  panel->SwitchWeaponType(PayloadCast<int>(p));
}

void GamePanelMediator::OnWinTip(const Payload& p) {
  HUD_OR_RETURN(panel);
  panel->WinTip(PayloadCast<bool>(p));
}

void GamePanelMediator::OnNoMoreGrenade(const Payload&) {
  HUD_OR_RETURN(panel);
  panel->NoMoreGrenade();
}

void GamePanelMediator::OnNoMoreMedkit(const Payload&) {
  LogCall("/OnNoMoreMedkit()");
  HUD_OR_RETURN(panel);
  panel->NoMoreMedkit();
}

void GamePanelMediator::OnNoMoreAmmo(const Payload&) {
  LogCall("/OnNoMoreAmmo()");
  HUD_OR_RETURN(panel);
  panel->NoMoreAmmo();
}

void GamePanelMediator::OnRefreshWeaponType(const Payload& p) {
  // The log text differs from the handler's name, so search the log for OnSwitchSniper.
  LogCall("/OnSwitchSniper()");
  HUD_OR_RETURN(panel);
  panel->RefreshWeaponType(PayloadCast<int>(p));
}

void GamePanelMediator::OnOpenTestWeaponPanle(const Payload& p) {
  LogCall("/OnOpenTestWeaponPanle()");
  HUD_OR_RETURN(panel);
  panel->OpenPveTestWeapon(PayloadCast<bool>(p));
}

void GamePanelMediator::OnChangeZombieUI(const Payload&) {
  LogCall("/OnChangeZombieUI()");
  HUD_OR_RETURN(panel);
  panel->ChangeZombieUI();
}

void GamePanelMediator::OnPickUpTestWeapon(const Payload& p) {
  HUD_OR_RETURN(panel);
  // The weapon travels as a raw pointer and must still exist when the message is handled. The
  // callback has to be stored as std::function<void()>, since a bare lambda would be a different
  // type inside std::any.
  const List& list = PayloadCast<List>(p);
  panel->PickUpTestWeapon(PayloadCast<QM01::WeaponModel*>(list.at(0)),
                          PayloadCast<std::function<void()>>(list.at(1)));
}

void GamePanelMediator::OnPickUpBox(const Payload& p) {
  HUD_OR_RETURN(panel);
  // The payload is handed on unopened; what it holds is between the sender and OpenBox.
  panel->OpenBox(p);
}

void GamePanelMediator::OnGetProp(const Payload& p) {
  HUD_OR_RETURN(panel);
  panel->GetProp(PayloadCast<std::string>(p));
}

void GamePanelMediator::OnLoadingAd(const Payload&) {
  HUD_OR_RETURN(panel);
  // This returns before the interstitial is asked for, because LoadingAd first waits a second in a
  // sequence of its own.
  panel->LoadingAd();
}

#undef HUD_OR_RETURN

}  // namespace QM05
