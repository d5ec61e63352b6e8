/*
 * Checks how actions are registered, switched and run each frame, using recording actions that
 * write their calls to a shared log. A switch first looks the label up in the manager's registry
 * and then in its state machine, and the two can disagree when actions are added late. The log
 * shows the order of enter, execute and exit, while the SwitchAni flag shows whether a switch took
 * place. The last tests cover reads from the shared game data and the full set of actions of the
 * NPC manager.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "RecordingAction.h"
#include "npc/ActionManager.h"
#include "npc/ai/ActionManagerBase.h"
#include "support/GameTest.h"

using Hx::AI::ActionExcuteState;
using Log = std::vector<std::string>;

namespace {

// A manager that registers Idle and Shoot (and a second Idle, which must lose) at construction.
class TwoActionManager : public Hx::AI::ActionManagerBase<ActionEnum> {
 public:
  // Initialize runs in this constructor's body because the override of InitActions needs log_ and
  // is not reachable by a virtual call while the base is still being built. The data pointer has
  // been moved away by then, so the actions take GameData from the base.
  TwoActionManager(Hx::AI::GameDataPtr data, std::shared_ptr<Log> log)
      : ActionManagerBase(std::move(data)), log_(std::move(log)) {
    Initialize();
  }

  // Kept so that tests can tell the first Idle from the second one, which has the same label.
  std::shared_ptr<RecordingAction> firstIdle;

 protected:
  void InitActions() override {
    firstIdle = std::make_shared<RecordingAction>(ActionEnum::Idle, GameData, log_);
    AddAction(firstIdle);
    AddAction(std::make_shared<RecordingAction>(ActionEnum::Shoot, GameData, log_));
    AddAction(std::make_shared<RecordingAction>(ActionEnum::Idle, GameData, log_));
  }

 private:
  std::shared_ptr<Log> log_;
};

class ActionFramework : public GameTest {
 protected:
  // The log and the data must be declared before the manager, since members are built in this
  // order and the manager takes both.
  std::shared_ptr<Log> calls = std::make_shared<Log>();
  Hx::AI::GameDataPtr data = std::make_shared<Hx::AI::GameData>();
  TwoActionManager manager{data, calls};
};

TEST_F(ActionFramework, SwitchUpdatesTheManagerThenLeavesOldAndEntersNew) {
  // The label reads Idle before any action is current, so the label alone does not show that
  // something is running. A frame at this point does nothing.
  EXPECT_EQ(manager.CurActionLabel(), ActionEnum::Idle);
  EXPECT_EQ(manager.CurAction(), nullptr);
  manager.FrameFun();
  EXPECT_TRUE(calls->empty());

  manager.ExcuteNewState(ActionEnum::Idle);
  EXPECT_EQ(manager.PreAction(), nullptr);
  EXPECT_EQ(manager.CurAction(), manager.firstIdle);
  EXPECT_TRUE(manager.SwitchAni);
  // Cleared by hand, so that the next switch has to set it again.
  manager.SwitchAni = false;

  manager.ExcuteNewState(ActionEnum::Shoot);
  EXPECT_EQ(manager.PreAction(), manager.firstIdle);
  EXPECT_EQ(manager.CurActionLabel(), ActionEnum::Shoot);
  EXPECT_EQ(manager.CurAction()->Label(), ActionEnum::Shoot);
  EXPECT_TRUE(manager.SwitchAni);
  manager.FrameFun();
  // Idle has no execute entry, because the only frame with a current action came after Shoot had
  // been entered.
  EXPECT_EQ(*calls, (Log{"enter:Idle", "exit:Idle", "enter:Shoot", "execute:Shoot"}));
  EXPECT_EQ(manager.firstIdle->ExcuteState(), ActionExcuteState::EXIT);
  EXPECT_EQ(manager.CurAction()->ExcuteState(), ActionExcuteState::EXCUTE);
}

TEST_F(ActionFramework, ReenteringTheCurrentLabelRestartsIt) {
  manager.ExcuteNewState(ActionEnum::Shoot);
  manager.SwitchAni = false;
  calls->clear();
  // The same label is not skipped: one object exits and enters again, and so is both the previous
  // and the current action.
  manager.ExcuteNewState(ActionEnum::Shoot);
  EXPECT_EQ(*calls, (Log{"exit:Shoot", "enter:Shoot"}));
  EXPECT_EQ(manager.PreAction(), manager.CurAction());
  EXPECT_TRUE(manager.SwitchAni);
}

TEST_F(ActionFramework, UnknownLabelLogsAndKeepsTheCurrentAction) {
  manager.ExcuteNewState(ActionEnum::Shoot);
  manager.SwitchAni = false;
  calls->clear();
  manager.ExcuteNewState(ActionEnum::Reload);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "动作Reload不在当前动作缓存内"));
  EXPECT_EQ(manager.CurActionLabel(), ActionEnum::Shoot);
  // The failed lookup comes before any change, so not even the animation flag is touched.
  EXPECT_FALSE(manager.SwitchAni);
  manager.FrameFun();
  EXPECT_EQ(*calls, (Log{"execute:Shoot"}));
}

TEST_F(ActionFramework, LateAndRemovedLabelsOnlyReachTheRegistry) {
  manager.ExcuteNewState(ActionEnum::Shoot);
  // Added after Initialize, Reload is known to the registry but not to the state machine.
  manager.AddAction(std::make_shared<RecordingAction>(ActionEnum::Reload, data, calls));
  calls->clear();
  manager.ExcuteNewState(ActionEnum::Reload);
  // The registry lookup succeeds and moves the label before the state machine refuses, so the
  // label says Reload while Shoot goes on executing.
  EXPECT_EQ(manager.CurActionLabel(), ActionEnum::Reload);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "状态机内不包含此状态对象:Reload"));
  manager.FrameFun();
  EXPECT_EQ(*calls, (Log{"execute:Shoot"}));

  manager.Remove(ActionEnum::Idle);
  EXPECT_EQ(manager.GetAction(ActionEnum::Idle), nullptr);
  manager.ExcuteNewState(ActionEnum::Idle);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "动作Idle不在当前动作缓存内"));
  EXPECT_EQ(manager.CurActionLabel(), ActionEnum::Reload);
  // Removing a label that is already gone must pass without an exception.
  manager.Remove(ActionEnum::Idle);
}

TEST_F(ActionFramework, AnExitedCurrentStateIsNotExecuted) {
  manager.ExcuteNewState(ActionEnum::Shoot);
  // Exit is called on the action itself, so it stays current in the manager but in the exited
  // state, which the frame has to respect.
  manager.CurAction()->Exit();
  calls->clear();
  manager.FrameFun();
  EXPECT_TRUE(calls->empty());
}

TEST_F(ActionFramework, CompletionListenersAreNotSupported) {
  EXPECT_THROW(manager.AddActionCompleteListener([] {}), std::logic_error);
}

// A failed read returns false and leaves the caller's variable alone, so the old 7 survives until
// the key exists. The guarded and the silent read differ only in the log line.
TEST_F(ActionFramework, GuardedReadsLogAMissingKeyAndKeepTheCache) {
  auto action = manager.firstIdle;
  int damage = 7;
  EXPECT_FALSE(action->Guarded("Damage", damage));
  EXPECT_EQ(damage, 7);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "GameData 不存在 Damage key值"));

  log().Clear();
  EXPECT_FALSE(action->Silent("Damage", damage));
  EXPECT_TRUE(log().lines().empty());

  (*data)["Damage"] = 15;
  EXPECT_TRUE(action->Guarded("Damage", damage));
  EXPECT_EQ(damage, 15);
}

TEST_F(ActionFramework, TheNpcManagerHoldsOneActionPerLabelOverItsBlackboard) {
  ActionManager npcManager(data);
  EXPECT_EQ(npcManager.GameData, data);
  EXPECT_EQ(npcManager.CurAction(), nullptr);
  // The loop walks the labels by number up to PickUpWeapons, so a label added after that one would
  // not be covered.
  for (int label = 0; label <= static_cast<int>(ActionEnum::PickUpWeapons); ++label) {
    auto action = npcManager.GetAction(static_cast<ActionEnum>(label));
    ASSERT_TRUE(action) << label;
    EXPECT_EQ(action->Label(), static_cast<ActionEnum>(label));
    // These numbers follow the order of the enum; inserting a label before one of them shifts the
    // expected priorities.
    const bool walks =
        label == 1 || label == 3 || label == 10 || label == 15 || label == 17 || label == 21;
    EXPECT_EQ(action->Priority(), walks ? 1 : 0) << label;
  }
}

}  // namespace
