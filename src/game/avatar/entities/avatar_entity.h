#pragma once

#include "game/core/events/memo_system.h"
#include "game/prelude.h"
#include "game/save/records/avatar_records.h"
#include "game/wraps/creature_type.h"

namespace game {

class zvAvatar;
class zvIPACSAvatarMutation;
class zvIPACSAvatarProfile;
class zvIPACSAvatarRole;

/// What lasts of a character from one body to the next. The entity manager owns it; everyone else holds a `Ref`.
class zvAvatarEntity : public Record {
  ZV_TYPE(zvAvatarEntity, Record);

 public:
  Event<> OnUpdateWRAPS;
  Ref<zvIPACSAvatarProfile> profile;
  Ref<zvIPACSAvatarRole> avatarRole;
  Ref<zvIPACSAvatarMutation> avatarMutation;
  List<std::string> startWRAPSList;    ///< The profile's and the saved costume, before role and mutation.
  List<std::string> currentWRAPSList;  ///< After role and mutation.
  zvSerializableAvatarData data;
  zvSerializableAvatarCustomData customData;
  int instanceId = -1;   ///< Given when it is registered.
  bool isDirty = false;  ///< The record has changed since it was last written.

  /// The one entity of the profile's avatar id, made and registered the first time.
  static Ref<zvAvatarEntity> GetEntity(const Ref<zvIPACSAvatarProfile>& profile);
  static Ref<zvAvatarEntity> CreateEntity(const Ref<zvIPACSAvatarProfile>& profile) { return GetEntity(profile); }
  void PopulateData(const Ref<zvIPACSAvatarProfile>& newProfile);

  // Who it is.

  std::string avatarid() const;
  zvCreatureType creatureType() const;
  bool IsPlayer() const;
  bool IsBot() const;
  bool IsDead() const;
  bool IsHidden() const;
  bool hasRole() const { return static_cast<bool>(avatarRole); }
  bool hasMutation() const { return static_cast<bool>(avatarMutation); }
  Ref<zvIPACSAvatarRole> activeRole() const { return avatarRole; }
  void SetActiveRole(const Ref<zvIPACSAvatarRole>& role) { avatarRole = role; }
  Ref<zvIPACSAvatarMutation> activeMutation() const { return avatarMutation; }
  void SetActiveMutation(const Ref<zvIPACSAvatarMutation>& mutation) { avatarMutation = mutation; }
  /// A mutation always makes one; of the creatures, sharks and alligators are.
  bool IsPredator() const;
  bool hasAttraction() const;
  List<std::string> currentAttractions() const;
  /// Puts the id first on the profile's list, so entities of one profile share it.
  void AddAttraction(std::string_view avatarId);

  // Its looks.

  void InputCustomData(std::string_view outfit, std::string_view animator);
  std::string customAnimator() const { return customData.animator; }
  std::string customOutfit() const { return customData.outfit; }
  /// What a newly spawned avatar wears.
  List<std::string> CreateWRAPSList();
  /// Dresses the avatar anew, after a respawn or the end of a mutation.
  void ResetWRAPS();
  List<std::string> GetSavedCostume();
  /// Remembers what the avatar wears now.
  void UpdateCostume();
  void ChangeCostume(std::string_view source);
  Ref<zvMEMOSystem> MEMOSystem();

  // Its record.

  void UpdateLocation(const Vec3& position, const Vec3& look);
  Ref<zvAvatar> avatar() const { return _avatar; }
  /// Also marks it as in the world, or not.
  void SetAvatar(const Ref<zvAvatar>& newAvatar);
  void SetActiveInWorld(bool active);
  void LoadSavedData();
  void SaveData();
  Vec3 savedPosition() const;
  /// Forward when none was saved.
  Vec3 savedLook() const;

  // Its health, which is never saved.

  float health();
  void SetHealth(float value) { _health = std::max(value, 0.f); }
  void ResetHealth();
  /// That of its profile's mind, or 100.
  float MaxHealth() const;

 private:
  void ApplyModifiers(List<std::string>& list) const;
  void AddSavedCostume(List<std::string>& list);

  std::unique_ptr<zvMEMOSystem> _MEMOSystem;
  Ref<zvAvatar> _avatar;
  bool _activeInWorld = false;
  float _health = -1;  ///< Below 0 until it is first read.
};

}  // namespace game
