#pragma once

#include "game/prelude.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace game {

class zvPerimeter;

/// A post of a laser fence.
class zvPerimeterMarker : public Component {
  ZV_TYPE(zvPerimeterMarker, Component);

 public:
  Ref<SceneObject> center;  ///< The middle of the fenced area.

  /// Radians about the centre: 0 along +z and pi/2 along +x; 0 at the centre itself.
  float GetWorldAngle() const;
  /// Its x and z.
  Vec2 Get2dPosition() const;
  void SetCenter(const Ref<SceneObject>& newCenter) { center = newCenter; }
};

/// One invisible wall of a laser fence, from marker `A` to marker `B`. A hit bends that side's laser for a moment.
class zvPerimeterCollision : public Component {
  ZV_TYPE(zvPerimeterCollision, Component);

 public:
  Ref<zvPerimeterMarker> A;
  Ref<zvPerimeterMarker> B;
  Ref<zvPerimeter> perimeter;

  /// Draws a line from A through the hit to B for 0.8 s.
  void RenderLines(const Vec3& hit);

 private:
  Routine BendLine(Vec3 hit);
};

/// Fences an area with a loop of laser lines between its markers and a tall invisible wall along each side.
class zvPerimeter : public Component {
  ZV_TYPE(zvPerimeter, Component);

 public:
  Ref<SceneObject> center;
  List<Ref<zvPerimeterMarker>> markers;  ///< In loop order.
  Ref<Material> lazerMaterial;
  Color c1 = kBlack;
  Color c2{1, 0.92156863f, 0.015686275f, 1};
  float lineWidth = 0.05f;                    ///< Metres.
  Ref<SceneObject> PermieterCollisionPrefab;  ///< One wall, with a box collider and a perimeter collision.

  /// Gathers the markers below it, gives them its centre and orders them by their angle about it.
  void CreateBeacons();
  /// Makes a line renderer with its laser's look.
  Ref<LineRenderer> AddLaser(const Ref<SceneObject>& on) const;

 protected:
  void Started() override;

 private:
  void DrawLoop();
  void CreateWalls();
};

}  // namespace game
