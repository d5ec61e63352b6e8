#pragma once
#include "engine/scene/Sequence.h"
#include "engine/scene/SequenceHandle.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEvent.h"

namespace QM01 {

// A scroll view that also says when its content has come to rest after a drag.
class ScrollRectExtension : public engine::ScrollRect {
 public:
  engine::UIEvent<> onStopMove;

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  void OnDisable() override;

 private:
  void StopWatcher();
  engine::Sequence WatchStop();

  // Kept after a stop, cleared when the watcher ends by itself.
  engine::SequenceHandle stopMoveCoroutine;
};

}  // namespace QM01
