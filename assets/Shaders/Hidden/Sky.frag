// The sky gradient of the scene's render settings: horizon to top above, horizon
// to bottom below.
in vec3 vRay;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
out vec4 fragColor;

void main() {
  float h = normalize(vRay).y;
  vec3 c = h >= 0.0 ? mix(uHorizon.rgb, uTop.rgb, sqrt(h)) : mix(uHorizon.rgb, uBottom.rgb, sqrt(-h));
  fragColor = vec4(c, 1.0);
}
