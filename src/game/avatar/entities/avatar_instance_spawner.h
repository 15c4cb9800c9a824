#pragma once

#include "game/avatar/entities/playable_avatar_world_location.h"
#include "game/prelude.h"

namespace game {

class zvCollectableOptions;
class zvFAPSSpawnInfo;
class zvIPACSAvatarMutation;
class zvIPACSAvatarProfileGenerator;
class zvIPACSAvatarRole;
class zvRigOptions;
class zvToolsOptions;
class zvWRAPSCostumeEntry;

/// Puts a bot into the world from a fixed or freshly made profile, with what it wears, holds and is, and is where the
/// bot comes back to.
class zvAvatarInstanceSpawner : public zvAvatarSpawner {
  ZV_TYPE(zvAvatarInstanceSpawner, zvAvatarSpawner);

 public:
  bool hasAvatar = false;
  Ref<zvIPACSAvatarProfileGenerator> instanceGenerator;  ///< Makes the profile when none is given.
  std::string outfitName;                                ///< One of the profile's named outfits; empty for none.
  std::string animationName;
  Ref<zvIPACSAvatarRole> role;
  Ref<zvIPACSAvatarMutation> mutation;
  bool applyCostume = false;
  Ref<zvWRAPSCostumeEntry> costumeOverride;
  bool applyCollectableOption = false;
  Ref<zvCollectableOptions> collectableOption;
  bool applyToolOptions = false;
  Ref<zvToolsOptions> toolOptions;
  bool applyRigOptions = false;
  Ref<zvRigOptions> rigOptions;
  int botIdentity = 0;

  /// Of its own object, added when missing.
  Ref<zvFAPSSpawnInfo> spawnInfo();

  void DisplayAvatar() override;
  void SpawnAvatarRepresentation(const Ref<zvIPACSAvatarProfile>& avatarProfile) override;
  void CreateAvatarInScene();
  /// Brings the avatar back here; callers reset its health and clothes first.
  void SetToSpawnPosition(const Ref<zvAvatar>& avatar);

 private:
  Ref<zvFAPSSpawnInfo> _spawnInfo;
};

}  // namespace game
