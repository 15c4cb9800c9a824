/*
 * Carries news of gunfire, explosions and the like to nearby NPC frogs. Posted events are stamped
 * and queued, and LateFrame takes them from the front and passes each to the controllers found in
 * its sphere. ExplosionEvent skips the queue and acts at once. An action keeps its own position
 * and limits, and is asked through CheckActivation whether it still holds.
 */
#include "game/npc/town/npc_event_manager.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/core/singleton.h"
#include "game/npc/town/npc_light_controller.h"

namespace game {

ZV_DESCRIBE(zvNPCEvent, "zvNPC") { ZV_FIELDS(eventSource, radius, exitdistance, pos, target, timeStamp, timeLimit); }
ZV_DESCRIBE(zvFrogNPCAction, "zvNPC") {
  ZV_FIELDS(startTime, radius, target, position, timeLimit, isActive, source, actionType, minRadius);
}
ZV_DESCRIBE(zvNPCEventManager, "zvNPC") { ZV_FIELDS(maxToProcessPerFrame, defaultTimeOut); }

// Stores the target's place as it goes, so the last known one remains once the target is gone.
// CheckActivation measures from that stored place, which is only as fresh as the latest call here.
Vec3 zvFrogNPCAction::GetPosition() {
  if (target) position = target->Position();
  return position;
}

// Nothing here turns an action back on. With a radius of 10 and a `minRadius` of 1, an NPC 5
// metres away goes on, while one at 0.5 or at 12 stops.
bool zvFrogNPCAction::CheckActivation(const Vec3& npcPosition) {
  if (!isActive) return false;
  if (timeLimit > 0 && Clock::Now() - startTime > timeLimit) {
    isActive = false;
    return false;
  }
  const float distance = Distance(npcPosition, position);
  if (distance > radius) isActive = false;
  if (distance < minRadius) {
    isActive = false;
    return false;
  }
  return isActive;
}

void zvNPCEventManager::NPCEvent(zvNPCEventSource source, const Vec3& position, float detectRadius, float safeRadius,
                                 float timeOut) {
  AddEvent({.eventSource = source,
            .radius = detectRadius,
            .exitdistance = safeRadius,
            .pos = position,
            .timeLimit = timeOut});
}

void zvNPCEventManager::NPCEvent(zvNPCEventSource source, const Ref<SceneObject>& target, float detectRadius,
                                 float safeRadius, float timeOut) {
  // The place is taken at posting, so the search for NPCs centres there even if the target has
  // moved by the time the event is handed out.
  AddEvent({.eventSource = source,
            .radius = detectRadius,
            .exitdistance = safeRadius,
            .pos = target ? target->Position() : kZero,
            .target = target,
            .timeLimit = timeOut});
}

void zvNPCEventManager::NewFearEvent(const Vec3& position, float radius, float safe, zvNPCEventSource source) {
  // Sets no time limit, so the event keeps the struct's default of 60 seconds.
  AddEvent({.eventSource = source, .radius = radius, .exitdistance = safe, .pos = position});
}

void zvNPCEventManager::AddEvent(zvNPCEvent event) {
  event.timeStamp = Clock::Now();
  events.Add(std::move(event));
}

LayerMask zvNPCEventManager::DefaultLayers() { return LayerMask::Named({"Avatar"}); }

namespace {

/// The controller on the object of an NPC's collider, which must be tagged "NPC".
Ref<zvNPCLightController> NPCOf(const Ref<Collider>& collider) {
  if (!collider || collider->Owner()->Tag() != "NPC") return nullptr;
  return collider->Owner()->Get<zvNPCLightController>();
}

}  // namespace

void zvNPCEventManager::ExplosionEvent(const Vec3& position, float radius) {
  for (const auto& collider : OverlapSphere(position, radius, DefaultLayers())) {
    const auto npc = NPCOf(collider);
    if (npc && !npc->isRagdoll) npc->Collapse();
  }
}

void zvNPCEventManager::Process(const zvNPCEvent& event) {
  // An NPC is told once for each of its tagged colliders in the sphere, as repeats aren't filtered
  // out.
  for (const auto& collider : OverlapSphere(event.pos, event.radius, DefaultLayers())) {
    if (const auto npc = NPCOf(collider)) npc->NewEvent(event);
  }
}

void zvNPCEventManager::LateFrame() {
  // At the default of 1, five events posted together take five frames to hand out, and their time
  // limits already run from the stamp.
  for (int handed = 0; handed < maxToProcessPerFrame && !events.IsEmpty(); ++handed) {
    const zvNPCEvent event = events[0];  // a controller may post more while it is told
    Process(event);
    // New events are added at the end, so index 0 is still the one just handled.
    events.RemoveAt(0);
  }
}

Ref<zvNPCEventManager> zvNPCEventManager::GetInstance() {
  if (!*s_instance) {
    LogError("WHY IS THIS BEING MADE");
    FindManager(*s_instance, {.byName = "zvNPCEventManager", .create = "zvNPCEventManager"});
  }
  const Ref<zvNPCEventManager> manager = *s_instance;
  // Empties the queue only on the first fetch; doing it each time would drop events still waiting.
  if (!manager->isInited) {
    manager->isInited = true;
    manager->events.Clear();
  }
  return manager;
}

}  // namespace game
