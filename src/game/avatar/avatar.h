#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatarCameraManager;
class zvAvatarComponent;
class zvAvatarController;
class zvAvatarControllerManager;
class zvAvatarEntity;
class zvAvatarPhysiology;
class zvAvatarPropManager;
class zvBot;
class zvCHAPSBehaviour;
class zvCharacterRigManager;
class zvIPACSAnimationControllerProfile;
class zvObject;
class zvObjectLOD;
class zvPlayer;
class zvPlayerMenuManager;
class zvWRAPSAssembler;

/// The hub of one character, on its root object: it ties the avatar's managers to whoever drives it.
///
/// The engine starts only the post-IK pass. A player, a bot, a world location or a plinth calls the others.
class zvAvatar : public Component {
  ZV_TYPE(zvAvatar, Component);

 public:
  /// Run by every pass, in the order in which their kinds were first added.
  List<Ref<zvAvatarComponent>> avatarComponents;
  bool requiresRespawn = false;  ///< Set by `SendToAfterLife`, cleared by whoever brings it back.
  bool inited = false;
  bool isActive = false;  ///< The timeline and IK components have been added.
  bool isControlledByPlayer = false;
  bool isControlledByBot = false;
  int currentLODLevel = 5;

  // Which managers `Init` found. No pass reaches a manager before that.
  bool hasRigManager = false;
  bool hasControllerManager = false;
  bool hasPropManager = false;
  bool hasPhysiology = false;
  bool hasCameraManager = false;
  bool hasWRAPSAssembler = false;

  // Its parts, found on first use. The assembler and the menu manager are added when missing.

  Ref<zvObject> obj();
  Ref<zvAvatarControllerManager> controllerManager();
  Ref<zvCharacterRigManager> rigManager();
  Ref<zvAvatarPropManager> propManager();
  Ref<zvAvatarPhysiology> physiology();
  Ref<zvAvatarCameraManager> cameraManager();
  Ref<zvWRAPSAssembler> WRAPSAssembler();
  Ref<zvPlayerMenuManager> menuManager();

  // Who it is.

  /// Logs a warning when there is none; ask `isControlledByPlayer` first.
  Ref<zvPlayer> player();
  Ref<zvBot> bot();
  Ref<zvAvatarEntity> avatarEntity();
  bool hasEntity() { return static_cast<bool>(avatarEntity()); }
  bool IsPlayer() const { return isControlledByPlayer; }
  bool IsBot() const { return isControlledByBot; }
  int playerNum();
  std::string animatorId();
  std::string outfitId();
  /// That of its mutation, or else of its profile. An empty `custom` stands for the entity's own animator.
  Ref<zvIPACSAnimationControllerProfile> GetAnimatonControllerProfile(std::string_view custom = {});

  // Where and how it is.

  virtual Ref<SceneObject> targetTransform();
  virtual Ref<SceneObject> focus();
  virtual Ref<SceneObject> eyeCenter();
  virtual Vec3 look();
  virtual Vec3 location() { return targetTransform()->Position(); }
  /// Metres a second.
  virtual float relativeVelocity();
  virtual bool isDead();
  virtual bool isHidden();
  virtual bool inAfterLife() { return isHidden(); }
  virtual bool isLimp();
  virtual bool isSeated();
  virtual bool interactionEnabled();
  virtual bool requireAir();

  // Setting up: `Init`, then an entity, a player or a bot.

  virtual void Init();
  void SetEntity(const Ref<zvAvatarEntity>& entity) { AddEntityAvatarComponent(entity); }
  /// Also sets it walking.
  void SetPlayer(Ref<zvPlayer> newPlayer);
  /// Also sets it standing.
  void SetBot(Ref<zvBot> newBot);
  /// Adds the timeline and IK components, without which no pass reaches a manager.
  virtual void AssignDefaultListeners();
  virtual void Activate();
  /// Removes every component but that of fire.
  virtual void Deactivate();
  virtual void AddIK();
  virtual void RemoveIK();
  void SetLocation(const Ref<SceneObject>& place) { SetLocation(place->Position(), place->Rotation()); }
  /// The hub stays where it is: the active controller decides where the body is.
  virtual void SetLocation(const Vec3& /*position*/, const Quat& /*rotation*/) {}

  // Its components.

  void AddPlayerAvatarComponent(const Ref<zvPlayer>& newPlayer);
  void AddBotAvatarComponent(const Ref<zvBot>& newBot);
  void AddEntityAvatarComponent(const Ref<zvAvatarEntity>& entity);
  void AddTimelineAvatarComponent();
  void AddIKAvatarComponent();
  void AddCHAPSAvatarComponent(const Ref<zvCHAPSBehaviour>& chaps);
  void RemovePlayerAvatarComponent();
  void RemoveBotAvatarComponent();
  void RemoveEntityAvatarComponent();
  void RemoveTimelineAvatarComponent();
  void RemoveIKAvatarComponent();
  void RemoveCHAPSAvatarComponent();
  void SetPlayerTimelineComponentPauseStatus(bool paused);
  void SetPlayerIKComponentPauseStatus(bool paused);
  void SetPlayerAvatarComponentPauseStatus(bool paused);
  void SetBotAvatarComponentPauseStatus(bool paused);

  // The passes.

  virtual void ProcessUpdate();
  virtual void ProcessFixedUpdate();
  virtual void ProcessLateUpdate();
  virtual void ProcessBot();
  virtual void OnPostIKUpdate();

  // Controllers.

  /// Answers whether `id` is now the active controller; the controller may refuse.
  bool ActivateWithController(std::string_view id);
  virtual void ActivateController(const Ref<zvAvatarController>& controller);
  virtual void ReActivateController(const Ref<zvAvatarController>& controller);
  virtual void DectivateController(const Ref<zvAvatarController>& controller);

  /// Hides it, to await a respawn.
  void SendToAfterLife();
  void HideAvatar();
  void ForgetCamera();

  // Level of detail.

  void ForceUpdateLOD();
  virtual void OnUpdateLODStatus(const Ref<zvObjectLOD>& lod);
  virtual void OnCull(const Ref<zvObjectLOD>& /*lod*/) {}

 protected:
  void Destroyed() override { Deactivate(); }

 private:
  /// Empty before `Init`.
  Ref<zvAvatarController> ActiveController() const;
  void ShedBelongings();
  void Enlist(const Ref<zvAvatarComponent>& component);
  void Dismiss(const Ref<zvAvatarComponent>& component);
  template <class Method, class... Args>
  void TellComponents(Method hook, const Args&... args);

  Ref<zvObject> _obj;
  Ref<zvAvatarControllerManager> _controllerManager;
  Ref<zvCharacterRigManager> _rigManager;
  Ref<zvAvatarPropManager> _propManager;
  Ref<zvAvatarPhysiology> _physiology;
  Ref<zvAvatarCameraManager> _cameraManager;
  Ref<zvWRAPSAssembler> _WRAPSAssembler;
  Ref<zvPlayerMenuManager> _menuManager;
};

}  // namespace game
