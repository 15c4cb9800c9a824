#pragma once

#include <optional>

#include "game/mechanics/physics/attachments.h"
#include "game/prelude.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

/// A balloon: a light body on a rope that lifts what it is tied to at its top, rises away once let go, and pops
/// far up.
class zvBalloonAttachment : public zvAttachment {
  ZV_TYPE(zvBalloonAttachment, zvAttachment);

 public:
  static constexpr float kForceStep = 0.2f;    ///< Of `currentForce`, each physics step toward `forceFact`.
  static constexpr float kLiftScale = 0.04f;   ///< Metres a second of lift per unit of force, each step.
  static constexpr float kReleasedForce = 75;  ///< What `forceFact` becomes once let go.

  int balloonId = 0;
  Ref<SceneObject> targetTop;  ///< Where the lift acts.
  float forceFact = 1;
  float currentForce = 0;
  float maxRelativeHeight = 1000;  ///< Metres above `fixingHeight` at which it pops.
  List<Ref<SceneObject>> pops;     ///< A burst for each mesh, for the first colour.
  List<Ref<SceneObject>> pops2;    ///< And for the others.
  List<Ref<Mesh>> meshes;
  List<Ref<Mesh>> LODMeshes;          ///< Far versions, in the order of `meshes`.
  Ref<MeshRenderer> balloonRenderer;  ///< Holds the near mesh.
  Ref<MeshRenderer> LODBalloonRenderer;
  List<Ref<Material>> materials;
  int gunId = 0;  ///< The launcher it came from.

  void RandomizeBalloon();
  void ReleaseBalloon();
  /// Lets it go.
  void EndBalloon();
  /// Pops it.
  void DestroyBalloon();
  void RemoveBalloon() {}
  bool IsConnected() const;

 protected:
  float startForce = 0;
  float connectTime = 0;
  float fixingHeight = 0;  ///< Metres; what `maxRelativeHeight` counts from.

  void PhysicsStep() override;
  void JointBroke(float force) override;

 private:
  bool _letGo = false;
};

/// The balloons tied to one body, by id.
class zvBalloonFixing : public Component {
  ZV_TYPE(zvBalloonFixing, Component);

 public:
  std::optional<OrderedMap<int, Ref<zvBalloonAttachment>>> balloons;

  void AddBalloon(const Ref<zvBalloonAttachment>& balloon, const Vec3& pos);
  void RemoveBalloon(const Ref<zvBalloonAttachment>& balloon);
  void ValidateBalloons();
  bool HasConnectedBalloons();
  void RemoveAllBalloons();

 protected:
  void Disabled() override;
};

/// Blows up balloons and ties them to a body, one every so often.
class zvBalloonMaker : public Component {
  ZV_TYPE(zvBalloonMaker, Component);

 public:
  int balloonsToMake = 1;
  float makeInterval = 2;  ///< Seconds.
  Ref<SceneObject> balloon;
  Ref<RigidBody> targetRb;  ///< Its own body when empty.
  float lastBalloonMade = 0;
  int balloonsMade = 0;

 protected:
  void Started() override;
  void Frame() override;
};

/// Every balloon of the scene, oldest first, with a cap; and the launchers' ids.
class zvBalloonManager : public Component {
  ZV_TYPE(zvBalloonManager, Component);

 public:
  static Ref<zvBalloonManager> GetInstance();

  bool inited = false;
  std::optional<List<Ref<zvBalloonAttachment>>> balloons;
  int bId = 0;
  int maxBalloons = 350;
  int gunCount = 0;

  /// The id given.
  int AddBalloon(const Ref<zvBalloonAttachment>& balloon);
  void CheckLimit();
  int GetNextGunId() { return ++gunCount; }
  void DetachLastBalloon(int gunId);

 private:
  static inline Static<Ref<zvBalloonManager>> s_instance;

  void Init();
};

}  // namespace game
