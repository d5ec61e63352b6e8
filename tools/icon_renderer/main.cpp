// Weapon icons from the weapons' own models: WeaponUI/<name>.png for each Weapon3D/<name>.json,
// or for the names given. Re-run it whenever the models change.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "WeaponIconRenderer.h"
#include "engine/content/ResourceFolder.h"

namespace {

std::vector<std::string> AllWeaponModels() {
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(engine::ResourceFolder::root() / "Weapon3D")) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  // A hidden window on the software renderer needs no display.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::vector<std::string> names(argv + 1, argv + argc);
  if (names.empty()) names = AllWeaponModels();
  try {
    WeaponIconRenderer renderer(256, 128);
    const std::filesystem::path folder = engine::ResourceFolder::root() / "WeaponUI";
    std::filesystem::create_directories(folder);
    for (const std::string& name : names) {
      renderer.Render("Weapon3D/" + name).WritePng(folder / (name + ".png"));
      std::printf("WeaponUI/%s\n", name.c_str());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "icon-renderer: %s\n", e.what());
    return 1;
  }
  return 0;
}
