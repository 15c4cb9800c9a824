/*
 * Ties a placed object to the record of its placing and takes placed items away again. The
 * identity reads and writes source and number through the record on its own object, so neither is
 * stored twice. A record lists the objects and bots spawned under it and points to its parent;
 * removal climbs those links and works on the topmost record. The two scans lead from a bot or a
 * collider back to a record.
 */
#include "game/props/faps/faps_identity.h"

#include "engine/physics/collider.h"
#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/environment/sound/sound_emitters.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/health_manager.h"

namespace game {

ZV_DESCRIBE(zvGizmoParams, "zvFAPS") {
  ZV_FIELDS(gizmoShape, radius, width, depth, height, vOffset, resolution, useHalfStep);
}
ZV_DESCRIBE(zvFAPSIdentity, "zvFAPS") { ZV_FIELDS(gizmoParams, drawGizmo, requireFloor); }
ZV_DESCRIBE(zvFAPSSpawnInfo, "zvFAPS") { ZV_FIELDS(source); }

Ref<zvFAPSSpawnInfo> zvFAPSIdentity::spawnInfo() {
  // The optional remembers an empty result too, so this identity does not find a record added
  // after the first call.
  if (!_spawnInfo) _spawnInfo = Get<zvFAPSSpawnInfo>();
  return *_spawnInfo;
}

std::string zvFAPSIdentity::sourceIdentity() {
  const auto info = spawnInfo();
  return info ? info->source : "";
}

void zvFAPSIdentity::SetSourceIdentity(std::string_view source) {
  if (const auto info = spawnInfo()) info->source = source;
}

int zvFAPSIdentity::spawnId() {
  const auto info = spawnInfo();
  return info ? info->spawnId() : -1;
}

int zvFAPSSpawnInfo::spawnId() {
  // The shared counter starts at -1, so the first record asked gets 0 and the next 1, in order of
  // asking, not of placing.
  if (_spawnId < 0) _spawnId = ++*s_spawns;
  return _spawnId;
}

void zvFAPSSpawnInfo::AddSpawnedChild(const Ref<SceneObject>& child) {
  (children ? *children : children.emplace()).Add(child);
}

void zvFAPSSpawnInfo::AddSpawnedBot(const Ref<zvBot>& bot) { (childBots ? *childBots : childBots.emplace()).Add(bot); }

// A bot whose reference, avatar or entity is gone is passed over; only one still there and dead
// makes the record invalid.
bool zvFAPSSpawnInfo::IsValid() {
  if (!childBots) return true;
  for (const auto& bot : *childBots) {
    const auto entity = bot && bot->avatar ? bot->avatar->avatarEntity() : nullptr;
    if (entity && entity->IsDead()) return false;
  }
  return true;
}

// The climb ends at a record without a parent, so parent links must not form a ring. Only that
// topmost record's own lists are walked.
void zvFAPSSpawnInfo::RemoveItem() {
  Ref<zvFAPSSpawnInfo> root = this;
  while (root->parentSpawnInfo()) root = root->parentSpawnInfo();
  LogInfo("REMOVE ITEM REQUESTED ");
  // A placed thing that carries a sound of its going plays it as it is taken away.
  if (const auto going = root->Owner()->Get<zvPlaySound>()) going->PlaySound();
  if (root->children) {
    for (const auto& child : *root->children) {
      if (child) engine::Destroy(child);
    }
  }
  // An empty bot list counts as none, and then the item's own object is destroyed.
  if (!root->childBots || root->childBots->IsEmpty()) return engine::Destroy(root->Owner());
  // Their deaths take the bots away; the item that spawned them stays.
  for (const auto& bot : *root->childBots) {
    const auto physiology = bot && bot->avatar ? bot->avatar->physiology() : nullptr;
    if (physiology && physiology->health()) physiology->health()->InstantKill();
  }
}

Ref<zvFAPSSpawnInfo> zvFAPSSpawnInfo::ScanFromBot(const Ref<zvBot>& bot) {
  return bot && bot->avatar ? bot->avatar->Get<zvFAPSSpawnInfo>() : nullptr;
}

Ref<zvFAPSSpawnInfo> zvFAPSSpawnInfo::ScanUpwardFromCollider(const Ref<Collider>& collider) {
  if (!collider) return nullptr;
  Ref<SceneObject> at = collider->Owner();
  // Step 0 is the collider's own object, so at most 14 objects are looked at, and the nearest
  // record wins.
  for (int step = 0; at && step <= kMostAncestors; ++step, at = at->Parent()) {
    if (const auto info = at->Get<zvFAPSSpawnInfo>()) return info;
  }
  return nullptr;
}

}  // namespace game
