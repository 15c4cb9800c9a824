#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace game {

class zvDrivableCopter;
class zvMovieCameraComponent;
class zvDroneTargetTrack;
class zvDroneTargetUI;

/// Where a gate of a drone course stands in its track.
ZV_ENUM(zvDroneTargetState,
        READY,     ///< The gate to pass next.
        NOTREADY,  ///< A later gate of the active track.
        VIOLATED,  ///< A later gate flown through out of order.
        COMPLETE,  ///< Passed, or its track is complete.
        NONE       ///< Not yet set.
);

/// How a gate looks in each state: a sprite whose colour runs through a gradient, over and over.
class zvDroneTargetDisplay : public Component {
  ZV_TYPE(zvDroneTargetDisplay, Component);

 public:
  Ref<SpriteRenderer> sRenderer;  ///< Its own.
  Ref<Sprite> targetReady;
  Gradient readyGradient;
  float readyBlendTime = 5;  ///< Seconds of one colour cycle.
  Ref<Sprite> targetNotReady;
  Gradient notReadyGradient;
  float notReadyBlendTime = 5;
  Ref<Sprite> targetViolated;
  Gradient violatedGradient;
  float violatedBlendTime = 5;
  Gradient currentGradient;
  float changeTime = 0;  ///< Seconds of game time.
  float currentBlendTime = 5;
  bool inited = false;

  zvDroneTargetState currentState() const { return _currentState; }
  void SetCurrentState(zvDroneTargetState state) { _currentState = state; }

  void Init();
  void SetState(zvDroneTargetState state);
  void UpdateState();
  /// The ease-in-out-back curve from `start` to `end` at `value`.
  static float easeInOutBack(float start, float end, float value);

 protected:
  void Frame() override;

 private:
  zvDroneTargetState _currentState = zvDroneTargetState::NONE;
};

/// A gate of a drone course.
class zvDroneTarget : public Component {
  ZV_TYPE(zvDroneTarget, Component);

 public:
  static constexpr float kViolationSoundInterval = 1;  ///< Seconds.
  static constexpr float kViolationRecovery = 4;       ///< Seconds.

  Ref<zvDroneTargetTrack> parentTrack;
  Ref<zvDroneTargetDisplay> statusDisplay;
  bool inited = false;
  int id = 0;               ///< Its place in its track.
  float lastViolation = 0;  ///< Seconds of game time.

  void Init();
  void SetReady();
  void SetNotReady();
  void SetComplete();
  void SetViolated();
  /// A drone has flown through it.
  void TriggerEvent();

 protected:
  void Frame() override;

 private:
  zvDroneTargetState State() const;
  void Show(zvDroneTargetState state);
};

/// Marks a gate's trigger, and hands the drones that enter it to the gate.
class zvDroneTargetTriggerProxy : public Component {
  ZV_TYPE(zvDroneTargetTriggerProxy, Component);

 public:
  LayerMask layer;  ///< Not read.
  Ref<zvDroneTarget> target;

  void TriggerEntered();

 protected:
  void Created() override;
};

/// Rides on a drone, and fires the gates that it flies through.
class zvDroneTargetBeacon : public Component {
  ZV_TYPE(zvDroneTargetBeacon, Component);

 public:
  Ref<zvDrivableCopter> copter;

  Vec3 GetCheckPosition() const { return Owner()->Position(); }
  bool CheckPenetration() const { return false; }

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;
};

/// The gates of one track, in flying order.
class zvDroneTargetTrack : public Component {
  ZV_TYPE(zvDroneTargetTrack, Component);

 public:
  List<Ref<zvDroneTarget>> targets;
  int currentTarget = 0;     ///< The gate to pass next.
  bool trackActive = false;  ///< Not read.
  float startTime = 0;       ///< Seconds of game time.
  bool trackComplete = false;
  float lastCompleteTime = 0;  ///< Seconds: the track's time once complete.

  void ActivateTrack();
  void DeactivateTrack();
  void UpdateTargetStatus();
  void TargetCompleted(int id);
  void TrackCompleted();
  /// Seconds from its first gate: the final time once complete, 0 before the first gate.
  float GetTrackTime() const;
  bool TrackStarted() const { return currentTarget > 0; }
  void ParticleAtTarget(int id);
};

/// One track's lines on the course's board.
struct zvDroneChallengeDisplay {
  ZV_STRUCT(zvDroneChallengeDisplay);
  Ref<Text> title;
  Ref<Text> result;
};

/// The course's board: each track's time, the lives lost, the total.
class zvDroneTargetUI : public Component {
  ZV_TYPE(zvDroneTargetUI, Component);

 public:
  List<zvDroneChallengeDisplay> challenges;  ///< By track.
  List<Ref<Image>> lives;
  Ref<Text> livesTitle;
  Ref<Text> bestTimeTitle;
  Ref<Text> bestTime;
  Ref<Image> hat;
  Ref<Text> failed;

  /// Minutes and seconds, as in "1:05".
  static std::string FormatTime(float seconds);

  void UpdateTime(float seconds, int track);
  void UpdateLives(int remaining);
  void UpdateTotalTime(float seconds);
  void StartChallenge(int track);

 protected:
  void Created() override;
};

/// Runs a drone course: its tracks one after another, the copters that are its lives, its board and its end.
class zvDroneTargetTrackManager : public Component {
  ZV_TYPE(zvDroneTargetTrackManager, Component);

 public:
  static constexpr float kScoreBoardTime = 3;  ///< Seconds of the fixed camera between tracks.

  bool inited = false;
  List<Ref<zvDroneTargetTrack>> tracks;
  int activeTrack = 0;
  Ref<SceneObject> completionParticle;
  Ref<zvDroneTargetUI> ui;
  List<Ref<zvDrivableCopter>> copters;
  Ref<zvMovieCameraComponent> overrideCamera;
  Ref<AudioSource> successSound;
  Ref<AudioSource> violateSound;

  /// The scene's manager, made when there is none.
  static Ref<zvDroneTargetTrackManager> Instance();
  static void CompleteTrack();
  static void SuccessSound();
  static void ViolateSound();
  static void DisplayCompletionParticle(const Ref<SceneObject>& at);

  void Init();
  void CollectTracks();
  void ActivateChoppers();
  void CollectUI();
  void UpdateTrackStatus();
  void UpdateUI();
  void NextTrack();
  void CompleteChallenge();
  void JSViewScoreBoard();
  Routine ViewScoreBoard();
  /// The copters that still exist and are not broken.
  int WorkingCopters() const;

 protected:
  void Created() override;
  void Frame() override { UpdateUI(); }
};

}  // namespace game
