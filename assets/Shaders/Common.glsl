// Shared by every shader of the game. The renderer adds "#version 330 core" and
// the variant's #defines (the pass's own and the material's enabled keywords)
// before the first line.
//
// Uniforms whose names start with "_" are material properties: each draw takes
// the material's value of that name, else the global shader value of that name,
// else the default the shader's description gives, else zero. For a texture
// "_X" the renderer also fills "_X_ST" (scale xy, offset zw, pictures turned
// upright) and "_X_TexelSize" (1/width, 1/height, width, height).
// Uniforms starting with "u" are the renderer's own, set for every draw.
//
// Vertex inputs of meshes and of lines and particles (which have no normal and
// draw with the identity matrix):
//   location 0 position, 1 normal, 2 uv, 3 colour, 4..7 the copy's model matrix.

// The sky gradient along a view ray: horizon to top above, horizon to bottom below.
vec3 skyGradient(vec3 ray, vec3 top, vec3 horizon, vec3 bottom) {
  float h = normalize(ray).y;
  // One root for both halves: a software rasteriser works out both sides of a choice.
  return mix(horizon, h >= 0.0 ? top : bottom, sqrt(abs(h)));
}

// Fog: 0 at the fog's start distance, 1 at its end.
float fogAmount(vec3 world, vec3 cameraPos, vec2 range) {
  float d = distance(world, cameraPos);
  return clamp((d - range.x) / max(range.y - range.x, 0.001), 0.0, 1.0);
}
