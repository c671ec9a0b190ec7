// The cloud layer inside the box that BoundBox writes, shared by both passes.
#include "Common.glsl"

uniform vec4 _BoundBoxMin;
uniform vec4 _BoundBoxMax;
uniform vec4 _WorldSpaceCameraPos;
uniform vec4 _ProjectionParams;  // 1, near, far, 1 / far
uniform mat4 _InvViewProj;
uniform sampler2D _CameraDepthTexture;
uniform int _Width;   // the cloud texture's width - 1
uniform int _Height;  // and height - 1

// Ray parameters where the ray enters and leaves the box (leave < enter: a miss).
vec2 boxHit(vec3 origin, vec3 dir) {
  vec3 safe = mix(dir, vec3(1e-6), vec3(lessThan(abs(dir), vec3(1e-6))));
  vec3 inv = 1.0 / safe;
  vec3 t0 = (_BoundBoxMin.xyz - origin) * inv;
  vec3 t1 = (_BoundBoxMax.xyz - origin) * inv;
  vec3 near = min(t0, t1);
  vec3 far = max(t0, t1);
  float enter = max(max(near.x, near.y), max(near.z, 0.0));
  float leave = min(min(far.x, far.y), far.z);
  return vec2(enter, leave);
}

// Distance along a unit ray to the layer's near face, from below or above it
// (0 inside); the box's sides are far enough to leave out.
float layerEntry(vec3 origin, vec3 dir) {
  if (origin.y < _BoundBoxMin.y)
    return (_BoundBoxMin.y - origin.y) / max(dir.y, 1e-5);
  if (origin.y > _BoundBoxMax.y)
    return (_BoundBoxMax.y - origin.y) / min(dir.y, -1e-5);
  return 0.0;
}

// Rays that cannot reach the box: upwards or level from above it, downwards or
// level from below it (how most of the screen looks at it).
bool missesLayer(vec3 ray) {
  float y = _WorldSpaceCameraPos.y;
  return (y < _BoundBoxMin.y && ray.y <= 0.0) || (y > _BoundBoxMax.y && ray.y >= 0.0);
}

// From the camera to the far plane through a point of the screen (0..1).
vec3 rayAt(vec2 uv) {
  vec4 far = _InvViewProj * vec4(uv * 2.0 - 1.0, 1.0, 1.0);
  return far.xyz / far.w - _WorldSpaceCameraPos.xyz;
}

// Distance along a ray of length |ray| to the far plane, to the scene whose
// depth (0..1) is `depth`; very far where nothing was drawn.
float sceneDistanceOf(float depth, vec3 ray) {
  if (depth >= 0.99999)
    return 1e8;
  float n = _ProjectionParams.y;
  float f = _ProjectionParams.z;
  float z = depth * 2.0 - 1.0;
  float eye = 2.0 * n * f / (f + n - z * (f - n));
  return eye / f * length(ray);
}

// The same to the scene at uv.
float sceneDistance(vec2 uv, vec3 ray) {
  return sceneDistanceOf(texture(_CameraDepthTexture, uv).r, ray);
}
