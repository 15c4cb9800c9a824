#pragma once

#include "game/activities/challenges/challenge_manager.h"
#include "game/prelude.h"

namespace game {

class zvChallengeTarget;
class zvFrogPlayer;
class zvChallengeZone;
class zvUITimeLayerData;

/// What a challenge shows of itself at its start: a beam, a case, a glow, a follower.
class IChallengeController {
 public:
  virtual ~IChallengeController() = default;
  virtual void StartChallenge(int player) = 0;
  virtual void EndChallenge(int player) = 0;
  virtual void SetNextTarget(int player, const Ref<SceneObject>& target) = 0;
  virtual void ActivateChallenge(int player) = 0;
  virtual void DeactivateChallenge(int player) = 0;
};

/// What a target shows of itself: a gem, a gate.
class IChallengeTarget {
 public:
  virtual ~IChallengeTarget() = default;
  virtual void MakeVisibleToPlayer(int player) = 0;
  virtual void MakeInvisibleToPlayer(int player) = 0;
  virtual void SetCollected(int player) = 0;
};

/// The base of the components that an activator drives.
class zvChallengeObject : public Component, public IChallengeController {
  ZV_TYPE(zvChallengeObject, Component);
};

/// The base of the components that a target drives.
class zvChallengeTargetObject : public Component, public IChallengeTarget {
  ZV_TYPE(zvChallengeTargetObject, Component);
};

/// How one player stands with one activator.
struct zvChallengeStatus {
  bool isActive = false;  ///< Shown to the player, who may trigger it.
  int currentTarget = 0;  ///< The target to collect next, and so the number collected.
  int lastTarget = -1;    ///< `currentTarget` at the last visibility pass.
  bool isPlaying = false;
  float startTime = 0;           ///< Seconds of game time.
  float lastCompletedTime = -1;  ///< Not read.
  float timeOfLastTarget = -1;   ///< Seconds of game time: the start, then the last target collected.
  std::string param;             ///< The vehicle category of the request; empty on foot.
  std::string paramName = "Dera Zuveve";
  bool firstTimeDeactivation = true;  ///< The next deactivation runs even while not active.
};

/// How one player stands with one target.
struct zvTargetStatus {
  bool isVisible = false;
  bool isCollected = false;
};

/// The activators of one zone, which the manager activates for each player.
class zvChallengeZone : public Component {
  ZV_TYPE(zvChallengeZone, Component);

 public:
  std::string zoneId;
  ChallengeModeType challengeMode = ChallengeModeType::GEM;  ///< Not read.
  List<Ref<zvChallengeActivator>> challenges;
  bool challengesCollected = false;

  void CollectChallenges();
  void AddChallenge(const Ref<zvChallengeActivator>& activator) { challenges.Add(activator); }
  void ActivateZone(int player);
  void DeactivateZone(int player);
  void HideOtherChallenges(int player, std::string_view activatorId);
};

/// One challenge: the trigger where a player asks for it, its targets, its visuals, and the clock of each player.
class zvChallengeActivator : public Component {
  ZV_TYPE(zvChallengeActivator, Component);

 public:
  static constexpr int kPlayers = 4;
  static constexpr float kCardSeconds = 4;  ///< How long the card at the end of a run shows.

  std::string id;
  bool isCoOp = false;  ///< Not read.
  ChallengeModeType challengeMode = ChallengeModeType::GEM;
  bool isSequencial = true;
  int numberVisible = -1;              ///< Not read.
  Ref<SceneObject> parentSceneObject;  ///< Where the targets are found; its own object when empty.
  bool targetsCollected = false;
  std::optional<List<Ref<zvChallengeTarget>>> challengeTargets;
  List<Ref<zvChallengeObject>> challengeControllers;
  bool isStarted = false;                              ///< Not read.
  OrderedMap<int, zvChallengeStatus> challengeStatus;  ///< Players 1 to 4.
  bool activateByFrog = true;
  bool activateByCar = false;
  std::string challengeName = "Progress";
  int challengeTargetCount = 0;
  Ref<zvChallengeZone> parentZone;
  float maxTimeBetweenTargets = 30;             ///< Seconds.
  std::shared_ptr<zvUITimeLayerData> timeData;  ///< What the player's challenge layer shows while it runs.

  void SetChallengeZone(const Ref<zvChallengeZone>& zone);
  std::string GetChallengeFullId() const;
  void PopulateChallenge();
  void ActivateChallenge(int player);
  void DeactivateChallenge(int player);
  void StartChallenge(int player);
  void UpdateChallenge(int player);
  bool IsTimedOut(int player);
  bool IsChallengeCompleted(int player);
  void EndChallenge(int player);
  void TimeOutChallenge(int player);
  void ExitChallenge(int player);
  float GetChallengeSecondsPassed(int player);
  int GetItemsCollected(int player);
  void UpdateUI(int /*player*/) {}

  /// The player's status; none outside 1 to 4.
  zvChallengeStatus* Status(int player);

 protected:
  void Created() override;
  void TriggerBegan(const Ref<Collider>& other) override;

 private:
  void ResetTargetsAndControllers(int player);
  std::string_view TableName() const;
  /// The frog that asked for the challenge, while it still plays as that player.
  Ref<zvFrogPlayer> PlayingFrog(int player) const;
  /// Hands the run's clock, title and count to the player's challenge layer.
  void ShowClock(int player);
  void HideClock(int player);
  /// "challenge_complete", "challenge_best" or "challenge_timeout", for a while.
  void ShowCard(int player, std::string_view card);

  OrderedMap<int, Ref<zvFrogPlayer>> _players;  ///< Who asked, by player number.
};

/// One gem or gate of a challenge, collected by touch.
class zvChallengeTarget : public Component {
  ZV_TYPE(zvChallengeTarget, Component);

 public:
  float order = 1;  ///< Sort key of a sequential challenge, ascending.
  std::optional<List<Ref<zvChallengeTargetObject>>> interfaceElements;
  OrderedMap<int, zvTargetStatus> playerTargetStatus;  ///< Players 1 to 4, made at initialisation.
  ChallengeModeType challengeMode = ChallengeModeType::GEM;
  bool triggerActivated = true;
  bool activateByFrog = true;
  bool activateByCar = false;
  Ref<SceneObject> pointer;  ///< An arrow along the course.
  bool isInited = false;

  void SetChallengeType(ChallengeModeType mode);
  void ActivateForPlayer(int player);
  void DeactivateForPlayer(int player);
  void EndChallenge(int player);
  bool IsCollected(int player);
  void CollectTarget(int player);
  void SetDirection(const Vec3& point);
  void SetAsFinish();
  float GetOrderPosition() const { return order; }

  /// The player's status; none outside 1 to 4 or before initialisation.
  zvTargetStatus* Status(int player);

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;

 private:
  void init();
  Routine HideAfterTwoFrames(int player);
};

}  // namespace game
