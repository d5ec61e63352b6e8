/*
 * Checks how materials store colours and texture placements by name, how a renderer separates its
 * own material from a shared one, and how material files are loaded. The loading tests write JSON
 * into a temporary folder, make it the resource root and load by name. A missing file gives a null
 * result, while a file with bad content throws an error naming it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/ContentError.h"
#include "engine/content/ResourceFolder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using engine::Color;
using engine::Material;
using engine::Vector2;

namespace {

class MaterialTest : public EngineTest {
 protected:
  void WriteMaterial(const std::string& name, const std::string& json) {
    std::filesystem::create_directories(tempDir() / "Materials");
    std::ofstream(tempDir() / "Materials" / (name + ".mat")) << json;
    // Makes the temporary folder the resource root, so that "Materials/Arrow" resolves to
    // Materials/Arrow.mat inside it.
    engine::ResourceFolder::SetRoot(tempDir());
  }
};

TEST_F(MaterialTest, NamedColoursAndTexturePlacementsKeepTheirOwnValues) {
  Material m;
  EXPECT_EQ(m.color(), Color::white());
  // An unset colour reads as all zeros, the same as one set to transparent black. Only HasColor
  // tells the two apart.
  EXPECT_EQ(m.GetColor("_TintColor"), Color(0, 0, 0, 0));
  EXPECT_FALSE(m.HasColor("_TintColor"));
  m.SetColor("_TintColor", {1, 1, 1, 0.45f});
  // Without a name the colour goes to "_Color", so the tint set just before must survive.
  m.SetColor(Color::red());
  EXPECT_TRUE(m.HasColor("_TintColor"));
  EXPECT_EQ(m.GetColor("_TintColor"), Color(1, 1, 1, 0.45f));
  EXPECT_EQ(m.GetColor("_Color"), Color::red());

  EXPECT_EQ(m.mainTextureScale(), Vector2(1, 1));
  EXPECT_EQ(m.mainTextureOffset(), Vector2(0, 0));
  m.SetMainTextureScale({12.5f, 1});
  m.SetMainTextureOffset({-0.25f, 0});
  m.SetTextureOffset("_DetailTex", {0, 3});
  // The main texture calls and the "_MainTex" name reach the same entry.
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(12.5f, 1));
  EXPECT_EQ(m.mainTextureOffset(), Vector2(-0.25f, 0));
  EXPECT_EQ(m.GetTextureOffset("_DetailTex"), Vector2(0, 3));
  // Setting only the offset of a texture must leave its scale at the default of 1, not 0.
  EXPECT_EQ(m.GetTextureScale("_DetailTex"), Vector2(1, 1));
}

TEST_F(MaterialTest, TintingARendererLeavesTheSharedMaterialAlone) {
  auto shared = std::make_shared<Material>();
  shared->SetColor("_TintColor", Color::white());
  auto a = engine::SceneObject::Create("A")->AddComponent<engine::MeshRenderer>();
  auto b = engine::SceneObject::Create("B")->AddComponent<engine::MeshRenderer>();
  a->sharedMaterial = shared;
  b->sharedMaterial = shared;
  // The first call to material() gives this renderer its own copy. The edit must reach neither the
  // shared material nor the second renderer.
  a->material().SetColor("_TintColor", {1, 1, 1, 0});
  EXPECT_EQ(shared->GetColor("_TintColor"), Color::white());
  EXPECT_EQ(b->material().GetColor("_TintColor"), Color::white());
  EXPECT_EQ(a->material().GetColor("_TintColor"), Color(1, 1, 1, 0));
  EXPECT_EQ(&a->material(), a->sharedMaterial.get());  // made once, then kept

  // With no shared material assigned, material() still has to supply one, with the default white.
  auto bare = engine::SceneObject::Create("C")->AddComponent<engine::MeshRenderer>();
  EXPECT_EQ(bare->material().color(), Color::white());
}

TEST_F(MaterialTest, LoadsFromAMaterialFile) {
  WriteMaterial("Arrow", R"({"color": [1, 0, 0], "colors": {"_TintColor": [0.5, 0.5, 0.5, 0.25]},
                             "texture": "FX/Arrow", "textureScale": [4, 1], "textureOffset": [0.5, 0],
                             "worldTiling": 2})");
  auto m = Material::Load("Materials/Arrow");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->name, "Arrow");
  // The file lists three components, so the alpha is filled in as 1.
  EXPECT_EQ(m->color(), Color(1, 0, 0, 1));
  EXPECT_EQ(m->GetColor("_TintColor"), Color(0.5f, 0.5f, 0.5f, 0.25f));
  EXPECT_EQ(m->mainTexture, "FX/Arrow");
  EXPECT_EQ(m->mainTextureScale(), Vector2(4, 1));
  EXPECT_EQ(m->mainTextureOffset(), Vector2(0.5f, 0));
  EXPECT_EQ(m->worldTiling, 2.0f);
  EXPECT_EQ(Material::Load("Materials/Missing"), nullptr);
}

// The inputs cover wrong component counts, wrong value types, an unknown key, a root that is no
// object, cut-off JSON and numbers out of range. 1e39 fits a double but not a float, whose largest
// value is about 3.4e38, so it must be rejected rather than become infinite.
class BrokenMaterial : public MaterialTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenMaterial, IsAContentErrorNamingTheFile) {
  WriteMaterial("Bad", GetParam());
  try {
    Material::Load("Materials/Bad");
    // Reached only if the load did not throw, which would otherwise pass unnoticed.
    ADD_FAILURE() << "loaded";
  } catch (const engine::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("Bad.mat"), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenMaterial,
                         ::testing::Values(R"({"color": [1, 0]})", R"({"color": "red"})",
                                           R"({"textureScale": [1, 2, 3]})", R"({"shine": 3})",
                                           R"({"worldTiling": "far"})", R"([1, 2])",
                                           R"({"color": [1, 0, 0)", R"({"color": [1, 0, 1e333]})",
                                           R"({"color": [1, 0, 1e39]})",
                                           R"({"worldTiling": 1e300})"));

}  // namespace
