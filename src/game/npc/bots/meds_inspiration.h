#pragma once

#include "game/npc/bots/meds_cognition.h"
#include "game/prelude.h"

namespace game {

/// Holds what a place makes a bot think of next.
class zvMEDSLocationInspiration : public Component {
  ZV_TYPE(zvMEDSLocationInspiration, Component);

 public:
  /// Made on first use.
  zvMEDSInspiration& inspiration();
  void AddPocketZone(const Ref<zvLocationPocketZone>& zone, bool replace) {
    inspiration().AddPocketZone(zone, replace);
  }
  void SetZoneProbability(float probability) { inspiration().SetZoneProbability(probability); }

 private:
  std::optional<zvMEDSInspiration> _inspiration;
};

/// Marks what a bot's mind may look at.
class zvMEDSFocus : public Component {
  ZV_TYPE(zvMEDSFocus, Component);
};

ZV_ENUM(zvAIThoughtState, WAITING, NAVIGATING);

/// A small mind of its own, that waits or wants to go somewhere, for an owner that drives it.
class zvAISystem : public Component {
  ZV_TYPE(zvAISystem, Component);

 public:
  static constexpr int kChoices = 10;
  static constexpr int kMostWaitingChoice = 6;  ///< Above it, three times in ten, it navigates.

  Event<zvAIThoughtState> OnNewThought;
  zvAIThoughtState thoughtState = zvAIThoughtState::WAITING;
  bool inited = false;
  float processInterval = 5;  ///< Seconds of waiting before it draws again.
  bool hasDestination = false;
  bool destinationReached = false;

  virtual void Init();
  virtual void GenerateThought();
  virtual void UpdateThoughtStatus();
  virtual void ProcessNavigation();
  virtual void ProcessWaiting();

 private:
  zvStopWatch _thinkTime;
};

}  // namespace game
