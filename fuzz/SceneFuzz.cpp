// A scene file of any content: read by the scene loader as a load would, then its objects built
// and woken.
#include "FuzzRuntime.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/EngineError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  fuzz::WriteFile("Fuzz.json", data, size);
  engine::SceneFiles::SetFolder(fuzz::Folder());
  try {
    engine::SceneFiles().Prepare("Fuzz")();
  } catch (const engine::EngineError&) {
    // Refused content names its fault; only other failures are findings.
  }
  fuzz::EndInput();
  return 0;
}
