/*
 * Puts the fade object on layer 14, tints its image and shows it; without that object nothing
 * happens.
 */
#include "player/LevelLoadFade.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

ENGINE_COMPONENT(LevelLoadFade)

void LevelLoadFade::FadeAndLoadLevel(engine::Color color, float /*fadeLength*/, bool /*fadeIn*/) {
  if (!LevelLoadFadeobj) return;
  LevelLoadFadeobj->SetLayer(14);
  if (fadeImage) fadeImage->color = color;
  LevelLoadFadeobj->SetActive(true);
}
