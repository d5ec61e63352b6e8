// One file of any content read as each JSON asset kind: material, terrain, curve, clip and
// animator controller, through the resource folder as the game loads them.
#include "FuzzRuntime.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/EngineError.h"
#include "engine/render/Material.h"
#include "engine/render/TerrainData.h"

namespace {

template <class Load>
void Try(Load load) {
  try {
    load();
  } catch (const engine::EngineError&) {
    // Refused content names its fault; only other failures are findings.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  for (const char* extension :
       {".mat", ".terrain", ".curve.json", ".clip.json", ".controller.json"})
    fuzz::WriteFile(std::string("Asset") + extension, data, size);
  engine::ResourceFolder::SetRoot(fuzz::Folder());
  Try([] { engine::Material::Load("Asset"); });
  Try([] { engine::TerrainData::Load("Asset"); });
  Try([] { engine::AnimationCurve::Load("Asset"); });
  Try([] { engine::AnimationClip::Load("Asset"); });
  Try([] { engine::AnimatorController::Load("Asset"); });
  fuzz::EndInput();
  return 0;
}
