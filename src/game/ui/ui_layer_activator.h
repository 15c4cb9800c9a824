#pragma once

#include "game/prelude.h"

namespace game {

class zvCameraGrip;
class zvPlayer;
class zvUICamera;

/// The base of what changes the interface for as long as the camera grip on its object is in use.
class zvUILayerActivator : public Component {
  ZV_TYPE(zvUILayerActivator, Component);

 public:
  Ref<zvCameraGrip> parentGrip;  ///< When empty, the one on this object.
  List<std::string> addLayers;   ///< Opened by the derived kinds, and hidden when the grip is let go.
  bool blockUILayers = false;    ///< Hide the removable layers. They are not brought back.

  /// That of the camera component on this object, or else the universal one.
  Ref<zvPlayer> player() const;

  virtual void GripActivated(const Ref<zvUICamera>& camera);
  virtual void GripDeactivated(const Ref<zvUICamera>& camera);

 protected:
  void Enabled() override;
  void Disabled() override;
};

/// Opens its layers with plain data.
class zvGripUILayerActivator : public zvUILayerActivator {
  ZV_TYPE(zvGripUILayerActivator, zvUILayerActivator);

 public:
  void GripActivated(const Ref<zvUICamera>& camera) override;
};

/// Opens its layers with the item desk at which the player sits.
class zvUIFAPSLayerActivator : public zvUILayerActivator {
  ZV_TYPE(zvUIFAPSLayerActivator, zvUILayerActivator);

 public:
  void GripActivated(const Ref<zvUICamera>& camera) override;
};

}  // namespace game
