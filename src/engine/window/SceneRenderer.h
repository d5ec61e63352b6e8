#pragma once
#include <epoxy/gl.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"
#include "engine/render/Particle.h"
#include "engine/window/GlProgram.h"
#include "engine/window/MeshBuffers.h"
#include "engine/window/SpriteTextures.h"
#include "engine/window/TriangleStream.h"

namespace engine {

class Camera;
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Terrain;
class TrailRenderer;

// Draws what the enabled cameras see, lowest depth first: primitive meshes with flat material
// colours under one directional light, then particles, trails and lines as camera-facing strips.
// The first camera clears to its background colour; later ones draw over it with fresh depth.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears to black when there is no camera.
  void Draw(int screenWidth, int screenHeight);

 private:
  struct Sunlight {
    Vector3 direction{0.3f, -1.0f, 0.45f};
    Color color = Color::white();
    float brightness = 1.0f;
  };
  struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color color;
  };
  struct View {
    Matrix4x4 viewProjection;
    Vector3 position;
    Vector3 right;
    Vector3 up;
    int cullingMask = ~0;
  };

  void Gather();
  void DrawCamera(const Camera& camera);
  void DrawMesh(const MeshRenderer& renderer, const View& view);
  void DrawTerrain(const Terrain& terrain, const View& view);
  void DrawSolid(const std::shared_ptr<const Mesh>& mesh, const Matrix4x4& model,
                 const Material* material, Color color, const View& view);
  void AddParticles(const ParticleSystem& system, const View& view);
  void AddLine(const LineRenderer& line, const View& view);
  void AddTrail(const TrailRenderer& trail, const View& view);
  void AddStrip(const std::vector<Vector3>& points, float startWidth, float endWidth,
                const Vector3* planeNormal, Color color, const View& view);
  void FlushStrips(const View& view);
  const GlTexture& TextureOf(const Material* material);

  GlProgram lit_;
  GlProgram unlit_;
  MeshBuffers meshes_;
  SpriteTextures textures_{true};
  TriangleStream stripTriangles_ = TriangleStream::Of<Vertex>();
  std::unique_ptr<GlTexture> white_;
  std::set<std::string> missingTextures_;
  Sunlight sun_;
  std::vector<MeshRenderer*> meshRenderers_;
  std::vector<LineRenderer*> lines_;
  std::vector<TrailRenderer*> trails_;
  std::vector<ParticleSystem*> particles_;
  std::vector<Terrain*> terrains_;
  std::vector<Vertex> strips_;
  std::vector<Particle> particleBuffer_;
};

}  // namespace engine
