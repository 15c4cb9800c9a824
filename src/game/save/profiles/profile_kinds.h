#pragma once

#include "game/prelude.h"
#include "game/save/profiles/save_profile.h"

namespace game {

/// A profile in the system set.
class zvSystemSaveProfile : public zvSaveProfile {
 public:
  zvSystemSaveProfile();
};

/// A profile of the player's progress, in the cloud set.
class zvCloudSaveProfile : public zvSaveProfile {
 public:
  zvCloudSaveProfile();
};

// These have no rules of their own.
using zvSaveProfileDefault = zvSystemSaveProfile;
using zvSaveProfileCurrency = zvCloudSaveProfile;
using zvSaveProfileTimes = zvCloudSaveProfile;
using zvSaveProfileMap = zvCloudSaveProfile;
using zvSaveProfileKeys = zvCloudSaveProfile;
using zvSaveProfileMessages = zvCloudSaveProfile;

/// Each player's views and sensitivities.
class zvSaveProfileControls final : public zvSystemSaveProfile {
 public:
  using zvSaveProfile::SetInteger;
  int GetDefaultInteger(Id id) const override;
  bool GetDefaultBoolean(Id id) const override { return id == "invert"; }
  void SetInteger(Id id, int user, int value) override;
};

/// Volumes and picture settings, which take effect as they are stored.
class zvSaveProfileSettings final : public zvSystemSaveProfile {
 public:
  using zvSaveProfile::GetInteger;
  using zvSaveProfile::SetInteger;
  int GetDefaultInteger(Id id) const override;
  bool GetDefaultBoolean(Id id) const override;
  /// Picture settings are answered as they are now, rather than as stored.
  int GetInteger(Id id, int user, int fallback) override;
  void SetInteger(Id id, int user, int value) override;
};

/// Points and kill counts, which never go below zero.
class zvSaveProfileSCP final : public zvCloudSaveProfile {
 public:
  using zvSaveProfile::SetInteger;
  void SetInteger(Id tag, int value) override;
  int GetMaxSCP() const { return maxSCPPoints; }

  int maxSCPPoints = 1500;
};

/// Movement counters, for all time and, as in "stepsToday", for the day.
class zvSaveProfilevSport final : public zvCloudSaveProfile {
 public:
  using zvSaveProfile::GetInteger;
  int GetInteger(Id id, int user, int fallback) override;
  void AddValueInteger(Id id, int user, int increment) override;
  void SetLargerInteger(int value, Id id, int user) override;

  void InitValues();
  /// Stores today's date, and answers whether another was stored.
  bool CheckDayChange();
  void ResetTheDay() { _todaysValues.Clear(); }

 private:
  OrderedMap<std::string, int> _todaysValues;  ///< By tag.
  bool _valuesStarted = false;
};

/// The ammunition carried.
class zvSaveProfilevAmmo final : public zvCloudSaveProfile {
 public:
  /// The most that can be carried of a variable such as "pistolshells"; 0 for an unknown one.
  int GetLimit(Id variable) const;
};

/// What each player wears and owns.
class zvSaveProfileCostume final : public zvCloudSaveProfile {
 public:
  std::string GetDefaultString(Id id) const override { return id == "outfit" ? "none" : ""; }
};

/// The coffee shop's rewards.
class zvSaveProfileVozaRoza final : public zvCloudSaveProfile {
 public:
  int GetDefaultInteger(Id id) const override { return id == "vozarozacollectionTarget" ? 20 : 0; }
};

}  // namespace game
