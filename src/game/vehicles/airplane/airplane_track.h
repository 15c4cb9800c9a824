#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class PM_Airplane_Controller;
class PM_Track;

/// Carries how far from its middle a gate was passed.
using FloatEvent = Event<float>;

/// The times and scores of one track, kept across runs. A best time of 0 means that none has been flown yet.
class PM_Track_Data : public DataAsset {
  ZV_TYPE(PM_Track_Data, DataAsset);

 public:
  float lastTrackTime = 0;  ///< Seconds.
  float bestTrackTime = 0;  ///< Seconds; the shortest.
  float lastTrackScore = 0;
  float bestTrackScore = 0;  ///< The highest.

  void SetTimes(float time);
  void SetScores(float score);
};

/// A gate of a race, to be flown through in its direction: the nearer its centre, the higher the score.
class PM_Gate : public Component {
  ZV_TYPE(PM_Gate, Component);

 public:
  /// The least alignment of the flier's nose with the gate's direction that clears it, about 75 degrees.
  static constexpr float kLeastAlignment = 0.25f;

  bool reverseDirection = false;
  bool isActive = false;
  Ref<Image> arrowImage;     ///< Shown while active.
  FloatEvent OnClearedGate;  ///< With how far from the centre it was passed, in units of the gate's x scale.
  Event<> OnFailedGate;
  Vec3 gateDirection{0, 0, 1};
  bool isCleared = false;

  Vec3 GetGateDirection() const;
  void CheckDirection(const Vec3& direction, float distanceFraction);
  void ActivateGate();
  void DeactivateGate();

 protected:
  void Created() override { gateDirection = GetGateDirection(); }
  void TriggerBegan(const Ref<Collider>& other) override;
};

/// The gates of one race in order, with its clock and score.
class PM_Track : public Component {
  ZV_TYPE(PM_Track, Component);

 public:
  Ref<PM_Track_Data> trackData;
  List<Ref<PM_Gate>> gates;
  Event<> OnCompletedTrack;
  float startTime = 0;  ///< Seconds of game time.
  int currentTime = 0;  ///< Whole seconds since the start.
  int currentGateID = 0;
  int totalGates = 0;
  int currentMinutes = 0;
  int currentSeconds = 0;
  int currentScore = 0;
  bool isComplete = false;

  int CurrentGateID() const { return currentGateID; }
  int TotalGates() const { return totalGates; }
  int CurrentMinutes() const { return currentMinutes; }
  int CurrentSecond() const { return currentSeconds; }
  int CurrentScore() const { return currentScore; }
  void SetIsComplete(bool complete) { isComplete = complete; }

  void FindGates();
  void InitializeGates();
  void StartTrack();
  void UpdateStats();
  void SelectNextGate(float distanceFraction);
  void SaveTrackData();

  /// The score of a pass `distanceFraction` off the centre: 100 in the middle, none at the edge and beyond.
  static int GateScore(float distanceFraction);

 protected:
  void Created() override;
  void Frame() override {
    if (!isComplete) UpdateStats();
  }
};

/// Runs one track at a time, shows its gates, time and score, and completes the race once the airplane has landed
/// after the last gate.
class PM_Track_Manager : public Component {
  ZV_TYPE(PM_Track_Manager, Component);

 public:
  List<Ref<PM_Track>> tracks;
  Ref<PM_Airplane_Controller> airplaneController;
  Ref<Text> gateText;
  Ref<Text> timeText;
  Ref<Text> scoreText;
  Event<> OnCompletedRace;
  Ref<PM_Track> currentTrack;

  void FindTracks();
  void InitializeTracks();
  /// Nothing for an index outside the list.
  void StartTrack(int index);
  void UpdateUI();
  void CompletedTrack();
  Routine WaitForLanding();

 protected:
  void Created() override;
  void Frame() override {
    if (currentTrack) UpdateUI();
  }
};

}  // namespace game
