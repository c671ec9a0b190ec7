// The surface colour: the picture, times colour x vertex colour x light, plus
// emission, into the fog (the rest of it is combined in Mesh.vert).
in vec2 vUv;
in vec4 vMul;
in vec3 vAdd;

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

out vec4 fragColor;

void main() {
  vec4 picture = texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw);
  fragColor = vec4(picture.rgb * vMul.rgb + vAdd, picture.a * vMul.a);
}
