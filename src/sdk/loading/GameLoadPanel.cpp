/*
 * Runs the splash while scene 1 loads behind it. Start begins the load with activation held,
 * PlayLogo fades the logo in and out, and AllowMenu releases the scene when the fade ends.
 */
#include "sdk/loading/GameLoadPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Tweens.h"

ENGINE_COMPONENT(GameLoadPanel)

void GameLoadPanel::Start() {
  menuLoad_ = engine::SceneManager::LoadSceneAsync(1);
  menuLoad_->allowSceneActivation = false;
  PlayLogo();
}

void GameLoadPanel::PlayLogo() {
  // Keeps the starting colour so AllowMenu can raise its alpha and leave the tint alone.
  if (LoadImg) loadColor_ = LoadImg->color;
  if (BlackImg) engine::Tweens::Tint(*BlackImg, engine::Color(0, 0, 0, 0), 2.0f);
  // With no logo there is no fade to wait for, so the menu is released at once.
  if (!LogoImg) return AllowMenu();
  engine::Tweens::Scale(LogoImg->transform(), 0.6f, 5.0f)->SetUpdate(engine::TweenTime::Real);
  // The callbacks may run after the panel is gone; the Ref lets them test for that.
  const engine::Ref<GameLoadPanel> self(this);
  engine::Tweens::Tint(*LogoImg, engine::Color(1, 1, 1, 1), 1.5f)
      ->SetEase(engine::Ease::Linear)
      .SetUpdate(engine::TweenTime::Real)
      .OnComplete([self] {
        if (!self || !self->LogoImg) return;
        engine::Tweens::Tint(*self->LogoImg, engine::Color(1, 1, 1, 0), 1.5f)
            ->SetEase(engine::Ease::Linear)
            .SetUpdate(engine::TweenTime::Real)
            .OnComplete([self] {
              if (self) self->AllowMenu();
            });
      });
}

void GameLoadPanel::AllowMenu() {
  if (LoadImg) {
    engine::Color shown = loadColor_;
    shown.a = 1.0f;
    engine::Tweens::Tint(*LoadImg, shown, 0.22f)
        ->SetEase(engine::Ease::Linear)
        .SetUpdate(engine::TweenTime::Real);
  }
  if (menuLoad_) menuLoad_->allowSceneActivation = true;
}
