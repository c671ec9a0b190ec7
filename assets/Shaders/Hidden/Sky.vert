// The screen-covering triangle on the far plane; each corner carries its view
// ray (linear across the screen), so the pixels only normalise it. The rays of
// uSkyPainted (dot(xyz, ray) + w > 0), whose sky a later pass paints, are cut
// away (with the clip distance on).
uniform mat4 uCameraRotation;
uniform vec2 uTanHalfFov;
uniform vec4 uSkyPainted;
out vec3 vRay;

void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vRay = mat3(uCameraRotation) * vec3(p * uTanHalfFov, 1.0);
  gl_ClipDistance[0] = -(dot(uSkyPainted.xyz, vRay) + uSkyPainted.w);
  gl_Position = vec4(p, 1.0, 1.0);
}
