/*
 * Overwrites the texture of each listed material once at start. Entries without a material are
 * skipped, but an empty iosTexture is still assigned.
 */
#include "game/core/platform/platform_materials.h"

#include "engine/render/material.h"

namespace game {

ZV_DESCRIBE(zvMaterialEntry, "zvUtilities") { ZV_FIELDS(mat, iosTexture); }
ZV_DESCRIBE(zvPlatformMaterials, "zvUtilities") { ZV_FIELDS(pMaterials); }

void zvPlatformMaterials::Started() {
  for (const zvMaterialEntry& entry : pMaterials) {
    if (entry.mat) entry.mat->texture = entry.iosTexture;
  }
}

}  // namespace game
