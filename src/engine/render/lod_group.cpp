/*
 * Picks one level of detail per camera by distance, and marks the listed renderers as the group's
 * while it is enabled.
 */
#include "engine/render/lod_group.h"

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

ZV_DESCRIBE(LODLevel, "") { ZV_FIELDS(distance, renderers); }

ZV_DESCRIBE(LODGroup, "") {
  ZV_FIELDS(levels);
  ZV_OPERATIONS(ForceLOD);
}

void LODGroup::Claim(bool claim) {
  for (const LODLevel& level : levels) {
    for (const Ref<Renderer>& renderer : level.renderers) {
      if (renderer) renderer->_lodGroup = claim ? Ref<LODGroup>(this) : nullptr;
    }
  }
}

void LODGroup::FieldsChanged() {
  if (IsEnabled()) Claim(true);
}

int LODGroup::LevelFor(const Camera& camera) const {
  if (_forced >= 0) return _forced;
  const float distance = Distance(camera.Owner()->Position(), Owner()->Position());
  int chosen = 0;
  for (int index = 0; index < levels.Count(); ++index) {
    // The last level whose distance is reached wins: with 0, 20 and 50, a camera 30 away gets
    // level 1. Nearer than the first distance, level 0 stays.
    if (distance >= levels[index].distance) chosen = index;
  }
  return chosen;
}

bool LODGroup::Draws(const Renderer& renderer, const Camera& camera) const {
  const int level = LevelFor(camera);
  // The index can be out of range, if the group is empty or a level beyond the last is forced;
  // then nothing is drawn.
  return levels.HasIndex(level) && levels[level].renderers.Contains(Ref<Renderer>(const_cast<Renderer*>(&renderer)));
}

}  // namespace engine
