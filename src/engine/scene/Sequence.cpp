/*
 * Runs nested coroutines as one chain. Awaiting a Sequence links the child to its parent and jumps
 * into it, and the child's final suspend jumps back. Meanwhile task->current follows the innermost
 * frame, which is the one to resume after a wait. An exception is logged and marks the whole task
 * stopped.
 */
#include "engine/scene/Sequence.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/SequenceTask.h"

namespace engine {

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& promise = finished.promise();
  SequenceTask* task = promise.task;
  if (promise.parent && task && !task->stopped) {
    task->current = promise.parent;
    return promise.parent;
  }
  if (task && !promise.parent) task->finished = true;
  // Control goes back to whoever resumed the coroutine; the ended frame stays suspended until its
  // owner destroys it.
  return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Error(std::string("Sequence ended by an exception: ") + error.what());
  } catch (...) {
    Log::Error("Sequence ended by an exception");
  }
  // The whole started sequence ends, not only the nested one that threw.
  if (task) task->stopped = true;
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(Handle awaiting) {
  promise_type& child = handle_.promise();
  child.task = awaiting.promise().task;
  child.parent = awaiting;
  if (child.task) child.task->current = handle_;
  return handle_;
}

Sequence::Handle Sequence::Release() {
  Handle released = handle_;
  handle_ = {};
  return released;
}

}  // namespace engine
