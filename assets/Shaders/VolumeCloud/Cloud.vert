// The screen-covering triangle with each corner's view ray: from the camera to
// the far plane, so that it interpolates linearly across the screen.
uniform mat4 _InvViewProj;
uniform vec4 _WorldSpaceCameraPos;
uniform vec4 _LayerRays;
out vec2 vUv;
out vec3 vRay;

void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vUv = p * 0.5 + 0.5;
  vec4 far = _InvViewProj * vec4(p, 1.0, 1.0);
  vRay = far.xyz / far.w - _WorldSpaceCameraPos.xyz;
#ifdef CLIP_TO_LAYER
  // Only the rays that can meet the cloud layer (VolumeCloud::LayerRays): the
  // composite leaves the rest of the screen out (the ray, and so this distance,
  // is linear across the screen). The marching pass writes its texture whole,
  // so that next frame's reads of it never meet what an older frame left there.
  gl_ClipDistance[0] = dot(_LayerRays.xyz, vRay) + _LayerRays.w;
#endif
  gl_Position = vec4(p, 0.0, 1.0);
}
