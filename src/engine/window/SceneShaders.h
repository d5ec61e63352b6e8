#pragma once

// The GLSL of the 3D view. Surfaces are lit in linear light (material colours and pictures are
// authored as display colours, decoded with gamma 2, which is cheap), exposed and tone mapped, then
// fogged towards the horizon's display colour, so distant walls melt into the sky behind them.
namespace engine::shaders {

// A directional sun and a hemisphere are constant across a flat face, so the light is worked out
// per vertex; per pixel remain the texture, the shadow, the tone curve and the fog.
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;  // a batched part's colour; white for a mesh of its own
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform mat4 uWorldToShadow;
uniform vec4 uUvTransform;
uniform vec3 uTiling;
uniform vec3 uSunDirection;
uniform vec3 uSun;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform float uShadowTexel;
out vec2 vUv;
out vec3 vWorld;
out vec3 vShadow;
out vec3 vAmbient;
out vec3 vSunLight;
out vec4 vTint;
void main() {
  vTint = aColor;
  vec4 world = uModel * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * world;
  vWorld = world.xyz;
  vec3 n = normalize(uNormalMatrix * aNormal);
  float facing = max(dot(n, -uSunDirection), 0.0);
  vAmbient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  vSunLight = uSun * facing;
  vec2 uv = aUv;
  if (uTiling.x > 0.0) {
    // Box projection on the scaled object: each face takes the two axes across it.
    vec3 p = aPosition * uTiling;
    vec3 a = abs(aNormal);
    uv = a.x >= a.y && a.x >= a.z ? p.zy : (a.y >= a.z ? p.xz : p.xy);
  }
  // Pictures are uploaded top row first; texture coordinates count from the bottom.
  vec2 placed = uv * uUvTransform.xy + uUvTransform.zw;
  vUv = vec2(placed.x, 1.0 - placed.y);
  // Faces turned from the sun sit deeper in the map, so their own shade never speckles them.
  vShadow = (uWorldToShadow * world).xyz;
  vShadow.z -= uShadowTexel * (0.5 + 1.5 * (1.0 - facing));
})";

inline constexpr const char* kLitFragment = R"(#version 330 core
in vec2 vUv;
in vec3 vWorld;
in vec3 vShadow;
in vec3 vAmbient;
in vec3 vSunLight;
in vec4 vTint;
uniform sampler2D uTexture;
uniform sampler2D uShadowMap;
uniform vec4 uColor;
uniform float uShadowStrength;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uExposure;
out vec4 outColor;

// A filmic curve on luminance: highlights roll off instead of clipping to white, and a colour
// keeps its hue (a channel past 1 scales the whole colour down rather than clipping alone).
vec3 toneMap(vec3 x) {
  x *= uExposure;
  float l = max(dot(x, vec3(0.2126, 0.7152, 0.0722)), 1e-4);
  float t = (l * (2.51 * l + 0.03)) / (l * (2.43 * l + 0.59) + 0.14);
  vec3 y = x * (t / l);
  y /= max(1.0, max(y.r, max(y.g, y.b)));
  return sqrt(y);
}

void main() {
  vec4 surface = texture(uTexture, vUv) * uColor * vTint;
  // Outside the map the border reads as lit.
  float lit = step(vShadow.z, texture(uShadowMap, vShadow.xy).r);
  float shade = 1.0 - uShadowStrength * (1.0 - lit);
  vec3 shown = toneMap(surface.rgb * surface.rgb * (vAmbient + vSunLight * shade));
  float fog = 1.0 - exp(-uFogDensity * distance(vWorld, uCameraPosition));
  outColor = vec4(mix(shown, uFogColor, fog), surface.a);
})";

inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModelViewProjection;
void main() { gl_Position = uModelViewProjection * vec4(aPosition, 1.0); })";

inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {})";

// One triangle over the whole screen; each pixel looks along its own view ray. The rays to the
// far plane's points are linear across the screen, so the vertices work them out and each pixel
// only normalises its own. Powers are built of square roots and squarings, which the software
// renderer runs far faster than pow.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vRay;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vRay = far.xyz / far.w - uCameraPosition;
  gl_Position = vec4(p, 1.0, 1.0);
})";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunCos;
out vec4 outColor;
void main() {
  vec3 dir = normalize(vRay);
  // Below the horizon the level's ground hides the sky; the horizon's colour fills any gap.
  float up = sqrt(max(dir.y, 0.0));
  vec3 c = mix(uHorizonColor, uSkyColor, up * (1.1 - 0.1 * up));
  float toSun = dot(dir, -uSunDirection);
  float glow = max(toSun, 0.0);
  glow *= glow;
  glow *= glow;
  glow *= glow;
  glow *= glow;
  c += uSunColor * 0.18 * glow * glow * glow;
  c = min(c, vec3(0.96));
  float disc = smoothstep(uSunCos - 0.0008, uSunCos + 0.0004, toSun);
  outColor = vec4(mix(c, vec3(1.0, 0.99, 0.94), disc), 1.0);
})";

inline constexpr const char* kUnlitVertex = R"(#version 330 core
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

inline constexpr const char* kUnlitFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; })";

}  // namespace engine::shaders
