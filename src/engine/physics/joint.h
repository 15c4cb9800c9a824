#pragma once

#include <memory>

#include "engine/math/rotation.h"
#include "engine/object/component.h"
#include "engine/object/enum.h"

namespace engine {

class Link;
class RigidBody;
struct JointRules;

ZV_ENUM(JointMotion, Locked, Limited, Free);

/// Softens a limit; without a spring it is hard. Newtons per metre, or newton metres per radian.
struct LimitSpring {
  ZV_STRUCT(LimitSpring);
  float spring = 0;
  float damper = 0;

  bool operator==(const LimitSpring&) const = default;
};

/// Turns a joint towards its target, in newton metres per radian.
struct JointDrive {
  ZV_STRUCT(JointDrive);
  float spring = 0;
  float damper = 0;
  float maxForce = kInfinity;

  bool operator==(const JointDrive&) const = default;
};

/// Ties the body on its object to another body, or to the world. Public fields may be written at any time.
///
/// Angles are the degrees that this body has turned from its rest pose, relative to the other. The rest pose is taken
/// when the joint is first enabled and whenever it is connected. While either body is inactive or gone, the joint
/// holds nothing.
class Joint : public Component {
  ZV_TYPE(Joint, Component);

 public:
  /// A break force or torque up to this breaks the joint in the next step, loaded or not.
  static constexpr float kBreaksAtOnce = 0.001f;

  ~Joint() override;

  Vec3 anchor;         ///< In the object's space.
  Vec3 axis = kRight;  ///< The joint's x, in the object's space: what a hinge turns and a limb twists about.
  /// Newtons and newton metres. Breaking destroys the joint, and tells its object through JointBroke.
  float breakForce = kInfinity;
  float breakTorque = kInfinity;
  bool enableCollision = false;  ///< Between the two bodies.
  /// Moves this body back whenever the anchors, if locked together, are further apart than `projectionDistance`.
  bool enableProjection = false;
  float projectionDistance = 0.02f;

  const Ref<RigidBody>& ConnectedBody() const { return _connectedBody; }
  /// Empty for the world.
  void SetConnectedBody(const Ref<RigidBody>& body);
  /// Makes the bodies' present poses the rest pose.
  void TakeRestPose();

  /// In the connected object's space, or the world's.
  Vec3 ConnectedAnchor() const;
  /// Has no effect while the anchor is configured automatically.
  void SetConnectedAnchor(const Vec3& point);
  /// When on, the connected anchor is where `anchor` lies in the rest pose. Switching it off keeps that value.
  bool AutoConfiguresConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
  void SetAutoConfigureConnectedAnchor(bool automatic);

  /// What the joint did to this body in the last step, in newtons and newton metres.
  Vec3 CurrentForce() const;
  Vec3 CurrentTorque() const;

 protected:
  Joint();

  /// Degrees about `axis`, in -180..180.
  float TwistAngle() const;

  void Enabled() override;
  void Disabled() override;

 private:
  friend class Link;

  /// Says how this kind of joint differs from one that is locked in every way.
  virtual void FillRules(JointRules& rules) const = 0;

  Ref<RigidBody> _connectedBody;
  Vec3 _connectedAnchor;
  bool _autoConfigureConnectedAnchor = true;
  std::unique_ptr<Link> _link;
};

/// Allows no motion at all.
class FixedJoint final : public Joint {
  ZV_TYPE(FixedJoint, Joint);

 private:
  void FillRules(JointRules& rules) const override;
};

/// Allows turning about the axis.
class HingeJoint final : public Joint {
  ZV_TYPE(HingeJoint, Joint);

 public:
  bool useLimits = false;
  float minAngle = 0;
  float maxAngle = 0;

  bool useSpring = false;
  float spring = 0;  ///< Newton metres per radian.
  float damper = 0;
  float targetAngle = 0;

  bool useMotor = false;
  float motorVelocity = 0;  ///< Degrees per second.
  float motorForce = 0;     ///< The most that the motor gives, in newton metres.

  float Angle() const { return TwistAngle(); }

 private:
  void FillRules(JointRules& rules) const override;
};

/// Pulls or pushes the anchors to between two distances.
class SpringJoint final : public Joint {
  ZV_TYPE(SpringJoint, Joint);

 public:
  float spring = 10;  ///< Newtons per metre.
  float damper = 0.2f;
  float minDistance = 0;
  float maxDistance = 0;

 private:
  void FillRules(JointRules& rules) const override;
};

/// A ragdoll's ball joint: it twists about the axis, and swings within an oval cone around it.
class CharacterJoint final : public Joint {
  ZV_TYPE(CharacterJoint, Joint);

 public:
  CharacterJoint() { enableProjection = true; }

  Vec3 swingAxis = kUp;
  float lowTwistLimit = -20;
  float highTwistLimit = 70;
  float swing1Limit = 40;  ///< Either way about `swingAxis`.
  float swing2Limit = 40;  ///< Either way about the third axis.
  LimitSpring twistLimitSpring;
  LimitSpring swingLimitSpring;

 private:
  void FillRules(JointRules& rules) const override;
};

/// A joint whose six motions are each locked, limited or free.
class ConfigurableJoint final : public Joint {
  ZV_TYPE(ConfigurableJoint, Joint);

 public:
  Vec3 secondaryAxis = kUp;  ///< The joint's y.
  JointMotion xMotion = JointMotion::Free;
  JointMotion yMotion = JointMotion::Free;
  JointMotion zMotion = JointMotion::Free;
  JointMotion angularXMotion = JointMotion::Free;
  JointMotion angularYMotion = JointMotion::Free;
  JointMotion angularZMotion = JointMotion::Free;

  float linearLimit = 0;  ///< Metres between the anchors, over the limited axes together.
  LimitSpring linearLimitSpring;
  float lowAngularXLimit = 0;
  float highAngularXLimit = 0;
  LimitSpring angularXLimitSpring;
  float angularYLimit = 0;
  float angularZLimit = 0;
  LimitSpring angularYZLimitSpring;

  Quat targetRotation = kIdentity;  ///< From the rest pose, about the joint's axes.
  JointDrive slerpDrive;

  void SetLinearMotion(JointMotion motion) { xMotion = yMotion = zMotion = motion; }
  void SetAngularMotion(JointMotion motion) { angularXMotion = angularYMotion = angularZMotion = motion; }

 private:
  void FillRules(JointRules& rules) const override;
};

}  // namespace engine
