#pragma once

#include "game/prelude.h"

namespace game {

/// A loose body riding in a container.
struct zvContainedItem {
  ZV_STRUCT(zvContainedItem);
  Ref<RigidBody> body;
  float addTime = 0;       ///< Seconds of game time when first seen inside.
  float lastDetected = 0;  ///< Seconds of game time when last seen inside.
  Vec3 lastVelocity;       ///< The last correction, in metres a second.
};

/// A trigger on a moving carrier (a truck bed, a cart, a lift) that drags the loose bodies inside along with the
/// carrier's velocity, so that loads ride with it.
class zvPhysicsContainer : public Component {
  ZV_TYPE(zvPhysicsContainer, Component);

 public:
  /// How long a body that has left is still dragged.
  static constexpr float kForgetSeconds = 1;

  Ref<RigidBody> parentBody;            ///< The carrier.
  List<Ref<RigidBody>> excludedBodies;  ///< Never contents, such as the carrier's own parts.
  float radius = 3;                     ///< Metres; outline only.
  float height = 0;                     ///< Metres; outline only.
  Vec3 dir{0, 0, 1};                    ///< Outline only.
  int itemCount = 0;                    ///< Contents counted in the last step.
  float differencialPower = 1;          ///< Share of the velocity difference made up each step.

  const List<zvContainedItem>& Items() const { return containedItems; }

  /// A collider seen inside during this step.
  void Detect(const Ref<Collider>& other);

 protected:
  void TriggerStayed(const Ref<Collider>& other) override { Detect(other); }
  void PhysicsStep() override;

  List<zvContainedItem> containedItems;
  Vec3 parentVelocity;  ///< The carrier's, in metres a second.

 private:
  void Correct(zvContainedItem& item);
};

/// Which way a black hole pushes.
ZV_ENUM(zvBlackHoleMode, REPEL, ATTRACT);

/// A field that pulls bodies toward its centre or pushes them away, and spins them, with a billboard facing the
/// camera.
class zvBlackHoleObject : public Component {
  ZV_TYPE(zvBlackHoleObject, Component);

 public:
  float radius = 8;     ///< Metres.
  float strength = 10;  ///< Newtons at the centre.
  bool useTorque = true;
  float torqueStrength = 10;      ///< Newton metres at the centre.
  Ref<SceneObject> objTransform;  ///< The centre; its own object when unset.
  Ref<SceneObject> forceField;    ///< The billboard.
  Vec3 upVector{0, 1, 0};
  zvBlackHoleMode fMode = zvBlackHoleMode::REPEL;
  bool useMassFactor = false;  ///< Pushes in proportion to mass, so heavy and light bodies move alike.
  Ref<SceneObject> cameraTransform;

  /// Layers Default, Water, Avatar, PixelWorld and BuildingNoCamera.
  static constexpr int kLayers = 24849;

 protected:
  void Frame() override;
};

}  // namespace game
