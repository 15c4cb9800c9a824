#pragma once

#include <deque>

#include "engine/render/ribbon.h"

namespace engine {

/// Draws where its object has lately been. The start is at the object.
class TrailRenderer : public Ribbon {
  ZV_TYPE(TrailRenderer, Ribbon);

 public:
  float lifetime = 1;    ///< Seconds for which a place stays in the trail.
  float spacing = 0.1f;  ///< How far the object moves before another point is dropped.
  bool emitting = true;  ///< Off to let what is there run out.

  void Clear() { _points.clear(); }
  int PointCount() const { return static_cast<int>(_points.size()); }

 protected:
  void Disabled() override;
  void PostIK() override;
  std::vector<Vec3> Path() const override;

 private:
  struct Point {
    Vec3 position;
    float time;
  };

  std::deque<Point> _points;  ///< The newest first.
  bool _wasEmitting = true;
};

}  // namespace engine
