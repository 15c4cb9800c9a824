#pragma once

#include "game/prelude.h"

namespace game {

class zvPlayer;
class zvUICameraLayer;
struct zvTouchInstance;

/// The base of every element of the phone that a finger can reach.
class zvOSBase : public Component {
  ZV_TYPE(zvOSBase, Component);

 public:
  Ref<class zvOSSystem> osSystem;

  /// The interface layer on the operating system's object, which the touches belong to.
  Ref<zvUICameraLayer> GetCameraLayer();

  virtual void ButtonComplete(const zvTouchInstance& /*touch*/) {}
  virtual void ButtonBegin(const zvTouchInstance& /*touch*/) {}
  virtual void ButtonHeld(const zvTouchInstance& /*touch*/) {}
  virtual void ButtonOver(const zvTouchInstance& /*touch*/) {}
  virtual void ButtonEnded(const zvTouchInstance& /*touch*/) {}
};

/// What the interface layer and the widgets ask of a device's operating system. By itself it only keeps the player.
class zvOSSystem : public Component {
  ZV_TYPE(zvOSSystem, Component);

 public:
  int playerNum = 0;  ///< 0 for the universal player.
  Ref<zvPlayer> activePlayer;

  virtual bool IsValid() { return true; }
  virtual void SetPlayer(const Ref<zvPlayer>& player);
  virtual void SetPlayerNum(int number) { playerNum = number; }
  virtual int GetPlayerNum() { return playerNum; }
  virtual void UpdateControls() {}
  virtual void UpdateView() {}
  virtual void StartUp(const Ref<zvPlayer>& /*player*/) {}
  virtual void ShutDown() {}
  virtual void LaunchNotification(const std::string& /*alertType*/, const std::string& /*message*/) {}
  virtual void LaunchNotification(const std::string& /*alertType*/) {}
  virtual void LaunchApplication(const std::string& /*appPath*/) {}
  virtual void CloseNotification() {}
  virtual void ProcessAction(const std::string& /*actionType*/, const std::string& /*actionData*/) {}
};

}  // namespace game
