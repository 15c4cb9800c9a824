#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {
namespace zvActivities {

/// A day of the year; the year plays no part.
struct zvDate {
  ZV_STRUCT(zvDate);

  int day = 1;    ///< 1 to 31.
  int month = 1;  ///< 1 to 12.
};

/// Shows its targets inside a window of days of the device clock, decided once in its first frame.
class zvCheckActivationDate : public Component {
  ZV_TYPE(zvCheckActivationDate, Component);

 public:
  bool isActive = false;
  List<Ref<SceneObject>> targets;
  zvDate startDate;  ///< Inclusive.
  zvDate endDate;    ///< Inclusive; a month before the start's runs over the turn of the year.
  bool checkedDate = false;

  void CheckActivation();
  void Activate();
  void Deactivate();
  /// Waits to the end of the frame, then decides.
  Routine StartProcess();

  /// Whether day `day` of month `month` lies in the window.
  bool InWindow(int day, int month) const;

 protected:
  void Started() override { Deactivate(); }
  void LateFrame() override;
};

/// Shows its targets outside Christmas (or never, with `requireHoliday`), and at Christmas once `trophyLevel` of the
/// cabinet `trophyCheck`'s trophies 0 to 11 are recorded.
class zvCheckActivation : public Component {
  ZV_TYPE(zvCheckActivation, Component);

 public:
  static constexpr int kTrophiesCounted = 12;

  bool isActive = false;
  bool trophyUnlocked = false;  ///< Once set, stays.
  bool isXmas = false;
  std::string trophyCheck = "xmas";
  int trophyLevel = 0;
  bool requireHoliday = false;
  List<Ref<SceneObject>> targets;

  void CheckActivation();
  void Activate();
  void Deactivate();

  /// December, or January up to the 6th.
  static bool IsChristmas(int day, int month) { return month == 12 || (month == 1 && day <= 6); }

 protected:
  void Started() override;
};

/// Keeps the trophy gates, so that they can all decide again.
class zvCheckActivationManager : public zvDynamicSingleton<zvCheckActivationManager> {
  ZV_TYPE(zvCheckActivationManager, zvDynamicSingleton<zvCheckActivationManager>);

 public:
  List<Ref<zvCheckActivation>> activators;

  static void AddActivator(const Ref<zvCheckActivation>& activator) { Instance()->_AddActivator(activator); }
  void CheckAll();

 protected:
  void Init() override { activators.Clear(); }

 private:
  void _AddActivator(const Ref<zvCheckActivation>& activator) { activators.Add(activator); }
};

/// Shows `targetGO` (and hides `hideGO`) once the saved points "SCPPoints" reach a threshold; it never closes again.
class zvCheckSCPActivation : public Component {
  ZV_TYPE(zvCheckSCPActivation, Component);

 public:
  std::string activationSCPCode = "tier_1";
  int activationSCP = 50;  ///< Points; a listed code sets it.
  int lastSCP = 0;         ///< Points read at start.
  bool checkSPC = false;   ///< Watch the points every frame.
  List<Ref<SceneObject>> targetGO;
  List<Ref<SceneObject>> hideGO;
  int delayDeactivation = 0;
  bool deactivatedSCP = false;

  /// The points of a threshold code; empty for a code not listed.
  static std::optional<int> ThresholdOf(std::string_view code);

  void ActivateObject();
  void DeActivateObject();

 protected:
  void Started() override;
  void LateFrame() override;
  void Disabled() override { checkSPC = false; }
};

}  // namespace zvActivities

using zvActivities::zvCheckActivation;
using zvActivities::zvCheckActivationDate;
using zvActivities::zvCheckActivationManager;
using zvActivities::zvCheckSCPActivation;
using zvActivities::zvDate;

}  // namespace game
