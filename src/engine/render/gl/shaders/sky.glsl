// One triangle over the viewport, at the greatest depth.

varying vec3 ray;

#if VERTEX

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  gl_Position = vec4(corner, 1.0, 1.0);
  ray = mat3(skyRays) * vec3(corner, 1.0);
}

#else

vec3 AddSun(vec3 color, vec3 direction) {
  float away = 1.0 - dot(direction, towardsSun.xyz);
  float glow = 0.55 / (1.0 + away * 120.0);
  float disc = clamp((0.0009 - away) * 6000.0, 0.0, 1.0);
  return mix(color, vec3(1.0, 0.98, 0.9), min((glow + disc) * min(sunLight.g * 2.0, 1.0), 1.0));
}

vec3 AddStars(vec3 color, vec3 direction) {
  vec3 place = direction * 110.0;
  vec3 scatter = fract(floor(place) * vec3(0.1031, 0.1030, 0.0973));
  scatter += dot(scatter, scatter.yxz + 33.33);
  float chance = fract((scatter.x + scatter.y) * scatter.z);
  float star = max(1.0 - length(fract(place) - 0.5) * 3.5, 0.0) * max(chance * 30.0 - 27.0, 0.0);
  return color + star * zenith.w;
}

// The clouds lie on a shallow dome. Where a cloud thickens away from the viewer, its sunlit side is seen.
vec3 AddClouds(vec3 color, vec3 direction) {
  vec2 outward = direction.xz / (max(direction.y, 0.0) + 0.22);
  vec2 place = outward * 0.24 + eye.w * vec2(0.0016, 0.0007);
  float thickness = textureLod(noiseTile, place, 0.0).r - mix(0.8, 0.4, cloud.w);
  float nearer = textureLod(noiseTile, place - outward * 0.007, 0.0).r - mix(0.8, 0.4, cloud.w);
  float shade = smoothstep(-0.02, 0.2, nearer);
  vec3 cloudColor = mix(cloud.rgb, mix(cloud.rgb * 0.97, zenith.rgb, 0.17), shade);
  return mix(color, cloudColor, smoothstep(0.0, 0.05, thickness) * smoothstep(0.0, 0.16, direction.y));
}

void main() {
  vec3 direction = normalize(ray);
  vec3 color = AddSun(SkyColor(direction.y), direction);
#if STARS
  color = AddStars(color, direction);
#endif
#if CLOUDS
  color = AddClouds(color, direction);
#endif
  pixel = vec4(color, 1.0);
}

#endif
