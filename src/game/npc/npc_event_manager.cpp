/*
 * Queues town events and takes them off again a few per frame. `NPCEvent` stamps and appends each
 * post, and `LateFrame` removes from the front, so a burst above the limit spreads over later
 * frames. `GetInstance` finds or creates the shared manager.
 */
#include "game/npc/npc_event_manager.h"

namespace game {

ZV_DESCRIBE(zvNPCEvent, "zvNPC") { ZV_FIELDS(eventSource, radius, exitdistance, pos, target, timeStamp, timeLimit); }

ZV_DESCRIBE(zvNPCEventManager, "zvNPC") { ZV_FIELDS(maxToProcessPerFrame); }

void zvNPCEventManager::NPCEvent(zvNPCEventSource source, const Vec3& position, float detectRadius, float safeRadius,
                                 float timeOut) {
  zvNPCEvent event;
  event.eventSource = source;
  event.pos = position;
  event.radius = detectRadius;
  event.exitdistance = safeRadius;
  event.timeLimit = timeOut;
  event.timeStamp = Clock::Now();
  events.Add(event);
}

void zvNPCEventManager::LateFrame() {
  // At the default limit of 1, three events posted together need three frames to leave.
  for (int handed = 0; handed < maxToProcessPerFrame && !events.IsEmpty(); ++handed) {
    // TODO(npc fear events): the NPC controllers within the event's radius take it as an action.
    events.RemoveAt(0);
  }
}

Ref<zvNPCEventManager> zvNPCEventManager::GetInstance() {
  if (!*s_instance) *s_instance = FindInScenes<zvNPCEventManager>();
  if (!*s_instance) {
    LogInfo("WHY IS THIS BEING MADE");
    *s_instance = SceneObject::Create("zvNPCEventManager")->Add<zvNPCEventManager>();
  }
  return *s_instance;
}

}  // namespace game
