/*
 * Gives each surface its own copy of the wave material, so that calming one water leaves others
 * with the same material as they were. The copy is made when first asked for and destroyed with
 * the surface.
 */
#include "game/environment/water/water_surface.h"

#include "engine/render/renderer.h"
#include "engine/render/waves.h"

namespace game {

ZV_DESCRIBE(WaterSurface, "") { ZV_FIELDS(material, quality, reflectionLayers); }

Ref<Material> WaterSurface::WaveMaterial() {
  if (!material && Get<Renderer>()) material = Get<Renderer>()->SharedMaterial();
  if (_ownMaterial || !material) return _ownMaterial;
  _ownMaterial = Instantiate(material);
  for (const Ref<Renderer>& renderer : GetAllInChildren<Renderer>(Inactive::Include)) {
    // Renderers below that use another material keep it.
    if (renderer->SharedMaterial() == material) renderer->SetSharedMaterial(_ownMaterial);
  }
  return _ownMaterial;
}

void WaterSurface::SetCalm(bool calm) {
  // The source material is never changed, so it still holds the height that brings the waves back.
  if (WaveMaterial()) _ownMaterial->SetFloat("_WaveHeight", calm ? 0 : material->GetFloat("_WaveHeight"));
}

Vec3 WaterSurface::PointAt(const Vec3& position) const {
  const Ref<Material> drawn = _ownMaterial ? _ownMaterial : material;
  const float swell = drawn ? Waves(*drawn, Clock::Now()).HeightAt(position) : 0;
  return {position.x, Owner()->Position().y + swell, position.z};
}

void WaterSurface::Destroyed() { Destroy(_ownMaterial); }

}  // namespace game
