#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvObject;
class zvObjectLOD;
class zvPlayer;
class zvPropFixingAsset;
class zvPropItem;

/// The base of what gives a kind of prop its behaviour; its prop item drives it.
class zvPropController : public Component {
  ZV_TYPE(zvPropController, Component);

 public:
  std::string currentAvatarProfileId;  ///< Of the avatar that holds the prop; empty while nobody does.
  Event<> OnUseProp;
  Event<> OnStopUsingProp;
  Ref<zvPropItem> prop;  ///< The prop item served; `Init` looks for one on this scene object when none is given.
  int myObjId = -1;      ///< Of the prop's world object, once found.
  bool inited = false;

  virtual void Init();
  virtual void ProcessInput(const Ref<zvPlayer>& /*player*/) {}
  virtual void ProcessPhysics(const Ref<zvAvatar>& /*avatar*/) {}
  virtual void ProcessUpdate(const Ref<zvAvatar>& /*avatar*/) {}
  virtual void ProcessLateUpdate(const Ref<zvAvatar>& /*avatar*/) {}
  virtual void ProcessPostIKUpdate(const Ref<zvAvatar>& /*avatar*/) {}
  virtual void OnAttachProp(const Ref<zvPropFixingAsset>& fixing);
  virtual void OnReleaseProp();
  virtual void OnEnterSeatedLocation() {}
  virtual void OnExitSeatedLocation() {}

 protected:
  /// Whether the prop is on a holster rather than in a hand; false without a prop.
  bool holstered() const;
};

/// A prop controller that follows its world object's level of detail.
class zvLODPropController : public zvPropController {
  ZV_TYPE(zvLODPropController, zvPropController);

 public:
  Ref<zvObject> obj;

  void Init() override;
  virtual void InitLOD();
  virtual void OnCull(const Ref<zvObjectLOD>& /*lod*/) {}
  virtual void OnUpdateLODStatus(const Ref<zvObjectLOD>& /*lod*/) {}
};

/// Something that helps a prop controller and is set up once.
class zvPropControllerComponent : public Component {
  ZV_TYPE(zvPropControllerComponent, Component);

 public:
  Ref<zvPropController> propController;
  bool inited = false;

  void Init() {
    if (inited) return;
    inited = true;
    Initialize();
  }
  virtual void Initialize() {}
};

}  // namespace game
