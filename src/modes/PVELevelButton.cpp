/*
 * Draws one level of the strip as locked, unlocked or highest unlocked, and turns taps into calls
 * on the panel. Init ties the button to a level and Refresh redraws it from that level's data, so
 * a pooled button can be tied again on a later opening. All tweens of a button share one tag;
 * Refresh kills by that tag before it resets the root's scale and the resting positions and starts
 * new motion.
 */
#include "modes/PVELevelButton.h"

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Tweens.h"
#include "menu/AudioControl.h"
#include "modes/PVELevelData.h"
#include "modes/PVEPanel.h"

ENGINE_COMPONENT(QM01::PVELevelButton)

namespace QM01 {

namespace {

constexpr float kNormalScale = 1.2f;
constexpr float kSelectedScale = 1.7f;

// An empty ref is passed over, so a child absent from the layout does no harm.
template <class T>
void Show(const engine::Ref<T>& widget, bool shown) {
  if (widget) widget->gameObject().SetActive(shown);
}

// Each looping bob or pulse starts at its own moment, so the strip does not beat in step.
float RandomStart() { return engine::Random::Range(0.3f, 0.5f); }

}  // namespace

void PVELevelButton::OnCreate() {
  Root = transform().Find("Root");
  UnLockRoot = transform().Find("Root/UnLockRoot");
  UnLockNormalImg = transform().Find("Root/UnLockRoot/UnLockNormalImg");
  UnLockSelectImg = transform().Find("Root/UnLockRoot/UnLockSelectImg");
  StarImg0 = transform().Find("Root/Stars/StarImg0");
  StarImg1 = transform().Find("Root/Stars/StarImg1");
  StarImg2 = transform().Find("Root/Stars/StarImg2");
  SwitchBtn = FindWidget<engine::Button>("Root/SwitchBtn");
  MaxUnLockRoot = transform().Find("Root/MaxUnLockRoot");
  MaxUnLockNormalImg = transform().Find("Root/MaxUnLockRoot/MaxUnLockNormalImg");
  MaxUnLockSelectImg = transform().Find("Root/MaxUnLockRoot/MaxUnLockSelectImg");
  MaxUnLockPromptImg = transform().Find("Root/MaxUnLockRoot/MaxUnLockPromptImg");
  RewardCoinRoot = FindWidget<engine::Button>("Root/RewardCoinRoot");
  LockRoot = transform().Find("Root/LockRoot");
  LevelIdText = FindWidget<engine::Text>("Root/LevelIdText");
  if (SwitchBtn) SwitchBtn->onClick.AddListener([this] { OnSwitchClick(); });
  if (RewardCoinRoot) RewardCoinRoot->onClick.AddListener([this] { OnRewardCoinClick(); });
}

// The bob and the pulse loop without end and must stop before their targets go.
void PVELevelButton::OnRelease() { engine::Tweens::Kill(TweenTag()); }

void PVELevelButton::Clear() {
  levelData = nullptr;
  pvePanel = {};
  Root = UnLockRoot = UnLockNormalImg = UnLockSelectImg = {};
  StarImg0 = StarImg1 = StarImg2 = {};
  SwitchBtn = {};
  MaxUnLockRoot = MaxUnLockNormalImg = MaxUnLockSelectImg = MaxUnLockPromptImg = {};
  RewardCoinRoot = {};
  LockRoot = {};
  LevelIdText = {};
}

engine::TweenId PVELevelButton::TweenTag() const {
  // Unique to the instance, so a Refresh of one button leaves its neighbours moving.
  return engine::TweenId(ComponentName() + std::to_string(GetInstanceID()));
}

void PVELevelButton::Init(PVEPanel& panel, const PVELevelData& level, int curLevelId,
                          int maxUnLockLevelId) {
  // Taken at the first use, once the card's children have taken their places.
  if (!startsTaken_) {
    // Recorded once only: a later Init of a pooled button could catch the prompt in mid-bob and
    // take that for its rest.
    if (MaxUnLockPromptImg) promptStart_ = MaxUnLockPromptImg->localPosition();
    if (RewardCoinRoot) coinStart_ = RewardCoinRoot->transform().localPosition();
    startsTaken_ = true;
  }
  levelData = &level;
  pvePanel = engine::Ref<PVEPanel>(panel);
  if (LevelIdText) LevelIdText->SetText(std::to_string(level.LevelId));
  Refresh(curLevelId, maxUnLockLevelId);
  gameObject().SetActive(true);
}

void PVELevelButton::Refresh(int curLevelId, int maxUnLockLevelId) {
  // Comes before the resets below, since a live tween would write over them.
  engine::Tweens::Kill(TweenTag());
  if (!levelData) return;
  const PVELevelData& level = *levelData;
  if (Root) Root->SetLocalScale(engine::Vector3::one() * kNormalScale);
  if (MaxUnLockPromptImg) MaxUnLockPromptImg->SetLocalPosition(promptStart_);
  if (RewardCoinRoot) RewardCoinRoot->transform().SetLocalPosition(coinStart_);
  if (SwitchBtn) SwitchBtn->interactable = level.Unlocked;
  // The bubble and the level number are alternates: the number appears only when no coins are
  // waiting.
  Show(RewardCoinRoot, !level.IsReceiveCoin);
  // With 12 as the highest unlocked level, the bubble of level 11 takes taps and that of level 12
  // does not.
  if (RewardCoinRoot) RewardCoinRoot->interactable = level.LevelId < maxUnLockLevelId;
  Show(LevelIdText, level.IsReceiveCoin);
  // A locked level returns here, so it starts no tween.
  if (!level.Unlocked) {
    Show(UnLockRoot, false);
    Show(MaxUnLockRoot, false);
    Show(LockRoot, true);
    if (LevelIdText) LevelIdText->color = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    return;
  }
  if (LevelIdText) LevelIdText->color = engine::Color::white();
  Show(LockRoot, false);
  DrawUnlocked(level.LevelId == curLevelId, level.LevelId == maxUnLockLevelId);
  // Two stars show StarImg0 and StarImg1 and hide StarImg2.
  Show(StarImg0, level.StarCnt > 0);
  Show(StarImg1, level.StarCnt > 1);
  Show(StarImg2, level.StarCnt > 2);
  // The selected level grows from 1.2 to 1.7; the others keep the normal scale set above.
  if (level.LevelId == curLevelId && Root)
    engine::Tweens::Scale(*Root, kSelectedScale, 0.3f)->SetId(TweenTag());
}

void PVELevelButton::DrawUnlocked(bool selected, bool isMax) {
  const PVELevelData& level = *levelData;
  Show(MaxUnLockRoot, isMax);
  Show(UnLockRoot, !isMax);
  if (isMax) {
    Show(MaxUnLockSelectImg, selected);
    Show(MaxUnLockNormalImg, !selected);
    // The prompt gives way to the bubble: while the highest level still has coins waiting, it
    // stays hidden and still.
    Show(MaxUnLockPromptImg, level.IsReceiveCoin);
    if (level.IsReceiveCoin && MaxUnLockPromptImg)
      engine::Tweens::PunchPosition(*MaxUnLockPromptImg, {0.0f, 30.0f, 0.0f}, 0.8f, 6)
          ->SetDelay(RandomStart())
          .SetLoops(-1)
          .SetId(TweenTag());
  } else {
    Show(UnLockSelectImg, selected);
    Show(UnLockNormalImg, !selected);
  }
  // The bubble pulses only after the level has been passed at least once; before that it is shown
  // at rest.
  if (!level.IsReceiveCoin && level.PassLevelCnt > 0 && RewardCoinRoot)
    engine::Tweens::PunchScale(RewardCoinRoot->transform(), engine::Vector3::one() * 0.8f, 0.8f, 6)
        ->SetDelay(RandomStart())
        .SetLoops(-1)
        .SetId(TweenTag());
}

void PVELevelButton::OnSwitchClick() {
  AudioControl::PlayRSSound("btn");
  if (!levelData || !pvePanel) return;
  // Waiting coins come first: a tap on the card of a passed level collects them, and the card
  // selects its level only once IsReceiveCoin is true.
  if (!levelData->IsReceiveCoin && levelData->PassLevelCnt > 0)
    pvePanel->OnRewardCoinClick(levelData->LevelId);
  else
    pvePanel->OnLevelBtnClick(levelData->LevelId);
}

void PVELevelButton::OnRewardCoinClick() {
  AudioControl::PlayRSSound("btn");
  if (levelData && pvePanel) pvePanel->OnRewardCoinClick(levelData->LevelId);
}

}  // namespace QM01
