// Pass 0: the clouds seen through each texel of the cloud texture. Without frame
// blocking (_OFF) every texel is marched here, through the box and lit by the
// sun, its samples shifted along the ray by the blue noise (a different shift
// for each texel of a 64 x 64 tile), so that the banding of a few steps becomes
// fine grain.
// With frame blocking (_2X2, _4X4) the marching is pass 2's (FRESH_RAYS): one
// ray for each 2 x 2 texels of the cloud texture, a quarter of the work, with
// the frame counter adding one of 4 or 16 evenly spaced shifts, so that over a
// cycle the samples fill the spaces between the steps. Pass 0 then widens those
// rays' clouds over every texel alike, and where the view holds still joins
// them to the running picture of the frames before (_MainTex, the texture
// written last frame), read where the camera saw the same cloud then: the
// average takes the grain out. No texel is left to an older value: it stops
// matching its neighbours as soon as the camera moves, and blocks of such
// texels show as a checkerboard.
// Work that most blocks of pixels skip sits in one-pass loops: the software
// rasteriser skips a loop that no pixel of a block enters, while it runs both
// sides of an "if" for the whole block.
#include "VolumeCloud/Clouds.glsl"

in vec2 vUv;
in vec3 vRay;

uniform sampler2D _MainTex;
uniform sampler2D _CloudMarchTex;  // pass 2's rays, for pass 0 with frame blocking
uniform sampler2D _BlueNoiseTex;
uniform vec4 _BlueNoiseTexUV;
uniform int _FrameCount;
uniform float _HistoryValid;  // 0 when last frame's texture holds nothing to keep
uniform mat4 _PrevViewProj;

uniform sampler3D _NoiseTex;
uniform sampler2D _CoverageTex;  // where clouds gather, across the ground
uniform float _CloudCover;    // 0..1: thins the clouds
uniform float _CloudFeather;  // 0..1: softness of their edges
uniform float _ShapeSize;     // world units of one noise tile
uniform float _Density;       // extinction per unit of a full cloud
uniform float _Steps;         // the steps of a ray: more, shorter steps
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

// This texel's value of the blue noise, which tiles the cloud texture: read
// texel by texel, as neighbouring values are far apart and a blend of them is
// no longer blue noise.
float blueNoise(vec2 uv) {
  ivec2 size = textureSize(_BlueNoiseTex, 0);
  ivec2 texel = ivec2(fract(uv * _BlueNoiseTexUV.xy) * vec2(size));
  return texelFetch(_BlueNoiseTex, clamp(texel, ivec2(0), size - 1), 0).r;
}

// The same for a texel of the texture being written, whatever its size: the
// tile laid texel for texel over it.
float blueNoiseHere() {
  ivec2 size = textureSize(_BlueNoiseTex, 0);
  return texelFetch(_BlueNoiseTex, ivec2(gl_FragCoord.xy) % size, 0).r;
}

// Steps that grow with the distance (an eighth of it at 12 steps), so that a
// sample stands for about as much of the picture near as far: near clouds get
// short steps, and a ray that runs far through the layer does not get by with
// a few long ones.
float stepAt(float t) {
  return clamp(t * 1.5 / max(_Steps, 8.0), 4.0, 60.0);
}

// The clouds along a ray (premultiplied light, alpha), and in `depth` how far
// along it they stand (weighted by how much each step adds). `shift` (0..1)
// moves the samples along their steps.
vec4 march(vec3 ray, float shift, out float depth) {
  depth = 0.0;
  vec3 origin = _WorldSpaceCameraPos.xyz;
  vec3 dir = normalize(ray);
  vec2 hit = boxHit(origin, dir);
  // The ray ends at the scene: from inside the layer the clouds behind the
  // rider are not his to wear. (The composite's depth test keeps the layer
  // behind what stands in front of it, pixel by pixel.)
  float leave = min(min(hit.y, hit.x + 1600.0), sceneDistance(vUv, ray));
  if (leave <= hit.x)
    return vec4(0.0);
  float t = hit.x + stepAt(hit.x) * shift;

  vec3 toSun = normalize(_MainLightDirection.xyz);
  float cosAngle = dot(dir, toSun);
  // Brighter towards the sun (forward scattering), kept from glaring.
  float scatter = min(mix(phase(cosAngle, 0.4), phase(cosAngle, -0.2), 0.3) * 12.566371, 1.6);
  vec3 sun = _MainLightColor.rgb;
  vec3 wind = _Wind.xyz * _Time.y;
  float transmittance = 1.0;
  vec3 light = vec3(0.0);
  float firstHit = -1.0;
  float depthSum = 0.0;
  for (int i = 0; i < 64; ++i) {
    if (t >= leave || transmittance < 0.03)
      break;
    float stepLength = stepAt(t);
    vec3 p = origin + dir * t;
    vec3 moved = p + wind;
    float coverage = coverageAt(moved);
    // Far off, the fine noise that wears the edges is finer than a texel and
    // would only speckle them.
    float d = density(p, moved, coverage, t < 500.0);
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
      depthSum += t * transmittance * (1.0 - stepTransmittance);
      transmittance *= stepTransmittance;
      t += stepLength;
    } else {
      // Clear air: stride on until something shows.
      t += stepLength * 1.6;
    }
  }
  float alpha = 1.0 - transmittance;
  depth = alpha > 0.001 ? depthSum / alpha : 0.0;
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
#ifdef _2X2
const float kCycle = 4.0;
// The new picture's share of the running one while the view holds still: about
// the last few frames count.
const float kNewShare = 0.4;
#else
const float kCycle = 16.0;
const float kNewShare = 0.25;
#endif
// How far the running picture may stray from the new one: more than the grain of
// one frame, less than a cloud that has moved away or come into view.
const float kHistoryReach = 0.25;
// How far (in texels) the picture may have moved since last frame for the
// running picture to count at all: averaging a moving picture smears its grain
// into streaks along the motion.
const float kSteadyTexels = 1.0;

// Which of the cycle's shifts the frame counter's value takes, spread so that
// neighbouring frames sample far apart along the steps.
float cycleShift(int frame) {
#ifdef _2X2
  const int order[4] = int[4](0, 2, 1, 3);
  return float(order[frame & 3]) / kCycle;
#else
  const int order[16] = int[16](0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15);
  return float(order[frame & 15]) / kCycle;
#endif
}

// The running picture at the cloud `depth` along this texel's ray, read where
// the camera saw that point last frame, and how much of it to keep: its share
// while the view holds still, less the farther the picture has moved, none
// where the camera did not see that point.
float history(vec3 dir, float depth, out vec4 value) {
  value = vec4(0.0);
  vec3 p = _WorldSpaceCameraPos.xyz + dir * depth;
  vec4 clip = _PrevViewProj * vec4(p, 1.0);
  if (clip.w <= 0.0)
    return 0.0;
  vec2 before = clip.xy / clip.w * 0.5 + 0.5;
  if (any(lessThan(before, vec2(0.0))) || any(greaterThan(before, vec2(1.0))))
    return 0.0;
  value = texture(_MainTex, before);
  vec2 size = vec2(float(_Width + 1), float(_Height + 1));
  float moved = length((before - vUv) * size);
  return (1.0 - kNewShare) * clamp(1.0 - moved / kSteadyTexels, 0.0, 1.0);
}

// About where along the ray its clouds stand, for reading the running picture
// where the camera saw them last frame: a fifth of the layer's depth past where
// the ray enters it. Only a camera moving across the view depends on it, and
// then the running picture is hardly kept (kSteadyTexels).
float cloudDepth(vec3 dir) {
  float fifth = (_BoundBoxMax.y - _BoundBoxMin.y) * 0.2 / max(abs(dir.y), 0.05);
  return layerEntry(_WorldSpaceCameraPos.xyz, dir) + fifth;
}

#ifdef FRESH_RAYS
void main() {
  fragColor = vec4(0.0);
  float depth;
  for (int once = 0; once < 1 && !missesLayer(vRay); ++once)
    fragColor = march(vRay, fract(blueNoiseHere() + cycleShift(_FrameCount)), depth);
}
#else
void main() {
  fragColor = vec4(0.0);
  for (int once = 0; once < 1 && !missesLayer(vRay); ++once) {
    vec4 fresh = texture(_CloudMarchTex, vUv);
    // Clear sky along the ray takes nothing from before: whatever the running
    // picture held there would trail behind the clouds as the camera moves.
    vec4 before = vec4(0.0);
    float keep = 0.0;
    for (int again = 0; again < 1 && fresh.a > 0.001 && _HistoryValid > 0.5; ++again) {
      vec3 dir = normalize(vRay);
      keep = history(dir, cloudDepth(dir), before);
    }
    // What the running picture holds beyond this frame's grain has moved or gone.
    before = clamp(before, fresh - kHistoryReach, fresh + kHistoryReach);
    fragColor = mix(fresh, before, keep);
  }
}
#endif
#else
void main() {
  fragColor = vec4(0.0);
  float depth;
  for (int once = 0; once < 1 && !missesLayer(vRay); ++once)
    fragColor = march(vRay, blueNoise(vUv), depth);
}
#endif
