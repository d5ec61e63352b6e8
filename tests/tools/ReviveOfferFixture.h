#pragma once

#include <memory>
#include <vector>

#include "ReviveAnswer.h"
#include "engine/core/Payload.h"
#include "engine/core/Time.h"
#include "engine/ui/PanelData.h"
#include "framework/ViewInteractionDispacher.h"
#include "support/GameTest.h"

// Opens the revive offer the way the modes do, with the game stopped, and records each answer.
class ReviveOfferFixture : public GameTest {
 protected:
  void Offer() {
    engine::Time::SetTimeScale(0.0f);
    HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(
        ReviveAnswer::kOpenResurrectionGamePanel,
        engine::Payload(std::shared_ptr<engine::PanelData>(
            ReviveAnswer::OfferData::Create(engine::Payload(), [this](bool continues) {
              engine::Time::SetTimeScale(1.0f);
              answers.push_back(continues);
            }))));
  }

  std::vector<bool> answers;
};
