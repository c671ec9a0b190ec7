// Billboards of a particle system: coloured, and a round soft dot instead of a
// square when the material has no picture.
in vec2 vUv;
in vec4 vColor;

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform int uMainTexSet;

out vec4 fragColor;

void main() {
  vec4 c = _Color * vColor * texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw);
  if (uMainTexSet == 0) {
    float r = length(vUv - vec2(0.5)) * 2.0;
    c.a *= clamp(1.0 - r, 0.0, 1.0);
  }
  fragColor = c;
}
