// The surface colour: colour x vertex colour x picture, lit, plus emission, into the fog.
in vec2 vUv;
in vec4 vColor;
in vec3 vLight;
in float vFog;

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _EmissionColor;
uniform vec4 uFogColor;

out vec4 fragColor;

void main() {
  vec4 base = _Color * vColor * texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw);
  vec3 rgb = mix(base.rgb * vLight + _EmissionColor.rgb, uFogColor.rgb, vFog);
  fragColor = vec4(rgb, base.a);
}
