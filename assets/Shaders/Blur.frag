// A separable Gaussian blur: pass 0 across, pass 1 down. _BlurSize spreads the
// taps in texels of the source.
in vec2 vUv;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _BlurSize;
out vec4 fragColor;

void main() {
#ifdef BLUR_VERTICAL
  vec2 step = vec2(0.0, _MainTex_TexelSize.y * _BlurSize);
#else
  vec2 step = vec2(_MainTex_TexelSize.x * _BlurSize, 0.0);
#endif
  const float weights[5] = float[5](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
  vec4 sum = texture(_MainTex, vUv) * weights[0];
  for (int i = 1; i < 5; ++i) {
    sum += texture(_MainTex, vUv + step * float(i)) * weights[i];
    sum += texture(_MainTex, vUv - step * float(i)) * weights[i];
  }
  fragColor = sum;
}
