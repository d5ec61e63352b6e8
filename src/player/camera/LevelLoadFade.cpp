/*
 * Tints an already assigned overlay object, moves it to the overlay layer and switches it on; no
 * level is loaded and no fade runs here.
 */
#include "player/camera/LevelLoadFade.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/GameLayers.h"

ENGINE_COMPONENT(LevelLoadFade)

void LevelLoadFade::FadeAndLoadLevel(engine::Color color, float /*fadeLength*/, bool /*fadeIn*/) {
  if (!LevelLoadFadeobj) return;
  LevelLoadFadeobj->SetLayer(HxFramework::GameLayers::Overlay);
  if (fadeImage) fadeImage->color = color;
  LevelLoadFadeobj->SetActive(true);
}
