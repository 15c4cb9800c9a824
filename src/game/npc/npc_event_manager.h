#pragma once

#include "game/core/not_built.h"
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
  Ref<SceneObject> target;
  float timeStamp = 0;  ///< Game seconds at which it was posted.
  float timeLimit = 60;  ///< Seconds that the action lasts; 0 or less, no limit.
};

/// Tells the town's NPC frogs what happens around them: events wait in its queue, first in first out.
// TODO(npc ragdolls): knocking over the standing townsfolk near a blast.
class zvNPCEventManager : public Component {
  ZV_TYPE(zvNPCEventManager, Component);

 public:
  int maxToProcessPerFrame = 1;
  List<zvNPCEvent> events;

  static Ref<zvNPCEventManager> GetInstance();

  /// Posts an event at `position`, stamped with the time.
  void NPCEvent(zvNPCEventSource source, const Vec3& position, float detectRadius, float safeRadius, float timeOut);

  /// Makes the NPCs within `radius` metres of `position` collapse.
  void ExplosionEvent(const Vec3& /*position*/, float /*radius*/) { LogNotBuilt("zvNPCEventManager.ExplosionEvent"); }

 protected:
  /// Takes up to `maxToProcessPerFrame` events off the queue.
  void LateFrame() override;

 private:
  static inline Static<Ref<zvNPCEventManager>> s_instance;
};

}  // namespace game
