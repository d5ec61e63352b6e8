#include "ReviveAnswer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineError.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "framework/ViewInteractionDispacher.h"
#include "support/GameTest.h"

namespace {

class ReviveAnswerTest : public GameTest {
 protected:
  engine::Ref<ReviveAnswer> Answer(ReviveAnswer::Choice choice) {
    const auto answer = engine::SceneObject::Create("GamePanel")->AddComponent<ReviveAnswer>();
    answer->Listen(choice);
    return answer;
  }

  // Opens the offer the way the modes do and records what it is told.
  void Offer() {
    HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(
        ReviveAnswer::kOpenResurrectionGamePanel,
        engine::Payload(std::shared_ptr<engine::PanelData>(ReviveAnswer::OfferData::Create(
            engine::Payload(), [this](bool continues) { answers.push_back(continues); }))));
  }

  std::vector<bool> answers;
};

TEST_F(ReviveAnswerTest, TakeContinuesOnceAndRefusesLaterOffers) {
  const auto answer = Answer(ReviveAnswer::Choice::Take);
  Offer();
  EXPECT_TRUE(answers.empty()) << "the pop-up answers on a later frame, not inside the offer";
  Step();
  Offer();
  Step();
  Offer();
  Step();
  EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(answer->offers(), 3);
  EXPECT_EQ(answer->taken(), 1);
}

TEST_F(ReviveAnswerTest, RefuseRefusesEveryOffer) {
  const auto answer = Answer(ReviveAnswer::Choice::Refuse);
  Offer();
  Step();
  Offer();
  Step();
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_EQ(answer->taken(), 0);
}

TEST_F(ReviveAnswerTest, AnOfferWithoutItsOpenDataIsAFault) {
  Answer(ReviveAnswer::Choice::Take);
  auto& views = HxFramework::MVC::ViewInteractionDispacher::Instance();
  EXPECT_THROW(views.Dispatch(ReviveAnswer::kOpenResurrectionGamePanel, engine::Payload(3)),
               engine::EngineError);
  EXPECT_THROW(views.Dispatch(ReviveAnswer::kOpenResurrectionGamePanel,
                              engine::Payload(std::shared_ptr<engine::PanelData>(
                                  ZRCommonUIData<int, bool>::Create(0)))),
               engine::EngineError);
}

TEST_F(ReviveAnswerTest, ParsesOnlyTheTwoAnswers) {
  EXPECT_EQ(ReviveAnswer::ParseChoice("take"), ReviveAnswer::Choice::Take);
  EXPECT_EQ(ReviveAnswer::ParseChoice("refuse"), ReviveAnswer::Choice::Refuse);
  for (const std::string text : {"", "Take", "yes", "refuse "})
    EXPECT_FALSE(ReviveAnswer::ParseChoice(text)) << text;
}

TEST_F(ReviveAnswerTest, ADestroyedAnswerStopsListening) {
  const auto answer = Answer(ReviveAnswer::Choice::Take);
  engine::DestroyImmediate(answer);
  EXPECT_FALSE(HxFramework::MVC::ViewInteractionDispacher::Instance().HasKey(
      ReviveAnswer::kOpenResurrectionGamePanel));
}

}  // namespace
