/*
 * Plays the match-up screen from its opening to the hand-over to loading. OnInit binds the
 * widgets, creates the mediator and deals the rosters onto the cards; OnShow sets the pots and
 * starts the opening tweens, which end in RevealCards. Each card found reports back twice: through
 * SetLoadCompleteNum, which starts ClosingSequence once all cards are in, and through OnCardFound,
 * which adds up its side's cups. ClosingSequence then throws the coins into the prize, closes all
 * panels and opens LoadingPanel with the data kept from OnOpen.
 */
#include "modes/PVPMatchPanel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/UIUtil.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EndOfFrame.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WaitSeconds.h"
#include "engine/ui/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILayer.h"
#include "engine/window/ScreenClear.h"
#include "framework/CommandDispatcher.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "match/GameAudioControl.h"
#include "menu/AudioControl.h"
#include "menu/LoadingPanel.h"
#include "menu/PanelProtocol.h"
#include "modes/ModeMaps.h"
#include "modes/PVPMatchPanelMediator.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/PlayerModelProxy.h"

ENGINE_COMPONENT(QM01::PVPMatchPanel)

namespace QM01 {
namespace {

using engine::Ref;
using engine::Vector3;

// Shared by this panel's tweens and its closing sequence, so OnHide can cancel them by one name. A
// new tween here needs this id too, or it keeps running after the screen is hidden.
constexpr std::string_view kTweenId = "PVPMatchPanel";
// The load count must reach exactly this number before the closing starts.
constexpr int kCards = 2 * PVPMatchPanel::kCardsPerSide;

template <class T>
Ref<T> On(const Ref<engine::Transform>& node) {
  return node ? node->gameObject().GetComponent<T>() : Ref<T>();
}

}  // namespace

int PVPMatchPanel::FeeCoin() {
  const PVPMapModel* map = ModeMaps::CurMap(GameInfoProxy::Instance().GameMode);
  // Without a current map the fee is 0, and the pots and the prize all read 0.
  return map ? map->FeeCoin : 0;
}

void PVPMatchPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  // Built before anything else, because the lookups below go through this index.
  widgets_.Build(transform());
  // PlaceCards and ShowCupTotals read the mediator's PageData, so it has to exist before them,
  // even if there is no application root to register it with.
  mediator = std::make_shared<PVPMatchPanelMediator>(Ref<engine::Component>(*this));
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance())
    root->RegisterMediator(mediator);
  for (int i = 0; i < kCardsPerSide; ++i) {
    // Blue cards take the first kCardsPerSide numbers and red ones carry on from there. Both lists
    // must be filled before PrepareWidgets, which mirrors the red cards.
    BlueCampPVPInfoItemUIList[static_cast<std::size_t>(i)] =
        widgets_.Get<PVPInfoItem>("PVPInfoItem" + std::to_string(i));
    RedCampPVPInfoItemUIList[static_cast<std::size_t>(i)] =
        widgets_.Get<PVPInfoItem>("PVPInfoItem" + std::to_string(i + kCardsPerSide));
  }
  PrepareWidgets();
  PlaceCards();
  if (const Ref<engine::Transform> holder = widgets_.Find("VSEffectRoot")) {
    if (const auto effect = engine::ResourceFolder::Load<engine::ObjectTemplate>("Effect/VS")) {
      const Ref<engine::SceneObject> made = engine::Instantiate(*effect, holder);
      if (made) {
        made->transform().SetLocalPosition(Vector3::zero());
        made->transform().SetLocalRotation(engine::Quaternion::identity());
        made->transform().SetLocalScale(Vector3::one());
      }
    }
  }
  ShowCupTotals();
}

void PVPMatchPanel::PrepareWidgets() {
  if (const Ref<engine::Image> vs = widgets_.Get<engine::Image>("VSImg")) {
    // Starts transparent and inactive; StartOpening activates it and fades it in.
    vs->color = {1, 1, 1, 0};
    vs->gameObject().SetActive(false);
  }
  widgets_.Show("VSEffectRoot", false);
  for (std::string_view side : {"BlueCampRoot", "RedCampRoot"}) {
    // Zero height keeps both camps out of sight until StartOpening scales them up.
    if (const Ref<engine::Transform> root = widgets_.Find(side)) root->SetLocalScale({1, 0, 1});
  }
  // The red side opens mirrored; its cards are mirrored back so their faces read the right way.
  for (const Ref<PVPInfoItem>& card : RedCampPVPInfoItemUIList)
    if (card) card->transform().SetLocalScale({-1, 1, 1});
}

void PVPMatchPanel::PlaceCards() {
  if (!mediator) return;
  const PVPMatchPageData& page = mediator->PageData;
  const auto entry = [](const std::vector<AIPVPData>& camp, int k) -> const AIPVPData* {
    // A roster shorter than its side gives null, which InitOrReflashUI draws as an empty card with
    // 0 cups.
    return k < static_cast<int>(camp.size()) ? &camp[static_cast<std::size_t>(k)] : nullptr;
  };
  // Taken as a shuffled order of card positions and used for both sides: if it begins 2, 0, the
  // first entry of each camp goes to card 2 and the second to card 0.
  const std::vector<int> slot = UIUtil::RandomArrayIndex(kCardsPerSide);
  for (int k = 0; k < kCardsPerSide - 1; ++k) {
    const auto s = static_cast<std::size_t>(slot[static_cast<std::size_t>(k)]);
    if (const auto& red = RedCampPVPInfoItemUIList[s])
      red->InitOrReflashUI(this, entry(page.AIRedCampPVPList, k), nullptr, false);
    if (const auto& blue = BlueCampPVPInfoItemUIList[s])
      blue->InitOrReflashUI(this, entry(page.AIBlueCampPVPList, k), nullptr, false);
  }
  // The position left over holds the player on their own side and, facing them, the last entry of
  // the other camp. The player's own camp is therefore read only up to kCardsPerSide - 2.
  const auto last = static_cast<std::size_t>(slot[kCardsPerSide - 1]);
  const bool playerBlue = page.PlayerPVPData.Camp == PVPCamp::BLUE;
  const auto& own = playerBlue ? BlueCampPVPInfoItemUIList[last] : RedCampPVPInfoItemUIList[last];
  const auto& other = playerBlue ? RedCampPVPInfoItemUIList[last] : BlueCampPVPInfoItemUIList[last];
  if (own) own->InitOrReflashUI(this, nullptr, &page.PlayerPVPData, true);
  const std::vector<AIPVPData>& otherCamp =
      playerBlue ? page.AIRedCampPVPList : page.AIBlueCampPVPList;
  if (other) other->InitOrReflashUI(this, entry(otherCamp, kCardsPerSide - 1), nullptr, false);
}

void PVPMatchPanel::ShowCupTotals() {
  const int cups = PlayerModelProxy::Instance().PlayerModel().CurCup();
  const bool playerBlue = mediator && mediator->PageData.PlayerPVPData.Camp == PVPCamp::BLUE;
  // PCup is the blue total and TCup the red one. The player's side starts from their own cups and
  // the other from 0; OnCardFound adds the rest. Without a mediator the player counts as red.
  PCup = playerBlue ? cups : 0;
  TCup = playerBlue ? 0 : cups;
  widgets_.SetText("TxtCupL", std::to_string(PCup));
  widgets_.SetText("TxtCupR", std::to_string(TCup));
}

void PVPMatchPanel::OnOpen(const std::shared_ptr<engine::PanelData>& uiData) {
  // Data of another type leaves fqData null, and ClosingSequence then logs an error instead of
  // opening LoadingPanel.
  fqData = std::dynamic_pointer_cast<LoadingUIData>(uiData);
}

void PVPMatchPanel::SetPotsScale(float scale) {
  for (std::string_view held : {"ImgCoinL", "ImgCoinR", "TxtAllCoin"}) {
    const Ref<engine::Transform> node = widgets_.Find(held);
    // The parent is scaled, so whatever sits beside the icon or the text in that node shrinks and
    // grows with it.
    if (node && node->parent()) node->parent()->SetLocalScale(Vector3::one() * scale);
  }
}

void PVPMatchPanel::OnShow() {
  SetPotsScale(0.0f);
  widgets_.SetText("TxtAllCoin", "0");
  // Each pot shows half the prize: with a fee of 100 both read 500, and ClosingSequence pays out a
  // Bonus of 1000.
  const std::string pot = std::to_string(FeeCoin() * 5);
  widgets_.SetText("TxtCoinL", pot);
  widgets_.SetText("TxtCoinR", pot);
  StartOpening();
}

void PVPMatchPanel::StartOpening() {
  const Ref<engine::Transform> blue = widgets_.Find("BlueCampRoot");
  const Ref<engine::Transform> red = widgets_.Find("RedCampRoot");
  const Ref<engine::Image> vs = widgets_.Get<engine::Image>("VSImg");
  const auto opening = engine::Tweens::NewSequence();
  // With all widgets present, the camps unfold together from 0.1 s to 0.45 s, the VS mark drops in
  // until 0.75 s, and only then does RevealCards run.
  opening->AppendInterval(0.1f);
  if (blue)
    opening->Append(
        engine::Tweens::Scale(*blue, Vector3::one(), 0.35f)->SetEase(engine::Ease::OutBack));
  if (red)
    opening->Join(
        engine::Tweens::Scale(*red, Vector3{-1, 1, 1}, 0.35f)->SetEase(engine::Ease::OutBack));
  opening->AppendCallback([vs] {
    GameAudioControl::PlaySound("PVPMatchStart", 1.0f);
    if (!vs) return;
    vs->gameObject().SetActive(true);
    // Set in the callback ahead of the scale tween, so the mark shrinks from ten times its size
    // down to 1.
    vs->transform().SetLocalScale(Vector3::one() * 10.0f);
  });
  if (vs) {
    opening->Append(engine::Tweens::Scale(vs->transform(), 1.0f, 0.3f));
    opening->Join(engine::Tweens::Fade(*vs, 1.0f, 0.3f));
  }
  const Ref<PVPMatchPanel> self(*this);
  opening->AppendCallback([self] {
    if (!self) return;
    self->widgets_.Show("VSEffectRoot", true);
    self->RevealCards();
  });
  opening->SetId(kTweenId);
}

// A few cards appear at once, the player's always; the rest are "found" 0.2 s apart from 0.5 s.
void PVPMatchPanel::RevealCards() {
  const std::vector<int> order = UIUtil::RandomArrayIndex(kCards);
  // Caps the cards that a coin toss may show at once. The test is <=, so a count of 2 lets up to
  // three through; the player's card ignores the cap and can come on top of them.
  const int count = engine::Random::Range(0, 5);
  int shownAtOnce = 0;
  float wait = 0.5f;
  for (int j = 0; j < kCards; ++j) {
    // Positions below kCardsPerSide are blue cards; the rest are red after subtracting
    // kCardsPerSide.
    const int s = order[static_cast<std::size_t>(j)];
    const bool blue = s < kCardsPerSide;
    const Ref<PVPInfoItem>& card =
        blue ? BlueCampPVPInfoItemUIList[static_cast<std::size_t>(s)]
             : RedCampPVPInfoItemUIList[static_cast<std::size_t>(s - kCardsPerSide)];
    const bool flag = shownAtOnce <= count && engine::Random::Range(0, 2) == 1;
    if (!card) {
      // A missing card is counted as loaded, since otherwise the total would never reach kCards
      // and the screen would not move on.
      SetLoadCompleteNum(LoadCompleteNum() + 1);
      continue;
    }
    const Ref<PVPMatchPanel> self(*this);
    // A plain pointer is enough here: the card itself calls found, after testing that it still
    // exists.
    PVPInfoItem* item = card.get();
    const auto found = [self, blue, item] {
      if (self) self->OnCardFound(blue, *item);
    };
    if (flag || card->IsPlayer) {
      card->LoadOption(true, 0.0f, 0.0f, found);
      ++shownAtOnce;
    } else {
      // Both bounds are the same, so the waits are exact: 0.5 s, 0.7 s, 0.9 s and so on, in the
      // shuffled order.
      card->LoadOption(false, wait, wait, found);
      wait += 0.2f;
    }
  }
}

// The player's own trophies are the side's starting value.
void PVPMatchPanel::OnCardFound(bool blue, const PVPInfoItem& card) {
  // A reference to the side's running total, so each card builds on the last. If the player is
  // blue with 120 cups, a found blue card with 80 brings the label to 200, while the player's own
  // card leaves it at 120.
  int& total = blue ? PCup : TCup;
  if (!card.IsPlayer) total += card.Cups();
  widgets_.SetText(blue ? "TxtCupL" : "TxtCupR", std::to_string(total));
  if (const Ref<engine::Transform> cup = widgets_.Find(blue ? "ImgCupL" : "ImgCupR")) {
    // Jumps to 1.4 and eases back to 1, a short bump for each card found.
    cup->SetLocalScale(Vector3::one() * 1.4f);
    engine::Tweens::Scale(*cup, 1.0f, 0.2f)->SetEase(engine::Ease::InBack).SetId(kTweenId);
  }
}

void PVPMatchPanel::SetLoadCompleteNum(int value) {
  mLoadCompleteNum = value;
  // Tests for equality, so neither a lower count nor one past kCards starts the closing.
  if (mLoadCompleteNum != kCards) return;
  engine::Log::Info("ChooseWeapon");
  const Ref<PVPMatchPanel> self(*this);
  // Starts from the tweens' next update, so hiding the screen first cancels it.
  const auto start = engine::Tweens::NewSequence();
  start->OnComplete([self] {
    if (self) self->StartSequence(std::string(kTweenId), self->ClosingSequence());
  });
  start->SetId(kTweenId);
}

void PVPMatchPanel::AddCoin(int coin) {
  // Counts landed pairs, not coins. The running figure is a multiple of the rounded-down step, so
  // the last landing writes the exact Bonus: with a fee of 100, 30 landings of 33 make 990 and the
  // label ends on 1000.
  ++curAddNum;
  widgets_.SetText("TxtAllCoin", std::to_string(coin * curAddNum));
  if (curAddNum == AddNum) widgets_.SetText("TxtAllCoin", std::to_string(Bonus));
}

engine::Sequence PVPMatchPanel::ClosingSequence() {
  // Both values must be set before the first coin lands, because AddCoin compares and pays out
  // with them.
  AddNum = 30;
  Bonus = FeeCoin() * 10;
  for (std::string_view held : {"ImgCoinL", "ImgCoinR", "TxtAllCoin"}) {
    const Ref<engine::Transform> node = widgets_.Find(held);
    if (node && node->parent()) {
      engine::Tweens::Scale(*node->parent(), 1.0f, 0.8f)
          ->SetEase(engine::Ease::OutBack)
          .SetId(kTweenId);
    }
  }
  // Integer division loses the remainder, here and in step / 2. With a Bonus of 1000 the step is
  // 33 and each pot goes from 500 down by 16 a throw, leaving 20 after 30 throws; the pots are
  // therefore set to "0" after the loop.
  const int step = Bonus / AddNum;
  int pot = Bonus / 2;
  for (int i = 0; i < AddNum; ++i) {
    co_await engine::WaitSeconds(0.03f);
    pot = std::max(0, pot - step / 2);
    widgets_.SetText("TxtCoinL", std::to_string(pot));
    widgets_.SetText("TxtCoinR", std::to_string(pot));
    FlyCoinPair(step);
    GameAudioControl::PlaySound("GetCoin", 1.0f);
  }
  widgets_.SetText("TxtCoinL", "0");
  widgets_.SetText("TxtCoinR", "0");
  // A coin flies for 1.8 s, so this wait lets the last pair land and the final prize show before
  // the screen closes.
  co_await engine::WaitSeconds(3.0f);
  engine::ScreenClear::ToBlack();
  co_await engine::EndOfFrame();
  AudioControl::StopRSMucic();
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
      static_cast<int>(CmdEnum::ReduceEquippedWeaponTryUseCnt));
  // Copied before CloseAll, because ClearUIComponents drops fqData. The steps after CloseAll use
  // this local and no member of the panel.
  const std::shared_ptr<LoadingUIData> load = fqData;
  engine::PanelManager::CloseAll();
  if (load) {
    engine::PanelManager::Open<LoadingPanel>(engine::UILayer::PopUp, load);
  } else {
    engine::Log::Error("PVPMatchPanel: no scene to load");
  }
}

// Both pots throw a coin that scatters over the middle and then drops into the prize; the red
// one counts the prize up when it lands.
void PVPMatchPanel::FlyCoinPair(int step) {
  const Ref<engine::Transform> coin = widgets_.Find("ImgCoin");
  const Ref<engine::Transform> layer = widgets_.Find("ImgCoinParent");
  const Ref<engine::Transform> prize = widgets_.Find("ImgAllCoin");
  if (!coin || !layer || !prize) {
    // Without the nodes for a flight the step is still counted, so the prize reaches its full
    // value.
    AddCoin(step);
    return;
  }
  const int x = engine::Random::Range(-150, 151);
  const int y = engine::Random::Range(-50, 51);
  // Turns the scatter from the layer's own units into world units, in which the coins are moved.
  const float unit = layer->lossyScale().x;
  const Vector3 centre = layer->position();
  const Ref<PVPMatchPanel> self(*this);
  for (const bool blue : {true, false}) {
    const Ref<engine::Transform> from = widgets_.Find(blue ? "ImgCoinL" : "ImgCoinR");
    const Ref<engine::SceneObject> made =
        engine::Instantiate(Ref<engine::SceneObject>(coin->gameObject()), layer);
    if (!made) continue;
    made->SetActive(true);
    engine::Transform& flying = made->transform();
    if (from) flying.SetPosition(from->position());
    // The pair lands mirrored about the centre: with x 100, y 20 and a unit of 0.5, the blue coin
    // goes to (50, 10) and the red one to (-50, 10) from it.
    const Vector3 scatter =
        centre + Vector3{static_cast<float>(blue ? x : -x), static_cast<float>(y), 0} * unit;
    const Vector3 turn{static_cast<float>(engine::Random::Range(-60, 61)),
                       static_cast<float>(engine::Random::Range(-60, 61)),
                       static_cast<float>(engine::Random::Range(-180, 180))};
    const auto flight = engine::Tweens::NewSequence();
    flight->Append(engine::Tweens::Move(flying, scatter, 1.3f)->SetEase(engine::Ease::OutCubic));
    flight->Join(engine::Tweens::Rotate(flying, turn, 1.3f)->SetEase(engine::Ease::OutCubic));
    // The prize's position is read now, at launch; a later move of the prize does not bend the
    // flight.
    flight->Append(engine::Tweens::Move(flying, prize->position(), 0.5f));
    flight->Join(engine::Tweens::Rotate(flying, Vector3::zero(), 0.5f));
    flight->AppendCallback([self, made, blue, step] {
      // The clone is destroyed whether or not the panel still exists; only the count depends on
      // self. Counting the red coin alone gives one AddCoin per pair, which matches AddNum.
      if (made) engine::Destroy(made);
      if (!blue && self) self->AddCoin(step);
    });
    flight->SetId(kTweenId);
  }
}

void PVPMatchPanel::Update() {
  const Ref<engine::Image> vs = widgets_.Get<engine::Image>("VSImg");
  // The node being fitted is the VS image's parent. It is refitted every frame, so a change in
  // CanSetBannerSize takes effect without an event.
  if (!vs || !vs->transform().parent()) return;
  if (engine::RectTransform* rect = engine::RectTransform::Find(*vs->transform().parent()))
    PanelProtocol::FitBanner(*rect, 0.0f, 0.0f, UIUtil::CanSetBannerSize());
}

void PVPMatchPanel::OnHide() {
  // Both calls are needed: the first ends the tweens, including the empty one that is about to
  // start the closing, and the second stops ClosingSequence if it is already running.
  engine::Tweens::Kill(kTweenId);
  StopSequence(kTweenId);
}

void PVPMatchPanel::OnClose() {
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance())
    root->RemoveMediator(std::string(PVPMatchPanelMediator::NAME));
}

void PVPMatchPanel::ClearUIComponents() {
  UIPanel::ClearUIComponents();
  fqData.reset();
}

}  // namespace QM01
