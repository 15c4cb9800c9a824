#pragma once

#include "game/prelude.h"

namespace game {

class zvChallengeActivator;
class zvChallengeZone;
class zvFrogPlayer;

/// The kinds of zone challenge.
ZV_ENUM(ChallengeModeType,
        GEM,        ///< On foot: smash the gems one after another.
        TIMETRIAL,  ///< By car through gates.
        KNOCKDOWN   ///< Started on foot; its targets are not collected by touch, and nothing is recorded.
);

/// One challenge of a zone, as its table gives it.
struct zvChallengeDataObject {
  std::string title;
  std::string description;
  std::string id;
  std::string unit = "secs";
  std::string zone;                        ///< The id of the zone that holds it.
  std::optional<List<std::string>> valid;  ///< The vehicle categories it accepts; without it only the empty one.
};

/// One zone of the challenge tables, with its challenges by id.
struct zvZoneDataObject {
  std::string title;
  std::string description;
  std::string id;
  std::optional<OrderedMap<std::string, zvChallengeDataObject>> challenges;  ///< Made with the first challenge.

  bool IsValid() const { return !id.empty(); }
};

/// A player's request for a challenge, from the moment the player walks or drives into its activator.
struct zvActiveChallenge {
  Ref<zvChallengeActivator> challengeActivator;
  int activePlayer = 0;  ///< 1 to 4.

  void UpdateChallenge() const;
  bool IsTimedOut() const;
  bool IsComplete() const;
  void TimeOutChallenge() const;
  void EndChallenge() const;
  void ExitChallenge() const;
  ChallengeModeType GetChallengeType() const;
  bool IsFrogDead() const { return false; }
};

/// The scene's one manager of zone challenges: their tables, the zones, each player's request and the best times.
class zvChallengeManager : public Component {
  ZV_TYPE(zvChallengeManager, Component);

 public:
  static constexpr std::string_view kGemTable = "challenges/gem";
  static constexpr std::string_view kTimeTrialTable = "challenges/timetrial";
  static constexpr std::string_view kTakedownTable = "challenges/takedown";
  static constexpr std::string_view kGemTimes = "gemsmashTimes";
  static constexpr std::string_view kTimeTrialTimes = "timetrialTimes";

  bool isInited = false;
  List<zvActiveChallenge> activeChallenges;                      ///< In the order they were made.
  OrderedMap<std::string, zvChallengeDataObject> challengeData;  ///< Nothing fills it.
  OrderedMap<std::string, Ref<zvChallengeZone>> zonesById;
  std::optional<OrderedMap<std::string, zvZoneDataObject>> zoneChallengeDataList;
  Value vehicleData;  ///< The list of the last table that has one.
  std::optional<zvChallengeDataObject> nullChallenge;
  std::optional<zvZoneDataObject> nullZone;

  /// The stored one, else one in the scenes, else the one on the object "zvChallengeManager"; set up either way.
  static Ref<zvChallengeManager> GetInstance();
  void init();
  void GatherZones();
  void LoadChallengeData(std::string_view path);
  /// Parses the takedown table; nothing keeps what it reads.
  void CollectTakedownData();

  const zvZoneDataObject& GetZoneDataObject(std::string_view zoneId);
  const zvChallengeDataObject& GetChallengeDataObject(std::string_view zoneId, std::string_view challengeId);
  std::string GetChallengeName(std::string_view zoneId, std::string_view challengeId);
  bool IsValidVehicle(std::string_view category, std::string_view zoneId, std::string_view challengeId);
  std::string GetVehicleName(std::string_view category) const;
  std::string GetVehicleDescription(std::string_view category) const;
  /// Minutes, seconds and hundredths, as in "1:15.45".
  static std::string GetTimeElapsedString(float seconds);
  /// The best time under zone id + "_" + challenge id, or -1.
  float GetSavedChallengeTime(std::string_view zoneId, std::string_view challengeId, std::string_view tableName,
                              int player);

  bool RequestChallenge(const Ref<zvChallengeActivator>& activator, const Ref<zvFrogPlayer>& frog);
  bool IsChallengeActive(int player) const;
  void AcceptChallengeRequest(int player);
  void CancelChallengeRequest(int player);
  bool RequestCancelChallenge(int player);
  void ExitChallenge(int player);
  void RequestActivateZone(std::string_view zoneId, int player);
  void DeactivateActiveZones(int player);

  /// Queues the alert of `message`'s "message", with its "alertTemplate" when it has one.
  void TriggerNotification(const Value& message, int player);
  void AddNotification(const Value& message, int player);

  void SubmitChallengeResult(int player, ChallengeModeType mode, std::string_view challengeId, float seconds) {
    SubmitChallengeResult(player, mode, challengeId, seconds, "");
  }
  void SubmitChallengeResult(int player, ChallengeModeType mode, std::string_view challengeId, float seconds,
                             std::string_view vehicleCategory);

  /// The activator of the player's last request, if any.
  Ref<zvChallengeActivator> GetRequestedActivator(int player) const;

 protected:
  void Frame() override;

 private:
  static void MakeNullRecords(zvChallengeManager& manager);
};

}  // namespace game
