#pragma once

#include <optional>

#include "engine/animation/ik_solver.h"
#include "engine/object/event.h"
#include "engine/physics/queries.h"

namespace engine {

/// What a `GroundFitter` last found under one foot.
struct FittedLeg {
  Ref<SceneObject> foot;
  bool isGrounded = false;  ///< There is ground within a step of the root's level, whether the foot is on it or not.
  /// That ground. The distance is from `maxStep` above the sole, so it is `maxStep` while the foot is planted.
  RayHit hit;
  Vec3 velocity;   ///< Of the foot in the world, in metres per second.
  float rise = 0;  ///< How far the foot is moved up from where the clip has it.

  Vec3 groundNormal = kUp;  ///< Eased.
  std::optional<Vec3> lastPosition;
};

/// Plants feet that were animated for a level floor on slopes and steps, and lowers the body so that they reach.
///
/// Lengths are metres at a scale of 1.
class GroundFitter : public IKSolver {
  ZV_TYPE(GroundFitter, IKSolver);

 public:
  Event<> OnSolved;

  /// By default the layers that `project.json` lists under "ground".
  std::optional<LayerMask> layers;
  float maxStep = 0.46f;            ///< How far above and below the root's level ground is looked for.
  float ankleHeight = 0.06f;        ///< Of a planted foot's bone above its sole.
  float footLength = 0.2f;          ///< From the ankle to the toes.
  float footSpeed = 3;              ///< How fast a foot follows a change of height, per second.
  float maxFootTilt = 45;           ///< Degrees.
  List<Ref<SceneObject>> feet;      ///< Each the end of two bones. Without any, the skeleton's two.
  List<Ref<SceneObject>> forefeet;  ///< Of a creature on all fours, whose body then tilts with the ground.
  Ref<SceneObject> pelvis;          ///< Without one, the skeleton's hips.

  const List<FittedLeg>& Legs() const { return _legs; }
  const List<FittedLeg>& Forelegs() const { return _forelegs; }
  bool IsQuadruped() const { return !forefeet.IsEmpty(); }

  void Solve() override;
  void SolveOnceThisFrame();

 protected:
  void Disabled() override;
  void SolveIK() override { SolveOnceThisFrame(); }

 private:
  void FindLegs();
  std::optional<RayHit> FindGround(Vec3 point) const;
  void Probe(FittedLeg& leg, float seconds) const;
  void MoveBody(float seconds);
  void Plant(const FittedLeg& leg, Vec3 position, Quat rotation);

  List<FittedLeg> _legs;
  List<FittedLeg> _forelegs;
  LayerMask _groundLayers;
  float _bodyRise = 0;
  int _solvedFrame = -1;
};

}  // namespace engine
