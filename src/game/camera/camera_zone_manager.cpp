/*
 * Keeps the registered camera zones by id and works out which one holds an avatar. `UpdateZones`
 * stores the result for each active player, and `GetOverrideCameraZone` only reads that record, so
 * its answer is as old as the last update.
 */
#include "game/camera/camera_zone_manager.h"

#include "game/avatar/avatar.h"
#include "game/camera/camera_zone.h"
#include "game/players/player_management.h"

namespace game {
namespace {

Static<int> s_nextId;

}  // namespace

ZV_DESCRIBE(zvCameraZoneManager, "zvCamera") {}

int zvCameraZoneManager::nextId() { return ++*s_nextId; }

void zvCameraZoneManager::RegisterCameraZone(const Ref<zvCameraZone>& zone) {
  // A zone keeps its id, so registering it again finds the entry taken and adds no second one.
  Instance()->_cameraZonesById.TryAdd(zone->id(), zone);
}

Ref<zvCameraZone> zvCameraZoneManager::GetOverrideCameraZoneForAvatar(const Ref<zvAvatar>& avatar) {
  if (!avatar) return nullptr;
  for (const auto& [id, zone] : Instance()->_cameraZonesById) {
    if (zone && zone->IsValid(avatar->location())) return zone;
  }
  return nullptr;
}

bool zvCameraZoneManager::InOverrideCameraZone(const Ref<zvAvatar>& avatar) {
  return static_cast<bool>(GetOverrideCameraZoneForAvatar(avatar));
}

void zvCameraZoneManager::UpdateZones() {
  const auto manager = Instance();
  // Clearing comes before the early return, so a player who has left every zone does not keep an
  // old one.
  manager->_playerOverrideCameraZones.Clear();
  if (manager->_cameraZonesById.IsEmpty()) return;
  for (const Ref<zvAvatar>& avatar : zvPlayerManagement::GetActivePlayers()) {
    const auto zone = GetOverrideCameraZoneForAvatar(avatar);
    if (zone && avatar->player()) manager->_playerOverrideCameraZones.Set(avatar->player(), zone);
  }
}

Ref<zvCameraZone> zvCameraZoneManager::GetOverrideCameraZone(const Ref<zvPlayer>& player) {
  return Instance()->_playerOverrideCameraZones.Get(player);
}

}  // namespace game
