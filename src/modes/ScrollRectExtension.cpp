/*
 * Watches a scroll view after a drag ends and invokes onStopMove once its velocity has fallen to
 * zero. Each drag end starts a fresh watcher sequence; a new drag or disabling the component stops
 * it.
 */
#include "modes/ScrollRectExtension.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NextFrame.h"

ENGINE_COMPONENT(QM01::ScrollRectExtension)

namespace QM01 {

void ScrollRectExtension::OnBeginDrag(engine::PointerEventData& data) {
  StopWatcher();
  engine::Log::Info(std::string("stopMoveCoroutine:") + (stopMoveCoroutine ? "False" : "True"));
  ScrollRect::OnBeginDrag(data);
}

void ScrollRectExtension::OnEndDrag(engine::PointerEventData& data) {
  ScrollRect::OnEndDrag(data);
  StopWatcher();
  stopMoveCoroutine = StartSequence(WatchStop());
}

void ScrollRectExtension::OnDisable() {
  StopWatcher();
  engine::Log::Info(std::string("stopMoveCoroutine:") + (stopMoveCoroutine ? "Sequence" : "Null"));
  ScrollRect::OnDisable();
}

void ScrollRectExtension::StopWatcher() {
  if (stopMoveCoroutine) StopSequence(stopMoveCoroutine);
}

engine::Sequence ScrollRectExtension::WatchStop() {
  while (velocity().magnitude() > 0.0f) co_await engine::NextFrame();
  // Cleared before the event, so a listener that disables the view does not make StopWatcher stop
  // the very sequence that is calling it.
  stopMoveCoroutine = {};
  onStopMove.Invoke();
}

}  // namespace QM01
