#pragma once

#include "game/prelude.h"
#include "game/wraps/creature_type.h"

namespace engine {
class GroundFitter;
struct FittedLeg;
}  // namespace engine

namespace game {

class zvBodyPositionLimb;

/// What one foot did last.
class zvRigFoot {
 public:
  explicit zvRigFoot(std::string name) : _name(std::move(name)) {}

  bool isGrounded = false;
  float lastHeight = 0;
  float lastVelocity = 0;
  float intensity = 1;  ///< Of the last step, 0 to 1.

  const std::string& name() const { return _name; }
  /// True when the foot has just come down.
  bool UpdateLeg(const FittedLeg& leg, float minDist, float maxDist, float intensityFactor);

 private:
  std::string _name;
};

/// Makes a footstep whenever the grounder puts a foot down.
class zvRigFootSteps : public Component {
  ZV_TYPE(zvRigFootSteps, Component);

 public:
  Ref<GroundFitter> grounder;
  bool isQuadruped = false;
  float minDist = 0.5f;         ///< A lifted foot lands nearer than this to its ground.
  float maxDist = 0.55f;        ///< A landed foot lifts farther than this.
  float intensityFactor = 500;  ///< The squared speed of a full step.
  zvCreatureType creatureType = zvCreatureType::FROG;
  bool inited = false;
  OrderedMap<std::string, std::shared_ptr<zvRigFoot>> feetByName;

  void OnPostGrounder();
  void SolveLegs(const List<FittedLeg>& legs);

 protected:
  void Enabled() override;
  void Disabled() override;
};

/// Copies one object's pose onto another.
class zvMimic : public Component {
  ZV_TYPE(zvMimic, Component);

 public:
  Ref<SceneObject> mimic;       ///< Whose pose is copied.
  Ref<SceneObject> pTransform;  ///< What is moved.
  bool immediate = true;
  bool inited = false;

  virtual void ApplyMimic();
  virtual void TransportToMimic();
  virtual void InterpolateToMimic() {}
};

/// A mimic on a limb of a body position, which moves the limb itself.
class zvLimbMimic : public zvMimic {
  ZV_TYPE(zvLimbMimic, zvMimic);

 public:
  Ref<zvBodyPositionLimb> parentLimb;

  void Init();
  virtual void PreUpdateLimbIK() { ApplyMimic(); }

 protected:
  void Started() override { Init(); }
};

/// Slides its object along a direction as far as another object is turned either way.
class zvRotationSlider : public Component {
  ZV_TYPE(zvRotationSlider, Component);

 public:
  float mimicFactor = 1;
  Vec3 dir = kRight;
  float rotationFactor = 0;
  Ref<SceneObject> mimic;
  Vec3 homeLocalPosition;

 protected:
  void Started() override { homeLocalPosition = Owner()->LocalPosition(); }
  void Frame() override;
};

}  // namespace game
