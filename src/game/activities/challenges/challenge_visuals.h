#pragma once

#include "game/activities/challenges/challenge_zone.h"
#include "game/prelude.h"

namespace game {

class TextDisplaySprites;
class zvOnlyVisibleToPlayer;

/// A marker that flies ahead of a player to the next gem.
class zvChallengeFollow : public Component {
  ZV_TYPE(zvChallengeFollow, Component);

 public:
  Ref<SceneObject> targetTransform;  ///< Not read.
  Curve easingCurve;                 ///< Flight progress 0..1 to the share of the way covered.
  bool isActive = false;
  float speedMps = 5;        ///< Metres a second.
  float startTime = 0;       ///< Seconds of game time.
  float flightDuration = 1;  ///< Seconds.
  Vec3 sLocation;
  Quat sRotation;
  Vec3 tLocation;
  Quat tRotation;
  Ref<SceneObject> myTransform;
  Vec3 firstLocation;
  Quat firstRotation;
  Ref<Renderer> myRenderer;
  Vec3 lastTargetPosition;
  Quat lastTargetRotation;
  bool hasLastTarget = false;

  void Show();
  void Hide();
  void MoveToNextTarget(const Ref<SceneObject>& target);
  void ResetTarget();

 protected:
  void Created() override;
  void Frame() override;
};

/// A gem challenge's start: a beam and a case, and one follower for each player.
class zvGemActivatorVisual : public zvChallengeObject {
  ZV_TYPE(zvGemActivatorVisual, zvChallengeObject);

 public:
  List<Ref<zvChallengeFollow>> playerFollowTargets;  ///< Player n's at n − 1.
  Ref<zvOnlyVisibleToPlayer> beamVisibility;
  Ref<zvOnlyVisibleToPlayer> caseVisibility;
  bool isInited = false;

  void StartChallenge(int player) override;
  void EndChallenge(int player) override;
  void SetNextTarget(int player, const Ref<SceneObject>& target) override;
  void ActivateChallenge(int player) override;
  void DeactivateChallenge(int player) override;
  virtual void Initialize() { isInited = true; }

 private:
  Ref<zvChallengeFollow> Follower(int player) const;
  void ShowStart(int player, bool visible);
};

/// A time trial's start: a glow.
class zvTrialActivatorVisual : public zvChallengeObject {
  ZV_TYPE(zvTrialActivatorVisual, zvChallengeObject);

 public:
  Ref<zvOnlyVisibleToPlayer> glowVisibility;
  bool isInited = false;

  void StartChallenge(int player) override;
  void EndChallenge(int player) override;
  void SetNextTarget(int /*player*/, const Ref<SceneObject>& /*target*/) override {}
  void ActivateChallenge(int player) override;
  void DeactivateChallenge(int player) override;
  virtual void Initialize() { isInited = true; }
};

/// A gem: a beam and a case that bursts when it is collected.
class zvGemTargetVisual : public zvChallengeTargetObject {
  ZV_TYPE(zvGemTargetVisual, zvChallengeTargetObject);

 public:
  Ref<SceneObject> playerFollowPlacement;  ///< Not read.
  Ref<zvOnlyVisibleToPlayer> beamVisibility;
  Ref<zvOnlyVisibleToPlayer> caseVisibility;
  Ref<AudioClip> collectionAudio;

  void MakeVisibleToPlayer(int player) override;
  void MakeInvisibleToPlayer(int player) override;
  void SetCollected(int player) override;
};

/// A gate's marker.
class zvTrialTargetVisual : public zvChallengeTargetObject {
  ZV_TYPE(zvTrialTargetVisual, zvChallengeTargetObject);

 public:
  Ref<zvOnlyVisibleToPlayer> targetVisibility;
  Ref<AudioClip> collectionAudio;

  void MakeVisibleToPlayer(int player) override;
  void MakeInvisibleToPlayer(int player) override;
  void SetCollected(int player) override;
};

/// Plays a target's clip where it stands, a little higher or lower each time.
void PlayChallengeCollection(const Ref<AudioClip>& clip, const Vec3& position);

/// An older panel of a challenge's clock, title and progress, in sprite text.
class zvTimeChallengeUI : public Component {
  ZV_TYPE(zvTimeChallengeUI, Component);

 public:
  Ref<TextDisplaySprites> timeDisplay;
  Ref<TextDisplaySprites> unitsDisplay;  ///< Nothing draws on it.
  Ref<TextDisplaySprites> challengeTitleDisplay;
  Ref<TextDisplaySprites> progressDisplay;
  Ref<SceneObject> UIHolder;
  bool isEnabled = false;

  void ShowPanel();
  void HidePanel();
  bool IsRendering() const { return isEnabled; }
  /// Minutes and seconds, as in "2:05".
  void SetTimeElapsed(float seconds);
  void ResetClock() { SetTimeElapsed(0); }
  void SetTitle(std::string_view title);
  void SetItemProgress(int collected, int total);

 protected:
  void Created() override { HidePanel(); }
};

/// An older panel of a timed message, which sets a mood on a camera for a while.
class zvGameMessageUI : public Component {
  ZV_TYPE(zvGameMessageUI, Component);

 public:
  Ref<TextDisplaySprites> messageTitleDisplay;
  Ref<TextDisplaySprites> messageDescriptionDisplay;
  Ref<TextDisplaySprites> messageFooter1Display;
  Ref<TextDisplaySprites> messageFooter2Display;
  Ref<SceneObject> targetMoodCam;
  Ref<SceneObject> UIHolder;
  float lastMoodMessage = 0;  ///< Seconds of game time when the mood began.
  bool hasMessage = false;
  bool isEnabled = false;
  float displayTime = 7;  ///< Seconds.

  void ShowPanel();
  void HidePanel();
  bool IsRendering() const { return isEnabled || hasMessage; }
  void SetTitle(std::string_view title);
  void SetDescription(std::string_view description);
  void ResetPanel();
  void SetRewardMood(const Ref<SceneObject>& target) { SetMood(target, "BeginReward"); }
  void SetFailedMood(const Ref<SceneObject>& target) { SetMood(target, "BeginFailed"); }
  void SetSpeedMood(const Ref<SceneObject>& target) { SetMood(target, "BeginReward"); }
  void SetBustedMood(const Ref<SceneObject>& target) { SetMood(target, "BeginBusted"); }

 protected:
  void Created() override { HidePanel(); }
  void LateFrame() override;

 private:
  void SetMood(const Ref<SceneObject>& target, std::string_view message);
};

}  // namespace game
