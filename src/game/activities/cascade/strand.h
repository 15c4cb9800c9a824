#pragma once

#include "game/prelude.h"

namespace game::zvCascade {

class zvScatterObjects;
class zvSecretasePathfinder;

/// A target of the protein cascade: gamma (anchored), alpha and beta, chained. Cutting gamma and beta frees alpha,
/// which flies to the plaque at the centre; cut in flight it counts safe, left 7 s at the plaque it counts danger.
class zvAPPStrand : public Component {
  ZV_TYPE(zvAPPStrand, Component);

 public:
  // Kinds of target. Every operation that takes one clamps it to 1..3, but `GetNextTargetStrand`.
  static constexpr int kBeta = 1;
  static constexpr int kAlpha = 2;
  static constexpr int kGamma = 3;

  static constexpr float kMaxRadius = 9000;       ///< From the world's origin; beyond it the alpha is lost.
  static constexpr float kArrivalDistance = 500;  ///< From the centre.
  static constexpr float kCentreDistance = 3200;  ///< Within it the alpha flies straight at the centre.
  static constexpr float kPathDistance = 5000;    ///< Beyond it the alpha asks for a path.
  static constexpr float kDangerSeconds = 7;
  static constexpr float kTopSpeed = 90;  ///< Thrust, metres a second, facing the target.
  static constexpr float kTurnTorque = 0.8f;

  // What all strands share.
  static Static<List<Ref<zvAPPStrand>>> alphaTargets;
  static Static<List<Ref<zvAPPStrand>>> betaTargets;
  static Static<List<Ref<zvAPPStrand>>> gammaTargets;
  static Static<int> strandId;  ///< The next id.
  static Static<List<Ref<zvAPPStrand>>> strands;
  static Static<int> dangerStrand;  ///< Alphas that stayed at the plaque.
  static Static<int> safeStrand;    ///< Alphas cut.

  static void AddStrand(const Ref<zvAPPStrand>& strand);
  static int GetTotalStrands() { return strands->Count(); }
  static void RemoveStrand(int id);
  static void ResetStrands();
  static void AddTargets(const Ref<zvAPPStrand>& strand);
  /// Null for an empty queue or a kind other than 1, 2 or 3.
  static Ref<zvAPPStrand> GetNextTargetStrand(int kind);

  Ref<SceneObject> targetTransform;  ///< Where it flies: the plaque's centre.
  int id = 0;
  Ref<zvSecretasePathfinder> secretasePathFinder;  ///< On the alpha part.
  bool isPathFinding = false;
  Ref<SceneObject> gammaExplosion;
  Ref<SceneObject> alphaExplosion;
  Ref<SceneObject> betaExplosion;
  Ref<SceneObject> gammaPart;
  Ref<SceneObject> alphaPart;
  Ref<SceneObject> betaPart;
  Ref<RigidBody> gammaBody;
  Ref<RigidBody> alphaBody;
  Ref<RigidBody> betaBody;
  Ref<SceneObject> gammaTarget;
  Ref<SceneObject> alphaTarget;
  Ref<SceneObject> betaTarget;
  bool betaCut = false;
  bool gammaCut = false;
  bool alphaCut = false;
  bool findCenter = false;
  Ref<SceneObject> plaqueCenter;  ///< The object named "plack_PRE".
  bool alphaIsActivated = false;
  float fSpeed = 0;  ///< Metres a second of thrust now.
  bool hasNetworkTarget = false;
  Vec3 targetLoc;
  bool atDestination = false;
  float destinationTime = 0;  ///< Game seconds of the first arrival.
  Vec3 replaceLoc;            ///< The way point it holds, given back when it is retired.
  Ref<zvScatterObjects> scatter;
  bool destroyed = false;  ///< Retired.

  Ref<SceneObject> GetTarget(int kind) const;
  void CutTarget(int kind);
  void SetNetworklocation(const Vec3& position, const Quat& rotation);
  void Move(const Vec3& delta, const Quat& rotation);

 protected:
  void Created() override;
  void Started() override;
  void PhysicsStep() override;
  void LateFrame() override;

 private:
  /// Cuts a part, once; answers whether it did.
  bool CutPart(Ref<SceneObject>& part, const Ref<SceneObject>& target, const Ref<SceneObject>& explosion, bool hide,
               bool& cut);
  void RefreshState();
  void Retire();
  void Fly();
  void Route();
};

}  // namespace game::zvCascade
