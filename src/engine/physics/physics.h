#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/object/layers.h"
#include "engine/object/service.h"

namespace engine {

class Simulation;

/// The physical world's settings, and the application's handle on it. Casts and overlaps are in queries.h.
class Physics : public Service<Physics> {
 public:
  /// Reads the entry "physics" of the project.
  Physics();
  ~Physics();

  /// Metres per second squared.
  static Vec3 Gravity();
  static void SetGravity(const Vec3& gravity);

  /// Whether colliders on the two layers touch and trigger each other. Queries go by their own mask instead.
  static bool LayersCollide(int a, int b);
  static void SetLayersCollide(int a, int b, bool collide);

  // For the application.

  /// Before the PhysicsStep phase: takes interpolated objects back to their true poses.
  void BeginStep();
  /// After the PhysicsStep phase: simulates one step, moves the objects, then runs the callbacks.
  void Step();
  /// After a frame's steps, if any: places interpolated objects between their last two poses.
  void Interpolate();

 private:
  std::unique_ptr<Simulation> _simulation;
};

}  // namespace engine
