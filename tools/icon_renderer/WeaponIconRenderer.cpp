#include "WeaponIconRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr int kSupersample = 2;
// Never a colour of a model: what still shows it after drawing is background.
const engine::Color kKey{1.0f, 0.0f, 1.0f, 1.0f};
// Side-on with the muzzle to the right, looking slightly down on the weapon.
const engine::Vector3 kViewAngles{8.0f, -90.0f, 0.0f};
constexpr float kMargin = 1.12f;

struct Extent {
  float minRight = std::numeric_limits<float>::max();
  float maxRight = std::numeric_limits<float>::lowest();
  float minUp = std::numeric_limits<float>::max();
  float maxUp = std::numeric_limits<float>::lowest();
  engine::Vector3 sum;
  int count = 0;

  void Add(engine::Vector3 p, engine::Vector3 right, engine::Vector3 up) {
    const float r = engine::Vector3::Dot(p, right);
    const float u = engine::Vector3::Dot(p, up);
    minRight = std::min(minRight, r);
    maxRight = std::max(maxRight, r);
    minUp = std::min(minUp, u);
    maxUp = std::max(maxUp, u);
    sum = sum + p;
    ++count;
  }
};

// The drawn vertices of the model, measured along the camera's right and up.
Extent Measure(const engine::SceneObject& model, const engine::Transform& view) {
  Extent extent;
  for (const auto& renderer : model.GetComponentsInChildren<engine::MeshRenderer>()) {
    if (!renderer->enabled()) continue;
    const engine::Matrix4x4 world = renderer->transform().localToWorldMatrix();
    for (const engine::Vector3& v : renderer->sharedMesh()->vertices)
      extent.Add(world.MultiplyPoint3x4(v), view.right(), view.up());
  }
  return extent;
}

// The scene's tone mapping dims the key a little, so it is matched by its hue, not exactly.
bool IsKey(const std::uint8_t* p) {
  return p[1] < 24 && p[0] > 200 && p[2] > 200 && std::abs(p[0] - p[2]) < 24;
}

// A light rim around the silhouette, so dark metal still reads on the dark panels.
engine::Screenshot Outlined(const engine::Screenshot& icon) {
  constexpr int kRim = 2;
  engine::Screenshot out = icon;
  auto alpha = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= icon.width || y >= icon.height) return 0;
    return static_cast<int>(icon.rgba[(static_cast<std::size_t>(y) * icon.width + x) * 4 + 3]);
  };
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      int near = 0;
      for (int dy = -kRim; dy <= kRim; ++dy)
        for (int dx = -kRim; dx <= kRim; ++dx) near = std::max(near, alpha(x + dx, y + dy));
      std::uint8_t* p = &out.rgba[(static_cast<std::size_t>(y) * icon.width + x) * 4];
      const int own = p[3];
      if (near == 0 || own == 255) continue;
      // Over the rim colour, by the model's own coverage.
      for (int c = 0; c < 3; ++c)
        p[c] = static_cast<std::uint8_t>((p[c] * own + 235 * (255 - own)) / 255);
      p[3] = static_cast<std::uint8_t>(std::max(own, near * 9 / 10));
    }
  }
  return out;
}

}  // namespace

WeaponIconRenderer::WeaponIconRenderer(int width, int height) : width_(width), height_(height) {
  window_ = std::make_unique<engine::Window>(
      engine::WindowSettings{"icons", width * kSupersample, height * kSupersample, false, true});
  window_->SyncSize();
  renderer_ = std::make_unique<engine::FrameRenderer>();
  hook_ = engine::FrameLoop::AddHook(engine::FramePhase::Render, [this] {
    renderer_->Render(window_->width(), window_->height());
  });
}

WeaponIconRenderer::~WeaponIconRenderer() {
  engine::FrameLoop::RemoveHook(hook_);
  renderer_.reset();
  window_.reset();
}

engine::Screenshot WeaponIconRenderer::Render(const std::string& templatePath) {
  const auto model = engine::ResourceFolder::Load<engine::ObjectTemplate>(templatePath);
  if (!model) throw engine::ContentError("no model template " + templatePath);
  engine::Ref<engine::SceneObject> object = engine::Instantiate(model);

  engine::Ref<engine::SceneObject> eye = engine::SceneObject::Create("Icon Camera");
  eye->transform().SetEulerAngles(kViewAngles);
  engine::Camera& camera = *eye->AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.backgroundColor = kKey;
  const Extent extent = Measure(*object, eye->transform());
  const float aspect = static_cast<float>(width_) / static_cast<float>(height_);
  const float halfWidth = (extent.maxRight - extent.minRight) / 2.0f;
  const float halfHeight = (extent.maxUp - extent.minUp) / 2.0f;
  camera.orthographicSize = std::max({halfHeight, halfWidth / aspect, 0.01f}) * kMargin;
  const engine::Vector3 centre =
      extent.sum * (1.0f / static_cast<float>(std::max(extent.count, 1)));
  // The box's centre, not the vertices' mean: a long barrel must not push the stock out.
  const engine::Vector3 middle =
      eye->transform().right() * ((extent.minRight + extent.maxRight) / 2.0f) +
      eye->transform().up() * ((extent.minUp + extent.maxUp) / 2.0f) +
      eye->transform().forward() * engine::Vector3::Dot(centre, eye->transform().forward());
  eye->transform().SetPosition(middle - eye->transform().forward() * 10.0f);
  // Lit from the viewer's side: the game's sun from above leaves a side view in shadow.
  engine::Light& lamp = *eye->AddComponent<engine::Light>();
  lamp.type = engine::LightType::Directional;
  lamp.intensity = 1.4f;
  camera.nearClipPlane = 0.1f;
  camera.farClipPlane = 20.0f;

  window_->PumpEvents();
  engine::Runtime::Step();
  const engine::Screenshot shot = engine::Screenshot::Capture(window_->width(), window_->height());
  window_->Present();
  engine::DestroyImmediate(object);
  engine::DestroyImmediate(eye);
  return Outlined(Downscaled(shot));
}

// Averages each block of samples, counting background samples as transparent.
engine::Screenshot WeaponIconRenderer::Downscaled(const engine::Screenshot& shot) const {
  engine::Screenshot icon{width_, height_, std::vector<std::uint8_t>(width_ * height_ * 4u)};
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      float colour[3] = {0, 0, 0};
      int covered = 0;
      for (int sy = 0; sy < kSupersample; ++sy) {
        for (int sx = 0; sx < kSupersample; ++sx) {
          const int px = x * kSupersample + sx;
          const int py = y * kSupersample + sy;
          const std::uint8_t* p = &shot.rgba[(static_cast<std::size_t>(py) * shot.width + px) * 4];
          if (IsKey(p)) continue;
          for (int c = 0; c < 3; ++c) colour[c] += p[c];
          ++covered;
        }
      }
      std::uint8_t* out = &icon.rgba[(static_cast<std::size_t>(y) * width_ + x) * 4];
      if (covered == 0) continue;
      for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(colour[c] / covered);
      out[3] = static_cast<std::uint8_t>(255 * covered / (kSupersample * kSupersample));
    }
  }
  return icon;
}
