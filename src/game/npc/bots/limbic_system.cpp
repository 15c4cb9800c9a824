/*
 * Sends the avatar's memo system a "Love" emotion event on each call, after making the emotions on
 * the first; without a physiology nothing happens.
 */
#include "game/npc/bots/limbic_system.h"

#include "game/body/physiology/avatar_physiology.h"
#include "game/core/events/memo_system.h"

namespace game {

void zvLimbicSystem::MakeLove() {
  if (!physiology) return;
  if (!std::exchange(hasEmotions, true)) physiology->MakeEmotions();
  zvMEMOActionEvent event(zvMEMOActionEventType::EMOTION);
  event.message = "Love";
  event.name = "EMOTION";
  if (const auto memos = physiology->MEMOSystem()) {
    memos->DispatchActionMEMO(event);
  } else {
    LogError("NO MEMO MAMAGER FOUND");
  }
}

}  // namespace game
