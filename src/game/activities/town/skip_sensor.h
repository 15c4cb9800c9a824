#pragma once

#include "engine/canvas/text_renderer.h"
#include "game/prelude.h"

namespace game {

namespace zvActivities {

/// The skip game: a switch shows the world's TVs (or princess frogs) and starts the clock; it is won when all of them
/// rest inside the skip's sphere colliders, when the board shows the time taken, sign C lights, the game's trophy id
/// is recorded and the reward appears.
class zvSkipTriggerSensor : public Component {
  ZV_TYPE(zvSkipTriggerSensor, Component);

 public:
  static constexpr float kRestingSpeed = 0.2f;  ///< Units a second below which a TV counts as resting.
  static constexpr int kCheckFrames = 20;       ///< Frames between the checks of a full skip.

  List<Ref<SceneObject>> tvs;
  int tvsCollected = 0;  ///< Inside now.
  int totalTvs = 0;
  bool skipFull = false;
  bool objectiveComplete = false;
  Ref<Renderer> signA;
  Ref<Renderer> signB;
  Ref<Renderer> signC;
  Ref<TextRenderer> endTitle;
  Ref<TextRenderer> endDisplay;
  Ref<TextRenderer> inGameDisplay;
  Ref<TextRenderer> inGameAmount;
  std::string dropName = "tv_Pickup";
  List<Ref<SceneObject>> revealObject;
  float startTime = 0;  ///< Not consulted.
  float timeTaken = 0;  ///< Seconds of the run.
  bool activated = false;
  std::string myMessage = "tvs";  ///< The trophy id recorded on winning.

  void ActivateBySwitch();
  /// How many TVs the skip's spheres hold, each once, `entering` among them if it is one.
  int DoubleCheck(const Ref<RigidBody>& entering = nullptr);
  void CheckTVs();
  void DisplayTime();
  void NotifyAll() {}

  /// h:mm:ss of a number of seconds.
  static std::string FormatTime(float seconds);

 protected:
  void Started() override;
  void Frame() override;
  void TriggerBegan(const Ref<Collider>& other) override;
  void TriggerEnded(const Ref<Collider>& other) override;

 private:
  void DrawCount();
};

}  // namespace zvActivities

using zvActivities::zvSkipTriggerSensor;

}  // namespace game
