#pragma once

#include "game/prelude.h"

namespace game {

class zvFrogPlayer;
class zvPlayer;

/// Marks where an NPC frog is made when the scene starts, and who controls it.
class zvNPCPlayer : public Component {
  ZV_TYPE(zvNPCPlayer, Component);

 public:
  Ref<zvPlayer> player;  ///< The player controlling this NPC.
  bool isControlled = false;
  Ref<SceneObject> avatarPrefab;
  bool hasAvatar = false;  ///< Once made, never again.
  Ref<zvFrogPlayer> frogPlayer;
  Ref<Material> pigMat;  ///< Handed to the frog made.

  void MakeAvatar();
  void ActivatePlayerControl(const Value& table);
  void DeactivatePlayerControl(const Value& table);
  void DeactivateControls();

 protected:
  void Started() override { MakeAvatar(); }
};

/// Places a pig where it stands when the scene starts.
class zvPigMaker : public Component {
  ZV_TYPE(zvPigMaker, Component);

 public:
  static constexpr std::string_view kPigResource = "frogs/prefabs/zvPigObject";

  Ref<SceneObject> pigResource;

 protected:
  void Started() override;
};

}  // namespace game
