#pragma once

#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/body/pose/auto_animation_component.h"
#include "game/core/singleton.h"
#include "game/core/stop_watch.h"
#include "game/core/tween.h"
#include "game/prelude.h"

namespace game {

class zvCharacterSelectCostumeData;
class zvLightBeamGizmo;
class zvPlinthSoundAvatarControllable;
class zvUICharacterVSModeSettings;

/// Where the party's selection room stands. Only the first three are ever derived; the others name viewpoints.
ZV_ENUM(zvCharacterSelectionState, EMPTY = 0, CHOOSE = 1, READY = 2, SCENARIOS = 3, SETTINGS = 4);

/// What a player on a selection plinth asks for.
struct zvCharacterSelectionInput : zvSeatedInput {
  void Reset() override {
    rotation = 0;
    elevation = 0;
    launch = false;
    ready = false;
    change = 0;
    zvSeatedInput::Reset();
  }

  float rotation = 0;   ///< Kept for the record's shape; nothing reads it.
  float elevation = 0;  ///< Kept for the record's shape; nothing reads it.
  bool launch = false;  ///< Kept for the record's shape; nothing reads it.
  bool ready = false;   ///< The player has declared itself ready.
  int change = 0;       ///< A costume step waiting to be shown: -1, 0 or +1.
};

/// The seat of a party plinth: the frog on it tries on costumes, spins, and rises when its player is ready. It leaves
/// in the clothes it came in.
class zvCharacterSelectionAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvCharacterSelectionAvatarController, zvSeatedAvatarController);

 public:
  static constexpr float kSpinDegreesPerSecond = 150;
  static constexpr float kSpinReturnPerFrame = 0.98f;  ///< What is kept of the turn each frame without spin input.
  static constexpr float kReadyLift = 1;               ///< Metres.
  static constexpr float kReadyLiftSeconds = 0.7f;
  static constexpr float kLowerPerFrame = 0.8f;  ///< What is kept of the lift each frame once unready.
  static constexpr float kLowerSnap = 0.01f;     ///< Metres; a lift at or below it is rest.
  static constexpr float kChangeShownSeconds = 0.1f;

  std::string ANIMATOR_READY = "ready";
  std::string ANIMATOR_CHANGE = "change";
  bool hasChanged = false;                           ///< A costume change is being shown.
  Ref<zvPlinthSoundAvatarControllable> plinthSound;  ///< Its own object's when empty.
  Ref<zvCharacterSelectCostumeData> costumeData;
  Ref<zvLightBeamGizmo> lightGizmo;
  List<std::string> backupClothes;  ///< What the avatar wore when it sat down.

  zvStopWatch& changeTime() { return *_changeTime; }
  zvStopWatch& readyTime() { return *_readyTime; }
  zvStopWatch& chooseTime() { return *_chooseTime; }
  zvCharacterSelectionInput& characterSelecionInput() { return _input; }
  zvCharacterSelectionInput& input() override { return _input; }

  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::CHARACTERSELECTION; }
  bool allowLookAtCamera() override { return true; }
  void Release() override;
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void DeactivateControls(const Ref<zvAvatar>& avatar) override;
  void Unsubscribe() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;

  bool CharacterIsReady() const { return _input.ready; }
  /// Shows a waiting costume step, unless the player is ready.
  void UpdateCostumeDisplay(const Ref<zvAvatar>& avatar);
  void UpdateAnimator();
  /// Metres that the character stands above its plinth.
  float lift() const { return _lift; }

 private:
  /// Turns the character by the spin stick, or back toward the front without it.
  void Spin(float spin, float deltaTime);
  void Lift();
  void SetBeam(std::string_view expression);

  zvCharacterSelectionInput _input;
  zvLazyStopWatch _changeTime;
  zvLazyStopWatch _readyTime;
  zvLazyStopWatch _chooseTime;
  float _lift = 0;
  float _spin = 0;  ///< The spin stick at the last input, -1 to 1.
};

/// A plinth of the selection room, with its glow ring and its seat.
class zvCharacterSelectionPlacement : public Component {
  ZV_TYPE(zvCharacterSelectionPlacement, Component);

 public:
  Ref<Material> plinthMaterial;
  Ref<Material> glowMaterial;
  Ref<Renderer> plinthRenderer;
  Ref<Renderer> glowRenderer;
  Ref<zvCharacterSelectionAvatarController> controller;

  /// Taken, or left within its entrance interval.
  bool isChoosing() const;
  bool isReady() const;
  void UpdateMaterials();
};

/// A plinth under the name the room gives it.
struct zvCharacterSelectionPlacementData {
  ZV_STRUCT(zvCharacterSelectionPlacementData);

  std::string name;
  Ref<zvCharacterSelectionPlacement> placement;
};

/// The plinths of the selection room.
class zvCharacterSelectionPlacements : public Component {
  ZV_TYPE(zvCharacterSelectionPlacements, Component);

 public:
  List<zvCharacterSelectionPlacementData> selectionPlacements;

  int choosingCount() const;
  int readyCount() const;
};

/// Counts the taken and the ready plinths of the selection room, and says where the room stands.
class zvCharacterSelectionManager : public zvDynamicSingleton<zvCharacterSelectionManager> {
  ZV_TYPE(zvCharacterSelectionManager, zvDynamicSingleton<zvCharacterSelectionManager>);

 public:
  static constexpr std::string_view CHARACTER_SELECTION_SETTINGS = "character_selection_settings";

  static int playersChoosing();
  static int playersReady();
  /// EMPTY, CHOOSE or SCENARIOS, from the active players and the plinths.
  static zvCharacterSelectionState GetSelectionState();
  /// Derives the state from these counts.
  static zvCharacterSelectionState StateFor(int activePlayers, int choosing, int ready);
  /// The settings board takes input.
  static bool SettingsActive();

  /// The room's plinths, looked up again while missing.
  Ref<zvCharacterSelectionPlacements> placements();

 private:
  Ref<zvCharacterSelectionPlacements> _placements;
};

/// The camera's viewpoint for one state.
struct zvCharacterSelectionCameraTargetLocation {
  ZV_STRUCT(zvCharacterSelectionCameraTargetLocation);

  zvCharacterSelectionState state = zvCharacterSelectionState::EMPTY;
  Ref<SceneObject> t;
};

/// Flies the room's camera to the viewpoint of each state, and opens what that state shows: the join screen with
/// nobody seated, the settings board once everyone is ready.
class zvCharacterSelectionCameraController : public zvAutoAnimationComponent {
  ZV_TYPE(zvCharacterSelectionCameraController, zvAutoAnimationComponent);

 public:
  static constexpr float kScenariosDelay = 0.3f;  ///< Seconds of wait before flying from CHOOSE to SCENARIOS.

  List<zvCharacterSelectionCameraTargetLocation> targets;
  OrderedMap<zvCharacterSelectionState, zvCharacterSelectionCameraTargetLocation> targetsByState;
  zvCharacterSelectionState currentState = zvCharacterSelectionState::EMPTY;
  zvCharacterSelectionState defaultState = zvCharacterSelectionState::EMPTY;
  std::string defaultUIScreen = "JoinVersus";
  zvCharacterSelectionState previousState = zvCharacterSelectionState::EMPTY;
  Vec3 startLocation = kZero;
  Quat startRotation = kIdentity;
  bool animating = false;
  float animationDistanceFactor = 1;
  float switchInterval = 0.5f;  ///< Seconds of flight for the full distance between two viewpoints.
  zvTweenMode switchTweenMode = zvTweenMode::None;
  float delay = 0;  ///< Seconds before the flight moves.
  Ref<zvUICharacterVSModeSettings> characterVSModeSettingsLayer;
  bool inited = false;

  zvStopWatch& switchTime() { return *_switchTime; }

  void Init();
  void CheckSelectionState();
  void SetToState(zvCharacterSelectionState newState, bool immediate);
  void UpdateAnimation(const zvAutoAnimationData& data) override;
  /// Seconds that the flight under way takes after its delay.
  float FlightSeconds() const { return switchInterval * animationDistanceFactor; }

 protected:
  void LateFrame() override;

 private:
  void DepartState(zvCharacterSelectionState state);
  void ArriveAtState(zvCharacterSelectionState state);
  void Snap(const zvCharacterSelectionCameraTargetLocation& target);

  zvLazyStopWatch _switchTime;
};

}  // namespace game
