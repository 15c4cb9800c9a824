#pragma once

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "support/player_test.h"

namespace game {

/// An avatar without a body, whose state a test sets.
class PuppetAvatar : public zvAvatar {
  ZV_TYPE(PuppetAvatar, zvAvatar);

 public:
  bool limp = false;
  bool seated = false;

  bool isLimp() override { return limp; }
  bool isSeated() override { return seated; }
  Vec3 location() override { return Owner()->Position(); }
  void ProcessFixedUpdate() override {}
  void ProcessUpdate() override {}
  void ProcessLateUpdate() override {}
};

/// A controller that only reports a style.
class PuppetController : public zvAvatarController {
  ZV_TYPE(PuppetController, zvAvatarController);

 public:
  zvPlayerControlStyle style = zvPlayerControlStyle::WALKING;

  zvPlayerControlStyle controlStyle() override { return style; }
};

/// A scene that holds the common managers and nothing else.
class PlayersTest : public PlayerTest {
 protected:
  /// Runs until people can join.
  void OpenEmptyWorld(bool multiPlayer);
  static Ref<PuppetAvatar> GiveAvatar(const Ref<zvPlayer>& player);

  static List<Ref<zvPlayer>> Players() { return zvPlayerManagement::GetPlayers(); }
};

}  // namespace game
