#pragma once

#include "game/environment/zones/zone.h"
#include "game/prelude.h"

namespace engine {
class Light;
}  // namespace engine

namespace game {

class zvShadowCasterGroup;

/// Blends the shadows of groups of lights in as a camera comes near its middle.
class zvFadeArea : public zvArea {
  ZV_TYPE(zvFadeArea, zvArea);

 public:
  List<Ref<zvShadowCasterGroup>> shadowGroups;
  float innerFade = 0;
  float outerFade = 0;
  float fade = 0;

  void Validate(const List<Ref<SceneObject>>& activators) override;
  /// 1 within the inner radius, falling to 0 at the outer.
  float CalculateFade(const Vec3& position) const;

 protected:
  void Started() override;

 private:
  Vec3 _core;
};

/// The same for one light, on whose object it is.
class zvIndividualFadeParameters : public zvArea {
  ZV_TYPE(zvIndividualFadeParameters, zvArea);

 public:
  float innerFade = 5;
  float outerFade = 10;
  float fade = 0;

  /// Becomes a sphere of the outer radius, within `zone`.
  void Init(const Ref<zvZone>& zone, const Ref<Light>& light);
  void Validate(const List<Ref<SceneObject>>& activators) override;
  float CalculateFade(const Vec3& centre, const Vec3& position) const;

 private:
  Ref<Light> _light;
};

}  // namespace game
