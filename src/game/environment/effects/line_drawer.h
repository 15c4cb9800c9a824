#pragma once

#include "game/prelude.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace game {

/// Keeps a straight line between two objects, such as a balloon's string.
class zvLineDrawer : public Component {
  ZV_TYPE(zvLineDrawer, Component);

 public:
  Ref<LineRenderer> lr;
  Ref<SceneObject> A;
  Ref<SceneObject> B;
  // The colours at A and at B.
  Color c1;
  Color c2;
  bool lineActive = false;
  float lineWidth = 0.05f;
  Ref<Material> mat;
  Vec3 localB;  ///< Where on B the line ends, with `useLocalB`.
  bool useLocalB = false;

  void StartLine();
  void StartLine(Ref<SceneObject> start, Ref<SceneObject> end);
  void ActivateLine() { Show(true); }
  void EndLine() { Show(false); }
  /// 0 when an end is missing.
  float lineLength() const { return A && B ? Distance(A->Position(), B->Position()) : 0; }
  /// Ends the line at the point of B that is at `worldPoint` now.
  void UseLocalB(const Vec3& worldPoint);

 protected:
  void LateFrame() override;

 private:
  void Show(bool shown);
};

/// Keeps one object turned towards another.
class zvLookAtObject : public Component {
  ZV_TYPE(zvLookAtObject, Component);

 public:
  Ref<SceneObject> trans;
  Ref<SceneObject> target;

 protected:
  void LateFrame() override;
};

}  // namespace game
