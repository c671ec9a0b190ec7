// Pass 1: the cloud texture over the camera picture (premultiplied), hidden where
// the scene stands in front of the cloud layer.
#include "VolumeCloud/Clouds.glsl"

in vec2 vUv;
in vec3 vRay;
uniform sampler2D _MainTex;
out vec4 fragColor;

void main() {
  vec4 cloud = texture(_MainTex, vUv);
  // Most of the picture has no cloud in front: nothing to blend. (A one-pass
  // loop, which the software rasteriser skips for blocks that all have none.)
  bool hidden = cloud.a <= 0.004;
  for (int once = 0; once < 1 && !hidden; ++once)
    hidden = sceneDistance(vUv, vRay) < layerEntry(_WorldSpaceCameraPos.xyz, normalize(vRay));
  if (hidden)
    discard;
  fragColor = cloud;
}
