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
#include "engine/render/SceneLook.h"
#include "engine/window/GlProgram.h"
#include "engine/window/MeshBatch.h"
#include "engine/window/MeshBuffers.h"
#include "engine/window/RenderTargets.h"
#include "engine/window/SceneTarget.h"
#include "engine/window/ShadowMap.h"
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

// Draws what the enabled cameras see, lowest depth first, into a scaled target stretched onto
// the screen: primitive meshes lit by the sky's hemisphere and the scene's directional
// light with its shadows, fogged with distance, a sky gradient with the sun's disc behind them,
// then particles, trails and lines as camera-facing strips. Cameras with a target texture draw into
// it first. Later screen cameras draw over earlier ones with fresh depth.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Hands the view to the driver, which draws it on its own threads while the caller does other
  // work; clears the window to black when there is no camera.
  void Queue(int screenWidth, int screenHeight);
  // Puts the queued view on the window and leaves the window's framebuffer bound.
  void Resolve(int screenWidth, int screenHeight);

 private:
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
    bool shadows = true;
    float pixelsPerRadian = 0.0f;  // 0 draws every size (orthographic views)
  };
  struct QueuedDraw {
    float order;
    const MeshRenderer* renderer;
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 model;
  };
  // Uniform locations of the lit program, looked up once.
  struct LitUniforms {
    GLint model, viewProjection, normalMatrix, worldToShadow, uvTransform, tiling, texture,
        shadowMap, color, sunDirection, sun, skyAmbient, groundAmbient, shadowStrength, shadowTexel,
        cameraPosition, fogColor, fogDensity, exposure;
  };

  void Gather();
  void DrawTextureCamera(const Camera& camera);
  void DrawShadows(const Camera& camera);
  void DrawSky(const Camera& camera);
  // `sky`: this camera's view is the one the sky is drawn for.
  void DrawCamera(const Camera& camera, bool shadows, bool sky);
  // The view's meshes of one kind, culled, batched and ordered, without drawing them: done before
  // the view's first draw, while the driver still draws the shadows.
  void CollectMeshes(const View& view, bool transparent);
  void DrawCollected();
  void DrawTerrain(const Terrain& terrain);
  void DrawSolid(const std::shared_ptr<const Mesh>& mesh, const Matrix4x4& model,
                 const Material* material, Color color);
  // The batch with the lit program's model, colour and texture at their identities.
  void DrawBatch();
  void UseLit(const View& view);
  void AddParticles(const ParticleSystem& system, const View& view);
  void AddLine(const LineRenderer& line, const View& view);
  void AddTrail(const TrailRenderer& trail, const View& view);
  void AddStrip(const std::vector<Vector3>& points, float startWidth, float endWidth,
                const Vector3* planeNormal, Color color, const View& view);
  void FlushStrips(const View& view);
  const GlTexture& TextureOf(const Material* material);
  static View ViewOf(const Camera& camera);

  GlProgram lit_;
  GlProgram depth_;
  GlProgram sky_;
  GlProgram unlit_;
  LitUniforms uniforms_{};
  GLuint emptyArray_ = 0;
  MeshBuffers meshes_;
  MeshBatch shadowBatch_;
  MeshBatch sheetCasters_;  // planes and quads, drawn from both sides
  MeshBatch viewBatch_;
  SpriteTextures textures_{true};
  TriangleStream stripTriangles_ = TriangleStream::Of<Vertex>();
  std::unique_ptr<GlTexture> white_;
  std::set<std::string> missingTextures_;
  SceneTarget target_;
  ShadowMap shadows_;
  RenderTargets renderTargets_;
  SceneLook look_;
  std::vector<MeshRenderer*> meshRenderers_;
  std::vector<LineRenderer*> lines_;
  std::vector<TrailRenderer*> trails_;
  std::vector<ParticleSystem*> particles_;
  std::vector<Terrain*> terrains_;
  std::vector<QueuedDraw> draws_;
  std::vector<Vertex> strips_;
  std::vector<Particle> particleBuffer_;
  bool queued_ = false;  // the last Queue drew into the scaled target
};

}  // namespace engine
