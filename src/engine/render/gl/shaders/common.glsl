// Stands before every shader, each of which holds both of its stages.
//
// "Light" is a linear amount. "Colour" is what the screen shows; textures, fog and blending work on colours.

precision highp float;
precision highp sampler2DShadow;

#if VERTEX
#define varying out
#else
#define varying in
out vec4 pixel;
#endif

layout(std140) uniform View {
  mat4 viewProjection;
  mat4 skyRays;        // From the viewport, in -1..1, to a direction.
  mat4 worldToShadow;  // To the widest cascade, in -1..1.
  mat4 grading;
  vec4 eye;         // w: the time in seconds.
  vec4 viewport;    // Its lowest corner in pixels, and one over its size.
  vec4 towardsSun;  // w: the strength of shadows.
  vec4 sunLight;
  vec4 lightFromAbove;
  vec4 lightFromBelow;
  vec4 zenith;  // w: the brightness of stars.
  vec4 horizon;
  vec4 cloud;  // w: how much of the sky they cover.
  vec4 fogColor;
  vec4 fogCurve;       // A scale and an offset for depth; whether it is squared; whether it is exponential.
  vec4 nearCascade;    // An offset and a scale from the widest cascade; the size of a pixel of the map.
  vec4 lampPlaces[8];  // w: one over the range squared.
  vec4 lampLights[8];
  vec4 lampCones[8];  // Takes the direction to the lamp to its strength there.
};

uniform vec4 material[7];
#define materialColor material[0]
#define emission material[1].rgb
#define gloss material[1].w
#define textureTiling material[2]
#define vertexColorShare material[3].x
#define cutoff material[3].y
#define dissolved material[3].z

uniform sampler2D mainTexture;
uniform sampler2D noiseTile;

// Within a hundredth of the sRGB curve, but for the darkest tones.
vec3 RoughColor(vec3 light) {
  vec3 root = sqrt(light);
  return root * (1.13 - 0.13 * root);
}

// Leaves the middle tones as they were painted, and rolls the highlights off towards white.
vec3 ToneMap(vec3 light) {
  vec3 excess = max(light - 0.72, 0.0);
  vec3 color = RoughColor(max(light - excess + excess * 0.4 / (excess + 0.4), 0.0));
  return (grading * vec4(color, 1.0)).rgb;
}

vec3 SkyColor(float height) {
  float low = 1.0 - clamp(height, 0.0, 1.0);
  low *= low;
  return mix(zenith.rgb, horizon.rgb, low * low * 0.7 + low * 0.3);
}

#if VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 modelRows;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 secondColor;

vec3 WorldPosition() { return vec4(position, 1.0) * modelRows; }

vec3 WorldNormal() {
  vec3 x = modelRows[0].xyz, y = modelRows[1].xyz, z = modelRows[2].xyz;
  vec3 turned = normal * mat3(cross(y, z), cross(z, x), cross(x, y)) * sign(dot(x, cross(y, z)));
  return turned * inversesqrt(max(dot(turned, turned), 1e-30));
}

#if WORN
// The colours are the second set, and the first tells the wear: light wear scratches the paint down to bright metal,
// heavy wear leaves it dark and rusty, so that both show on any paint, black or white.
vec4 Albedo() {
  const vec3 kScratched = vec3(0.5, 0.52, 0.55);
  const vec3 kWrecked = vec3(0.2, 0.11, 0.06);
  vec3 worn = mix(secondColor.rgb, kScratched, clamp(color.g, 0.0, 1.0) * 0.6);
  worn = mix(worn, kWrecked, clamp(color.r, 0.0, 1.0) * 0.8);
  return materialColor * tint * vec4(worn, secondColor.a);
}
#else
vec4 Albedo() { return materialColor * tint * mix(vec4(1.0), color, vertexColorShare); }
#endif

vec2 TextureCoordinates() { return uv * textureTiling.xy + textureTiling.zw; }

#else

// The fourth power stands in for the exponential.
float FogShare() {
  float depth = clamp(fogCurve.x / gl_FragCoord.w + fogCurve.y, 0.0, 1.0);
  float clear = 1.0 - mix(depth, depth * depth, fogCurve.z);
  return 1.0 - mix(clear, clear * clear * clear * clear, fogCurve.w);
}

void Dissolve(vec3 place) {
  if (texture(noiseTile, (place.xz + place.y * vec2(0.7, 0.4)) * 0.25).g * 0.99 < dissolved) discard;
}

#endif
