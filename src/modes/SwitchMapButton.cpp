/*
 * Adds MVP progress and a gift box to a map card and passes a press on the box to the PVP panel.
 * Init picks the box's pictures and then lets MapCard set up the rest; RelashUI writes the
 * progress and ends in ReflashGiftBoxUI, which alone decides between open, closed and pulsing. The
 * pulse runs under an id of the card's own, so a refresh or a disable can stop it.
 */
#include "modes/SwitchMapButton.h"

#include "data/ResourceConstPath.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Ease.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/Tweens.h"
#include "menu/AudioControl.h"
#include "modes/PVPPanel.h"

ENGINE_COMPONENT(QM01::SwitchMapButton)

namespace QM01 {

namespace {

void Show(const engine::Ref<engine::Image>& image, bool shown) {
  if (image) image->gameObject().SetActive(shown);
}

void ShowBoxImage(const engine::Ref<engine::Image>& image, const std::string* path) {
  if (image && path) image->SetSprite(*path);
}

// Returns a pointer into the map, or null for a box it does not list; ShowBoxImage then leaves the
// picture as it is.
const std::string* BoxPath(const ResourceConstPath::GiftBoxPathMap& paths, GiftBoxEnum box) {
  const auto found = paths.find(box);
  return found == paths.end() ? nullptr : &found->second;
}

}  // namespace

void SwitchMapButton::Awake() {
  MapCard::Awake();
  if (GiftBoxBtn)
    GiftBoxBtn->onClick.AddListener([this] {
      AudioControl::PlayRSSound("btn");
      if (pvpPanel && mapData) pvpPanel->OnMapGiftBoxBtnClick(*Map());
    });
}

MapPage* SwitchMapButton::Owner() const { return pvpPanel.get(); }

void SwitchMapButton::SetOwner(engine::Ref<MapPage> owner) {
  pvpPanel = engine::RefCast<PVPPanel>(owner);
}

// The pulse loops without end, so it has to be stopped here or it would go on for a hidden card.
void SwitchMapButton::OnDisable() { engine::Tweens::Kill(PunchTweenId()); }

// The instance id keeps cards apart: stopping one card's pulse leaves the others running.
std::string SwitchMapButton::PunchTweenId() const {
  return "SwitchMapButtonCloseImgPunch" + std::to_string(GetInstanceID());
}

// The record must be a PVPPageMapData, since the cast is not checked. The box is read from the
// argument because the base Init runs last.
void SwitchMapButton::Init(engine::Ref<MapPage> owner, const MapCardData& data, int curMapId) {
  const auto& map = static_cast<const PVPPageMapData&>(data);
  if (map.GiftBoxData) {
    const GiftBoxEnum box = map.GiftBoxData->GiftBoxEnum;
    ShowBoxImage(OpenImg, BoxPath(ResourceConstPath::GiftBoxOpenSpritePathDic(), box));
    ShowBoxImage(CloseImg, BoxPath(ResourceConstPath::GiftBoxCloseSpritePathDic(), box));
  }
  MapCard::Init(std::move(owner), data, curMapId);
}

void SwitchMapButton::RelashUI(int curMapId) {
  MapCard::RelashUI(curMapId);
  if (!mapData) return;
  if (ProgressText)
    ProgressText->SetText("<color=#FFFFFF>" + std::to_string(Map()->MVPCnt) + "</color>/" +
                          std::to_string(Map()->MVPTopCnt));
  ReflashGiftBoxUI();
}

// With 3 MVPs of 3 an unopened box can be claimed; with 2 of 3, or once opened, it cannot.
bool SwitchMapButton::BoxClaimable() const {
  const PVPPageMapData* map = Map();
  return map && map->GiftBoxData && !map->GiftBoxData->IsOpened && map->MVPCnt >= map->MVPTopCnt;
}

// A map without a box shows its box closed and never pulses.
void SwitchMapButton::ReflashGiftBoxUI() {
  const PVPPageMapData* map = Map();
  if (!map) return;
  const bool opened = map->GiftBoxData && map->GiftBoxData->IsOpened;
  Show(OpenImg, opened);
  Show(CloseImg, !opened);
  const bool claimable = BoxClaimable();
  if (GiftBoxBtn) GiftBoxBtn->interactable = claimable;
  // The old pulse is stopped by id and by target before another may start, so repeated refreshes
  // never stack pulses on one box.
  engine::Tweens::Kill(PunchTweenId());
  if (!CloseImg) return;
  engine::Transform& box = CloseImg->transform();
  engine::Tweens::KillTarget(&box);
  if (!claimable) {
    // A pulse stopped halfway leaves the box at an odd size, so a box at rest is put back to full
    // size.
    box.SetLocalScale(engine::Vector3::one());
    return;
  }
  const std::string id = PunchTweenId();
  // A punch of 0.8 seconds and a rest of 0.5 make a round of 1.3 seconds, repeated until killed.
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
