// Pass 1: the cloud texture over the camera picture (premultiplied), hidden where
// the scene stands in front of the cloud layer. Where nothing was drawn it paints
// the sky too, with the clouds over it, and replaces the pixel (alpha 1): the
// renderer's sky leaves these rays to this pass (VolumeCloud::paintedSky).
#include "VolumeCloud/Clouds.glsl"

in vec2 vUv;
in vec3 vRay;
uniform sampler2D _MainTex;
uniform vec4 _SkyTopColor;
uniform vec4 _SkyHorizonColor;
uniform vec4 _SkyBottomColor;
out vec4 fragColor;

void main() {
  vec4 cloud = texture(_MainTex, vUv);
  // The camera picture and its depth have the same size: one texel, unfiltered.
  float depth = texelFetch(_CameraDepthTexture, ivec2(gl_FragCoord.xy), 0).r;
  if (depth >= 1.0) {
    vec3 sky = skyGradient(vRay, _SkyTopColor.rgb, _SkyHorizonColor.rgb, _SkyBottomColor.rgb);
    fragColor = vec4(cloud.rgb + sky * (1.0 - cloud.a), 1.0);
    return;
  }
  // Most of the picture has no cloud in front: nothing to blend. (A one-pass
  // loop, which the software rasteriser skips for blocks that all have none.)
  bool hidden = cloud.a <= 0.004;
  for (int once = 0; once < 1 && !hidden; ++once)
    hidden = sceneDistanceOf(depth, vRay) < layerEntry(_WorldSpaceCameraPos.xyz, normalize(vRay));
  if (hidden)
    discard;
  fragColor = cloud;
}
