/*
 * Holds the shader text for meshes, coloured dynamic geometry, the sky, full-screen copies and 2D
 * drawing. A vertex stage hands its results to a fragment stage through variables that must match
 * by name and type, such as vUv and vColor. The mesh, dynamic, sky and 2D stages come in pairs,
 * while the full-screen vertex stage supplies the vUv that both the copy and the radial blur read.
 * Uniforms are found by name, so renaming one here also means changing the code that sets it.
 */
#pragma once

// Engine-private: GLSL 3.30 sources of the built-in shaders.
namespace engine::glsl {

// Meshes, one instance matrix per copy. "Lit" lights by the sun and ambient,
// "Unlit" shows the colour as it is; both fade into the fog.
inline constexpr const char* kMeshVertex = R"(#version 330 core
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
in mat4 aModel;
uniform mat4 uViewProj;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec4 uLightColor;
uniform vec4 uAmbient;
uniform int uFog;
uniform vec2 uFogRange;
uniform vec3 uCameraPos;
out vec2 vUv;
out vec4 vColor;
out vec3 vLight;
out float vFog;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
  // Lit per vertex: the meshes are smooth and small on screen, and the
  // software rasteriser pays for every pixel instruction.
  vLight = vec3(1.0);
  if (uLit == 1) {
    vec3 n = normalize(mat3(aModel) * aNormal);
    vLight = uAmbient.rgb + uLightColor.rgb * max(dot(n, -normalize(uLightDir)), 0.0);
  }
  vFog = 0.0;
  if (uFog == 1) {
    float d = distance(world.xyz, uCameraPos);
    vFog = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
  }
  gl_Position = uViewProj * world;
}
)";

// Emission is added after the light, so it shows in the dark, and fog is mixed in last, over both;
// alpha stays out of the fog. With a fog range of 10 to 50, a vertex at distance 20 gets vFog = 10
// / 40 = 0.25, a quarter fog colour. The flip follows the scale and offset: v 0.2 with scale 1 and
// offset 0.1 becomes 0.3, then 0.7.
inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec3 vLight;
in float vFog;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform vec4 uMainTexST;
uniform int uFlipV;
uniform vec4 uEmission;
uniform vec4 uFogColor;
out vec4 fragColor;
void main() {
  vec2 uv = vUv * uMainTexST.xy + uMainTexST.zw;
  if (uFlipV == 1) uv.y = 1.0 - uv.y;
  vec4 base = uColor * vColor * texture(uMainTex, uv);
  vec3 rgb = mix(base.rgb * vLight + uEmission.rgb, uFogColor.rgb, vFog);
  fragColor = vec4(rgb, base.a);
}
)";

// Lines, particles and debug lines: coloured, optionally textured, unlit.
inline constexpr const char* kDynamicVertex = R"(#version 330 core
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// The soft dot is measured on vUv, not on the scaled uv, so it stays centred whatever uMainTexST
// holds. At uv (0.75, 0.5) the distance 0.25 doubles to r = 0.5 and halves the alpha; the middle
// of an edge reaches r = 1 and vanishes, and the clamp keeps the corners from going negative.
inline constexpr const char* kDynamicFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform vec4 uMainTexST;
uniform int uFlipV;
uniform int uSoft;
out vec4 fragColor;
void main() {
  vec2 uv = vUv * uMainTexST.xy + uMainTexST.zw;
  if (uFlipV == 1) uv.y = 1.0 - uv.y;
  vec4 c = uColor * vColor * texture(uMainTex, uv);
  if (uSoft == 1) {
    // Untextured particles: a round soft dot instead of a square.
    float r = length(vUv - vec2(0.5)) * 2.0;
    c.a *= clamp(1.0 - r, 0.0, 1.0);
  }
  fragColor = c;
}
)";

// A triangle covering the screen; uv 0..1.
inline constexpr const char* kFullscreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The screen-covering triangle on the far plane; each corner carries its view
// ray (linear across the screen), so the pixels only normalise it.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uCameraRotation;
uniform vec2 uTanHalfFov;
out vec3 vRay;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vRay = mat3(uCameraRotation) * vec3(p * uTanHalfFov, 1.0);
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The height h of the unit ray runs from -1 straight down to 1 straight up. The square root makes
// the colour change fastest near the horizon: h = 0.25 is already halfway to uTop. Both branches
// give uHorizon at h = 0, so no seam shows there.
inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
out vec4 fragColor;
void main() {
  float h = normalize(vRay).y;
  vec3 c = h >= 0.0 ? mix(uHorizon.rgb, uTop.rgb, sqrt(h))
                    : mix(uHorizon.rgb, uBottom.rgb, sqrt(-h));
  fragColor = vec4(c, 1.0);
}
)";

// The full-screen triangle has uv corners (0,0), (2,0) and (0,2), of which the screen shows 0 to
// 1. Nothing is flipped, so the source keeps its row order.
inline constexpr const char* kCopyFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
out vec4 fragColor;
void main() {
  fragColor = texture(uSource, vUv);
}
)";

// Averages samples on the line from the pixel towards uCenter, the last one uStrength * 0.25 of
// the way there. With 5 samples and strength 1 the steps are 0, 0.0625, 0.125, 0.1875 and 0.25.
// The max() avoids 0 / 0 for a single sample, which then gives a plain copy. A pixel at the centre
// keeps its colour.
inline constexpr const char* kRadialBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uCenter;
uniform float uStrength;
uniform int uSamples;
out vec4 fragColor;
void main() {
  vec2 toCenter = uCenter - vUv;
  vec4 sum = vec4(0.0);
  for (int i = 0; i < uSamples; ++i) {
    float t = float(i) / float(max(uSamples - 1, 1));
    sum += texture(uSource, vUv + toCenter * t * uStrength * 0.25);
  }
  fragColor = sum / float(uSamples);
}
)";

// Screen-space 2D: positions in pixels from the lower-left.
inline constexpr const char* kUiVertex = R"(#version 330 core
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The flip here is unconditional, unlike the uFlipV switch of the mesh and dynamic shaders, so a
// texture stored bottom row first would come out upside down.
inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  // Pictures are uploaded top row first; uv v = 0 is their bottom row.
  fragColor = vColor * texture(uTex, vec2(vUv.x, 1.0 - vUv.y));
}
)";

}  // namespace engine::glsl
