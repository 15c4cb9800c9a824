#pragma once

#include <optional>

#include "game/core/singleton.h"
#include "game/core/stop_watch.h"
#include "game/mechanics/physics/rigidbody_settings_backup.h"
#include "game/prelude.h"

namespace engine {
class ConfigurableJoint;
}  // namespace engine

namespace game {

class zvAttachmentComponent;
class zvAttachmentFixing;
class zvBreakableObject;
class zvLineDrawer;

/// Where a rope is tied: a point on a target, and the body that it belongs to, if any.
struct zvAttachmentTarget {
  ZV_STRUCT(zvAttachmentTarget);

  Ref<SceneObject> location;  ///< The anchor point on the target.
  Ref<RigidBody> rb;          ///< Empty for a fixed point in the world.
};

/// Ties its object to a body, or to a point in the world, with a rope joint, and draws the rope.
class zvAttachment : public Component {
  ZV_TYPE(zvAttachment, Component);

 public:
  static constexpr std::string_view kDefaultRopePath = "materials/Rope_Material";
  static constexpr float kRopeWidth = 0.02f;  ///< Metres.

  /// The rope's look when an attachment names none of its own, loaded on first use.
  static Ref<Material> defaultRope();

  using zvAttachmentEvent = Event<>;

  zvAttachmentEvent onReleaseAttachment;  ///< At the end of every release.
  zvAttachmentEvent onResetAttachment;    ///< When the far end has moved to another body.
  Ref<Material> ropeMaterialAsset;
  int32_t attachmentId = 0;  ///< A new one at every attach.
  Ref<RigidBody> rb;         ///< The body tied to; empty for a world point.
  Ref<ConfigurableJoint> cf;
  bool allowStaticFixing = false;  ///< Refuses a tie to the world.
  Ref<zvLineDrawer> lineDrawer;
  bool isBroken = false;     ///< The joint has given way by itself.
  Ref<SceneObject> connect;  ///< Where the rope starts on this object.
  Ref<zvAttachmentFixing> fixing;
  List<Ref<zvAttachmentComponent>> attachmentComponents;
  bool released = false;

  virtual Ref<Material> ropeMaterial() const;
  virtual void AttachToBody(const zvAttachmentTarget& target);
  void AttachToBody(const Ref<SceneObject>& location, const Ref<RigidBody>& body);
  void ReleaseAttachment();
  void ResetTarget(const zvAttachmentTarget& target);
  void ActivateComponents();

  /// Started on first reading, so it runs from the first attach that reads it.
  zvStopWatch& attachTime() { return *_attachTime; }
  /// Metres between the drawn rope's ends; 1 without a rope.
  float lineLength() const;

 private:
  zvLazyStopWatch _attachTime;
};

/// On a body with ropes tied to it: those ropes by id.
class zvAttachmentFixing : public Component {
  ZV_TYPE(zvAttachmentFixing, Component);

 public:
  std::optional<OrderedMap<int32_t, Ref<zvAttachment>>> attachments;

  void AddAttachment(const Ref<zvAttachment>& attachment);
  void RemoveAttachment(const Ref<zvAttachment>& attachment);
  bool HasConnecteAttachments();
  void ValidateAttachments();
  void RemoveAllAttachments();
};

/// Numbers the ropes.
class zvAttachmentManager : public zvDynamicSingleton<zvAttachmentManager> {
  ZV_TYPE(zvAttachmentManager, zvDynamicSingleton<zvAttachmentManager>);

 public:
  int32_t attachmentId = 0;
  std::optional<List<Ref<zvAttachment>>> attachments;

  /// The first is 1.
  static int32_t nextAttachmentId();

  void Init() override;
};

/// Listens to the rope on its object, or on one above it.
class zvAttachmentComponent : public Component {
  ZV_TYPE(zvAttachmentComponent, Component);

 public:
  bool listening = false;

  /// The attachment on the same object, looked up once.
  Ref<zvAttachment> attachment();
  void SetAttachment(const Ref<zvAttachment>& value) { _attachment = value; }

  virtual void Attach();
  virtual void EndComponent();
  virtual void StartComponent();
  virtual void OnReleaseAttachment() {}
  virtual void OnResetAttachment() {}

 protected:
  void Disabled() override;

 private:
  Ref<zvAttachment> _attachment;
};

/// Lifts a rope-held thing, such as a balloon, and shares the lift with a creature that holds the rope.
class zvUpwardsAttachmentComponent : public zvAttachmentComponent {
  ZV_TYPE(zvUpwardsAttachmentComponent, zvAttachmentComponent);

 public:
  static constexpr float kRampSeconds = 1.5f;    ///< From `startForce` to `forceFact` after attaching.
  static constexpr float kForceStep = 0.2f;      ///< Newtons a step toward `forceFact` after the ramp.
  static constexpr float kHeldBodyShare = 0.3f;  ///< Of the lift, while tied to a plain body or the world.
  static constexpr float kBreakHeight = 1500;    ///< Metres above its start height.

  bool usePhysics = false;
  float startForce = 0;  ///< Newtons.
  float forceFact = 75;  ///< Newtons.
  float currentForce = 0;
  Ref<SceneObject> forceLocation;
  Ref<RigidBody> targetRb;
  float creatureFactor = 0.5f;  ///< Share of the lift handed to a creature holding the rope.
  bool breakOnMaximumDistance = true;
  float maximumAttachmentDistance = 3;  ///< Metres of drawn rope.
  Ref<zvBreakableObject> breakableObject;
  bool isBreakable = false;
  float creationY = 0;
  bool attached = false;

  void StartComponent() override;
  void OnReleaseAttachment() override { attached = false; }

 protected:
  void PhysicsStep() override;
};

/// Settings kept for an object fixed to another on the fly.
class zvDynamicAttachmentSystem : public Component {
  ZV_TYPE(zvDynamicAttachmentSystem, Component);

 public:
  bool checkCollision = false;
  Ref<SceneObject> fixingLocation;
  float proximity = 0.1f;  ///< Metres.
  Vec3 localNormal;
  zvRigidbodySettingsBackup rigidbodyBackup;

  Ref<RigidBody> body();
  void SetBody(const Ref<RigidBody>& value) { _body = value; }

 private:
  Ref<RigidBody> _body;
};

}  // namespace game
