#pragma once

#include "engine/physics/collider.h"

namespace engine {

class TerrainData;

/// The surface of a terrain, from its object's position on. It is scenery, and takes no scale.
class TerrainCollider final : public Collider {
  ZV_TYPE(TerrainCollider, Collider);

 public:
  /// Unless set, that of the terrain on the same object.
  Ref<TerrainData> Data() const;
  /// Set it again after changing its heights.
  void SetData(const Ref<TerrainData>& data);

 private:
  std::shared_ptr<const Shape> MakeShape(const Vec3& scale, bool needsVolume) const override;

  Ref<TerrainData> _data;
};

}  // namespace engine
