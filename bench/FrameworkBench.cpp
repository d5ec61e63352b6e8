/*
 * Times one dispatch of a shared dispatcher's key to one or ten bound handlers, with registration
 * and clearing kept outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include "engine/core/Payload.h"
#include "framework/CommandDispatcher.h"

namespace {

using HxFramework::Handler;
using HxFramework::MVC::CommandDispatcher;

struct Receiver {
  int calls = 0;
  void On(const engine::Payload&) { ++calls; }
};

// One key with `handlers` member-function handlers, dispatched with a boxed int.
void BM_DispatchKey(benchmark::State& state) {
  CommandDispatcher& dispatcher = CommandDispatcher::Instance();
  dispatcher.ClearAll();
  // Sized once up front: the handlers are bound to the elements' addresses, which a growing vector
  // would move.
  std::vector<Receiver> receivers(static_cast<std::size_t>(state.range(0)));
  for (Receiver& receiver : receivers) {
    dispatcher.AddEventListener(4, Handler::Of(&receiver, &Receiver::On));
  }
  const engine::Payload payload = 1;
  for (auto _ : state) {
    dispatcher.Dispatch(4, payload);
  }
  benchmark::DoNotOptimize(receivers.front().calls);
  // The dispatcher outlives this function and the receivers do not.
  dispatcher.ClearAll();
}
BENCHMARK(BM_DispatchKey)->Arg(1)->Arg(10);

}  // namespace

FPS_BENCHMARK_MAIN()
