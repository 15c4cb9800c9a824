#pragma once

#include "game/prelude.h"

namespace game {

/// Where a spawnable item was placed, and the volume that must be clear to place something there again.
// TODO(placing): the gizmo's shape by its identity's parameters, its drawing and its placement.
class zvFAPSGizmo : public Component {
  ZV_TYPE(zvFAPSGizmo, Component);

 public:
  float radius = 0.5f;  ///< Of the volume above its point.
  float height = 2;

  /// No collider stands in the volume.
  bool PlacementVolumeIsEmpty() const;
};

}  // namespace game
