#include "game/frog/character/character_bumper.h"

#include "engine/physics/rigid_body.h"
#include "game/frog/player/frog_player.h"

namespace game {

ZV_DESCRIBE(zvCharacterBumper, "zvCharacter") { ZV_FIELDS(frogPlayer); }

Ref<RigidBody> zvCharacterBumper::GetBody() {
  if (!body) body = Get<RigidBody>();
  return body;
}

}  // namespace game
