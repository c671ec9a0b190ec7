// The sky gradient of the scene's render settings.
#include "Common.glsl"

in vec3 vRay;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
out vec4 fragColor;

void main() {
  fragColor = vec4(skyGradient(vRay, uTop.rgb, uHorizon.rgb, uBottom.rgb), 1.0);
}
