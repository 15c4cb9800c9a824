#pragma once

#include "game/core/events/memo_system.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvIPACSAvatarMutation;
class zvIPACSAvatarProfile;

/// What lasts of a character from one body to the next. The entity manager owns it; everyone else holds a `Ref`.
// TODO(entities): only declared.
class zvAvatarEntity : public Record {
  ZV_TYPE(zvAvatarEntity, Record);

 public:
  Ref<zvIPACSAvatarProfile> profile;
  Ref<zvIPACSAvatarMutation> activeMutation;

  std::string avatarid() const { return {}; }
  std::string customAnimator() const { return {}; }
  std::string customOutfit() const { return {}; }
  Ref<zvMEMOSystem> MEMOSystem() { return &_MEMOSystem; }
  Ref<zvAvatar> avatar() const { return _avatar; }
  /// Also marks it as in the world, or not.
  void SetAvatar(const Ref<zvAvatar>& newAvatar) { _avatar = newAvatar; }
  float health() { return _health; }
  void ResetHealth() { _health = 100; }
  void ResetWRAPS() {}
  void ChangeCostume(std::string_view /*outfit*/) {}
  void SetHealth(float value) { _health = std::max(value, 0.f); }
  void UpdateLocation(const Vec3& /*position*/, const Vec3& /*look*/) {}
  bool IsPredator() const { return false; }

 private:
  zvMEMOSystem _MEMOSystem;
  Ref<zvAvatar> _avatar;
  float _health = 100;
};

}  // namespace game
