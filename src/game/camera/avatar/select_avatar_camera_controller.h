#pragma once

#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/prelude.h"

namespace game {

class zvPlayerAvatarSelectionSystem;
class zvViewableAvatarPlinth;

/// The camera with which a player browses the plinths of the character selection.
class zvSelectAvatarCameraController : public zvAvatarCameraController {
  ZV_TYPE(zvSelectAvatarCameraController, zvAvatarCameraController);

 public:
  Ref<zvPlayer> currentPlayer;
  Ref<zvPlayerAvatarSelectionSystem> selectionSystem;  ///< The one whose plinths it shows.

  bool hasPlayer() const { return static_cast<bool>(currentPlayer); }
  void SetPlayer(Ref<zvPlayer> player) override;
  void Deactivate() override;
  void ProcessPhysics() override {}

  /// Goes to the plinth's viewpoint, and marks it as viewed.
  void SetPlinth(const Ref<zvViewableAvatarPlinth>& plinth);
};

}  // namespace game
