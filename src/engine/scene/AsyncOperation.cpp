/*
 * Hands the awaiting coroutine to SequenceScheduler together with the operation it waits on.
 */
#include "engine/scene/AsyncOperation.h"

#include "engine/scene/SequenceScheduler.h"

namespace engine {

void AsyncOperation::Awaiter::await_suspend(Sequence::Handle handle) {
  SequenceScheduler::SuspendOn(handle, operation);
}

}  // namespace engine
