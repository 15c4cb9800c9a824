// Lit and unlit surfaces, and glyphs.
//
// There are far fewer vertices than pixels, so each vertex is lit and tone-mapped twice, in the sun and in the shade,
// and a pixel only chooses between the two.

varying vec4 sunnyColor;
#if CASCADES
varying vec3 shadyColor;
varying vec3 shadowPlace;
#endif
#if TEXTURED
varying vec2 texturePlace;
#endif
#if LAMPS || GLOSSY || DISSOLVES
varying vec3 worldPlace;
varying vec3 worldNormal;
#endif
#if LAMPS
varying vec3 surfaceAlbedo;
#endif

#if VERTEX

#define burnt material[3].w
// The colour of the sand that covers a surface, and how much of it: 0 none, 1 all.
#define sandCover material[4]
// What a surface turns to as it chars: nearly black, with a little of the ember's brown.
const vec3 kCharred = vec3(0.035, 0.025, 0.02);

vec3 ExactColor(vec3 light) {
  return mix(light * 12.92, 1.055 * pow(max(light, 1e-6), vec3(1.0 / 2.4)) - 0.055, step(0.0031308, light));
}

void main() {
  vec3 place = WorldPosition();
  vec3 facing = WorldNormal();
  vec4 albedo = Albedo();
  albedo.rgb = mix(albedo.rgb, sandCover.rgb, sandCover.w);
  albedo.rgb = mix(albedo.rgb, kCharred, burnt);
  gl_Position = viewProjection * vec4(place, 1.0);

#if LIT
  vec3 fromSky = albedo.rgb * mix(lightFromBelow.rgb, lightFromAbove.rgb, facing.y * 0.5 + 0.5) + emission;
  float slant = max(dot(facing, towardsSun.xyz), 0.0);
  vec3 fromSun = albedo.rgb * sunLight.rgb * slant;
  // Sunlight thrown back by the surroundings tells the walls in the shade apart.
  fromSky += albedo.rgb * sunLight.rgb * 0.08 * max(-dot(facing.xz, towardsSun.xz), 0.0);
  sunnyColor = vec4(ToneMap(fromSky + fromSun), albedo.a);
#else
  sunnyColor = vec4(ExactColor(albedo.rgb + emission), albedo.a);
#endif

#if CASCADES
  shadyColor = ToneMap(fromSky + fromSun * (1.0 - towardsSun.w));
  shadowPlace = (worldToShadow * vec4(place + facing * 0.02, 1.0)).xyz;
#endif
#if TEXTURED
  texturePlace = TextureCoordinates();
#endif
#if LAMPS || GLOSSY || DISSOLVES
  worldPlace = place;
  worldNormal = facing;
#endif
#if LAMPS
  surfaceAlbedo = albedo.rgb;
#endif
}

#else

#if CASCADES
uniform sampler2DShadow shadowMap;

float Sunshine() {
  vec2 place = shadowPlace.xy;
  float beyond = clamp(max(abs(place.x), abs(place.y)) * 8.0 - 6.9, 0.0, 1.0);
#if CASCADES > 1
  vec2 near = place * nearCascade.z + nearCascade.xy;
  place = max(abs(near.x), abs(near.y)) < 0.99 ? near + vec2(2.0, 0.0) : place;
#endif
  const vec2 kShare = vec2(1.0 / float(CASCADES), 1.0);
  vec3 at = vec3((place * 0.5 + 0.5) * kShare, min(shadowPlace.z * 0.5 + 0.5, 1.0));
  vec2 texel = kShare * nearCascade.w;
#if SHADOW_TAPS == 1
  float lit = texture(shadowMap, at);
#elif SHADOW_TAPS == 2
  vec3 aside = vec3(texel * 0.45, 0.0);
  float lit = (texture(shadowMap, at + aside) + texture(shadowMap, at - aside)) * 0.5;
#else
  vec3 aside = vec3(texel * vec2(0.9, 0.4), 0.0);
  vec3 across = vec3(texel * vec2(-0.4, 0.9), 0.0);
  float lit = (texture(shadowMap, at + aside) + texture(shadowMap, at - aside) + texture(shadowMap, at + across) +
               texture(shadowMap, at - across)) * 0.25;
#endif
  return max(lit, beyond);
}
#endif

#if LAMPS
vec3 LampLight(vec3 facing) {
  vec3 light = vec3(0.0);
  for (int lamp = 0; lamp < LAMPS; ++lamp) {
    vec3 towards = lampPlaces[lamp].xyz - worldPlace;
    float squared = dot(towards, towards) + 1e-4;
    float falloff = max(1.0 - squared * lampPlaces[lamp].w, 0.0);
    towards *= inversesqrt(squared);
    float cone = clamp(dot(vec4(towards, 1.0), lampCones[lamp]), 0.0, 1.0);
    light += lampLights[lamp].rgb * (falloff * falloff * cone * max(dot(facing, towards), 0.0));
  }
  return light;
}
#endif

#if PROBED
// +x, -x, +y, -y, +z and -z, as the probe took them; each face's right, up and forward.
uniform sampler2D probeFaces[6];
uniform vec3 probeAxes[18];

vec3 FaceColor(sampler2D face, vec3 way, int index) {
  vec3 right = probeAxes[3 * index], up = probeAxes[3 * index + 1], ahead = probeAxes[3 * index + 2];
  vec2 place = vec2(dot(way, right), dot(way, up)) / max(dot(way, ahead), 1e-4) * 0.5 + 0.5;
  return textureLod(face, clamp(place, 0.0, 1.0), 0.0).rgb;
}

// What the probe saw that way: the face that the way runs through most nearly head on.
vec3 Surroundings(vec3 way) {
  vec3 size = abs(way);
  if (size.x >= size.y && size.x >= size.z) {
    return way.x > 0.0 ? FaceColor(probeFaces[0], way, 0) : FaceColor(probeFaces[1], way, 1);
  }
  if (size.y >= size.z) return way.y > 0.0 ? FaceColor(probeFaces[2], way, 2) : FaceColor(probeFaces[3], way, 3);
  return way.z > 0.0 ? FaceColor(probeFaces[4], way, 4) : FaceColor(probeFaces[5], way, 5);
}
#else
vec3 Surroundings(vec3 way) { return SkyColor(way.y); }
#endif

#if GLOSSY
vec3 Polish(vec3 color, vec3 facing, float sunshine) {
  vec3 gaze = normalize(worldPlace - eye.xyz);
  vec3 mirrored = reflect(gaze, facing);
  float grazing = clamp(1.0 + dot(gaze, facing), 0.0, 1.0);
  color = mix(color, Surroundings(mirrored), gloss * (0.06 + 0.5 * grazing * grazing * grazing));
  float highlight = max(1.0 - (1.0 - dot(mirrored, towardsSun.xyz)) * (3.0 + 25.0 * gloss * gloss), 0.0);
  return color + sunLight.rgb * (highlight * highlight * highlight * gloss * sunshine * 0.8);
}
#endif

void main() {
  vec4 color = sunnyColor;
  float sunshine = 1.0;
#if CASCADES
  sunshine = Sunshine();
  color.rgb = mix(shadyColor, color.rgb, sunshine);
#endif
#if LAMPS
  color.rgb = sqrt(color.rgb * color.rgb + surfaceAlbedo * LampLight(worldNormal));
#endif

#if TEXTURED && DISTANCE_FIELD
  float inside = texture(mainTexture, texturePlace).a - 0.5;
  float perPixel = length(vec2(dFdx(inside), dFdy(inside)));
  color.a *= clamp(inside / max(perPixel, 1e-4) + 0.5, 0.0, 1.0);
#elif TEXTURED
  color *= texture(mainTexture, texturePlace);
#endif
#if CUTOUT
  if (color.a < cutoff) discard;
#endif
#if DISSOLVES
  Dissolve(worldPlace);
#endif

#if GLOSSY
  color.rgb = Polish(color.rgb, normalize(worldNormal), sunshine);
#endif
#if FOGGY && ADDITIVE
  color.a *= 1.0 - FogShare();
#elif FOGGY
  color.rgb = mix(color.rgb, fogColor.rgb, FogShare());
#endif
#if OPAQUE
  color.a = 1.0;
#endif
  pixel = color;
}

#endif
