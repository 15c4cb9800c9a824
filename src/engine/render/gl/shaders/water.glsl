// A surface with waves and drifting ripples that mirrors the sky. Vertex colours make shallows and foam.

#define rippleSize material[3].y
#define rippleSpeed material[3].z
#define rippleStrength material[3].w

varying vec3 fromEye;
varying vec4 ripplePlaces;
varying vec4 bodyColor;
varying vec3 swell;  // The slope of the waves along x and z, and their height.

#if VERTEX

// The sum of `Waves::HeightAt`. It flattens out in the distance, where a sea's meshes are too coarse to carry it.
vec3 Swell(vec3 place) {
  vec3 sum = vec3(0.0);
  for (int train = 4; train < 7; ++train) {
    float phase = dot(material[train].xyz, vec3(place.xz, 1.0));
    sum += material[train].w * vec3(material[train].xy * cos(phase), sin(phase));
  }
  return sum * (1.0 - smoothstep(40.0, 65.0, distance(place, eye.xyz)));
}

void main() {
  vec3 place = WorldPosition();
  swell = Swell(place);
  place.y += swell.z;
  vec4 albedo = Albedo();
  gl_Position = viewProjection * vec4(place, 1.0);
  fromEye = place - eye.xyz;
  bodyColor = vec4(ToneMap(albedo.rgb * (lightFromAbove.rgb + sunLight.rgb * max(towardsSun.y, 0.0))), albedo.a);
  vec2 level = place.xz / rippleSize + textureTiling.zw;
  vec4 drift = fract(eye.w * rippleSpeed * vec4(0.011, 0.007, -0.006, 0.004));
  ripplePlaces = vec4(level * 0.13, mat2(0.8, 0.6, -0.6, 0.8) * level * 0.031) + drift;
}

#else

uniform sampler2D reflection;

void main() {
  vec3 ripples = texture(noiseTile, ripplePlaces.xy).gba + texture(noiseTile, ripplePlaces.zw).gba - 1.0;
  vec2 slope = ripples.yz * (0.3 * rippleStrength) + swell.xy;
  vec3 gaze = normalize(fromEye);
  vec3 mirrored = reflect(gaze, normalize(vec3(-slope.x, 1.0, -slope.y)));

#if REFLECTS
  vec3 above = texture(reflection, (gl_FragCoord.xy - viewport.xy) * viewport.zw + slope * 0.15).rgb;
#else
  vec3 above = SkyColor(abs(mirrored.y) + 0.08);
#endif
  float grazing = 1.0 - min(abs(mirrored.y - gaze.y) * 0.5, 1.0);
  grazing *= grazing;
  float mirror = 0.06 + 0.6 * grazing * grazing;
  float crest = smoothstep(0.16, 0.24, ripples.x) * 0.08;
  float glint = smoothstep(0.993, 0.998, dot(mirrored, towardsSun.xyz));
  vec3 color = mix(bodyColor.rgb * (1.0 + ripples.x * 0.18 + swell.z * 0.3), above, mirror) + sunLight.rgb * (glint * 0.8 + crest);
#if FOGGY
  color = mix(color, fogColor.rgb, FogShare());
#endif
  pixel = vec4(color, OPAQUE == 1 ? 1.0 : mix(bodyColor.a, 1.0, min(grazing + glint, 1.0) * bodyColor.a));
}

#endif
