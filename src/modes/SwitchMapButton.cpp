#include "modes/SwitchMapButton.h"

#include "data/ResourceConstPath.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Ease.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/Tweens.h"
#include "menu/AudioControl.h"
#include "modes/MapPageControls.h"
#include "modes/PVPPanel.h"

ENGINE_COMPONENT(QM01::SwitchMapButton)

namespace QM01 {

namespace {

void Show(const engine::Ref<engine::Transform>& t, bool shown) {
  if (t) t->gameObject().SetActive(shown);
}

void ShowBoxImage(const engine::Ref<engine::Image>& image, const std::string* path) {
  if (image && path) image->SetSprite(*path);
}

const std::string* BoxPath(const ResourceConstPath::GiftBoxPathMap& paths, GiftBoxEnum box) {
  const auto found = paths.find(box);
  return found == paths.end() ? nullptr : &found->second;
}

}  // namespace

void SwitchMapButton::Awake() {
  if (SwitchBtn)
    SwitchBtn->onClick.AddListener([this] {
      AudioControl::PlayRSSound("btn");
      if (pvpPanel && mapData) pvpPanel->OnSwitchMapBtnClick(*mapData);
    });
  if (GiftBoxBtn)
    GiftBoxBtn->onClick.AddListener([this] {
      AudioControl::PlayRSSound("btn");
      if (pvpPanel && mapData) pvpPanel->OnMapGiftBoxBtnClick(*mapData);
    });
}

void SwitchMapButton::OnDisable() { engine::Tweens::Kill(PunchTweenId()); }

std::string SwitchMapButton::PunchTweenId() const {
  return "SwitchMapButtonCloseImgPunch" + std::to_string(GetInstanceID());
}

void SwitchMapButton::Init(engine::Ref<PVPPanel> panel, const PVPPageMapData& data, int curMapId) {
  gameObject().SetActive(true);
  pvpPanel = std::move(panel);
  mapData = &data;
  if (data.GiftBoxData) {
    const GiftBoxEnum box = data.GiftBoxData->GiftBoxEnum;
    ShowBoxImage(OpenImg, BoxPath(ResourceConstPath::GiftBoxOpenSpritePathDic(), box));
    ShowBoxImage(CloseImg, BoxPath(ResourceConstPath::GiftBoxCloseSpritePathDic(), box));
  }
  MapPageControls::DrawMapFace(IconImg, NameText, data.Name);
  if (!data.UnLocked) MapPageControls::DrawLockText(LockText, data.MapUnlockLevel);
  RelashUI(curMapId);
}

void SwitchMapButton::RelashUI(int curMapId) {
  if (!mapData) return;
  const bool current = mapData->MapId == curMapId;
  Show(NoneSelectFrame, !current);
  Show(SelectedRoot, current);
  if (NameText)
    NameText->color = current ? MapPageControls::kCurrentMapColor : engine::Color::white();
  Show(LockRoot, !mapData->UnLocked);
  if (ProgressText)
    ProgressText->SetText("<color=#FFFFFF>" + std::to_string(mapData->MVPCnt) + "</color>/" +
                          std::to_string(mapData->MVPTopCnt));
  ReflashGiftBoxUI();
}

bool SwitchMapButton::BoxClaimable() const {
  return mapData && mapData->GiftBoxData && !mapData->GiftBoxData->IsOpened &&
         mapData->MVPCnt >= mapData->MVPTopCnt;
}

// A map without a box shows its box closed and never pulses.
void SwitchMapButton::ReflashGiftBoxUI() {
  if (!mapData) return;
  const bool opened = mapData->GiftBoxData && mapData->GiftBoxData->IsOpened;
  if (OpenImg) Show(engine::Ref<engine::Transform>(OpenImg->transform()), opened);
  if (CloseImg) Show(engine::Ref<engine::Transform>(CloseImg->transform()), !opened);
  const bool claimable = BoxClaimable();
  if (GiftBoxBtn) GiftBoxBtn->interactable = claimable;
  engine::Tweens::Kill(PunchTweenId());
  if (!CloseImg) return;
  engine::Transform& box = CloseImg->transform();
  engine::Tweens::KillTarget(&box);
  if (!claimable) {
    box.SetLocalScale(engine::Vector3::one());
    return;
  }
  const std::string id = PunchTweenId();
  engine::Tweens::NewSequence()
      ->Append(engine::Tweens::PunchScale(box, {0.2f, 0.2f, 0.2f}, 0.8f, 6, 1.0f)
                   ->SetEase(engine::Ease::InCubic)
                   .SetId(id)
                   .ptr())
      .AppendInterval(0.5f)
      .SetLoops(-1, engine::LoopType::Incremental)
      .SetId(id);
}

}  // namespace QM01
