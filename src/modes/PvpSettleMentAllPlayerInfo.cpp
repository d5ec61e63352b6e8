/*
 * Runs the team scoreboard from its entry to the hand-over. InitUI binds the page's rows to the
 * line widgets, notes where each block stands, parks the blocks off screen and credits the coins;
 * ShowAni then brings the camps and banner back and starts the countdown and the likes. Tapping a
 * continue button and running out the countdown meet in OnContinueBtnClick, which shrinks the
 * board and then calls the owner's HandOver. InitUI must come before ShowAni, since the animation
 * aims at the positions it saved. The page is borrowed through a raw pointer, so it has to outlive
 * its use here.
 */
#include "modes/PvpSettleMentAllPlayerInfo.h"

#include <utility>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/UIUtil.h"
#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"
#include "framework/ViewInteractionDispacher.h"
#include "menu/AudioControl.h"
#include "menu/FlyCoinManager.h"
#include "menu/PanelProtocol.h"
#include "menu/ViewInteractionEnum.h"
#include "modes/PVPSettleMentBoard.h"
#include "profile/GameInfoProxy.h"
#include "sdk/SDKMgr.h"

ENGINE_COMPONENT(QM01::PvpSettleMentAllPlayerInfo)

namespace QM01 {

namespace {

using engine::Ease;
using engine::Ref;
using engine::Transform;
using engine::Tweens;
using Direction = UIUtil::Direction;

constexpr int kRowsPerCamp = 5;
constexpr float kCampMove = 0.5f;
constexpr float kBannerMove = 0.3f;
constexpr float kShrink = 0.3f;
constexpr float kButtonGrow = 0.3f;
constexpr engine::Color kWonLight{73.0f / 255.0f, 147.0f / 255.0f, 20.0f / 255.0f, 188.0f / 255.0f};
constexpr engine::Color kLostLight{120.0f / 255.0f, 120.0f / 255.0f, 120.0f / 255.0f,
                                   188.0f / 255.0f};

// The canvas's own scale puts a widget just past the screen edge at any screen size.
float CanvasScale() {
  const auto root = engine::PanelManager::root();
  return root ? root->transform().lossyScale().x : 1.0f;
}

std::string TapToContinue(int seconds) {
  return Language::GetLanguage(LanguageKey::TapToContinue) + "(" + std::to_string(seconds) + ")";
}

}  // namespace

void PvpSettleMentAllPlayerInfo::OnCreate() {
  widgets_.Build(transform());
  // Row 7 lands as the third blue line. A name that finds no widget still takes its slot, so later
  // lines keep matching their rows; BindRows skips the empty ones.
  for (int i = 0; i < 2 * kRowsPerCamp; ++i) {
    auto& camp = i < kRowsPerCamp ? RedCampItemUIList : BlueCampItemUIList;
    camp.push_back(widgets_.Get<PVPSettleMentInfoItem>(RowName() + std::to_string(i)));
  }
  for (const char* button : {"ContinueBtn", "BtnNext"}) {
    if (const auto b = widgets_.Get<engine::Button>(button))
      b->onClick.AddListener([this] { OnContinueBtnClick(); });
  }
  widgets_.SetText("TxtContinue", Language::GetLanguage(LanguageKey::Continue));
  widgets_.SetText("TxtContinue2", TapToContinue(kCountdownSeconds));
  if (const Ref<Transform> ad = widgets_.Find("BtnRewardX2"))
    if (const Ref<Transform> noAd = ad->Find("ImgNoLoadAd"))
      noAd->gameObject().SetActive(!UIUtil::HasLoadRewardAD());
}

void PvpSettleMentAllPlayerInfo::Clear() {
  BlueCampItemUIList.clear();
  RedCampItemUIList.clear();
  PlayerUIItem = {};
}

// Call it once per object: another call would add a second set of button listeners and save the
// parked positions as the resting ones. panel is set first because BindRows hands it to the lines,
// and PrepareRows comes before the binding so a derived board can still change the rows.
void PvpSettleMentAllPlayerInfo::InitUI(PVPSettleMentBoard& owner, PVPSettleMentPageData& page) {
  panel = Ref<PVPSettleMentBoard>(owner);
  pageData = &page;
  PrepareRows();
  BindRows(BlueCampItemUIList, page.AIBlueCampPVPDataList);
  BindRows(RedCampItemUIList, page.AIRedCampPVPDataList);
  ShowResult();
  MoveOffScreen();
  ShowCoins();
  const auto onClick = [this](const char* name, std::function<void()> action) {
    if (const auto b = widgets_.Get<engine::Button>(name))
      b->onClick.AddListener(std::move(action));
  };
  onClick("BtnRewardX2", [this] { GetCoinByAdCallBack(); });
  onClick("ShareBtn", [this] { Share(); });
  onClick("RateBtn", [] {
    AudioControl::PlayRSSound("btn");
    HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(
        static_cast<int>(ViewInteractionEnum::OpenRatePanel));
  });
}

void PvpSettleMentAllPlayerInfo::BindRows(const std::vector<Ref<PVPSettleMentInfoItem>>& items,
                                          const QM05::SettlementTables::Rows& rows) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;
    const bool filled = i < rows.size();
    items[i]->gameObject().SetActive(filled);
    if (!filled) continue;
    items[i]->InitUI(*panel, rows[i]);
    if (rows[i]->IsPlayer) PlayerUIItem = items[i];
  }
}

void PvpSettleMentAllPlayerInfo::ShowResult() {
  const bool won = pageData->PlayerPVPData && pageData->PlayerPVPData->IsWin;
  if (const auto light = widgets_.Get<engine::Image>("ImgBgLight"))
    light->color = won ? kWonLight : kLostLight;
  widgets_.Show("WinImg", won);
  widgets_.Show("LoseImg", !won);
  const auto kills = [](const QM05::SettlementTables::Rows& rows) {
    int sum = 0;
    for (const auto& row : rows) sum += row->KillNumber;
    return std::to_string(sum);
  };
  widgets_.SetText("AllRedCampKillNumText", kills(pageData->AIRedCampPVPDataList));
  widgets_.SetText("AllBlueCampKillNumText", kills(pageData->AIBlueCampPVPDataList));
}

// Every block starts past the screen edge; the show animation brings back the camps and the
// banner only, so the countdown button is the way on.
void PvpSettleMentAllPlayerInfo::MoveOffScreen() {
  const float scale = CanvasScale();
  const auto park = [scale](const char* name, Direction to, const WidgetIndex& widgets,
                            engine::Vector2& layoutPos) {
    const auto rect = widgets.Get<engine::RectTransform>(name);
    if (!rect) return;
    // The resting place must be read before the move. It is kept as an anchored position, the kind
    // AnchorPos in ShowAni takes.
    layoutPos = rect->anchoredPosition();
    rect->transform().SetPosition(UIUtil::SetOutOfScreen(rect->transform(), to, scale));
  };
  park("RedCampRoot", Direction::Right, widgets_, redCampRootInitPos);
  park("BlueCampRoot", Direction::Left, widgets_, blueCampRootInitPos);
  if (const Ref<Transform> banner = widgets_.Find("ResultImgBg")) {
    // The banner keeps its position() instead of an anchored one, because ShowAni brings it back
    // with Move.
    resultImgBgInitPos = banner->position();
    banner->SetPosition(UIUtil::SetOutOfScreen(*banner, Direction::Up, scale));
  }
  park("ContinueBtn", Direction::Down, widgets_, continueBtnInitPos);
  park("BtnRewardX2", Direction::Down, widgets_, btnX2RewardInitPos);
}

void PvpSettleMentAllPlayerInfo::ShowCoins() {
  const auto& player = pageData->PlayerPVPData;
  if (!player) return;
  if (QM01::GameInfoProxy::Instance().GameMode == ::GameMode::Team) {
    if (const auto sdk = HxSDK::SDKMgr::Instance()) {
      if (player->IsWin) {
        sdk->LevelCompleted(UIUtil::PVPNum(), 0.0f, "");
      } else {
        sdk->LevelFailed(UIUtil::PVPNum(), 0.0f, "");
      }
    }
  }
  // Starts at zero so that IECointinue can grow it after the entry.
  if (const Ref<Transform> next = widgets_.Find("BtnNext"))
    next->SetLocalScale(engine::Vector3::zero());
  // With 200 coins before the match and 50 won, the texts read 50, 150 and 250. The total is
  // worked out from the page's own CurCoinCnt, so it does not depend on whether the credit at the
  // end has happened yet.
  const int coins = panel->MatchCoins();
  widgets_.SetText("TxtGetCoin", std::to_string(coins));
  widgets_.SetText("TxtGetCoinX3", std::to_string(coins * 3));
  widgets_.SetText("CoinCntText", std::to_string(pageData->CurCoinCnt + coins));
  panel->CreditMatchCoins();
}

std::shared_ptr<engine::TweenSequence> PvpSettleMentAllPlayerInfo::ShowAni(
    std::shared_ptr<engine::TweenSequence> sequence) {
  gameObject().SetActive(true);
  const auto red = widgets_.Get<engine::RectTransform>("RedCampRoot");
  const auto blue = widgets_.Get<engine::RectTransform>("BlueCampRoot");
  // Append and Join make both camps slide together for 0.5 s; the banner follows for 0.3 s, so the
  // callbacks run 0.8 s after these moves begin.
  if (red) sequence->Append(Tweens::AnchorPos(*red, redCampRootInitPos, kCampMove));
  if (blue) sequence->Join(Tweens::AnchorPos(*blue, blueCampRootInitPos, kCampMove));
  if (const Ref<Transform> banner = widgets_.Find("ResultImgBg"))
    sequence->Append(Tweens::Move(*banner, resultImgBgInitPos, kBannerMove));
  const Ref<PvpSettleMentAllPlayerInfo> self(*this);
  sequence->AppendCallback([self] {
    if (self) self->ieCointinue = self->StartSequence(self->IECointinue());
  });
  sequence->AppendCallback([self] {
    if (self) self->GiveLikePlayerAni();
  });
  return sequence;
}

std::shared_ptr<engine::TweenSequence> PvpSettleMentAllPlayerInfo::HideAni(
    std::shared_ptr<engine::TweenSequence> sequence) {
  const float scale = CanvasScale();
  // The first widget found is appended and the others join it, so they leave together even when
  // one is missing. The camps go out on the side opposite to the one they entered from.
  bool first = true;
  const auto away = [&](const char* name, Direction to) {
    const Ref<Transform> t = widgets_.Find(name);
    if (!t) return;
    const auto move = Tweens::Move(*t, UIUtil::SetOutOfScreen(*t, to, scale), kCampMove);
    if (first) {
      sequence->Append(move);
    } else {
      sequence->Join(move);
    }
    first = false;
  };
  away("RedCampRoot", Direction::Left);
  away("BlueCampRoot", Direction::Right);
  away("ResultImgBg", Direction::Up);
  away("ContinueBtn", Direction::Down);
  return sequence;
}

engine::Sequence PvpSettleMentAllPlayerInfo::IECointinue() {
  if (const Ref<Transform> next = widgets_.Find("BtnNext")) {
    next->gameObject().SetActive(true);
    Tweens::Scale(*next, 1.0f, kButtonGrow)->SetEase(Ease::OutBack);
  }
  int t = kCountdownSeconds;
  // From 5 the text shows 5, 4, 3, 2 and 1, a second each, then the loop ends and the board
  // continues by itself.
  do {
    widgets_.SetText("TxtContinue2", TapToContinue(t));
    co_await engine::WaitSeconds(1.0f);
    --t;
  } while (t > 0);
  widgets_.Show("BtnNext", false);
  // The countdown is over; the hand-over must not stop the sequence it runs in.
  ieCointinue = {};
  OnContinueBtnClick();
}

void PvpSettleMentAllPlayerInfo::OnContinueBtnClick() {
  // The countdown and two buttons can all arrive here; the flag is set before the tween starts, so
  // a tap during the 0.3 s shrink cannot hand over twice.
  if (continuing_) return;
  continuing_ = true;
  AudioControl::PlayRSSound("btn");
  // Stopped so the countdown does not run on beneath the shrinking board; when the countdown
  // itself made the call, the handle is already empty.
  if (ieCointinue) StopSequence(ieCointinue);
  const Ref<PVPSettleMentBoard> owner = panel;
  Tweens::Scale(transform(), 0.0f, kShrink)->SetEase(Ease::InBack).OnComplete([owner] {
    if (owner) owner->HandOver();
  });
}

// Place 0 draws from the highest range and place 1 from the next; the default takes places 2 to 4
// and any TeamOrder outside them.
int PvpSettleMentAllPlayerInfo::LikeCount(int teamOrder) const {
  switch (teamOrder) {
    case 0:
      return engine::Random::Range(3, 7);
    case 1:
      return engine::Random::Range(1, 5);
    default:
      return engine::Random::Range(0, 4);
  }
}

void PvpSettleMentAllPlayerInfo::GiveLikePlayerAni() {
  if (!PlayerUIItem || !PlayerUIItem->data) return;
  const int count = LikeCount(PlayerUIItem->data->TeamOrder);
  if (count <= 0) return;
  auto sequence = Tweens::NewSequence();
  // The tag is what StopGiveLikePlayerAni kills by, since no handle to the sequence is kept. Each
  // like waits a fresh 0.5 to 2 s, so three of them bring 1.5 to 6 s of waiting.
  sequence->SetId(LikesTag());
  for (int i = 0; i < count; ++i) {
    sequence->AppendInterval(engine::Random::Range(0.5f, 2.0f));
    PlayerUIItem->SimulationGiveLike(*sequence);
  }
}

void PvpSettleMentAllPlayerInfo::StopGiveLikePlayerAni() { Tweens::Kill(LikesTag()); }

void PvpSettleMentAllPlayerInfo::OnDisable() { StopGiveLikePlayerAni(); }

void PvpSettleMentAllPlayerInfo::GetCoinByAdCallBack() {
  const auto sdk = HxSDK::SDKMgr::Instance();
  if (!sdk || !panel) return;
  const Ref<PvpSettleMentAllPlayerInfo> self(*this);
  sdk->ShowReward(
      [self] {
        // A second ad watched before the buttons went, or on a board shown again, pays nothing
        // more.
        if (!self || !self->panel || !self->panel->CreditTripledCoins()) return;
        // With 50 coins won the fly is given 150, together with the balance from before the match,
        // not the one that already includes the first credit.
        const int coins = self->panel->MatchCoins();
        if (const auto fly = FlyCoinManager::Instance())
          fly->FlyCoin(self->widgets_.Get<engine::Text>("CoinCntText"),
                       self->widgets_.Find("CoinImg"), self->pageData->CurCoinCnt, coins * 3);
        self->widgets_.Show("BtnRewardX2", false);
        self->widgets_.Show("ContinueBtn", false);
        self->widgets_.Show("BtnNext", true);
      },
      panel->AdPlacement(), false, Language::GetLanguage(LanguageKey::ADFail));
}

void PvpSettleMentAllPlayerInfo::Share() { HxSDK::SDKMgr::ShareOther(); }

void PvpSettleMentAllPlayerInfo::Update() {
  // Fitted again on each update, so a change in CanSetBannerSize takes effect while the board is
  // open.
  if (const auto rect = gameObject().GetComponent<engine::RectTransform>())
    PanelProtocol::FitBanner(*rect, 0.0f, 0.0f, UIUtil::CanSetBannerSize());
}

}  // namespace QM01
