#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvAvatarController;
class zvAvatarEntity;
class zvIPACSAvatarProfile;
class zvIPACSAvatarProfileGenerator;

/// Puts a character into the world, once the managers that it needs are there.
class zvAvatarSpawner : public Component {
  ZV_TYPE(zvAvatarSpawner, Component);

 public:
  bool useSceneController = false;
  Ref<zvAvatarController> sceneAvatarController;
  std::string spawnController = "ragdoll_controller";
  bool allowSavedPosition = true;
  bool autoSpawn = false;           ///< Spawns as soon as it can.
  Ref<SceneObject> spawnTransform;  ///< Its own object, unless set.
  Ref<zvIPACSAvatarProfile> profile;
  Ref<zvAvatar> spawnedAvatar;
  bool isLoading = true;  ///< Until the managers that it waits for are there.

  /// A little above the floor below `spawnPosition`, ignoring what somebody holds.
  virtual Vec3 PositionToGround(const Vec3& spawnPosition);
  virtual void DisplayAvatar();
  virtual void SpawnAvatarRepresentation(const Ref<zvIPACSAvatarProfile>& avatarProfile);
  bool HasSpawnedAvatar() const { return static_cast<bool>(spawnedAvatar); }
  Ref<zvAvatar> GetAvatar() const { return spawnedAvatar; }

 protected:
  void LateFrame() override;
  /// Makes the creature's template there, with a hub; empty without a template.
  Ref<zvAvatar> CreateCreature(const Ref<zvIPACSAvatarProfile>& avatarProfile, const Vec3& position,
                               const Quat& rotation);
  /// Level and of length 1, or zero when `look` points straight up or down.
  static Vec3 LevelHeading(const Vec3& look);
  /// Moves the avatar's body here by way of that controller.
  void SendHome(const Ref<zvAvatar>& avatar, std::string_view controller) const;
};

/// The home of a playable character: it spawns it where it was saved, drives it while nobody plays it, and is where
/// it is brought back to.
class zvPlayableAvatarWorldLocation : public zvAvatarSpawner {
  ZV_TYPE(zvPlayableAvatarWorldLocation, zvAvatarSpawner);

 public:
  bool hasAvatar = false;
  bool spawnWithPlayerActivation = false;  ///< Waits for a player before it makes the avatar.
  bool useOutfit = false;
  std::string outfitname;
  bool usePlacementPosition = false;  ///< Stands on the podium by the saved game mode's placement.

  void DisplayAvatar() override;
  void SpawnAvatarRepresentation(const Ref<zvIPACSAvatarProfile>& avatarProfile) override;
  void CreateAvatarInScene();
  /// Brings the avatar back here; callers reset its health and clothes first.
  void SetToSpawnPosition(const Ref<zvAvatar>& avatar);

 protected:
  void Frame() override;
  void PhysicsStep() override;
  void LateFrame() override;

 private:
  bool IsLeftToUs() const;
};

/// Puts a townsfolk character where it stands, in the costume that it was saved in.
class zvCitizenAvatarSpawner : public zvAvatarSpawner {
  ZV_TYPE(zvCitizenAvatarSpawner, zvAvatarSpawner);

 public:
  Ref<zvIPACSAvatarProfileGenerator> profileGenerator;  ///< For the authors: spawning reads neither this nor `outfit`.
  std::string outfit = "casual";

  void SpawnAvatarRepresentation(const Ref<zvIPACSAvatarProfile>& avatarProfile) override;
};

/// Where the avatars of a finished game mode stand, by their placement.
class zvPodiumPlacmentPositions : public zvDynamicSingleton<zvPodiumPlacmentPositions> {
  ZV_TYPE(zvPodiumPlacmentPositions, zvDynamicSingleton<zvPodiumPlacmentPositions>);

 public:
  List<Ref<SceneObject>> placementTransforms;

  /// The first free place at or after `placement`, which is then taken; none when all of those are taken.
  static Ref<SceneObject> GetTransform(int placement);

 private:
  List<int> _taken;
};

}  // namespace game
