#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/SequenceHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/UIElement.h"

namespace QM01 {

class LotteryItem;
struct LotteryItemData;

// One reel of the lottery: an endless strip of cells that idles slowly, spins fast when a draw
// starts and stops with the drawn cell on its centre line. The cells are stacked from the top
// in child order; at rest the last but one child sits on the centre line with the last below it,
// and a cell that leaves at the bottom comes back at the top.
class LotteryScrollView : public engine::UIElement {
 public:
  // Units a second at curve value 1.
  static constexpr float kRollSpeed = 1800.0f;
  static constexpr float kSettleSpeed = 200.0f;
  // The least a stop moves in a frame, so a stop curve that falls to 0 still ends.
  static constexpr float kMinStopStep = 1.0f;

  int scrollId = 0;
  std::shared_ptr<engine::AnimationCurve> rollingStartCurve;
  std::shared_ptr<engine::AnimationCurve> rollingStopCurve;
  float ScollValueOffSetFirstToEnd = 0.0f;
  float restartValue = 0.0f;
  engine::Vector3 contentInitPos;
  int lastStopId = 0;
  int currentStopId = 0;
  std::map<int, engine::Ref<LotteryItem>> LotteryItemDic;
  engine::SequenceHandle currentCoroutine;
  engine::SequenceHandle slowRollingCoroutine;
  std::function<void()> OnRollEndCallBack;
  engine::Ref<engine::RectTransform> Viewport;
  engine::Ref<engine::RectTransform> Content;

  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "LotteryScrollView"; }
  void Clear() override;

  void OnInit(int reel, engine::Transform& cellTemplate, const std::vector<LotteryItemData>& items,
              std::shared_ptr<engine::AnimationCurve> startCurve,
              std::shared_ptr<engine::AnimationCurve> stopCurve);
  // Starts the idle roll after `wait` seconds unless it is running.
  void ShowAni(float wait);
  // A roll time of 0 or less spins until the reel is disabled.
  void StartRollAni(float rollTime, int stopId, float wait, std::function<void()> end);
  // A stop id of -1 starts no stop.
  void StopRoll(int stopId);
  // Drops a running spin or stop without its end action; the strip stays where it is.
  void StopRollAni();
  // A punch of the stopped cell's picture, joined to what `sequence` placed last.
  void PlayLotterySuccessAni(engine::TweenSequence& sequence);

  // The strip's height over its cells; 0 for an empty strip.
  float CellHeight() const;
  bool IsIdling() const;
  bool IsRolling() const;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  engine::Sequence SlowRolling(float wait);
  engine::Sequence StartRolling(float rollTime, int stopId, float wait);
  engine::Sequence StopRolling(int stopId);
  void ReportEnd();

  static std::size_t CellsBelowCentre(std::size_t cells);
  void InitRollingData(float cellHeight, int cells);
  void ReflashContent();
  // Places the cells by their order, from the top down.
  void LayCells();
  float StripY() const;
  void SetStripY(float y);
  // Lowers the strip by `step`, wrapping below the wrap line; returns the part of the step
  // that counts towards a stop's distance.
  float MoveDown(float& y, float step);
  engine::Ref<LotteryItem> StopCell(int stopId) const;
  // The stop cell's height in the reel window's space.
  float CellYInWindow(const LotteryItem& cell) const;
  float CentreY() const;
  // A click each time the strip has moved one cell.
  static void CountPassed(float& passed, float moved, float cell);
  void StopIdle();

  float cellHeight_ = 0.0f;
};

}  // namespace QM01
