#pragma once

#include "game/prelude.h"

namespace game {

/// What an event that the townsfolk react to comes from.
ZV_ENUM(zvNPCEventSource, GUN, GUNFIRE, GUNIMPACT, EXPLOSION, MUSIC, TARGET);

/// Something that happened where the townsfolk may notice it.
struct zvNPCEvent {
  ZV_STRUCT(zvNPCEvent);

  zvNPCEventSource eventSource = zvNPCEventSource::GUN;
  float radius = 10;        ///< Metres within which NPCs are told.
  float exitdistance = 10;  ///< Metres that an NPC must get away before its action ends.
  Vec3 pos{0};
  Ref<SceneObject> target;  ///< What to follow, if anything.
  float timeStamp = 0;      ///< Game seconds at which it was posted.
  float timeLimit = 60;     ///< Seconds that the action lasts; 0 or less, no limit.
};

/// What an NPC does about an event.
ZV_ENUM(zvFrogActionType, FLEE, CHASE, STAND);

/// The event that an NPC frog is acting on.
struct zvFrogNPCAction {
  ZV_STRUCT(zvFrogNPCAction);

  float startTime = 0;  ///< Game seconds: the event's stamp.
  float radius = 0;     ///< Metres: the event's exit distance.
  Ref<SceneObject> target;
  Vec3 position{0};
  float timeLimit = 60;  ///< Seconds; 0 or less, no limit.
  bool isActive = false;
  zvNPCEventSource source = zvNPCEventSource::GUN;
  zvFrogActionType actionType = zvFrogActionType::STAND;
  float minRadius = 1;  ///< Metres from `position` at which it has been reached.

  /// Follows the target, if there is one.
  Vec3 GetPosition();
  /// Whether an NPC at `npcPosition` still acts on it; an action that ran out or was reached or left goes inactive.
  bool CheckActivation(const Vec3& npcPosition);
};

/// Tells the town's NPC frogs what happens around them: events wait in its queue, first in first out, and late in each
/// frame a few are handed to the NPCs within their spheres.
class zvNPCEventManager : public Component {
  ZV_TYPE(zvNPCEventManager, Component);

 public:
  bool isInited = false;
  int maxToProcessPerFrame = 1;
  List<zvNPCEvent> events;
  float defaultTimeOut = 3;  ///< Seconds; not read.

  static Ref<zvNPCEventManager> GetInstance();

  /// Posts an event at `position`, stamped with the time.
  void NPCEvent(zvNPCEventSource source, const Vec3& position, float detectRadius, float safeRadius, float timeOut);
  /// Posts an event that follows `target`.
  void NPCEvent(zvNPCEventSource source, const Ref<SceneObject>& target, float detectRadius, float safeRadius,
                float timeOut);
  void NewFearEvent(const Vec3& position, float radius) { NewFearEvent(position, radius, 10, zvNPCEventSource::GUN); }
  void NewFearEvent(const Vec3& position, float radius, float safe, zvNPCEventSource source);
  void AddEvent(zvNPCEvent event);
  /// Fells at once the standing NPCs within `radius` metres of `position`.
  void ExplosionEvent(const Vec3& position, float radius);
  /// Only "Avatar", where NPC frogs' bodies are.
  static LayerMask DefaultLayers();

 protected:
  /// Hands up to `maxToProcessPerFrame` events to their NPCs.
  void LateFrame() override;

 private:
  void Process(const zvNPCEvent& event);

  static inline Static<Ref<zvNPCEventManager>> s_instance;
};

}  // namespace game
