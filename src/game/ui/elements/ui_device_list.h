#pragma once

#include <map>

#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace engine {
class Graphic;
class Rectangle;
}  // namespace engine

namespace game {

/// How recently a listed device was used.
ZV_ENUM(zvUIDisplayState, IDLE = 0, ACTIVE = 1, FORGOTTON = 2);

class zvUIDisplayController;

/// What the list knows of one device.
struct zvUIDeviceInfo {
  std::string guid;
  std::string name;
  bool isActive = false;        ///< It is the device used last.
  zvStopWatch interactionTime;  ///< Since it was last the device used last.
  Ref<zvUIDisplayController> display;
};

/// One device's row: its name, coloured by how recently it was used, and gone after half a minute without use.
class zvUIDisplayController : public Component {
  ZV_TYPE(zvUIDisplayController, Component);

 public:
  Ref<Text> displayName;
  Ref<Graphic> targetGraphic;
  Color idleColor;
  Color activeColor;
  Color forgottonColor;
  zvUIDisplayState displayState = zvUIDisplayState::IDLE;
  Color destinationColor;
  bool isAnimating = false;

  void UpdateInfo(const zvUIDeviceInfo& info);

 protected:
  void Frame() override;

 private:
  void FadeTo(Color color, zvUIDisplayState state);
};

/// Lists the input devices, not the touch screen, one row each, with a line that counts them.
class zvUIDisplayPlayerInfo : public Component {
  ZV_TYPE(zvUIDisplayPlayerInfo, Component);

 public:
  Ref<zvUIDisplayController> rowTemplate;  ///< The row copied for each device; "template" in content.
  Ref<Text> status;
  std::map<std::string, zvUIDeviceInfo> devicesByGUID;
  Ref<Rectangle> parentRect;  ///< Where the rows go.

  /// Nothing: the rows are kept up to date each frame.
  void RenderDevices() {}

 protected:
  void Enabled() override;
  void Frame() override;
};

}  // namespace game
