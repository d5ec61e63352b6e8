/*
 * Loads one JSON template whose children carry camera, mesh, light, particle, line and terrain
 * components, instantiates it, and checks that numbers, enum names, lists, asset paths and object
 * references reached the component fields. The files go into the test's temporary folder first,
 * and that folder then becomes the resource root, so the template and the assets it names are
 * found there.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Terrain.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

class RenderTemplate : public EngineTest {
 protected:
  // Creates the folders first, since an ofstream does not make them and would fail silently here.
  // The temporary stream closes at the end of its statement, so the file is complete on return.
  void Write(const std::filesystem::path& relative, const std::string& text) {
    const auto file = tempDir() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
};

TEST_F(RenderTemplate, TemplatesSetEveryRenderComponentAndTheirAssets) {
  Write("FX/Flash.mat", R"({"colors": {"_TintColor": [1, 1, 1, 0.5]}})");
  Write("Maps/Field.terrain",
        R"({"alphamapWidth": 1, "alphamapHeight": 1, "layers": 1, "weights": [1]})");
  // Asset names leave out the extension: FX/Flash stands for FX/Flash.mat and Maps/Field for
  // Maps/Field.terrain. The @ form refers to another object of the same rig by name.
  Write("Rig.json", R"({"name": "Rig", "children": [
    {"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 75,
      "nearClipPlane": 0.01, "depth": 10, "cullingMask": 8193, "orthographic": false}]},
    {"name": "Flash", "components": [{"type": "MeshRenderer", "mesh": "Quad", "material": "FX/Flash"},
                                    {"type": "Light", "lightType": "Spot", "intensity": 8, "spotAngle": 45}]},
    {"name": "Smoke", "components": [{"type": "ParticleSystem", "maxParticles": 256, "emissionRate": 3,
      "startSpeed": 0.5, "triggerEnabled": true, "triggerColliders": ["@Flash"],
      "colorOverLifetime": [[1, 1, 1, 1], [0.5, 0.5, 0.5, 0]], "sizeOverLifetime": [1, 2.5]}]},
    {"name": "Path", "components": [{"type": "LineRenderer", "positions": [[0, 0, 0], [0, 0, 4]],
      "alignment": "TransformZ", "textureMode": "Tile", "startWidth": 0.5}]},
    {"name": "Ground", "components": [{"type": "Terrain", "terrainData": "Maps/Field"}]}]})");
  engine::ResourceFolder::SetRoot(tempDir());
  auto rig = engine::Instantiate(engine::ResourceFolder::Load<engine::ObjectTemplate>("Rig"));
  const auto& t = rig->transform();

  auto camera = t.Find("Eye")->GetComponent<engine::Camera>();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 75);
  EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.01f);
  // 8193 is 8192 + 1, bits 0 and 13, so the mask has to come through as a whole number with both
  // bits intact.
  EXPECT_EQ(camera->cullingMask, 8193);
  EXPECT_EQ(engine::Camera::main(), camera);

  auto flash = t.Find("Flash")->GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(flash->mesh, engine::PrimitiveType::Quad);
  EXPECT_FLOAT_EQ(flash->material().GetColor("_TintColor").a, 0.5f);
  auto light = t.Find("Flash")->GetComponent<engine::Light>();
  EXPECT_EQ(light->type, engine::LightType::Spot);
  EXPECT_FLOAT_EQ(light->intensity, 8);

  auto smoke = t.Find("Smoke")->GetComponent<engine::ParticleSystem>();
  EXPECT_EQ(smoke->maxParticles, 256);
  EXPECT_TRUE(smoke->triggerEnabled);
  // Compares addresses, so the reference has to reach the Flash of this very instance and not
  // merely an object like it.
  EXPECT_EQ(smoke->GetTriggerCollider(0).get(), &t.Find("Flash").get()->transform());
  EXPECT_EQ(smoke->colorOverLifetime,
            (std::vector<engine::Color>{{1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 0}}));
  EXPECT_EQ(smoke->sizeOverLifetime, (std::vector<float>{1, 2.5f}));

  auto path = t.Find("Path")->GetComponent<engine::LineRenderer>();
  EXPECT_EQ(path->positionCount(), 2);
  EXPECT_EQ(path->alignment, engine::LineAlignment::TransformZ);
  EXPECT_EQ(path->textureMode, engine::LineTextureMode::Tile);

  // The terrain is reached without going through the rig: instantiating it was enough to make it
  // the active one.
  EXPECT_EQ(engine::Terrain::activeTerrain()->terrainData->GetCell(0, 0), std::vector<float>{1});
}

}  // namespace
