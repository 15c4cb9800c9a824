#pragma once

#include "game/avatar/avatar_component.h"
#include "game/prelude.h"

namespace game {

class zvAvatarEntity;
class zvBot;
class zvCHAPSBehaviour;
class zvPlayer;

/// Carries the frame, physics and late passes to the managers.
class zvTimelineAvatarComponent : public zvAvatarComponent {
  ZV_TYPE(zvTimelineAvatarComponent, zvAvatarComponent);

 public:
  Event<Ref<zvAvatar>> OnProcessUpdate;
  Event<Ref<zvAvatar>> OnProcessPhysics;
  Event<Ref<zvAvatar>> OnProcessLateUpdate;

  void ProcessUpdate() override;
  void ProcessFixedUpdate() override;
  void ProcessLateUpdate() override;

 protected:
  void AddListeners() override;
  void RemoveListeners() override;
};

/// Carries a player's input to the managers and the camera, in each physics step.
class zvPlayerAvatarComponent : public zvAvatarComponent {
  ZV_TYPE(zvPlayerAvatarComponent, zvAvatarComponent);

 public:
  Event<Ref<zvPlayer>> OnProcessInput;

  Ref<zvPlayer> player() const;
  void SetPlayer(const Ref<zvPlayer>& newPlayer) { _player = newPlayer; }
  void ProcessFixedUpdate() override;
  void ActivateController(const Ref<zvAvatarController>& controller) override;

 protected:
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  Ref<zvPlayer> _player;
};

/// Carries a bot's decisions to the managers.
class zvBotAvatarComponent : public zvAvatarComponent {
  ZV_TYPE(zvBotAvatarComponent, zvAvatarComponent);

 public:
  Ref<zvBot> bot;
  Event<Ref<zvBot>> OnProcessBot;

  void ProcessBot() override;
  void ProcessLODStatus(const Ref<zvObjectLOD>& lod) override;

 protected:
  void AddListeners() override;
  void RemoveListeners() override;
};

/// Shows the avatar's entity to the controller manager late in each frame, even while paused.
class zvEntityAvatarComponent : public zvAvatarComponent {
  ZV_TYPE(zvEntityAvatarComponent, zvAvatarComponent);

 public:
  Ref<zvAvatarEntity> avatarEntity;
  Event<Ref<zvAvatarEntity>> OnProcessEntity;

  void ProcessLateUpdate() override;

 protected:
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  bool _addedListener = false;
};

/// The base of the components that act once the pose is final.
class zvPostIKAvatarComponent : public zvAvatarComponent {
  ZV_TYPE(zvPostIKAvatarComponent, zvAvatarComponent);

 public:
  Event<Ref<zvAvatar>> OnProcessPostIKUpdate;
  Event<Ref<zvAvatar>> OnProcessPostTransitionUpdate;

  void PostIKUpdate() override;
  void PostTransitionUpdate() override;
};

/// Carries the post-IK and post-transition passes to the managers.
class zvIKAvatarComponent : public zvPostIKAvatarComponent {
  ZV_TYPE(zvIKAvatarComponent, zvPostIKAvatarComponent);

 protected:
  void AddListeners() override;
  void RemoveListeners() override;
};

/// Carries the post-IK and post-transition passes to the fire on a burning creature.
class zvCHAPSAvatarComponent : public zvPostIKAvatarComponent {
  ZV_TYPE(zvCHAPSAvatarComponent, zvPostIKAvatarComponent);

 public:
  Ref<zvCHAPSBehaviour> chaps;

 protected:
  void AddListeners() override;
  void RemoveListeners() override;
};

}  // namespace game
