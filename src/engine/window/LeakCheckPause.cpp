/*
 * Suspends leak tracking on the calling thread for an object's lifetime in address-sanitizer
 * builds; elsewhere both bodies do nothing.
 */
#include "engine/window/LeakCheckPause.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define FPS_LEAK_CHECKER 1
#endif

namespace engine {

#if defined(FPS_LEAK_CHECKER)
LeakCheckPause::LeakCheckPause() { __lsan_disable(); }
LeakCheckPause::~LeakCheckPause() { __lsan_enable(); }
#else
LeakCheckPause::LeakCheckPause() = default;
LeakCheckPause::~LeakCheckPause() = default;
#endif

}  // namespace engine
