#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvCameraZone;
class zvPlayer;

/// Knows which camera zone holds whom. Where zones overlap, the one registered first wins.
class zvCameraZoneManager : public zvDynamicSingleton<zvCameraZoneManager> {
  ZV_TYPE(zvCameraZoneManager, zvDynamicSingleton<zvCameraZoneManager>);

 public:
  static int nextId();
  static void RegisterCameraZone(const Ref<zvCameraZone>& zone);

  // These test where the avatar is now.
  static Ref<zvCameraZone> GetOverrideCameraZoneForAvatar(const Ref<zvAvatar>& avatar);
  static bool InOverrideCameraZone(const Ref<zvAvatar>& avatar);
  static bool HasPlayerOverrideZone(const Ref<zvAvatar>& avatar) { return InOverrideCameraZone(avatar); }

  /// Records the zone of each player's avatar.
  static void UpdateZones();
  /// What the last `UpdateZones` recorded; empty for a player in no zone.
  static Ref<zvCameraZone> GetOverrideCameraZone(const Ref<zvPlayer>& player);

 private:
  OrderedMap<int, Ref<zvCameraZone>> _cameraZonesById;
  OrderedMap<Ref<zvPlayer>, Ref<zvCameraZone>> _playerOverrideCameraZones;
};

}  // namespace game
