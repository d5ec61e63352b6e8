/*
 * Checks the built-in primitive meshes for their extents, unit normals, matching array sizes,
 * valid indices and triangle winding, and that a renderer hands out the mesh of its chosen type.
 * One parameterized test walks the vertices first and then the triangles, so the same rules apply
 * to each listed shape.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

using engine::Mesh;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

struct PrimitiveCase {
  PrimitiveType type;
  Vector3 min;
  Vector3 max;
};

class Primitives : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(Primitives, HaveTheStandardExtentsAndOutwardFacingTriangles) {
  const auto mesh = Mesh::Primitive(GetParam().type);
  ASSERT_FALSE(mesh->triangles.empty());
  // Three indices make one triangle. The loop below reads t + 1 and t + 2, so a remainder would
  // take it past the end.
  ASSERT_EQ(mesh->triangles.size() % 3, 0u);
  ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
  ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
  // Starting from a real vertex rather than from zero keeps the box honest for a shape that does
  // not contain the origin.
  Vector3 lo = mesh->vertices[0];
  Vector3 hi = mesh->vertices[0];
  for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
    lo = Vector3::Min(lo, mesh->vertices[i]);
    hi = Vector3::Max(hi, mesh->vertices[i]);
    EXPECT_NEAR(mesh->normals[i].magnitude(), 1.0f, 1e-4f);
  }
  EXPECT_EQ(lo, GetParam().min);
  EXPECT_EQ(hi, GetParam().max);
  const int count = static_cast<int>(mesh->vertices.size());
  for (std::size_t t = 0; t < mesh->triangles.size(); t += 3) {
    const int a = mesh->triangles[t];
    const int b = mesh->triangles[t + 1];
    const int c = mesh->triangles[t + 2];
    // Asserted before the indices are used, because a bad one would read outside the vertex array.
    ASSERT_TRUE(a >= 0 && a < count && b >= 0 && b < count && c >= 0 && c < count);
    // The direction of this cross product depends on the order of a, b and c. A positive dot
    // product with the summed vertex normals means that the winding and the normals point the same
    // way.
    const Vector3 face = Vector3::Cross(mesh->vertices[b] - mesh->vertices[a],
                                        mesh->vertices[c] - mesh->vertices[a]);
    // A triangle with two corners at one point has no area and a zero cross product, so the strict
    // comparison below would fail for it.
    if (face.sqrMagnitude() < 1e-12f) continue;  // the sphere's poles
    const Vector3 normal = mesh->normals[a] + mesh->normals[b] + mesh->normals[c];
    EXPECT_GT(Vector3::Dot(face, normal), 0.0f) << "triangle " << t / 3;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Primitives,
    ::testing::Values(PrimitiveCase{PrimitiveType::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      PrimitiveCase{
                          PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      PrimitiveCase{PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                      PrimitiveCase{PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                      PrimitiveCase{PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}},
                      PrimitiveCase{PrimitiveType::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}),
    [](const auto& info) {
      return std::string(engine::EnumNames<PrimitiveType>::Name(info.param.type));
    });

TEST(MeshRendererMesh, IsTheSharedPrimitiveOfItsType) {
  engine::MeshRenderer renderer;
  renderer.mesh = PrimitiveType::Quad;
  // Compares the handles and not the vertices, so both calls must return the same mesh object.
  EXPECT_EQ(renderer.sharedMesh(), Mesh::Primitive(PrimitiveType::Quad));
  EXPECT_EQ(renderer.sharedMesh()->normals[0], Vector3(0, 0, -1));
}

}  // namespace
