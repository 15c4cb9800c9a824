// Depth as the sun sees it.

#if TEXTURED
varying vec2 texturePlace;
#endif
#if DISSOLVES
varying vec3 worldPlace;
#endif

#if VERTEX

void main() {
  gl_Position = viewProjection * vec4(WorldPosition(), 1.0);
#if TEXTURED
  texturePlace = TextureCoordinates();
#endif
#if DISSOLVES
  worldPlace = WorldPosition();
#endif
}

#else

void main() {
#if TEXTURED
  if (texture(mainTexture, texturePlace).a < cutoff) discard;
#endif
#if DISSOLVES
  Dissolve(worldPlace);
#endif
}

#endif
