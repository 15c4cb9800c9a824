#include "game/npc/town/npc_event_manager.h"

namespace game {

ZV_DESCRIBE(zvNPCEvent, "zvNPC") { ZV_FIELDS(eventSource, radius, exitdistance, pos, target, timeStamp, timeLimit); }
ZV_DESCRIBE(zvFrogNPCAction, "zvNPC") {
  ZV_FIELDS(startTime, radius, target, position, timeLimit, isActive, source, actionType, minRadius);
}
ZV_DESCRIBE(zvNPCEventManager, "zvNPC") { ZV_FIELDS(maxToProcessPerFrame, defaultTimeOut); }

// TODO(npc fear events): the bodies follow.
Vec3 zvFrogNPCAction::GetPosition() { return position; }
bool zvFrogNPCAction::CheckActivation(const Vec3&) { return isActive; }

void zvNPCEventManager::NPCEvent(zvNPCEventSource source, const Vec3& position, float detectRadius, float safeRadius,
                                 float timeOut) {
  zvNPCEvent event;
  event.eventSource = source;
  event.pos = position;
  event.radius = detectRadius;
  event.exitdistance = safeRadius;
  event.timeLimit = timeOut;
  AddEvent(event);
}
void zvNPCEventManager::NPCEvent(zvNPCEventSource, const Ref<SceneObject>&, float, float, float) {}
void zvNPCEventManager::NewFearEvent(const Vec3&, float, float, zvNPCEventSource) {}
void zvNPCEventManager::AddEvent(zvNPCEvent event) {
  event.timeStamp = Clock::Now();
  events.Add(event);
}
void zvNPCEventManager::ExplosionEvent(const Vec3&, float) {}
LayerMask zvNPCEventManager::DefaultLayers() { return LayerMask{}; }
void zvNPCEventManager::Process(const zvNPCEvent&) {}

void zvNPCEventManager::LateFrame() {
  for (int handed = 0; handed < maxToProcessPerFrame && !events.IsEmpty(); ++handed) {
    Process(events[0]);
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
