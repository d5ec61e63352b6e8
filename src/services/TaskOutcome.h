#pragma once
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"

namespace services {

// How an asynchronous call of a stand-in ended, as the real services' tasks report it.
enum class TaskOutcome { Completed, Faulted, Cancelled };

ENGINE_ENUM_NAMES(TaskOutcome, {{TaskOutcome::Completed, "Completed"},
                                {TaskOutcome::Faulted, "Faulted"},
                                {TaskOutcome::Cancelled, "Cancelled"}})

// One failure inside a faulted task: the service's own errors carry a code.
struct TaskError {
  bool serviceError = false;
  std::string code;
  std::string text;
};

struct TaskResult {
  TaskOutcome outcome = TaskOutcome::Completed;
  std::vector<TaskError> errors;
};

}  // namespace services
