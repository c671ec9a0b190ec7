// Blurs outwards from _Center (0..1 of the screen): each pixel averages _Samples
// points on its way towards the centre, reaching a quarter of the way at _Strength 1.
in vec2 vUv;
uniform sampler2D _MainTex;
uniform vec4 _Center;
uniform float _Strength;
uniform int _Samples;
out vec4 fragColor;

void main() {
  vec2 toCenter = _Center.xy - vUv;
  vec4 sum = vec4(0.0);
  for (int i = 0; i < _Samples; ++i) {
    float t = float(i) / float(max(_Samples - 1, 1));
    sum += texture(_MainTex, vUv + toCenter * t * _Strength * 0.25);
  }
  fragColor = sum / float(max(_Samples, 1));
}
