/*
 * Hands one material to the listed renderers, skipping empty entries, and sets it as the broadcast
 * skin of a breakable object when one is found among the children.
 */
#include "game/frog/player/cloned_material.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/weapons/damage/physics_breakable_object.h"

namespace game {

ZV_DESCRIBE(zvClonedMaterial, "zvPhysicsV2") { ZV_FIELDS(renderers); }

void zvClonedMaterial::SetClonedMaterial(const Ref<Material>& material) {
  if (const auto breakable = GetInChildren<zvPhysicsV2::zvBreakableObject>()) breakable->broadcastSkin = material;
  for (const auto& renderer : renderers) {
    if (renderer) renderer->SetSharedMaterial(material);
  }
}

}  // namespace game
