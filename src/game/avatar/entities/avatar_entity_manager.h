#pragma once

#include "game/avatar/entities/avatar_entity.h"
#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvIPACSAvatarMutation;
class zvIPACSAvatarProfile;
class zvIPACSAvatarRole;
class zvPlayableAvatarWorldLocation;

/// One character offered by the character selection, with the template of its plinth.
struct zvAvatarPlinthDefinition {
  ZV_STRUCT(zvAvatarPlinthDefinition);

  std::string _name;
  Ref<SceneObject> plinth;
  Ref<zvIPACSAvatarProfile> profile;
};

/// The registry of the characters' entities, and of the places where playable characters live.
class zvAvatarEntityManager : public zvDynamicSingleton<zvAvatarEntityManager> {
  ZV_TYPE(zvAvatarEntityManager, zvDynamicSingleton<zvAvatarEntityManager>);

 public:
  bool useCharacterSelection = true;
  List<zvAvatarPlinthDefinition> plinthDefinitions;
  List<Ref<zvPlayableAvatarWorldLocation>> playableAvatarWorldLocations;
  std::optional<OrderedMap<std::string, Ref<zvPlayableAvatarWorldLocation>>> playableAvatarWorldLocationsByAvatarId;
  OrderedMap<int, Ref<zvAvatarEntity>> avatarEntitysById;
  OrderedMap<std::string, Ref<zvAvatarEntity>> avatarEntitysByAvatarId;
  bool isLoading = true;  ///< Until the managers that it waits for are there.

  /// Keeps a new entity for as long as the manager lasts.
  static Ref<zvAvatarEntity> Adopt(std::unique_ptr<zvAvatarEntity> entity);
  static void Register(const Ref<zvAvatarEntity>& entity);
  static bool EntityExistsByAvatarId(std::string_view avatarId);
  static bool EntityExists(int id);
  static Ref<zvAvatarEntity> EntityByAvatarId(std::string_view avatarId);
  static Ref<zvAvatarEntity> EntityById(int id);
  int nextInstanceId() { return ++_nextInstanceId; }
  int playableAvatarCount() const { return playableAvatarWorldLocations.Count(); }
  static void Populate(const Ref<zvAvatarEntity>& /*entity*/) {}
  static bool EntityExistsInWorld() { return false; }
  static bool GetUseSelectionScreen() { return Instance()->useCharacterSelection; }
  static List<zvAvatarPlinthDefinition> GetPlinthDefinitions() { return Instance()->plinthDefinitions; }

  static void FindPlayerableWorldAvatarLocations();
  static Ref<zvPlayableAvatarWorldLocation> GetPlayableWorldLocationByAvatarId(std::string_view avatarId);
  /// An avatar that a joining player may take, created now if its place waits for a player.
  static Ref<zvAvatar> GetNextAvailablePlayableAvatar();
  static void SaveAvatarEntitys();
  /// A character whose record the saved world keeps has changed since it was last saved.
  static bool HasChangedEntities();

  // Mutations and roles of the bots.

  static void MutateAllValidAvatars(const Ref<zvIPACSAvatarMutation>& mutation);
  static void RemoveMutationAllValidAvatars(const Ref<zvIPACSAvatarMutation>& mutation);
  static List<Ref<zvAvatar>> GetAllAvatarsByRole(const Ref<zvIPACSAvatarRole>& role);

 protected:
  void Init() override { LogInfo("AVATAR ENTITY MANAGET LOADED HERE"); }
  void LateFrame() override;

 private:
  void RegisterEntity(const Ref<zvAvatarEntity>& entity);
  static bool ScanIfMissing();

  int _nextInstanceId = -1;
  List<std::unique_ptr<zvAvatarEntity>> _entities;
};

}  // namespace game
