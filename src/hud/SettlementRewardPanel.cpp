/*
 * Runs the result screen from opening to the return to the menu. OnInit indexes the widgets and
 * reads the stakes; SetData then fills the tables, books cups and fragments at once and starts
 * Reveal. Reveal mostly animates numbers already settled, its lasting effect being the unlock of a
 * completed weapon. The wheel's ad, the decline button and the continue button all end in
 * Continue, where continued_ lets a single payout through. Timing uses real seconds, and OnHide
 * stops the sequences and the tagged tweens.
 */
#include "hud/SettlementRewardPanel.h"

#include <algorithm>
#include <utility>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/ResourceConstPath.h"
#include "data/UIUtil.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "framework/CommandDispatcher.h"
#include "framework/ui/ZRCommonUIData.h"
#include "hud/HudMenuLink.h"
#include "hud/SettlementMap.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/MatchState.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WeaponProxy.h"
#include "sdk/SDKMgr.h"

ENGINE_COMPONENT(QM05::SettlementRewardPanel)

namespace QM05 {

using engine::Ease;
using engine::Ref;
using engine::Transform;
using engine::TweenTime;

namespace {

// Rows per camp. The layout's rows are numbered through both camps, so 0 to 4 are blue and 5 to 9
// are red.
constexpr int kRowsShown = 5;
constexpr int kWinFragments = 20;
constexpr int kLossFragments = 10;
// How far the two team halves start from home: RectP to the left, RectT to the right.
constexpr float kSlide = 600.0f;
constexpr float kFragmentRise = 100.0f;
constexpr int kMaxCups = 99999;
// Canvas units per unit of the coin scatter, whose spread is given at the interface's 0.0138 scale.
constexpr float kScatterUnits = 1.0f / 0.0138f;
constexpr int kPopUpLayer = 2;

// The tag belongs to the class, not to an instance, so killing it reaches the tagged tweens of the
// whole panel type.
engine::TweenId TweenTag() { return engine::TweenId::Of<SettlementRewardPanel>(); }

void Dispatch(QM01::CmdEnum command, engine::Payload payload = {}) {
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(static_cast<int>(command),
                                                           std::move(payload));
}

// Puts a tween on real time, so it keeps step with the WaitRealSeconds pauses between the reveal's
// stages. It returns the tween so calls can be chained.
engine::TweenPtr Real(engine::TweenPtr tween) {
  tween->SetUpdate(TweenTime::Real);
  return tween;
}

// A path that loads no sprite leaves the image with the one it already has.
void SetImage(const Ref<engine::Image>& image, const std::string& path) {
  if (!image) return;
  if (auto sprite = engine::ResourceFolder::Load<engine::Sprite>(path)) image->sprite = sprite;
}

}  // namespace

HxSDK::Ad::InterstitialPos SettlementRewardPanel::InterstitialPosFor(::GameMode mode) {
  using HxSDK::Ad::InterstitialPos;
  switch (mode) {
    case ::GameMode::Team:
      return InterstitialPos::PVPSettlementPanel;
    case ::GameMode::BattleGrounds:
      return InterstitialPos::VORXSettlementPanel;
    case ::GameMode::Zombie:
      return InterstitialPos::ZombieSettlementPanel;
    // Modes not named above share the PVE placement.
    default:
      return InterstitialPos::PVESettlementPanel;
  }
}

// Lifecycle ----------------------------------------------------------------------------------

void SettlementRewardPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  mPrivateData = std::dynamic_pointer_cast<SettlementRewardPanelData>(uiData);
  // Data of another type, or none, is replaced by an empty object, so mPrivateData is set before
  // the base class gets it.
  if (!mPrivateData) mPrivateData = std::make_shared<SettlementRewardPanelData>();
  UIPanel::SetData(mPrivateData);
  // Has to come before the lookups below, which all go through this index.
  widgets_.Build(transform());
  for (int i = 0; i < 2 * kRowsShown; ++i) {
    auto& camp = i < kRowsShown ? BlueCampDataList : RedCampDataList;
    camp.push_back(widgets_.Get<SettlementData>("SettlementData" + std::to_string(i)));
  }
  InterPos = InterstitialPosFor(QM01::GameInfoProxy::Instance().GameMode);
  const SettlementMap map = SettlementMap::Current();
  fee_ = map.fee;
  winCup_ = map.winCup;
  loseCup_ = map.loseCup;
  // The wheel gets callbacks rather than values: Coins() is only settled once SetData has run,
  // after this setup.
  wheel = gameObject().AddComponent<MultiplierWheel>();
  wheel->Setup(
      widgets_, [this] { return Coins(); }, [this] { GetReward(); });
  BindButtons();
  // The pot starts at ten entry fees, the same amount IEMatchOver hands to the winning side: a fee
  // of 100 gives 1000.
  widgets_.SetText("TxtAllCoin", std::to_string(10 * fee_));
  widgets_.SetText("TxtCoinL", "0");
  widgets_.SetText("TxtCoinR", "0");
  widgets_.SetText("TxtContinue", Language::GetLanguage(::LanguageKey::Continue));
  widgets_.SetText("TxtNoThanks", Language::GetLanguage(::LanguageKey::NoThanks));
  QM01::PlayerModel& profile = QM01::PlayerModelProxy::Instance().PlayerModel();
  // The battle counter goes up when the panel opens, not when the tables arrive, so a panel that
  // is opened but never given data still counts a battle.
  profile.SetBattleNum(profile.BattleNum() + 1);
}

// A button absent from the layout is skipped without an error.
void SettlementRewardPanel::BindButtons() {
  const auto onClick = [this](std::string_view name, std::function<void()> action) {
    if (const auto button = widgets_.Get<engine::Button>(name))
      button->onClick.AddListener(std::move(action));
  };
  onClick("BtnRewardX2", [this] { StopGetReward(); });
  onClick("NoThanksBtn", [this] { NoThanks(); });
  onClick("ContinueBtn", [this] {
    PlaySound("btn");
    Continue(1);
  });
  onClick("ShareBtn", [this] {
    PlaySound("btn");
    HxSDK::SDKMgr::ShareOther();
  });
}

// Asked once per showing: the marker stays as it is if an ad becomes ready while the panel is
// open.
void SettlementRewardPanel::OnShow() { widgets_.Show("ImgNoLoadAd", !UIUtil::HasLoadRewardAD()); }

// Coin flights in IEMatchOver carry no tag and are not covered by this kill, which is why their
// callbacks test their references first.
void SettlementRewardPanel::OnHide() {
  engine::Tweens::Kill(TweenTag());
  StopAllSequences();
}

void SettlementRewardPanel::PlaySound(const std::string& name) const {
  QM01::MatchState::Current().PlaySound(name, 1.0f);
}

// The settlement ---------------------------------------------------------------------------

void SettlementRewardPanel::SetData(const SettlementTables::Rows& blueCamp,
                                    const SettlementTables::Rows& redCamp, PVPCamp winCamp,
                                    PVPCamp playerCamp) {
  // FillRows adds the camp's cups to the member passed in, so both calls must come before the
  // total labels are written.
  FillRows(BlueCampDataList, blueCamp, PCup);
  FillRows(RedCampDataList, redCamp, TCup);
  shownBlueCups_.clear();
  shownRedCups_.clear();
  for (std::size_t i = 0; i < kRowsShown; ++i) {
    // Keeps the counts for Reveal to start from; -1 marks a row without a player. A camp of three
    // with 120, 90 and 40 cups gives 120, 90, 40, -1, -1.
    shownBlueCups_.push_back(i < blueCamp.size() ? blueCamp[i]->CupNum : -1);
    shownRedCups_.push_back(i < redCamp.size() ? redCamp[i]->CupNum : -1);
  }
  widgets_.SetText("TxtCupL", std::to_string(PCup));
  widgets_.SetText("TxtCupR", std::to_string(TCup));
  const bool won = playerCamp == winCamp;
  PlaySound(won ? "Win" : "Lost");
  // One of the two amounts is left at zero, and Coins() picks the other. With a fee of 100 a win
  // is worth 200 and a loss 100.
  RewardCoin = won ? 2 * fee_ : 0;
  FailCoin = won ? 0 : fee_;
  QM01::PlayerModel& profile = QM01::PlayerModelProxy::Instance().PlayerModel();
  const int cupChange = won ? winCup_ : -loseCup_;
  // The saved cups change before the animation starts, so closing the panel early loses nothing.
  // The tables still show the old counts because their rows hold copies.
  profile.SetCurCup(profile.CurCup() + cupChange);
  SettlementMap::AddCups(cupChange);
  SettleFragments(won);
  PrepareReveal();
  // Last on purpose: the reveal reads the cup totals, fragments_ and the home positions set above.
  StartSequence(Reveal(winCamp));
}

// A camp shorter than the table leaves its last rows empty.
void SettlementRewardPanel::FillRows(const std::vector<Ref<SettlementData>>& rows,
                                     const SettlementTables::Rows& camp, int& sum) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Ref<SettlementData>& row = rows[i];
    if (!row) continue;
    const std::shared_ptr<AIPVPSettleMentData> data = i < camp.size() ? camp[i] : nullptr;
    // An empty row is hidden as a whole, so its old texts and pictures need no clearing.
    if (row->PVPRoot) row->PVPRoot->gameObject().SetActive(static_cast<bool>(data));
    if (!data) continue;
    SetImage(row->ImgPlayerHead, ResourceConstPath::GetPlayerHeadImgPath(data->HeadId));
    SetImage(row->FlagImg, "Flag/" + data->FlagLocalPath);
    if (row->PlayerNameText) row->PlayerNameText->SetText(data->Name);
    if (row->ImgPlayer) row->ImgPlayer->gameObject().SetActive(data->IsPlayer);
    if (row->TxtLostCup) row->TxtLostCup->SetText(std::to_string(data->CupNum));
    if (row->TxtKill) row->TxtKill->SetText(std::to_string(data->KillNumber));
    // Added after the two skips above, so the total covers just the rows that are on screen.
    sum += data->CupNum;
  }
}

void SettlementRewardPanel::SettleFragments(bool won) {
  // An empty fragments_ means there is no weapon to collect for; PrepareReveal then hides the
  // weapon box and Reveal leaves out that stage.
  fragments_.reset();
  QM01::WeaponModel* weapon = QM01::WeaponProxy::Instance().GetMainPlotUnlockWeapon();
  if (!weapon) return;
  const int lacking = weapon->FragmentsNumber - weapon->CurFragment();
  // Capped at what the weapon still needs. With 45 of 50 fragments a loss gives min(10, 5) = 5.
  const int gain = std::min(won ? kWinFragments : kLossFragments, lacking);
  // Records the count before the command below is dispatched, so the reveal can count up from the
  // old value.
  fragments_ = Fragments{weapon->Id, weapon->CurFragment(), gain, weapon->FragmentsNumber};
  widgets_.SetText("TxtWeaponCup",
                   std::to_string(fragments_->old) + "/" + std::to_string(fragments_->needed));
  if (const auto fill = widgets_.Get<engine::Image>("ImgWeaponCup"))
    fill->SetFillAmount(fragments_->needed > 0 ? static_cast<float>(fragments_->old) /
                                                     static_cast<float>(fragments_->needed)
                                               : 0.0f);
  HudMenuLink::Current().SetSettlementWeaponFragment(gain);
  Dispatch(QM01::CmdEnum::WeaponObtainFragment, std::vector<int>{weapon->Id, gain});
  widgets_.ShowImage("ImgWeapon", "WeaponUI/" + weapon->Name);
}

void SettlementRewardPanel::PrepareReveal() {
  for (std::string_view name : {"ImgWinLightP", "TxtWinnerP", "ImgWinLightT", "TxtWinnerT"})
    widgets_.Show(name, false);
  // Shown first: a widget takes its layout's place at its first activation.
  widgets_.Show("ImgWeaponBg", fragments_.has_value());
  // Stores the laid-out position as home, then moves the widget away from it. It must run while
  // the widgets are in place, or the slide would later end at a shifted spot.
  const auto shift = [this](std::string_view name, engine::Vector2 by, engine::Vector2& home) {
    if (const auto rect = widgets_.Get<engine::RectTransform>(name)) {
      home = rect->anchoredPosition();
      rect->SetAnchoredPosition(home + by);
    }
  };
  shift("RectP", {-kSlide, 0}, rectPHome_);
  shift("RectT", {kSlide, 0}, rectTHome_);
  shift("ImgWeaponBg", {0, kFragmentRise}, weaponBgHome_);
  widgets_.SetText("TxtCoinL", "0");
  widgets_.SetText("TxtCoinR", "0");
  for (std::string_view name :
       {"ImgDoubling", "BtnRewardX2", "NoThanksBtn", "ContinueBtn", "ImgPotBox", "VSImg"}) {
    // Scaled to zero rather than deactivated, so that later scale tweens can make them pop up.
    if (const Ref<Transform> t = widgets_.Find(name)) t->SetLocalScale(engine::Vector3::zero());
  }
}

// Does nothing for a name the layout lacks. The tag lets OnHide stop the tween.
void SettlementRewardPanel::Scale(std::string_view name, float to, float seconds, Ease ease) {
  if (const Ref<Transform> t = widgets_.Find(name))
    Real(engine::Tweens::Scale(*t, to, seconds))->SetEase(ease).SetId(TweenTag());
}

// The reveal -------------------------------------------------------------------------------

engine::Sequence SettlementRewardPanel::Reveal(PVPCamp winCamp) {
  const auto slideHome = [this](std::string_view name, engine::Vector2 home, float seconds) {
    if (const auto rect = widgets_.Get<engine::RectTransform>(name))
      Real(engine::Tweens::AnchorPos(*rect, home, seconds))->SetId(TweenTag());
  };
  Scale("VSImg", 1.0f, 0.3f, Ease::OutBack);
  slideHome("RectP", rectPHome_, 0.4f);
  slideHome("RectT", rectTHome_, 0.4f);

  co_await engine::WaitRealSeconds(0.7f);
  const bool blueWon = winCamp == PVPCamp::BLUE;
  const std::string_view light = blueWon ? "ImgWinLightP" : "ImgWinLightT";
  widgets_.Show(light, true);
  widgets_.Show(blueWon ? "TxtWinnerP" : "TxtWinnerT", true);
  if (const Ref<Transform> lit = widgets_.Find(light)) {
    if (const Ref<Transform> parent = lit->parent()) {
      // The completion callback holds a reference and tests it, since the object may be gone by
      // the time the first half of the pulse ends.
      const Ref<Transform> keep = parent;
      Real(engine::Tweens::Scale(*parent, 1.2f, 0.2f))
          ->SetEase(Ease::OutBack)
          .SetId(TweenTag())
          .OnComplete([keep] {
            if (keep) Real(engine::Tweens::Scale(*keep, 1.0f, 0.2f))->SetId(TweenTag());
          });
    }
  }

  co_await engine::WaitRealSeconds(0.5f);
  Scale("ImgPotBox", 1.0f, 0.3f, Ease::OutBack);

  co_await engine::WaitRealSeconds(0.3f);
  const auto countRows = [this](const std::vector<Ref<SettlementData>>& rows,
                                const std::vector<int>& cups, int change) {
    for (std::size_t i = 0; i < rows.size() && i < cups.size(); ++i) {
      // Leaves out rows without a player, marked -1 by SetData.
      if (!rows[i] || !rows[i]->TxtLostCup || cups[i] < 0) continue;
      const Ref<Transform> icon = rows[i]->TxtLostCup->transform().parent()
                                      ? rows[i]->TxtLostCup->transform().parent()->Find("Img")
                                      : Ref<Transform>();
      StartSequence(IEGetCup(rows[i]->TxtLostCup, icon, cups[i], change, false));
    }
  };
  countRows(BlueCampDataList, shownBlueCups_, blueWon ? winCup_ : -loseCup_);
  countRows(RedCampDataList, shownRedCups_, blueWon ? -loseCup_ : winCup_);
  // Camp totals move by five times the single change, also when a camp has fewer than five
  // players.
  StartSequence(IEGetCup(widgets_.Get<engine::Text>("TxtCupL"), widgets_.Find("ImgCupL"), PCup,
                         blueWon ? 5 * winCup_ : -5 * loseCup_, true));
  StartSequence(IEGetCup(widgets_.Get<engine::Text>("TxtCupR"), widgets_.Find("ImgCupR"), TCup,
                         blueWon ? -5 * loseCup_ : 5 * winCup_, true));

  co_await engine::WaitRealSeconds(0.8f);
  StartSequence(IEMatchOver(winCamp));

  // Leaves time for IEMatchOver to release its coins: 30 pauses of 0.03 seconds come to 0.9
  // seconds.
  co_await engine::WaitRealSeconds(1.2f);
  slideHome("RectT", rectTHome_, 0.4f);

  co_await engine::WaitRealSeconds(0.4f);
  if (fragments_) {
    slideHome("ImgWeaponBg", weaponBgHome_, 0.3f);
    co_await engine::WaitRealSeconds(0.6f);
    const Fragments f = *fragments_;
    StartSequence(IEGetWeaponFragment(f.old, f.gain, f.needed));
    if (const auto fill = widgets_.Get<engine::Image>("ImgWeaponCup"); fill && f.needed > 0)
      Real(engine::Tweens::Fill(*fill, static_cast<float>(f.old + f.gain) / f.needed, 0.3f))
          ->SetId(TweenTag());
    co_await engine::WaitRealSeconds(0.3f);
    QM01::WeaponModel* weapon = QM01::WeaponProxy::Instance().GetWeapon(f.weaponId);
    // Tests the weapon's current count, not the animated one, so the unlock depends on what the
    // fragment command really stored.
    if (weapon && weapon->CurFragment() >= weapon->FragmentsNumber) {
      // Unlocked first and then equipped, before the pop-up presents the weapon.
      Dispatch(QM01::CmdEnum::UnLockWeapon, weapon->Id);
      Dispatch(QM01::CmdEnum::EquipWeapon, weapon->Id);
      engine::PanelManager::OpenPanel(
          "GetNewWeaponPanel", kPopUpLayer,
          ZRCommonUIData<QM01::RewardItemCarrier>::Create(TypeChange(*weapon)));
    }
  }
  Scale("ImgPotBox", 0.0f, 0.3f, Ease::InBack);
  Scale("ImgRParent", 0.0f, 0.3f, Ease::InBack);
  Scale("ImgLParent", 0.0f, 0.3f, Ease::InBack);

  co_await engine::WaitRealSeconds(0.3f);
  Scale("ImgDoubling", 1.0f, 0.3f, Ease::OutBack);
  Scale("BtnRewardX2", 0.8f, 0.3f, Ease::OutBack);
  Scale("NoThanksBtn", 1.0f, 0.3f, Ease::OutBack);
}

// Counts a gain up in three steps and then the exact total; a loss or no change is written at
// once. From 100 with a change of 30 it shows 109, 118, 127 and 130.
engine::Sequence SettlementRewardPanel::IEGetCup(Ref<engine::Text> text, Ref<Transform> icon,
                                                 int current, int change, bool sound) {
  // Capturing text by reference works because the parameter lives in the coroutine's frame, which
  // lasts through the waits.
  const auto show = [&text](long long value) {
    if (text) text->SetText(std::to_string(value));
  };
  if (change <= 0) {
    // Keeps a loss from going below zero: 5 cups with a change of -20 show 0.
    show(std::clamp<long long>(static_cast<long long>(current) + change, 0, kMaxCups));
    co_return;
  }
  for (int k = 1; k <= 3; ++k) {
    if (icon) {
      icon->SetLocalScale(engine::Vector3::one() * 1.4f);
      Real(engine::Tweens::Scale(*icon, 1.0f, 0.2f))->SetEase(Ease::InBack).SetId(TweenTag());
    }
    show(current + static_cast<long long>(static_cast<float>(change) * 0.3f * k));
    if (sound) PlaySound("GetProp");
    co_await engine::WaitRealSeconds(0.2f);
  }
  // The steps reach only nine tenths of the change, so the full sum is written here.
  show(static_cast<long long>(current) + change);
}

// Sends coins one after another from the pot to the winning side. Each coin scatters for half a
// second, flies to the target for another half and is counted by AddCoin when it lands, not when
// it is released.
engine::Sequence SettlementRewardPanel::IEMatchOver(PVPCamp winCamp) {
  AddNum = 30;
  Bonus = 10 * fee_;
  // Reset before the first coin is released, since AddCoin recognises the last arrival by this
  // counter.
  curAddNum = 0;
  const bool blue = winCamp == PVPCamp::BLUE;
  const Ref<Transform> target = widgets_.Find(blue ? "ImgCoinL" : "ImgCoinR");
  const Ref<engine::Text> targetText = widgets_.Get<engine::Text>(blue ? "TxtCoinL" : "TxtCoinR");
  const Ref<Transform> coin = widgets_.Find("ImgCoin");
  const Ref<Transform> layer = widgets_.Find("ImgCoinParent");
  const Ref<Transform> pot = widgets_.Find("ImgAllCoin");
  // Whole-number division: a fee of 100 makes Bonus 1000 and each of the 30 coins worth 33.
  // AddCoin makes up the missing 10 at the end.
  const int worth = Bonus / AddNum;
  int potCount = Bonus / 2;
  const Ref<SettlementRewardPanel> self(*this);
  for (int i = 0; i < AddNum; ++i) {
    // Falls from half the bonus by half a coin's worth each time. With a fee of 100 that is 500
    // less 30 times 16, leaving 20, which the line after the loop turns into 0.
    potCount = std::max(0, potCount - worth / 2);
    widgets_.SetText("TxtAllCoin", std::to_string(potCount));
    PlaySound("GetCoin");
    if (coin && layer && pot && target) {
      const Ref<engine::SceneObject> copy =
          engine::Instantiate(Ref<engine::SceneObject>(coin->gameObject()), layer);
      copy->SetActive(true);
      Transform& t = copy->transform();
      t.SetPosition(pot->position());
      // The division gives up to about 1.5 sideways and 0.5 up or down; times kScatterUnits that
      // is roughly 109 and 36 canvas units.
      const engine::Vector3 scatter{engine::Random::Range(-150, 151) / 100.0f * kScatterUnits,
                                    engine::Random::Range(-50, 51) / 100.0f * kScatterUnits, 0.0f};
      const engine::Vector3 spin{static_cast<float>(engine::Random::Range(-60, 61)),
                                 static_cast<float>(engine::Random::Range(-60, 61)),
                                 static_cast<float>(engine::Random::Range(-180, 180))};
      const Ref<Transform> flying(t);
      Real(engine::Tweens::Rotate(t, spin, 0.5f));
      // The scatter is a local position within the coin layer, while the second flight uses world
      // positions, because the target sits elsewhere in the layout.
      Real(engine::Tweens::LocalMove(t, scatter, 0.5f))
          ->OnComplete([flying, target, self, targetText, worth] {
            if (!flying || !target) return;
            Real(engine::Tweens::Rotate(*flying, engine::Vector3::zero(), 0.5f));
            Real(engine::Tweens::Move(*flying, target->position(), 0.5f))
                ->OnComplete([flying, self, targetText, worth] {
                  // The copy is destroyed even if the panel is gone; only the counting needs the
                  // panel.
                  if (flying) engine::Destroy(Ref<engine::SceneObject>(flying->gameObject()));
                  if (self) self->AddCoin(targetText, worth);
                });
          });
    }
    co_await engine::WaitRealSeconds(0.03f);
  }
  widgets_.SetText("TxtAllCoin", "0");
}

void SettlementRewardPanel::AddCoin(Ref<engine::Text> target, int worth) {
  // Counted before the text is tested, so a missing label does not hold the counter back.
  ++curAddNum;
  if (!target) return;
  // The last arrival writes the full bonus to hide rounding: at 33 a coin the label reads 957
  // after 29 coins, then 1000 instead of 990.
  target->SetText(std::to_string(curAddNum >= AddNum ? Bonus : worth * curAddNum));
}

engine::Sequence SettlementRewardPanel::IEGetWeaponFragment(int old, int gain, int needed) {
  // Rounds down, so the line after the loop sets the exact end value. A gain of 20 climbs by 2
  // each time; a gain of 17 climbs by 1 to 10 and then jumps to 17; below 10 the label waits and
  // jumps once.
  const int step = gain / 10;
  const std::string of = "/" + std::to_string(needed);
  for (int k = 1; k <= 10; ++k) {
    widgets_.SetText("TxtWeaponCup", std::to_string(old + step * k) + of);
    co_await engine::WaitRealSeconds(0.03f);
  }
  widgets_.SetText("TxtWeaponCup", std::to_string(old + gain) + of);
}

// The wheel --------------------------------------------------------------------------------

void SettlementRewardPanel::Update() {
  if (const Ref<Transform> vs = widgets_.Find("VSImg")) {
    if (const Ref<Transform> parent = vs->parent()) {
      if (const auto rect = parent->gameObject().GetComponent<engine::RectTransform>())
        UIUtil::SetBannerSize(*rect, 0.0f, 0.0f);
    }
  }
  HudMenuLink::Current().SetCanvasScaler(UIUtil::CanSetBannerSize());
}

// The enumerator's name itself is the placement text, so renaming one changes what is sent to the
// ad layer.
std::string_view SettlementRewardPanel::InterPosName() const {
  return engine::EnumNames<HxSDK::Ad::InterstitialPos>::Name(InterPos);
}

// Only stops the wheel. The ad is requested from GetReward, which OnInit gave the wheel as a
// callback.
void SettlementRewardPanel::StopGetReward() {
  PlaySound("btn");
  if (wheel) wheel->Stop();
}

void SettlementRewardPanel::GetReward() {
  const Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance();
  // Without the SDK nothing is paid and the panel stays open, so the other buttons can still
  // finish it.
  if (!sdk) return;
  const Ref<SettlementRewardPanel> self(*this);
  sdk->ShowReward(
      [self] {
        // The multiplier is read when the reward arrives. The panel may have closed during the ad,
        // hence the test of self and its wheel.
        if (self && self->wheel) self->Continue(self->wheel->RewardDoubling);
      },
      InterPosName(), true, kAdTimeOut);
}

void SettlementRewardPanel::NoThanks() {
  if (continued_) return;
  PlaySound("btn");
  for (std::string_view name : {"NoThanksBtn", "BtnRewardX2"}) {
    // Disabled at once because continued_ is not set until the interstitial's callback runs;
    // without this a second tap could ask for another ad.
    if (const auto button = widgets_.Get<engine::Button>(name)) button->interactable = false;
  }
  // Only the configuration value "3" puts an interstitial before the return to the menu; the
  // others continue directly.
  if (UIUtil::GetABConfigs() != "3") {
    Continue(1);
    return;
  }
  const Ref<SettlementRewardPanel> self(*this);
  const Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance();
  // A missing SDK must not trap the player here, so the panel continues with the plain coins.
  if (!sdk) {
    Continue(1);
    return;
  }
  sdk->ShowInterstitial(
      InterPosName(),
      [self] {
        if (self) self->Continue(1);
      },
      true, 1.0f);
}

void SettlementRewardPanel::Continue(int doubling) {
  // A late ad reward after declining, or a second tap, must not pay or load twice.
  if (continued_) return;
  // Set before the scene load is requested, so a further call during loading is turned away.
  continued_ = true;
  for (std::string_view name : {"NoThanksBtn", "BtnRewardX2", "ContinueBtn"}) {
    if (const auto button = widgets_.Get<engine::Button>(name)) button->interactable = false;
  }
  // Worked out now and captured by value, so the amount still reaches the menu link if the panel
  // is gone when the scene has loaded. A win at a fee of 100 with a multiplier of 3 gives 600.
  const int coins = Coins() * doubling;
  const Ref<SettlementRewardPanel> self(*this);
  HudMenuLink::Current().LoadUIScene([self, coins] {
    if (self) self->Close();
    HudMenuLink::Current().SetSettlementCoin(coins);
  });
}

// Wraps the weapon as a single gold-quality reward for the new-weapon pop-up.
QM01::RewardItemCarrier SettlementRewardPanel::TypeChange(const QM01::WeaponModel& weapon) {
  QM01::RewardItemCarrier item;
  item.Id = weapon.Id;
  item.RewardType = QM01::RewardItemTypeEnum::Weapon;
  item.DisplayName = weapon.Name;
  item.Quality = QM01::RewardQuality::Gold;
  item.RewardCnt = 1;
  item.WeaponNameEnum =
      engine::EnumNames<WeaponEnum>::Parse(weapon.Name).value_or(WeaponEnum::None);
  item.SpritePath = "WeaponUI/" + weapon.Name;
  return item;
}

}  // namespace QM05
