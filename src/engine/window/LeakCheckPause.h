#pragma once

namespace engine {

// The system's GL driver and SDL keep some of what they allocate while a window or context
// opens and closes, and never free it. Under the leak checker those allocations are ignored
// while one of these lives; in other builds it does nothing.
class LeakCheckPause {
 public:
  LeakCheckPause();
  ~LeakCheckPause();
  LeakCheckPause(const LeakCheckPause&) = delete;
  LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

}  // namespace engine
