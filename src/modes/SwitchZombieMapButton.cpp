#include "modes/SwitchZombieMapButton.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "menu/AudioControl.h"
#include "modes/MapPageControls.h"
#include "modes/ZombiePanel.h"

ENGINE_COMPONENT(QM01::SwitchZombieMapButton)

namespace QM01 {

namespace {

void Show(const engine::Ref<engine::Transform>& t, bool shown) {
  if (t) t->gameObject().SetActive(shown);
}

}  // namespace

void SwitchZombieMapButton::Awake() {
  if (SwitchBtn)
    SwitchBtn->onClick.AddListener([this] {
      AudioControl::PlayRSSound("btn");
      if (zombiePanel && mapData) zombiePanel->OnSwitchMapBtnClick(*mapData);
    });
}

void SwitchZombieMapButton::Init(engine::Ref<ZombiePanel> panel, const ZombiePageMapData& data,
                                 int curMapId) {
  gameObject().SetActive(true);
  zombiePanel = std::move(panel);
  mapData = &data;
  MapPageControls::DrawMapFace(IconImg, NameText, data.Name);
  if (!data.UnLocked) MapPageControls::DrawLockText(LockText, data.MapUnlockLevel);
  RelashUI(curMapId);
}

void SwitchZombieMapButton::RelashUI(int curMapId) {
  if (!mapData) return;
  const bool current = mapData->MapId == curMapId;
  Show(NoneSelectFrame, !current);
  Show(SelectedRoot, current);
  if (NameText)
    NameText->color = current ? MapPageControls::kCurrentMapColor : engine::Color::white();
  Show(LockRoot, !mapData->UnLocked);
}

}  // namespace QM01
