// The screen-covering triangle on the far plane; each corner carries its view
// ray (linear across the screen), so the pixels only normalise it.
uniform mat4 uCameraRotation;
uniform vec2 uTanHalfFov;
out vec3 vRay;

void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vRay = mat3(uCameraRotation) * vec3(p * uTanHalfFov, 1.0);
  gl_Position = vec4(p, 1.0, 1.0);
}
