#include "game/npc/bots/limbic_system.h"

#include "game/body/physiology/avatar_physiology.h"

namespace game {

void zvLimbicSystem::MakeLove() {
  if (physiology) physiology->MakeEmotions();
}

}  // namespace game
