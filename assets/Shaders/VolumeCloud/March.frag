// Pass 0: the clouds seen through each texel of the cloud texture, marched
// through the box and lit by the sun. With frame blocking (_2X2, _4X4) a texel
// is marched only in its frame of the cycle; in the others it takes last
// frame's value (from _MainTex, the texture written then), moved to where the
// camera now sees that part of the sky. The cycle goes by tiles of 16 x 16
// texels, not single texels: the software rasteriser shades blocks of pixels
// together, and one marching texel among them costs as much as the whole block.
// Work that most blocks skip sits in one-pass loops: the rasteriser skips a
// loop that no pixel of a block enters, while it runs both sides of an "if"
// for the whole block.
#include "VolumeCloud/Clouds.glsl"

in vec2 vUv;
in vec3 vRay;

uniform sampler2D _MainTex;
uniform sampler2D _BlueNoiseTex;
uniform vec4 _BlueNoiseTexUV;
uniform int _FrameCount;
uniform float _HistoryValid;  // 0 in the first frame of new cloud textures
uniform mat4 _PrevViewProj;

uniform sampler3D _NoiseTex;
uniform sampler2D _CoverageTex;  // where clouds gather, across the ground
uniform float _CloudCover;    // 0..1: thins the clouds
uniform float _CloudFeather;  // 0..1: softness of their edges
uniform float _ShapeSize;     // world units of one noise tile
uniform float _Density;       // extinction per unit of a full cloud
uniform float _Steps;
uniform vec4 _Wind;           // world units per second
uniform vec4 _Time;
uniform vec4 _MainLightDirection;  // towards the sun
uniform vec4 _MainLightColor;
uniform vec4 _SkyTopColor;
uniform vec4 _SkyHorizonColor;
uniform vec4 _FogColor;
uniform vec4 _FogParams;

out vec4 fragColor;

#ifdef _NO3DTEX
// The same kind of noise computed here instead of read from a baked volume.
float hash3(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float valueNoise(vec3 p) {
  vec3 i = floor(p);
  vec3 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(hash3(i), hash3(i + vec3(1, 0, 0)), f.x),
                 mix(hash3(i + vec3(0, 1, 0)), hash3(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(hash3(i + vec3(0, 0, 1)), hash3(i + vec3(1, 0, 1)), f.x),
                 mix(hash3(i + vec3(0, 1, 1)), hash3(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}
vec4 noiseAt(vec3 p) {
  vec3 q = p * 4.0;
  float a = valueNoise(q);
  float b = valueNoise(q * 2.03);
  float c = valueNoise(q * 4.01);
  float shape = a * 0.6 + b * 0.28 + c * 0.12;
  return vec4(shape, shape, b * 0.6 + c * 0.4, c);
}
#else
vec4 noiseAt(vec3 p) {
  return texture(_NoiseTex, p);
}
#endif

float remap(float v, float a, float b, float c, float d) {
  return c + (v - a) / max(b - a, 1e-4) * (d - c);
}

float heightFraction(vec3 p) {
  return clamp((p.y - _BoundBoxMin.y) / max(_BoundBoxMax.y - _BoundBoxMin.y, 1.0), 0.0, 1.0);
}

// How much of the sky the clouds cover around a point: a much larger pattern of
// the same noise, less of it as _CloudCover rises.
float coverageAt(vec3 moved) {
  float gather = texture(_CoverageTex, moved.xz / (_ShapeSize * 5.0)).r;
  return clamp((gather - 0.56) / 0.22, 0.05, 1.0) * (1.0 - 0.75 * _CloudCover);
}

// 0..1 cloud density at a world point (`moved` by the wind) of that coverage.
// One read gives the shape (r) and the finer noise that wears its edges (b).
float density(vec3 p, vec3 moved, float coverage, bool detailed) {
  float h = heightFraction(p);
  // Rounded bottoms, tops that taper off.
  float profile = smoothstep(0.0, 0.12, h) * (1.0 - smoothstep(0.45, 1.0, h));
  vec4 noise = noiseAt(moved / _ShapeSize);
  float shape = clamp((noise.r - 0.5) / 0.32, 0.0, 1.0);
  float d = clamp(remap(shape * profile, 1.0 - coverage, 1.0, 0.0, 1.0), 0.0, 1.0);
  if (detailed)
    d = clamp(remap(d, (1.0 - noise.b) * 0.35, 1.0, 0.0, 1.0), 0.0, 1.0);
  float feather = mix(0.12, 1.0, clamp(_CloudFeather, 0.0, 1.0));
  return smoothstep(0.0, feather, d);
}

// Scattering towards the eye by angle (Schlick's form of Henyey-Greenstein).
float phase(float cosAngle, float g) {
  float k = 1.55 * g - 0.55 * g * g * g;
  float d = 1.0 - k * cosAngle;
  return (1.0 - k * k) / (12.566371 * d * d);
}

// Light reaching p from the sun through the cloud towards it, with a rough
// allowance for light scattered more than once (weaker, reaching deeper).
float sunLight(vec3 p, vec3 moved, float coverage) {
  vec3 toSun = normalize(_MainLightDirection.xyz);
  float optical = 0.0;
  // One sample a good way towards the sun stands for the cloud above.
  float step = (_BoundBoxMax.y - _BoundBoxMin.y) * 0.25;
  optical += density(p + toSun * step, moved + toSun * step, coverage, false) * step * 1.5;
  float od = optical * _Density;
  float light = exp(-od) + 0.45 * exp(-od * 0.25) + 0.2 * exp(-od * 0.06);
  // Dark edges where light has barely entered the cloud ("powder").
  float powder = 1.0 - exp(-od * 2.0);
  return light * mix(0.7, 1.0, powder);
}

vec4 march(vec2 uv, vec3 ray) {
  vec3 origin = _WorldSpaceCameraPos.xyz;
  vec3 dir = normalize(ray);
  vec2 hit = boxHit(origin, dir);
  // The scene in front of the layer is left to the composite's depth test, so
  // that this pass does not wait for the camera's drawing to finish.
  float leave = min(hit.y, hit.x + 1600.0);
  if (leave <= hit.x)
    return vec4(0.0);
  float steps = max(_Steps, 8.0);
  float stepLength = clamp((leave - hit.x) / steps, 4.0, 60.0);
  // Blue noise shifts each texel's samples (and each frame's), so banding
  // becomes fine grain that the reuse of frames smooths.
  float jitter = texture(_BlueNoiseTex, uv * _BlueNoiseTexUV.xy).r;
  jitter = fract(jitter + float(_FrameCount) * 0.618034);
  float t = hit.x + stepLength * jitter;

  vec3 toSun = normalize(_MainLightDirection.xyz);
  float cosAngle = dot(dir, toSun);
  // Brighter towards the sun (forward scattering), kept from glaring.
  float scatter = min(mix(phase(cosAngle, 0.4), phase(cosAngle, -0.2), 0.3) * 12.566371, 1.6);
  vec3 sun = _MainLightColor.rgb;
  vec3 wind = _Wind.xyz * _Time.y;
  float transmittance = 1.0;
  vec3 light = vec3(0.0);
  float firstHit = -1.0;
  for (int i = 0; i < 64; ++i) {
    if (t >= leave || transmittance < 0.03)
      break;
    vec3 p = origin + dir * t;
    vec3 moved = p + wind;
    float coverage = coverageAt(moved);
    float d = density(p, moved, coverage, true);
    if (d > 0.003) {
      if (firstHit < 0.0)
        firstHit = t;
      float h = heightFraction(p);
      // Sky light from around, brighter higher up; sunlight through the cloud.
      vec3 ambient = mix(_SkyHorizonColor.rgb * 0.55, _SkyTopColor.rgb * 0.6 + 0.25, h);
      vec3 radiance = sun * sunLight(p, moved, coverage) * scatter * 0.6 + ambient;
      float stepTransmittance = exp(-d * _Density * stepLength);
      // Light scattered within the step, as the step itself dims it.
      light += transmittance * radiance * (1.0 - stepTransmittance);
      transmittance *= stepTransmittance;
      t += stepLength;
    } else {
      // Clear air: stride on until something shows.
      t += stepLength * 1.6;
    }
  }
  float alpha = 1.0 - transmittance;
  if (firstHit > 0.0 && _FogParams.z > 0.5) {
    // Far clouds fade into the haze of the horizon.
    float haze = clamp((firstHit - _FogParams.x) / max(_FogParams.y - _FogParams.x, 1.0), 0.0, 1.0);
    light = mix(light, _FogColor.rgb * alpha, haze * 0.85);
    alpha *= 1.0 - haze * haze * 0.6;
    light *= 1.0 - haze * haze * 0.6;
  }
  return vec4(light, alpha);
}

#if defined(_2X2) || defined(_4X4)
// Which texel of each block the frame counter's value refreshes, spread so
// that neighbouring frames touch distant texels.
int slotOf(int frame) {
#ifdef _2X2
  const int order[4] = int[4](0, 3, 1, 2);
  return order[frame & 3];
#else
  const int order[16] = int[16](0, 10, 2, 8, 5, 15, 7, 13, 1, 11, 3, 9, 4, 14, 6, 12);
  return order[frame & 15];
#endif
}

// How far a ray meets the bulk of the clouds: their bases lie low in the layer,
// so a plane a third of the way in stands for them.
float cloudDistance(vec3 origin, vec3 dir) {
  float third = (_BoundBoxMax.y - _BoundBoxMin.y) * 0.3;
  if (origin.y < _BoundBoxMin.y)
    return (_BoundBoxMin.y + third - origin.y) / max(dir.y, 1e-5);
  if (origin.y > _BoundBoxMax.y)
    return (_BoundBoxMax.y - third - origin.y) / min(dir.y, -1e-5);
  return 50.0;
}

// Last frame's clouds at this part of the layer: read where the camera saw it
// then (at the clouds' usual distance). False when the
// camera did not see it then.
bool history(vec2 size, out vec4 value) {
  value = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
  vec3 dir = normalize(vRay);
  vec3 p = _WorldSpaceCameraPos.xyz + dir * max(cloudDistance(_WorldSpaceCameraPos.xyz, dir), 50.0);
  vec4 clip = _PrevViewProj * vec4(p, 1.0);
  vec2 before = clip.xy / clip.w * 0.5 + 0.5;
  if (clip.w <= 0.0 || any(lessThan(before, vec2(0.0))) || any(greaterThan(before, vec2(1.0))))
    return false;
  if (length((before - vUv) * size) > 0.25)
    value = texture(_MainTex, before);
  return true;
}

void main() {
  vec2 size = vec2(float(_Width + 1), float(_Height + 1));
#ifdef _2X2
  const int blockSize = 2;
#else
  const int blockSize = 4;
#endif
  ivec2 tile = ivec2(gl_FragCoord.xy) / 16;
  bool myTurn = (tile.x % blockSize) + blockSize * (tile.y % blockSize) == slotOf(_FrameCount);
  bool reachesLayer = !missesLayer(vRay);
  vec4 before = vec4(0.0);
  bool known = false;
  for (int once = 0; once < 1 && reachesLayer && _HistoryValid > 0.5; ++once)
    known = history(size, before);
  bool marching = reachesLayer && (!known || myTurn);
  vec4 fresh = vec4(0.0);
  for (int once = 0; once < 1 && marching; ++once)
    fresh = march(vUv, vRay);
  // A tile's turn: its new samples join what it held, which evens out the
  // grain of jittered samples and the step between fresh and older tiles.
  fragColor = !reachesLayer ? vec4(0.0) : !known ? fresh : myTurn ? mix(before, fresh, 0.6) : before;
}
#else
void main() {
  fragColor = vec4(0.0);
  for (int once = 0; once < 1 && !missesLayer(vRay); ++once)
    fragColor = march(vUv, vRay);
}
#endif
