/*
 * Runs one reel of cells: clones them into a strip, rolls the strip downwards and brings the
 * chosen cell to rest on the centre line. OnInit must come first, as it fills LotteryItemDic and
 * works out the rest position, wrap line and restart position that the motion relies on. ShowAni
 * keeps the idle roll in slowRollingCoroutine; StartRollAni puts the spin in currentCoroutine,
 * where StopRoll later replaces it with the stop. All three move through MoveDown, which brings
 * the last child to the front so that a few cells look endless. ReportEnd then calls the stored
 * end action.
 */
#include "menu/LotteryScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SequenceScheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"
#include "menu/AudioControl.h"
#include "menu/LotteryItem.h"
#include "menu/LotteryItemData.h"

ENGINE_COMPONENT(QM01::LotteryScrollView)

namespace QM01 {

using engine::Ref;
using engine::Vector3;

namespace {

void Enable(const Ref<engine::Image>& image, bool on) {
  if (image) image->gameObject().SetActive(on);
}

}  // namespace

void LotteryScrollView::OnCreate() {
  Viewport = FindWidget<engine::RectTransform>("Viewport");
  Content = FindWidget<engine::RectTransform>("Viewport/Content");
}

void LotteryScrollView::Clear() {
  Viewport = {};
  Content = {};
}

// Build ---------------------------------------------------------------------------------------

void LotteryScrollView::OnInit(int reel, engine::Transform& cellTemplate,
                               const std::vector<LotteryItemData>& items,
                               std::shared_ptr<engine::AnimationCurve> startCurve,
                               std::shared_ptr<engine::AnimationCurve> stopCurve) {
  scrollId = reel;
  rollingStartCurve = std::move(startCurve);
  rollingStopCurve = std::move(stopCurve);
  // Without a strip no cells are made; ShowAni and StartRollAni return early on the same test.
  if (!Content) return;
  const engine::RectTransform* templateRect = engine::RectTransform::Find(cellTemplate);
  const float h = templateRect ? templateRect->rect().height : 0.0f;
  for (const LotteryItemData& item : items) {
    const Ref<engine::SceneObject> made =
        engine::Instantiate(Ref<engine::SceneObject>(cellTemplate.gameObject()),
                            Ref<engine::Transform>(Content->transform()));
    made->transform().SetLocalScale(Vector3::one());
    made->SetActive(true);
    const Ref<LotteryItem> cell = made->GetComponent<LotteryItem>();
    // A copy without a LotteryItem stays in the strip and counts towards its height, but no stop
    // can find it.
    if (!cell) continue;
    if (cell->ItemImg) cell->ItemImg->SetSprite(item.SpritePath);
    // At most one badge shows; a quality other than these three hides them all.
    Enable(cell->QuatityBlue, item.Quality == RewardQuality::Blue);
    Enable(cell->QuatityPurple, item.Quality == RewardQuality::Purple);
    Enable(cell->QuatityGold, item.Quality == RewardQuality::Gold);
    cell->Id = item.Id;
    // A repeated id keeps only the later cell here, though both stay in the strip.
    LotteryItemDic[item.Id] = cell;
  }
  // The cell on the centre line at rest counts as the last stop.
  if (!items.empty()) lastStopId = items[items.size() - 1 - CellsBelowCentre(items.size())].Id;
  // Runs after the cloning, because the strip's height comes from its child count.
  InitRollingData(h, Content->transform().childCount());
}

// A strip of three or more keeps one cell below its centre line, so the window above, on and
// below the line is full at rest and through every wrap. Two cells cannot fill the window, and
// with one below the line their rest would lie past the wrap line.
std::size_t LotteryScrollView::CellsBelowCentre(std::size_t cells) { return cells >= 3 ? 1 : 0; }

// Works out the three positions of the strip. With 7 cells of height 100 the strip is 700 high and
// rests at 350 - 50 - 100 = 200, which puts child 5, at -200 inside the strip, on 0. The wrap line
// is then -200 and the restart position 100 - 200 = -100.
void LotteryScrollView::InitRollingData(float cellHeight, int cells) {
  // Must be set before LayCells, which spaces the cells by it.
  cellHeight_ = cellHeight;
  const float height = cellHeight * static_cast<float>(cells);
  Content->SetSizeDelta({Content->sizeDelta().x, height});
  LayCells();
  const float below = static_cast<float>(CellsBelowCentre(static_cast<std::size_t>(cells)));
  const float rest = height / 2.0f - cellHeight / 2.0f - below * cellHeight;
  Vector3 at = Content->transform().localPosition();
  at.y = rest;
  Content->transform().SetLocalPosition(at);
  contentInitPos = at;
  ScollValueOffSetFirstToEnd = -rest;
  restartValue = cellHeight - rest;
}

// Positions are relative to the strip's middle: 7 cells of 100 run from 300 for the first child
// down to -300 for the last.
void LotteryScrollView::LayCells() {
  engine::Transform& strip = Content->transform();
  const float top =
      cellHeight_ * static_cast<float>(strip.childCount()) / 2.0f - cellHeight_ / 2.0f;
  for (int i = 0; i < strip.childCount(); ++i)
    strip.GetChild(i)->SetLocalPosition({0.0f, top - cellHeight_ * static_cast<float>(i), 0.0f});
}

// Motion --------------------------------------------------------------------------------------

float LotteryScrollView::CellHeight() const {
  if (!Content || Content->transform().childCount() == 0) return 0.0f;
  return Content->rect().height / static_cast<float>(Content->transform().childCount());
}

// Reads Content unchecked, so callers must have tested it.
float LotteryScrollView::StripY() const { return Content->transform().localPosition().y; }

void LotteryScrollView::SetStripY(float y) {
  Vector3 at = Content->transform().localPosition();
  at.y = y;
  Content->transform().SetLocalPosition(at);
}

// Changes only the caller's y and the cell order; the caller must write y back with SetStripY.
float LotteryScrollView::MoveDown(float& y, float step) {
  y -= step;
  if (y >= ScollValueOffSetFirstToEnd) return step;
  const float below = ScollValueOffSetFirstToEnd - y;
  engine::Transform& strip = Content->transform();
  // The bottom cell becomes the first child, and laying the cells again shifts the others one
  // place down.
  if (strip.childCount() > 0) strip.GetChild(strip.childCount() - 1)->SetAsFirstSibling();
  LayCells();
  // One cell above the wrap line, which cancels that shift. With 7 cells of 100, the old first
  // cell stood at 300 - 200 = 100 in the window and now stands at 200 - 100 = 100, so no jump
  // shows.
  y = restartValue;
  return below;
}

void LotteryScrollView::CountPassed(float& passed, float moved, float cell) {
  passed += moved;
  if (cell <= 0.0f || passed < cell) return;
  // The remainder is dropped: with cells of 100 and steps of 30 the sound plays on the fourth
  // step, at 120, and the count starts again from 0. A step longer than a cell still plays one
  // sound.
  passed = 0.0f;
  AudioControl::PlayRSSound("Slot");
}

bool LotteryScrollView::IsIdling() const {
  return engine::SequenceScheduler::IsRunning(slowRollingCoroutine);
}

// Covers spin and stop alike, since both are kept in currentCoroutine, and the wait before a spin
// as well.
bool LotteryScrollView::IsRolling() const {
  return engine::SequenceScheduler::IsRunning(currentCoroutine);
}

void LotteryScrollView::StopIdle() {
  if (slowRollingCoroutine) StopSequence(slowRollingCoroutine);
  slowRollingCoroutine = {};
}

// Idle roll -----------------------------------------------------------------------------------

void LotteryScrollView::ShowAni(float wait) {
  // The handle also counts as running during the wait, so a second call then does not start
  // another roll.
  if (!Content || IsIdling()) return;
  slowRollingCoroutine = StartSequence(SlowRolling(wait));
}

engine::Sequence LotteryScrollView::SlowRolling(float wait) {
  // Higher reels idle faster: reel 0 moves 200 units a second, reel 2 moves 300.
  const float speed = 200.0f + 50.0f * static_cast<float>(scrollId);
  if (wait > 0.0f) co_await engine::WaitSeconds(wait);
  // Has no end of its own; StopIdle ends it from outside.
  while (true) {
    float y = StripY();
    MoveDown(y, engine::Time::deltaTime() * speed);
    SetStripY(y);
    co_await engine::NextFrame();
  }
}

// Spin ----------------------------------------------------------------------------------------

void LotteryScrollView::StartRollAni(float rollTime, int stopId, float wait,
                                     std::function<void()> end) {
  if (!Content) return;
  // A symbol the strip does not carry would leave the stop without a target.
  if (stopId != -1 && !LotteryItemDic.contains(stopId) && !LotteryItemDic.empty())
    stopId = LotteryItemDic.begin()->first;
  // Stored before the spin starts, because ReflashContent copies it into lastStopId.
  currentStopId = stopId;
  if (currentCoroutine) StopSequence(currentCoroutine);
  // Replaces the action of a spin that was still running; that older action is not called.
  OnRollEndCallBack = std::move(end);
  currentCoroutine = StartSequence(StartRolling(rollTime, stopId, wait));
}

engine::Sequence LotteryScrollView::StartRolling(float rollTime, int stopId, float wait) {
  if (wait > 0.0f) co_await engine::WaitSeconds(wait);
  // The idle roll goes on through the wait and must end here, or two sequences would move the
  // strip in the same frame.
  StopIdle();
  ReflashContent();
  const float cell = CellHeight();
  // Read after ReflashContent, which has just put the strip back at its rest position.
  float y = StripY();
  float t = 0.0f;
  float passed = 0.0f;
  while (rollTime <= 0.0f || t <= rollTime) {
    const float dt = engine::Time::deltaTime();
    t += dt;
    // The start curve is read by seconds since the spin began, not by a share of rollTime.
    const float curve = rollingStartCurve ? rollingStartCurve->Evaluate(t) : 1.0f;
    const float step = dt * curve * kRollSpeed;
    MoveDown(y, step);
    SetStripY(y);
    CountPassed(passed, step, cell);
    co_await engine::NextFrame();
  }
  // Keep this last: for a real stop id StopRoll stops the very sequence that is running here.
  StopRoll(stopId);
}

void LotteryScrollView::StopRoll(int stopId) {
  // With nothing to stop on, the end is reported at once and currentCoroutine is left alone.
  if (stopId == -1 || !Content) {
    ReportEnd();
    return;
  }
  if (currentCoroutine) StopSequence(currentCoroutine);
  currentCoroutine = StartSequence(StopRolling(stopId));
}

Ref<LotteryItem> LotteryScrollView::StopCell(int stopId) const {
  const auto found = LotteryItemDic.find(stopId);
  return found == LotteryItemDic.end() ? Ref<LotteryItem>() : found->second;
}

float LotteryScrollView::CentreY() const { return Viewport->transform().localPosition().y; }

// Goes through the cell's world position, so the result includes the strip's movement as well as
// the cell's place in it.
float LotteryScrollView::CellYInWindow(const LotteryItem& cell) const {
  return Viewport->transform().InverseTransformPoint(cell.transform().position()).y;
}

engine::Sequence LotteryScrollView::StopRolling(int stopId) {
  const Ref<LotteryItem> stopCell = StopCell(stopId);
  if (!stopCell || !Viewport) {
    ReportEnd();
    co_return;
  }
  const float cell = CellHeight();
  const float centre = CentreY();
  const float target = CellYInWindow(*stopCell);
  co_await engine::NextFrame();

  // The strip only rolls down, so a cell already below the centre needs nearly a full turn. In a
  // strip 700 high with the centre at 0, a cell at 300 needs 300 and one at -100 needs 700 - 100 =
  // 600.
  const float total =
      target < centre ? Content->rect().height - (centre - target) : target - centre;
  float covered = 0.0f;
  float passed = 0.0f;
  float y = StripY();
  // Aims 10 units past the distance; the loop further down then settles the cell on the line.
  while (covered < total + 10.0f) {
    co_await engine::EndOfFrame();
    // A cell already on the centre line leaves no distance to share out.
    const float share = total > 0.0f ? covered / total : 1.0f;
    // The stop curve is read by the share of the distance covered, which can pass 1 in the last
    // units.
    const float speed = rollingStopCurve ? rollingStopCurve->Evaluate(share) : 1.0f;
    const float step = std::max(engine::Time::deltaTime() * speed * kRollSpeed, kMinStopStep);
    const float credit = MoveDown(y, step);
    SetStripY(y);
    covered += credit;
    CountPassed(passed, credit, cell);
  }

  // Measured afresh from the cell's real place. Positive means the cell lies below the centre and
  // the strip must rise.
  const float d = centre - CellYInWindow(*stopCell);
  float moved = 0.0f;
  while (moved < std::fabs(d)) {
    co_await engine::EndOfFrame();
    // Capped at what is left, so the last step ends on the measured distance.
    const float step = std::min(engine::Time::deltaTime() * kSettleSpeed, std::fabs(d) - moved);
    moved += step;
    y = StripY();
    if (d > 0.0f) {
      y += step;
    } else {
      MoveDown(y, step);
    }
    SetStripY(y);
  }
  ReportEnd();
}

// Also a reel that cannot stop on its symbol reports, so the draw ends and pays.
void LotteryScrollView::ReportEnd() {
  // A copy, so an end action that starts the next spin does not replace itself mid-call.
  if (const std::function<void()> end = OnRollEndCallBack) end();
}

// Re-lay --------------------------------------------------------------------------------------

// The cells go back to table order with the last stop's cell on the centre line at rest, so the
// strip shows the symbol it last stopped on.
void LotteryScrollView::ReflashContent() {
  if (!Content) return;
  int place = 0;
  for (const auto& [id, cell] : LotteryItemDic) {
    // The last stop is left out and place does not advance for it. With ids 1 to 7 and last stop
    // 3, the order becomes 1, 2, 4, 5, 6, 7, 3, and moving 3 to index 5 gives 1, 2, 4, 5, 6, 3, 7.
    if (!cell || id == lastStopId) continue;
    cell->transform().SetSiblingIndex(place++);
  }
  const int cells = Content->transform().childCount();
  if (const Ref<LotteryItem> last = StopCell(lastStopId))
    last->transform().SetSiblingIndex(
        cells - 1 - static_cast<int>(CellsBelowCentre(static_cast<std::size_t>(cells))));
  LayCells();
  // Set after the layout, so the new target takes the centre only at the next re-lay.
  lastStopId = currentStopId;
  Content->transform().SetLocalPosition(contentInitPos);
}

void LotteryScrollView::StopRollAni() {
  if (currentCoroutine) StopSequence(currentCoroutine);
  currentCoroutine = {};
  OnRollEndCallBack = {};
}

// The re-lay puts the strip at rest. Once a spin is past its wait, lastStopId already holds its
// target, so the drawn symbol shows even when the spin is cut short.
void LotteryScrollView::OnDisable() {
  ReflashContent();
  StopRollAni();
  StopIdle();
}

void LotteryScrollView::PlayLotterySuccessAni(engine::TweenSequence& sequence) {
  const Ref<LotteryItem> cell = StopCell(currentStopId);
  if (!cell || !cell->ItemImg) return;
  const auto punch =
      engine::Tweens::PunchScale(cell->ItemImg->transform(), {0.2f, 0.2f, 0.2f}, 1.0f, 6, 0.5f);
  // Shares the sequence's id, so the punch can be addressed together with it.
  punch->SetEase(engine::Ease::Linear).SetId(sequence.id());
  sequence.Join(punch);
}

}  // namespace QM01
