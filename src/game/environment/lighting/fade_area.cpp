/*
 * Computes a fade from the distance between activators and a centre, in two kinds of area. Each
 * Validate call starts again from zero and keeps the strongest fade among the activators. The
 * group area passes the result on to its shadow groups, while the single-light area just stores
 * it.
 */
#include "game/environment/lighting/fade_area.h"

#include "game/environment/lighting/shadow_caster_group.h"

namespace game {

ZV_DESCRIBE(zvFadeArea, "zvEnvironment") { ZV_FIELDS(shadowGroups, innerFade, outerFade); }

ZV_DESCRIBE(zvIndividualFadeParameters, "zvEnvironment") { ZV_FIELDS(innerFade, outerFade); }

namespace {

float FadeAt(float distance, float inner, float outer) {
  // With radii of 5 and 10, a distance of 7 gives 1 - 0.4 = 0.6; from 10 on it is 0.
  return distance < outer ? 1 - InverseLerp(inner, outer, distance) : 0;
}

}  // namespace

void zvFadeArea::Validate(const List<Ref<SceneObject>>& activators) {
  Base::Validate(activators);
  fade = 0;
  for (const Ref<SceneObject>& activator : activators) {
    if (isActive() && activator) fade = std::max(fade, CalculateFade(activator->Position()));
  }
  // Runs even with no activators or while inactive, so the groups then receive 0.
  for (const auto& group : shadowGroups) {
    if (group) group->UpdateShadowBlend(fade);
  }
}

float zvFadeArea::CalculateFade(const Vec3& position) const {
  return FadeAt(Distance(_core, position), innerFade, outerFade);
}

void zvFadeArea::Started() {
  // The centre is fixed at start, so moving the object later does not move the fade; the
  // single-light area reads its position anew each time.
  _core = Owner()->Position();
  for (const auto& group : shadowGroups) {
    if (group && group->lightsActive()) group->useFadingShadows = true;
  }
}

void zvIndividualFadeParameters::Init(const Ref<zvZone>& zone, const Ref<Light>& light) {
  _light = light;
  zones = {
      {.radius = outerFade, .checkAbove = false, .checkBelow = false, .pTransform = Owner(), .useWorldSpace = true}};
  // Without a zone the sphere is still set up but joins no parent.
  if (zone) zone->AddChildZone(this);
}

void zvIndividualFadeParameters::Validate(const List<Ref<SceneObject>>& activators) {
  Base::Validate(activators);
  fade = 0;
  for (const Ref<SceneObject>& activator : activators) {
    if (isActive() && activator) fade = std::max(fade, CalculateFade(Owner()->Position(), activator->Position()));
  }
}

float zvIndividualFadeParameters::CalculateFade(const Vec3& centre, const Vec3& position) const {
  return FadeAt(Distance(centre, position), innerFade, outerFade);
}

}  // namespace game
