// An object template file of any content: loaded through the resource folder as the game does,
// then built and woken, so the components' own field handling runs too.
#include "FuzzRuntime.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/EngineError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  const auto file = fuzz::WriteFile("Fuzz.json", data, size);
  try {
    const auto original = engine::ObjectTemplate::FromFile(file);
    engine::Instantiate(original, engine::Ref<engine::Transform>());
  } catch (const engine::EngineError&) {
    // Refused content names its fault; only other failures are findings.
  }
  fuzz::EndInput();
  return 0;
}
