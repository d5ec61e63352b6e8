#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace bench {

// The system's benchmark library reports how it was itself built, in its JSON context.
inline bool SystemLibraryIsDebugBuild() {
  std::ostringstream context;
  benchmark::JSONReporter reporter;
  reporter.SetOutputStream(&context);
  reporter.SetErrorStream(&context);
  reporter.ReportContext(benchmark::BenchmarkReporter::Context());
  return context.str().find("\"library_build_type\": \"debug\"") != std::string::npos;
}

// The Debian package of the benchmark library is built without NDEBUG and then warns that it
// "was built as DEBUG": that is the library's own build, not the code measured here.
inline int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (SystemLibraryIsDebugBuild()) {
#ifdef NDEBUG
    const char* ours = "with optimisations and without assertions";
#else
    const char* ours = "as a debug build too";
#endif
    std::fprintf(stderr,
                 "note: a \"Library was built as DEBUG\" warning below concerns the system's "
                 "benchmark library package, not this program, which is "
                 "built %s.\n",
                 ours);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench

#define FPS_BENCHMARK_MAIN() \
  int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
