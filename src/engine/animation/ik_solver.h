#pragma once

#include "engine/animation/skeleton.h"

namespace engine {

/// The base of what bends an animated skeleton. It sits on the object of the animator.
///
/// Enabled, it solves by itself after LateFrame. `Solve` works whether it is or not, as often as asked.
class IKSolver : public Component {
  ZV_TYPE(IKSolver, Component);

 public:
  float weight = 1;  ///< Of all that it does, 0 to 1.
  /// Whether an enabled solver calls `RestoreBones` early in each frame. Without that, its work piles up on bones that
  /// no clip animates.
  bool restoresBones = true;

  /// Bends the bones from the pose that they have now. They can be read at once.
  virtual void Solve() = 0;
  /// Takes back the work of this skeleton's solvers, on the bones that nothing else has posed since.
  void RestoreBones() { GetSkeleton().RestoreBones(); }

 protected:
  void Frame() override;
  void SolveIK() override { Solve(); }

  Skeleton& GetSkeleton();

 private:
  Ref<Skeleton> _skeleton;
};

}  // namespace engine
