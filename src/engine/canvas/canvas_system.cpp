/*
 * Settles the enabled canvases in turn, and makes the default materials for graphics on demand.
 */
#include "engine/canvas/canvas_system.h"

#include "engine/canvas/canvas.h"
#include "engine/object/scene_object.h"
#include "engine/object/world.h"

namespace engine {

void CanvasSystem::Settle() {
  for (const Ref<Canvas>& canvas : _canvases) Guarded(canvas.Get(), "Settle", [&] { canvas->Settle(); });
}

Ref<Material> CanvasSystem::PlainMaterial(Shading shading, bool inWorld) {
  Ref<Material>& material = _materials[{shading, inWorld}];
  // One material serves every graphic with the same shading and `inWorld`, so a change to it shows
  // on them all.
  if (material) return material;
  material = MakeAsset<Material>();
  material->shading = shading;
  material->blend = Blend::Alpha;
  material->doubleSided = true;
  material->depthTest = inWorld;
  material->fog = inWorld;
  return material;
}

}  // namespace engine
