#include "engine/window/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Terrain.h"
#include "engine/render/TerrainData.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/window/LeakCheckPause.h"
#include "engine/window/SceneShaders.h"
#include "engine/window/ViewBounds.h"

namespace engine {

namespace {

constexpr Color kTerrainColor{0.36f, 0.45f, 0.27f, 1.0f};
// The sun's share of the light on a surface facing it, against the sky's ambient.
constexpr float kSunStrength = 1.35f;
constexpr float kGroundBounce = 0.5f;
// Bounding radius past which a mesh is a floor or a long wall.
constexpr float kLargeRadius = 20.0f;
constexpr float kSmallestCaster = 0.12f;  // metres of bounding radius
constexpr float kSmallestPixels = 0.75f;

bool Visible(const Component& component, int cullingMask) {
  const int layer = component.gameObject().layer();
  return (cullingMask & (1 << layer)) != 0;
}

// What a renderer shows: its shared material, which its own copy replaces once made; a
// renderer without one draws the default material's white.
Color ColorOf(const Material* material) { return material ? material->color() : Color::white(); }

bool Transparent(const Material* material) { return ColorOf(material).a < 0.99f; }

// Small plain-coloured opaque parts go into the frame's batch; textured ones keep their own draw.
bool Batched(const Material* material, const Mesh& mesh) {
  return (!material || material->mainTexture.empty()) && !Transparent(material) &&
         mesh.vertices.size() <= MeshBatch::kMaxVertices;
}

// Planes and quads are a single sheet, which must cast from whichever side the light meets.
bool Open(const MeshRenderer& renderer) {
  return renderer.mesh == PrimitiveType::Plane || renderer.mesh == PrimitiveType::Quad;
}

void NormalMatrix(const Matrix4x4& model, float out[9]) {
  const Matrix4x4 n = model.inverse().transpose();
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = n(r, c);
  }
}

Vector3 ColumnLengths(const Matrix4x4& m) {
  auto length = [&](int c) {
    return std::sqrt(m(0, c) * m(0, c) + m(1, c) * m(1, c) + m(2, c) * m(2, c));
  };
  return {length(0), length(1), length(2)};
}

// The shaders' display curve is gamma 2.
Color Linear(Color c) { return {c.r * c.r, c.g * c.g, c.b * c.b, 1.0f}; }

// Ambient light keeps half of its colour's hue at the colour's own brightness level, so a
// deep blue sky tints shade blue without plunging it into the dark.
Color AmbientOf(Color displayed, float intensity) {
  const Color linear = Linear(displayed);
  const float luminance =
      std::max(0.2126f * linear.r + 0.7152f * linear.g + 0.0722f * linear.b, 0.01f);
  const Color tint = Color::LerpUnclamped(Color::white(), linear * (1.0f / luminance), 0.5f);
  return tint * intensity;
}

void Uniform3(GLint location, Color c) { glUniform3f(location, c.r, c.g, c.b); }
void Uniform3(GLint location, Vector3 v) { glUniform3f(location, v.x, v.y, v.z); }

}  // namespace

SceneRenderer::SceneRenderer()
    : lit_(shaders::kLitVertex, shaders::kLitFragment),
      depth_(shaders::kDepthVertex, shaders::kDepthFragment),
      sky_(shaders::kSkyVertex, shaders::kSkyFragment),
      unlit_(shaders::kUnlitVertex, shaders::kUnlitFragment) {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = std::make_unique<GlTexture>(1, 1, white, true);
  glGenVertexArrays(1, &emptyArray_);
  const GlProgram& p = lit_;
  uniforms_ = {p.Uniform("uModel"),         p.Uniform("uViewProjection"),
               p.Uniform("uNormalMatrix"),  p.Uniform("uWorldToShadow"),
               p.Uniform("uUvTransform"),   p.Uniform("uTiling"),
               p.Uniform("uTexture"),       p.Uniform("uShadowMap"),
               p.Uniform("uColor"),         p.Uniform("uSunDirection"),
               p.Uniform("uSun"),           p.Uniform("uSkyAmbient"),
               p.Uniform("uGroundAmbient"), p.Uniform("uShadowStrength"),
               p.Uniform("uShadowTexel"),   p.Uniform("uCameraPosition"),
               p.Uniform("uFogColor"),      p.Uniform("uFogDensity"),
               p.Uniform("uExposure")};
}

SceneRenderer::~SceneRenderer() { glDeleteVertexArrays(1, &emptyArray_); }

void SceneRenderer::Gather() {
  meshRenderers_.clear();
  lines_.clear();
  trails_.clear();
  for (const Ref<Renderer>& renderer : FindObjectsOfType<Renderer>()) {
    if (!renderer->enabled()) continue;
    if (auto* mesh = dynamic_cast<MeshRenderer*>(renderer.get())) meshRenderers_.push_back(mesh);
    if (auto* line = dynamic_cast<LineRenderer*>(renderer.get())) lines_.push_back(line);
    if (auto* trail = dynamic_cast<TrailRenderer*>(renderer.get())) trails_.push_back(trail);
  }
  particles_.clear();
  for (const Ref<ParticleSystem>& system : FindObjectsOfType<ParticleSystem>()) {
    // Particles under a canvas are drawn with it, in its order.
    if (system->enabled() && !system->gameObject().GetComponentInParent<Canvas>()) {
      particles_.push_back(system.get());
    }
  }
  terrains_.clear();
  for (const Ref<Terrain>& terrain : FindObjectsOfType<Terrain>()) {
    if (terrain->enabled() && terrain->terrainData) terrains_.push_back(terrain.get());
  }
  look_ = SceneLook::ForScene();
}

void SceneRenderer::Queue(int screenWidth, int screenHeight) {
  queued_ = false;
  glDepthMask(GL_TRUE);
  std::vector<Ref<Camera>> screen = Camera::allCameras();
  if (!screen.empty()) Gather();
  for (const Ref<Camera>& camera : screen) {
    if (camera->targetTexture) DrawTextureCamera(*camera);
  }
  std::erase_if(screen, [](const Ref<Camera>& camera) { return camera->targetTexture != nullptr; });
  if (screen.empty()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  queued_ = true;
  // The sky and the shadows follow the player's view, whichever camera clears the screen.
  const Ref<Camera> main = Camera::main();
  const Camera* viewer =
      main && !main->targetTexture && main->cullingMask != 0 ? main.get() : nullptr;
  for (const Ref<Camera>& camera : screen) {
    if (!viewer && camera->cullingMask != 0) viewer = camera.get();
  }
  if (!viewer) viewer = screen.front().get();
  const bool shadows = look_.shadowStrength > 0.0f;
  if (shadows) DrawShadows(*viewer);

  target_.Begin(screenWidth, screenHeight);
  const Color c = screen.front()->backgroundColor;
  glClearColor(c.r, c.g, c.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const Ref<Camera>& camera : screen) {
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCamera(*camera, shadows, camera.get() == viewer);
  }
  // The driver starts on the view now instead of when the window asks for it.
  glFlush();
}

void SceneRenderer::Resolve(int screenWidth, int screenHeight) {
  if (queued_) target_.Resolve();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screenWidth, screenHeight);
}

SceneRenderer::View SceneRenderer::ViewOf(const Camera& camera) {
  const Transform& t = camera.transform();
  return View{camera.projectionMatrix() * camera.worldToCameraMatrix(), t.position(), t.right(),
              t.up(), camera.cullingMask};
}

void SceneRenderer::DrawTextureCamera(const Camera& camera) {
  renderTargets_.Begin(camera.targetTexture);
  const Color c = camera.backgroundColor;
  glClearColor(c.r, c.g, c.b, c.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Models in a panel stand in the panel's own light: no fog, no world shadows.
  const float fog = look_.fogDensity;
  look_.fogDensity = 0.0f;
  DrawCamera(camera, false, false);
  look_.fogDensity = fog;
}

void SceneRenderer::DrawShadows(const Camera& camera) {
  shadows_.Begin(camera, look_.sunDirection, look_.shadowDistance);
  depth_.Use();
  // The side of a closed mesh facing the light is what its shadow needs: the far side is hidden
  // behind it in the map and only costs the driver its pixels. Meshes wind clockwise seen from
  // the front.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  const GLint mvp = depth_.Uniform("uModelViewProjection");
  const ViewBounds bounds(shadows_.lightViewProjection());
  shadowBatch_.Clear();
  sheetCasters_.Clear();
  for (const MeshRenderer* renderer : meshRenderers_) {
    if (!Visible(*renderer, camera.cullingMask)) continue;
    const Material* material = renderer->sharedMaterial.get();
    if (Transparent(material)) continue;
    const std::shared_ptr<const Mesh> mesh = renderer->sharedMesh();
    if (!mesh || mesh->triangles.empty()) continue;
    const Matrix4x4 model = renderer->transform().localToWorldMatrix();
    const float radius = ViewBounds::RadiusOf(mesh, model);
    // Fingers, buckles and the like cast shadows too small to see.
    if (radius < kSmallestCaster) continue;
    if (!bounds.Sees(model.MultiplyPoint3x4(Vector3::zero()), radius)) continue;
    // Depth needs no texture, and every primitive fits a batch: each caster goes into one of two.
    (Open(*renderer) ? sheetCasters_ : shadowBatch_).Add(*mesh, model, Color::white());
  }
  // The batch is in world space, its mirrored parts already turned the right way round.
  glFrontFace(GL_CW);
  glUniformMatrix4fv(mvp, 1, GL_FALSE, shadows_.lightViewProjection().m);
  shadowBatch_.Draw();
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  sheetCasters_.Draw();
  glBindVertexArray(0);
  shadows_.End();
  // The driver starts on the map now, while the view is sorted.
  glFlush();
}

void SceneRenderer::DrawSky(const Camera& camera) {
  const Matrix4x4 inverse = (camera.projectionMatrix() * camera.worldToCameraMatrix()).inverse();
  // Drawn after the opaque meshes at the far plane: only the pixels they left are shaded.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  sky_.Use();
  glUniformMatrix4fv(sky_.Uniform("uInverseViewProjection"), 1, GL_FALSE, inverse.m);
  Uniform3(sky_.Uniform("uCameraPosition"), camera.transform().position());
  Uniform3(sky_.Uniform("uSkyColor"), look_.skyColor);
  Uniform3(sky_.Uniform("uHorizonColor"), look_.horizonColor);
  Uniform3(sky_.Uniform("uSunDirection"), look_.sunDirection);
  Uniform3(sky_.Uniform("uSunColor"), look_.sunColor);
  glUniform1f(sky_.Uniform("uSunCos"),
              look_.sunSize > 0.0f ? std::cos(look_.sunSize * 3.14159265f / 180.0f) : 2.0f);
  glBindVertexArray(emptyArray_);
  {
    const LeakCheckPause pause;
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

void SceneRenderer::UseLit(const View& view) {
  lit_.Use();
  const LitUniforms& u = uniforms_;
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, view.viewProjection.m);
  const Matrix4x4 toShadow = shadows_.worldToShadow();
  glUniformMatrix4fv(u.worldToShadow, 1, GL_FALSE, toShadow.m);
  glUniform1i(u.texture, 0);
  glUniform1i(u.shadowMap, 1);
  Uniform3(u.sunDirection, look_.sunDirection);
  Uniform3(u.sun, Linear(look_.sunColor) * (look_.sunIntensity * kSunStrength));
  Uniform3(u.skyAmbient, AmbientOf(look_.skyColor, look_.ambientIntensity));
  Uniform3(u.groundAmbient, AmbientOf(look_.groundColor, look_.ambientIntensity * kGroundBounce));
  glUniform1f(u.shadowStrength, view.shadows ? look_.shadowStrength : 0.0f);
  glUniform1f(u.shadowTexel, 1.0f / static_cast<float>(shadows_.size()));
  Uniform3(u.cameraPosition, view.position);
  Uniform3(u.fogColor, look_.horizonColor);
  glUniform1f(u.fogDensity, look_.fogDensity);
  glUniform1f(u.exposure, look_.exposure);
  glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);  // meshes drawn on their own carry no colour
  glActiveTexture(GL_TEXTURE1);
  shadows_.Bind();
  glActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::DrawCamera(const Camera& camera, bool shadows, bool sky) {
  View view = ViewOf(camera);
  view.shadows = shadows;
  // Screen cameras draw into the scaled scene target, not at the screen's own size.
  const int pixelHeight = camera.targetTexture ? camera.pixelHeight() : target_.height();
  view.pixelsPerRadian =
      camera.orthographic ? 0.0f
                          : static_cast<float>(pixelHeight) /
                                (2.0f * std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180.0f));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  CollectMeshes(view, false);
  UseLit(view);
  for (const Terrain* terrain : terrains_) {
    if (Visible(*terrain, view.cullingMask)) DrawTerrain(*terrain);
  }
  DrawCollected();
  if (sky) {
    DrawSky(camera);
    UseLit(view);
  }
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  CollectMeshes(view, true);
  DrawCollected();
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);

  strips_.clear();
  for (const ParticleSystem* system : particles_) {
    if (Visible(*system, view.cullingMask)) AddParticles(*system, view);
  }
  for (const TrailRenderer* trail : trails_) {
    if (Visible(*trail, view.cullingMask)) AddTrail(*trail, view);
  }
  for (const LineRenderer* line : lines_) {
    if (Visible(*line, view.cullingMask)) AddLine(*line, view);
  }
  FlushStrips(view);
}

void SceneRenderer::CollectMeshes(const View& view, bool transparent) {
  const ViewBounds bounds(view.viewProjection);
  draws_.clear();
  viewBatch_.Clear();
  for (const MeshRenderer* renderer : meshRenderers_) {
    if (!Visible(*renderer, view.cullingMask)) continue;
    const Material* material = renderer->sharedMaterial.get();
    if (Transparent(material) != transparent) continue;
    std::shared_ptr<const Mesh> mesh = renderer->sharedMesh();
    if (!mesh || mesh->triangles.empty()) continue;
    const Matrix4x4 model = renderer->transform().localToWorldMatrix();
    const Vector3 centre = model.MultiplyPoint3x4(Vector3::zero());
    const float radius = ViewBounds::RadiusOf(mesh, model);
    if (!bounds.Sees(centre, radius)) continue;
    const float distance = (centre - view.position).magnitude();
    // Parts smaller than a pixel from here are not worth a draw.
    if (view.pixelsPerRadian > 0.0f && radius * view.pixelsPerRadian < kSmallestPixels * distance) {
      continue;
    }
    if (!transparent && Batched(material, *mesh)) {
      viewBatch_.Add(*mesh, model, ColorOf(material));
      continue;
    }
    // Near things first, so the depth test spares the shading of what they hide; floors and
    // long walls, which lie behind most things, last. Blended things go back to front.
    float order = distance + (radius > kLargeRadius ? 1e9f : 0.0f);
    if (transparent) order = -order;
    draws_.push_back({order, renderer, std::move(mesh), model});
  }
  std::sort(draws_.begin(), draws_.end(),
            [](const QueuedDraw& a, const QueuedDraw& b) { return a.order < b.order; });
}

void SceneRenderer::DrawCollected() {
  // The batch holds small parts, most of them near: drawn first like other near things.
  DrawBatch();
  for (const QueuedDraw& d : draws_) {
    const Material* material = d.renderer->sharedMaterial.get();
    DrawSolid(d.mesh, d.model, material, ColorOf(material));
  }
}

void SceneRenderer::DrawTerrain(const Terrain& terrain) {
  const Vector3 size = terrain.terrainData->size;
  const Vector3 corner = terrain.GetPosition();
  // The plane primitive is 10 x 10 around its centre; the terrain starts at its corner.
  const Matrix4x4 model =
      Matrix4x4::TRS(corner + Vector3{size.x / 2.0f, 0.0f, size.z / 2.0f}, Quaternion::identity(),
                     {size.x / 10.0f, 1.0f, size.z / 10.0f});
  DrawSolid(Mesh::Primitive(PrimitiveType::Plane), model, nullptr, kTerrainColor);
}

void SceneRenderer::DrawSolid(const std::shared_ptr<const Mesh>& mesh, const Matrix4x4& model,
                              const Material* material, Color color) {
  if (!mesh || mesh->triangles.empty()) return;
  const LitUniforms& u = uniforms_;
  float normal[9];
  NormalMatrix(model, normal);
  glUniformMatrix4fv(u.model, 1, GL_FALSE, model.m);
  glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, normal);
  glUniform4f(u.color, color.r, color.g, color.b, color.a);
  const Vector2 scale = material ? material->mainTextureScale() : Vector2::one();
  const Vector2 offset = material ? material->mainTextureOffset() : Vector2::zero();
  glUniform4f(u.uvTransform, scale.x, scale.y, offset.x, offset.y);
  const float tiling = material ? material->worldTiling : 0.0f;
  const Vector3 tiles = tiling > 0.0f ? ColumnLengths(model) * (1.0f / tiling) : Vector3::zero();
  Uniform3(u.tiling, tiles);
  TextureOf(material).Bind();
  const MeshBuffers::Buffers& buffers = meshes_.Bind(mesh);
  {
    const LeakCheckPause pause;  // the driver builds its shader variants at a first draw
    glDrawElements(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr);
  }
}

void SceneRenderer::DrawBatch() {
  if (viewBatch_.empty()) return;
  const LitUniforms& u = uniforms_;
  const Matrix4x4 identity = Matrix4x4::identity();
  const float normal[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  glUniformMatrix4fv(u.model, 1, GL_FALSE, identity.m);
  glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, normal);
  glUniform4f(u.color, 1.0f, 1.0f, 1.0f, 1.0f);
  glUniform4f(u.uvTransform, 1.0f, 1.0f, 0.0f, 0.0f);
  Uniform3(u.tiling, Vector3::zero());
  white_->Bind();
  viewBatch_.Draw();
}

const GlTexture& SceneRenderer::TextureOf(const Material* material) {
  if (!material || material->mainTexture.empty()) return *white_;
  const std::shared_ptr<Sprite> sprite = Sprite::Load(material->mainTexture);
  if (sprite) return textures_.Get(sprite);
  if (missingTextures_.insert(material->mainTexture).second) {
    Log::Warning("texture \"" + material->mainTexture + "\" not found; drawing a placeholder");
  }
  return textures_.placeholder();
}

void SceneRenderer::AddParticles(const ParticleSystem& system, const View& view) {
  particleBuffer_.resize(static_cast<std::size_t>(system.particleCount()));
  const int count = system.GetParticles(particleBuffer_);
  for (int i = 0; i < count; ++i) {
    const Particle& p = particleBuffer_[static_cast<std::size_t>(i)];
    const float half = system.SizeOf(p) / 2.0f;
    const Color color = system.ColorOf(p);
    const Vector3 right = view.right * half;
    const Vector3 up = view.up * half;
    const Vertex a{p.position - right - up, {0, 0}, color};
    const Vertex b{p.position + right - up, {1, 0}, color};
    const Vertex c{p.position + right + up, {1, 1}, color};
    const Vertex d{p.position - right + up, {0, 1}, color};
    strips_.insert(strips_.end(), {a, b, c, a, c, d});
  }
}

void SceneRenderer::AddLine(const LineRenderer& line, const View& view) {
  std::vector<Vector3> points = line.positions;
  if (!line.useWorldSpace) {
    const Matrix4x4 world = line.transform().localToWorldMatrix();
    for (Vector3& p : points) p = world.MultiplyPoint3x4(p);
  }
  const Vector3 facing = line.transform().forward();
  AddStrip(points, line.startWidth, line.endWidth,
           line.alignment == LineAlignment::TransformZ ? &facing : nullptr,
           ColorOf(line.sharedMaterial.get()), view);
}

void SceneRenderer::AddTrail(const TrailRenderer& trail, const View& view) {
  // The newest point is the trail's head, where it is startWidth wide.
  std::vector<Vector3> points = trail.GetPositions();
  std::reverse(points.begin(), points.end());
  AddStrip(points, trail.startWidth, trail.endWidth, nullptr, ColorOf(trail.sharedMaterial.get()),
           view);
}

void SceneRenderer::AddStrip(const std::vector<Vector3>& points, float startWidth, float endWidth,
                             const Vector3* planeNormal, Color color, const View& view) {
  if (points.size() < 2) return;
  const float last = static_cast<float>(points.size() - 1);
  auto side = [&](std::size_t i) {
    const Vector3 along = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
    const Vector3 normal = planeNormal ? *planeNormal : view.position - points[i];
    const float width = startWidth + (endWidth - startWidth) * static_cast<float>(i) / last;
    return Vector3::Cross(along, normal).normalized() * (width / 2.0f);
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vector3 s0 = side(i);
    const Vector3 s1 = side(i + 1);
    const float u0 = static_cast<float>(i) / last;
    const float u1 = static_cast<float>(i + 1) / last;
    const Vertex a{points[i] - s0, {u0, 0}, color};
    const Vertex b{points[i] + s0, {u0, 1}, color};
    const Vertex c{points[i + 1] + s1, {u1, 1}, color};
    const Vertex d{points[i + 1] - s1, {u1, 0}, color};
    strips_.insert(strips_.end(), {a, b, c, a, c, d});
  }
}

void SceneRenderer::FlushStrips(const View& view) {
  if (strips_.empty()) return;
  unlit_.Use();
  glUniformMatrix4fv(unlit_.Uniform("uViewProjection"), 1, GL_FALSE, view.viewProjection.m);
  glUniform1i(unlit_.Uniform("uTexture"), 0);
  white_->Bind();
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  stripTriangles_.Draw(strips_);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace engine
