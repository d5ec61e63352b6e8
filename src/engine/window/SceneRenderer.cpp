#include "engine/window/SceneRenderer.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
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

namespace engine {

namespace {

constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModelViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
out vec3 vNormal;
out vec2 vUv;
void main() {
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
  vNormal = uNormalMatrix * aNormal;
  // Pictures are uploaded top row first; texture coordinates count from the bottom.
  vec2 placed = aUv * uUvTransform.xy + uUvTransform.zw;
  vUv = vec2(placed.x, 1.0 - placed.y);
})";

constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLight;
out vec4 outColor;
void main() {
  float facing = max(dot(normalize(vNormal), -uLightDirection), 0.0);
  vec4 surface = texture(uTexture, vUv) * uColor;
  outColor = vec4(surface.rgb * uLight * (0.55 + 0.45 * facing), surface.a);
})";

constexpr const char* kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
})";

constexpr const char* kUnlitFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; })";

constexpr Color kTerrainColor{0.36f, 0.45f, 0.27f, 1.0f};

bool Visible(const Component& component, int cullingMask) {
  const int layer = component.gameObject().layer();
  return (cullingMask & (1 << layer)) != 0;
}

// What a renderer shows: its shared material, which its own copy replaces once made; a
// renderer without one draws the default material's white.
Color ColorOf(const Material* material) { return material ? material->color() : Color::white(); }

void NormalMatrix(const Matrix4x4& model, float out[9]) {
  const Matrix4x4 n = model.inverse().transpose();
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = n(r, c);
  }
}

}  // namespace

SceneRenderer::SceneRenderer()
    : lit_(kLitVertex, kLitFragment), unlit_(kUnlitVertex, kUnlitFragment) {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = std::make_unique<GlTexture>(1, 1, white, true);
}

SceneRenderer::~SceneRenderer() = default;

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
  sun_ = Sunlight{};
  sun_.direction = sun_.direction.normalized();
  for (const Ref<Light>& light : FindObjectsOfType<Light>()) {
    if (!light->enabled() || light->type != LightType::Directional) continue;
    sun_.direction = light->transform().forward();
    sun_.color = light->color;
    sun_.brightness = light->intensity;
    break;
  }
}

void SceneRenderer::Draw(int screenWidth, int screenHeight) {
  glViewport(0, 0, screenWidth, screenHeight);
  glDepthMask(GL_TRUE);
  const std::vector<Ref<Camera>> cameras = Camera::allCameras();
  if (cameras.empty()) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  Gather();
  bool first = true;
  for (const Ref<Camera>& camera : cameras) {
    if (first) {
      const Color c = camera->backgroundColor;
      glClearColor(c.r, c.g, c.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      first = false;
    } else {
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    DrawCamera(*camera);
  }
}

void SceneRenderer::DrawCamera(const Camera& camera) {
  const Transform& t = camera.transform();
  const View view{camera.projectionMatrix() * camera.worldToCameraMatrix(), t.position(), t.right(),
                  t.up(), camera.cullingMask};
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  lit_.Use();
  glUniform1i(lit_.Uniform("uTexture"), 0);
  glUniform3f(lit_.Uniform("uLightDirection"), sun_.direction.x, sun_.direction.y,
              sun_.direction.z);
  glUniform3f(lit_.Uniform("uLight"), sun_.color.r * sun_.brightness,
              sun_.color.g * sun_.brightness, sun_.color.b * sun_.brightness);
  glActiveTexture(GL_TEXTURE0);
  for (const Terrain* terrain : terrains_) {
    if (Visible(*terrain, view.cullingMask)) DrawTerrain(*terrain, view);
  }
  for (MeshRenderer* renderer : meshRenderers_) {
    if (Visible(*renderer, view.cullingMask)) DrawMesh(*renderer, view);
  }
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

void SceneRenderer::DrawMesh(const MeshRenderer& renderer, const View& view) {
  const Material* material = renderer.sharedMaterial.get();
  DrawSolid(renderer.sharedMesh(), renderer.transform().localToWorldMatrix(), material,
            ColorOf(material), view);
}

void SceneRenderer::DrawTerrain(const Terrain& terrain, const View& view) {
  const Vector3 size = terrain.terrainData->size;
  const Vector3 corner = terrain.GetPosition();
  // The plane primitive is 10 x 10 around its centre; the terrain starts at its corner.
  const Matrix4x4 model =
      Matrix4x4::TRS(corner + Vector3{size.x / 2.0f, 0.0f, size.z / 2.0f}, Quaternion::identity(),
                     {size.x / 10.0f, 1.0f, size.z / 10.0f});
  DrawSolid(Mesh::Primitive(PrimitiveType::Plane), model, nullptr, kTerrainColor, view);
}

void SceneRenderer::DrawSolid(const std::shared_ptr<const Mesh>& mesh, const Matrix4x4& model,
                              const Material* material, Color color, const View& view) {
  if (!mesh || mesh->triangles.empty()) return;
  const Matrix4x4 mvp = view.viewProjection * model;
  float normal[9];
  NormalMatrix(model, normal);
  glUniformMatrix4fv(lit_.Uniform("uModelViewProjection"), 1, GL_FALSE, mvp.m);
  glUniformMatrix3fv(lit_.Uniform("uNormalMatrix"), 1, GL_FALSE, normal);
  glUniform4f(lit_.Uniform("uColor"), color.r, color.g, color.b, 1.0f);
  const Vector2 scale = material ? material->mainTextureScale() : Vector2::one();
  const Vector2 offset = material ? material->mainTextureOffset() : Vector2::zero();
  glUniform4f(lit_.Uniform("uUvTransform"), scale.x, scale.y, offset.x, offset.y);
  TextureOf(material).Bind();
  const MeshBuffers::Buffers& buffers = meshes_.Bind(mesh);
  {
    const LeakCheckPause pause;  // the driver builds its shader variants at a first draw
    glDrawElements(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr);
  }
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
    const Vector3 right = view.right * (p.startSize / 2.0f);
    const Vector3 up = view.up * (p.startSize / 2.0f);
    const Vertex a{p.position - right - up, {0, 0}, p.startColor};
    const Vertex b{p.position + right - up, {1, 0}, p.startColor};
    const Vertex c{p.position + right + up, {1, 1}, p.startColor};
    const Vertex d{p.position - right + up, {0, 1}, p.startColor};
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
