#pragma once

#include "game/avatar/controllers/avatar_controllable.h"
#include "game/mechanics/physics/body_helper.h"
#include "game/prelude.h"
#include "game/ui/elements/selection_data.h"

namespace game {

class zvAvatar;
class zvAvatarController;
class zvControlledTeleport;
class zvObject;
class zvWRAPSCostumeEntry;

/// One destination of a kiosk.
struct zvKioskTargetEntry {
  ZV_STRUCT(zvKioskTargetEntry);
  std::string id;
  std::string title;
  std::string description;
  Ref<Sprite> sprite;                        ///< The destination's picture.
  Ref<Sprite> eventSprite;                   ///< Its picture in the selection list.
  Ref<zvControlledTeleport> teleportTarget;  ///< What carries the objects; may be empty.
  Ref<zvWRAPSCostumeEntry> eventCostume;     ///< May be empty.
};

/// A kiosk: its destinations, and what starting one does to the frogs standing in its teleport's box.
class zvKioskActivity : public Component {
  ZV_TYPE(zvKioskActivity, Component);

 public:
  Ref<zvWRAPSCostumeEntry> defaultKioskCostume;  ///< For a destination without one.
  Ref<zvControlledTeleport> teleport;            ///< The kiosk's own teleport and box.
  List<zvKioskTargetEntry> kioskTargets;         ///< In the order shown.
  Ref<zvWRAPSCostumeEntry> activeCostume;        ///< The costume of the activity being started.

  /// One entry a destination, made on the first request.
  const List<vSelectionDisplayData>& targetDisplays();

  virtual void ProcessKioskActivity(const zvKioskTargetEntry& entry, const Ref<zvAvatar>& avatar);
  virtual void PrepareActivity(zvKioskTargetEntry& entry);
  virtual void StartActivity(const zvKioskTargetEntry& entry, const Ref<zvAvatar>& avatar);
  virtual Ref<zvWRAPSCostumeEntry> GetCostumeEntry(const zvKioskTargetEntry& entry);
  /// Dresses the frogs among them in `activeCostume`.
  virtual void PrepareObjects(const List<Ref<zvObject>>& objects);

 protected:
  /// Dresses what is in the kiosk's box, puts `controller` in charge of the avatar when it may take it, and sends the
  /// rest away with the kiosk's teleport.
  void StartControlledActivity(const Ref<zvAvatarController>& controller, const Ref<zvAvatar>& avatar);
  /// Dresses what is in `teleporter`'s box and sends it away.
  void DressAndTeleport(const Ref<zvControlledTeleport>& teleporter);

 private:
  List<vSelectionDisplayData> _targetDisplays;
};

class zvKioskBody;

/// Resets its bodies, dresses the frogs, and sends them off with the kiosk's teleport.
class zvKioskActivityBMX : public zvKioskActivity {
  ZV_TYPE(zvKioskActivityBMX, zvKioskActivity);

 public:
  List<Ref<zvKioskBody>> kioskBodies;

  void StartActivity(const zvKioskTargetEntry& entry, const Ref<zvAvatar>& avatar) override;
};

/// Dresses the frogs, resets its bodies, and sends them off with the kiosk's teleport.
class zvKioskActivityTrashDash : public zvKioskActivity {
  ZV_TYPE(zvKioskActivityTrashDash, zvKioskActivity);

 public:
  List<Ref<zvKioskBody>> kioskBodies;

  void StartActivity(const zvKioskTargetEntry& entry, const Ref<zvAvatar>& avatar) override;
};

/// Dresses the frogs and puts the avatar at the catalogue desk; the others go by the kiosk's teleport.
class zvKioskActivityFAPS : public zvKioskActivity {
  ZV_TYPE(zvKioskActivityFAPS, zvKioskActivity);

 public:
  Ref<zvAvatarController> kiosk;

  void StartActivity(const zvKioskTargetEntry& entry, const Ref<zvAvatar>& avatar) override;
};

/// Dresses the frogs and puts the avatar in the cannon; the others go by the kiosk's teleport.
class zvKioskActivityTarget : public zvKioskActivity {
  ZV_TYPE(zvKioskActivityTarget, zvKioskActivity);

 public:
  Ref<zvAvatarController> cannon;

  void StartActivity(const zvKioskTargetEntry& entry, const Ref<zvAvatar>& avatar) override;
};

/// Dresses the frogs and sends them by the destination's teleport.
class zvKioskActivityField : public zvKioskActivity {
  ZV_TYPE(zvKioskActivityField, zvKioskActivity);

 public:
  void StartActivity(const zvKioskTargetEntry& entry, const Ref<zvAvatar>& avatar) override;
};

/// The same, for a parkour course.
class zvKioskActivityFrogParkour : public zvKioskActivityField {
  ZV_TYPE(zvKioskActivityFrogParkour, zvKioskActivityField);
};

/// The same, for a trampoline field.
class zvKioskActivityTrampoline : public zvKioskActivityField {
  ZV_TYPE(zvKioskActivityTrampoline, zvKioskActivityField);
};

/// A prop of an activity that goes back to where it stood on its first frame, also when it touches a reset layer.
class zvKioskBody : public zvBodyHelper {
  ZV_TYPE(zvKioskBody, zvBodyHelper);

 public:
  Ref<SceneObject> homeTransform;  ///< Its start place, taken on its first frame.
  LayerMask resetLayer;            ///< Touching these sends it home.
  Ref<SceneObject> overrideBodyTransform;

  virtual Ref<SceneObject> bodyTransform();
  virtual void ResetToStartLocation();

 protected:
  void Started() override { FirstFrame(); }
  virtual void FirstFrame();
  void CollisionBegan(const Collision& collision) override;
};

/// A vehicle of an activity: its riders get off before it goes home.
class zvKioskVehicle : public zvKioskBody {
  ZV_TYPE(zvKioskVehicle, zvKioskBody);

 public:
  Ref<RigidBody> vehicleBody;

  void ResetToStartLocation() override;

 protected:
  void FirstFrame() override;
};

/// The avatar's side of a kiosk: the seat's plug-in, which starts a destination or leaves.
class zvKioskProcess : public zvAvatarControllable {
  ZV_TYPE(zvKioskProcess, zvAvatarControllable);

 public:
  /// Found upward from here, once.
  Ref<zvKioskActivity> kioskActivity();
  virtual void ActivateKiosk(const zvKioskTargetEntry& entry);
  virtual void ExitKiosk();

 private:
  Ref<zvKioskActivity> _kioskActivity;
};

}  // namespace game
