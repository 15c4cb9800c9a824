#pragma once

#include "game/prelude.h"

namespace engine {
class ConstantForce;
}  // namespace engine

namespace game {
class TextDisplaySprites;
class zvFrogData;
}  // namespace game

namespace game::zvCascade {

/// A cluster of peptide parts that falls towards the world's centre, and flies to a player frog that comes near.
class zvCascadePeptide : public Component {
  ZV_TYPE(zvCascadePeptide, Component);

 public:
  static constexpr float kSpread = 3;             ///< Metres along its axis, end to end.
  static constexpr float kJitter = 0.2f;          ///< Metres, most, off its place.
  static constexpr float kPull = 9.7f;            ///< Metres a second squared towards the centre.
  static constexpr float kUnclaimedSeconds = 15;  ///< Unclaimed, it goes after this.
  static constexpr float kStep = 3;               ///< Metres a frame towards the frog.
  static constexpr float kTurnTorque = 0.05f;

  Ref<SceneObject> peptidePart;
  int pepCount = 7;
  float forwardOffset = 10;  ///< Metres in front of the frog's head.
  float collectionDistance = 2;
  float attractionDistance = 100;
  Ref<ConstantForce> cf;
  bool started = false;
  Ref<zvFrogData> targetFrog;
  bool isTargeted = false;
  float startTime = 0;  ///< Game seconds.
  bool isCollected = false;
  Ref<RigidBody> myBody;

  void StartPeptide();
  void ArrangePeptides();
  void TurnTowards(const Vec3& point);
  void Move(const Vec3& delta);

 protected:
  void Started() override { StartPeptide(); }
  void Frame() override;

 private:
  Vec3 RandomDirection();
  Random _chance{0x9e97ull};
};

/// Drops peptide clusters.
class zvPeptideCreator : public Component {
  ZV_TYPE(zvPeptideCreator, Component);

 public:
  static Static<Ref<zvPeptideCreator>> instance;
  Ref<SceneObject> peptide;

  static Ref<zvPeptideCreator> GetInstance();
  void DropPeptide(const Vec3& position, const Quat& rotation, int count);
};

/// A heat-seeking missile: it locks the nearest thing on its layers ahead, turns to it, and blows up on contact,
/// near it, or after 4 s.
class zvSideWinder : public Component {
  ZV_TYPE(zvSideWinder, Component);

 public:
  static constexpr float kCastRadius = 100;
  static constexpr float kCastAhead = 300;
  static constexpr float kCastReach = 20000;
  static constexpr float kFuse = 50;     ///< Metres from its target.
  static constexpr float kLifetime = 4;  ///< Seconds.
  static constexpr float kCruise = 50;   ///< Metres a step.
  static constexpr float kTurnTorque = 0.1f;

  LayerMask heatDetection;
  bool destroyed = false;
  bool hasTarget = false;
  float mySpeed = 0.3f;
  Ref<SceneObject> target;
  Ref<SceneObject> explosion;
  float launchTime = 0;

  void LaunchMissile(LayerMask layers);
  void DetectHeat();
  void ExplodeMissile();

 protected:
  void PhysicsStep() override;
  void LateFrame() override;
  void CollisionBegan(const Collision& collision) override;
};

/// Turns its object to face each camera that draws it.
class zvFaceCamera : public Component {
  ZV_TYPE(zvFaceCamera, Component);

 public:
  bool forceShow = false;

 protected:
  void Started() override;
  void AboutToBeDrawn(const Ref<Camera>& camera) override;

 private:
  Ref<Renderer> _renderer;
};

/// What the game's scene logic reads; none of them acts by itself.
class zvRadarCamera : public Component {
  ZV_TYPE(zvRadarCamera, Component);

 public:
  Ref<SceneObject> trackTransform;
};

class zvSecretaseDistribution : public Component {
  ZV_TYPE(zvSecretaseDistribution, Component);

 public:
  List<Ref<SceneObject>> spawnLocations;
  Ref<SceneObject> naturalAlpha;
  Ref<SceneObject> naturalGamma;
  Ref<SceneObject> naturalBeta;
  int currentBeta = 0;
  int currentAlpha = 0;
  int currentGamma = 0;
  float alphaInterval = 3;  ///< Seconds.
  float betaInterval = 3;
  float gammaInterval = 3;
  bool isSpawningAlpha = false;
  bool isSpawningBeta = false;
  bool isSpawningGamma = false;
};

class zvGameOverDisplay : public Component {
  ZV_TYPE(zvGameOverDisplay, Component);

 public:
  Ref<TextDisplaySprites> title;
  Ref<Text> totalBeta;
  Ref<Text> totalGamma;
};

}  // namespace game::zvCascade
