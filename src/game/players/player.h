#pragma once

#include "game/players/player_actions.h"
#include "game/players/player_control_style.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvTouchDevice;

/// The slot of one person who is playing: their input, and the avatar that this drives through each frame.
class zvPlayer : public Component {
  ZV_TYPE(zvPlayer, Component);

 public:
  // What `GetGUID` answers in place of a pad's own identity.
  static constexpr std::string_view UNIVERSAL_CONTROLS = "universal_controls";
  static constexpr std::string_view MOUSE_AND_KEYBOARD = "mouse_and_keyboard";
  static constexpr std::string_view TOUCH_CONTROLS = "Touch Input Device";
  static constexpr std::string_view CONTROLS_NOT_FOUND = "controls_not_found";

  std::shared_ptr<zvPlayerActions> Actions;
  bool ownsActions = false;  ///< False while it shares the universal listener.
  Ref<InputDevice> Device;   ///< Empty for touch, keyboard and universal slots.
  Ref<zvAvatar> avatar;
  Ref<zvTouchDevice> touchDevice;

  int identity = 0;                     ///< The player number, from 1; 0 for the universal player.
  float lastAvatarInteractionTime = 0;  ///< The game time at which it last got an avatar.
  bool inSelection = false;             ///< It is choosing an avatar.
  bool requestAvatar = false;
  bool supportsAvatar = true;
  bool abandoned = false;     ///< It gave up its avatar, and is offered none until it joins again.
  bool disconnected = false;  ///< Its device went away while it had an avatar.
  bool isRemoved = false;
  bool wasPlaying = false;

  bool hasAvatar() const { return static_cast<bool>(avatar); }
  bool HasAvatar() const { return hasAvatar(); }
  int playerNum() const { return identity; }
  void SetPlayerNum(int number) { identity = number; }

  // Input.

  Vec2 GetPlayerMoveInput() const { return Actions->Move.Value(); }
  /// One menu step on each axis, in the frame or physics step of the press. Up is negative.
  Vec2 GetPlayerSelectionInput() const;
  /// Logs what is being pressed, for diagnosis.
  bool AnyInteraction() const;
  /// Adds and starts it when first asked.
  Ref<zvTouchDevice> GetTouchDevice();

  zvPlayerControlStyle GetPlayerControlStyle() const;
  zvPlayerMovementState GetPlayerMovementState() const { return zvPlayerMovementState::WALKING; }
  zvPlayerItemState GetPlayerItemState() const { return zvPlayerItemState::NOTHING; }
  zvPlayerHoldingState GetPlayerHoldingState() const { return zvPlayerHoldingState::NOTHING; }

  // The device.

  /// What a saved match finds the same device by.
  std::string GetGUID();
  std::string deviceName();
  std::string GetInputDescription() const;
  std::string GetBindingDescription() const;
  bool IsKeyboard();
  bool IsController();
  bool UseScreenInteraction() const { return true; }
  void ReconnectTo(const Ref<InputDevice>& device);
  /// A slot with an avatar waits for a new device; one without is purged.
  void DeviceDisconnected();

  // The avatar. The two requests are carried out after the avatar's own late work in this frame.

  void Respawn();
  void QueueAbandonAvatar();
  void PerformRespawn();
  void AbandonAvatar();
  /// Gives up the avatar and asks for another at once.
  void CharacterSelect();
  /// Unless `immediate`, the avatar notices its death late in the frame.
  void Suicide(bool immediate);
  void UnStuck();
  /// Only forgets that it was playing: the link to the avatar stays.
  void RemoveAvatar();
  /// Takes the slot out of the game for good.
  void Purge();

 protected:
  void PhysicsStep() override;
  void Frame() override;
  void LateFrame() override;
  void Disabled() override;

 private:
  bool _requestRespawn = false;
  bool _queueAbandon = false;
};

}  // namespace game
