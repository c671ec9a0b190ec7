// Meshes, one model matrix per copy, and the renderer's lines and particles.
// With LIT the surface is lit by the sun and the ambient light, per vertex: the
// meshes are smooth and small on screen, and the software rasteriser pays for
// every pixel instruction.
#include "Common.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;

uniform mat4 uViewProj;
uniform vec3 uLightDir;
uniform vec4 uLightColor;
uniform vec4 uAmbient;
uniform int uFog;
uniform vec2 uFogRange;
uniform vec3 uCameraPos;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform vec4 uFogColor;

out vec2 vUv;
out vec4 vColor;
out vec3 vLight;
out float vFog;
// The whole surface colour but the picture, for Mesh.frag: its colour is
// picture x vMul + vAdd. Light, fog and emission vary slowly across a triangle,
// so they are combined here once per vertex rather than once per pixel.
out vec4 vMul;
out vec3 vAdd;

void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
#ifdef LIT
  vec3 n = normalize(mat3(aModel) * aNormal);
  vLight = uAmbient.rgb + uLightColor.rgb * max(dot(n, -normalize(uLightDir)), 0.0);
#else
  vLight = vec3(1.0);
#endif
  vFog = uFog == 1 ? fogAmount(world.xyz, uCameraPos, uFogRange) : 0.0;
  // mix(base x picture x light + emission, fog colour, fog), picture taken out.
  vec4 base = _Color * aColor;
  vMul = vec4(base.rgb * vLight * (1.0 - vFog), base.a);
  vAdd = _EmissionColor.rgb * (1.0 - vFog) + uFogColor.rgb * vFog;
  gl_Position = uViewProj * world;
}
