#pragma once

#include "engine/render/shadow_cascades.h"

namespace engine {

/// What all shaders know of the view. It mirrors the block `View` in common.glsl, which explains the members.
struct ViewBlock {
  /// For drawing a shadow map.
  explicit ViewBlock(const Mat4& sunViewProjection) : viewProjection(sunViewProjection) {}
  ViewBlock(const View& view, const Lighting& lighting, const ShadowCascades& cascades);

  Mat4 viewProjection;
  Mat4 skyRays;
  Mat4 worldToShadow;
  Mat4 grading;
  Vec4 eye;
  Vec4 viewport;
  Vec4 towardsSun;
  Vec4 sunLight;
  Vec4 lightFromAbove;
  Vec4 lightFromBelow;
  Vec4 zenith;
  Vec4 horizon;
  Vec4 cloud;
  Vec4 fogColor;
  Vec4 fogCurve;
  Vec4 nearCascade;
  std::array<Vec4, Lighting::kMostLamps> lampPlaces;
  std::array<Vec4, Lighting::kMostLamps> lampLights;
  std::array<Vec4, Lighting::kMostLamps> lampCones;

 private:
  void SetAir(const Lighting& lighting, float exposure);
  void SetShadows(const ShadowCascades& cascades);
  void SetLamp(size_t index, const Light& lamp, float exposure);
};

}  // namespace engine
