/*
 * Draws one map card and forwards its press to the owning page. Init binds the page and the record
 * and draws the fixed parts, then RelashUI sets whatever depends on the current map and the lock.
 */
#include "modes/MapCard.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "menu/AudioControl.h"
#include "modes/MapPage.h"
#include "modes/MapPageControls.h"

namespace QM01 {

namespace {

void Show(const engine::Ref<engine::Transform>& t, bool shown) {
  if (t) t->gameObject().SetActive(shown);
}

}  // namespace

void MapCard::Awake() {
  if (SwitchBtn)
    SwitchBtn->onClick.AddListener([this] {
      AudioControl::PlayRSSound("btn");
      // The owner is asked for at press time, since the page may be gone by then.
      if (MapPage* owner = Owner(); owner && mapData) owner->OnSwitchMapBtnClick(*mapData);
    });
}

void MapCard::Init(engine::Ref<MapPage> owner, const MapCardData& data, int curMapId) {
  gameObject().SetActive(true);
  SetOwner(std::move(owner));
  mapData = &data;
  MapPageControls::DrawMapFace(IconImg, NameText, data.Name);
  // The level text is written only here, while RelashUI rereads UnLocked, so a newly unlocked map
  // loses its lock on the next redraw.
  if (!data.UnLocked) MapPageControls::DrawLockText(LockText, data.MapUnlockLevel);
  RelashUI(curMapId);
}

void MapCard::RelashUI(int curMapId) {
  if (!mapData) return;
  const bool current = mapData->MapId == curMapId;
  Show(NoneSelectFrame, !current);
  Show(SelectedRoot, current);
  if (NameText)
    NameText->color = current ? MapPageControls::kCurrentMapColor : engine::Color::white();
  Show(LockRoot, !mapData->UnLocked);
}

}  // namespace QM01
