#pragma once

#include "engine/object/component.h"

namespace engine {

class Camera;
class Renderer;

/// One level of a group: the renderers that it draws, from a distance on.
struct LODLevel {
  ZV_STRUCT(LODLevel);
  float distance = 0;  ///< Metres from the camera to the group's object, from which this level is drawn.
  List<Ref<Renderer>> renderers;
};

/// Levels of detail for plain renderers: of its levels, each camera draws only the renderers of the one for its
/// distance, or of the level forced. A renderer listed in no level is drawn as usual.
class LODGroup : public Component {
  ZV_TYPE(LODGroup, Component);

 public:
  List<LODLevel> levels;  ///< From the nearest; their distances rise.

  /// Every camera draws that level, until `ForceLOD(-1)`; a level beyond the last draws none.
  void ForceLOD(int level) { _forced = level; }
  int ForcedLevel() const { return _forced; }
  /// The level that `camera` draws now.
  int LevelFor(const Camera& camera) const;
  /// Whether `camera` draws `renderer`, one of the group's.
  bool Draws(const Renderer& renderer, const Camera& camera) const;

 protected:
  void Enabled() override { Claim(true); }
  void Disabled() override { Claim(false); }
  void FieldsChanged() override;

 private:
  /// Tells the listed renderers that they belong to this group, or to none.
  void Claim(bool claim);

  int _forced = -1;
};

}  // namespace engine
