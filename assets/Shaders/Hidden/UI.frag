in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;

void main() {
  // Pictures are uploaded top row first; uv v = 0 is their bottom row.
  fragColor = vColor * texture(uTex, vec2(vUv.x, 1.0 - vUv.y));
}
