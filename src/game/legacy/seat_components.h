#pragma once

#include "engine/math/curve.h"
#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Canvas;
}

namespace game {

class zvFrogData;
class zvPlacementAnimator;
class zvSaveDataManager;
class zvvOS;

namespace zvDepreciated {

/// A seat's behaviour that holds the frog and reads its pedals, and lets everyone out when a shark takes the vehicle.
class zvFixedController : public zvPlacementBehaviour {
  ZV_TYPE(zvFixedController, zvPlacementBehaviour);

 public:
  Ref<zvFrogPlacement> hostPlacement;  ///< Not read.
  int playerNum = 1;
  bool checkPassengers = false;  ///< The vehicle has more than one seat.
  bool flipSteering = false;     ///< Not read.
  bool isExploded = false;       ///< Not read.

  void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void DeactivateControls() { isControlled = false; }
  /// Reads the pedals, and does nothing with them.
  void SendInput();
  /// Frees every seat of the vehicle; whether any was taken.
  bool ReleasePeople();

 protected:
  void Started() override;
  void Frame() override {
    if (isControlled) SendInput();
  }

 private:
  List<Ref<zvFrogPlacement>> Seats() const;
};

/// A seat from which the player sees through the seat's own camera, unless the player's view setting is 3.
class zvReplacePlayerCamera : public zvPlacementBehaviour {
  ZV_TYPE(zvReplacePlayerCamera, zvPlacementBehaviour);

 public:
  static constexpr int kOwnView = 3;  ///< The "fview" setting with which the seat keeps the player's camera.

  Ref<zvSaveDataManager> saveDataReference;

  void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
};

/// Our glue for the seats with a view of their own: while `seat` (a behaviour that the same placement drives) has
/// control, the frog's follow camera takes the pose of `view`; once the seat lets go, or the frog leaves, it follows
/// the frog again. A seat that keeps the player's camera ("fview" 3) never takes control, so the view stays.
class zvSeatView : public zvPlacementBehaviour {
  ZV_TYPE(zvSeatView, zvPlacementBehaviour);

 public:
  Ref<zvPlacementBehaviour> seat;
  Ref<SceneObject> view;  ///< Its own object when empty.

  void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;

 protected:
  void LateFrame() override;

 private:
  void Show(bool own);

  Ref<zvFrogPlayer> _frog;
  bool _shown = false;
};

/// Finds the aiming camera of the frog above it.
class zvTargetController : public Component {
  ZV_TYPE(zvTargetController, Component);

 public:
  Ref<SceneObject> cameraTransform;
  Ref<zvFrogData> frogData;

  Vec3 GetThrowVector() const;

 protected:
  void Started() override;

 private:
  Routine FindCamera();
};

/// Holds the frame-rate display's camera; kept across loads.
class zvFPSController : public Component {
  ZV_TYPE(zvFPSController, Component);

 public:
  static constexpr std::string_view kObjectName = "FPSDisplay";
  static constexpr std::string_view kTemplate = "world/ui/FPSDisplay";

  bool isInited = false;
  Ref<Camera> cam;

  static Ref<zvFPSController> GetInstance();
  void init();
  void EnabledFPS();
  void DisableFPS();
};

/// Counts frames; nothing reads the sums.
class framespersecond : public Component {
  ZV_TYPE(framespersecond, Component);

 public:
  float updateInterval = 0.5f;  ///< Seconds.
  float accum = 0;
  int frames = 0;
  float timeleft = 0;

 protected:
  void Started() override { timeleft = updateInterval; }
  void Frame() override;
};

/// Data only.
class zvvPhoneController : public Component {
  ZV_TYPE(zvvPhoneController, Component);

 public:
  Ref<zvPlacementAnimator> pAnimator;
  bool useAnimation = false;
  Ref<SceneObject> phoneTransform;
  Vec3 displace;
  Vec3 startLocation;
  Quat startRotation = kIdentity;
  Curve anim;
  float animTime = 0.8f;
  bool inTransition = false;
  float startTime = 0;
  bool inUse = false;
  Ref<Renderer> phoneRenderer;
  List<Ref<Material>> materials;
  int playerNum = 0;
  float lastClosed = 0;
  Ref<zvvOS> OS;
  Ref<AudioClip> pickUpSound;
  Ref<AudioClip> hangUpSound;
  Quat holdDisplace = kIdentity;
  bool autoStartInterface = false;
  bool showOnLoad = false;
  bool canClose = true;
  bool isPhysical = true;
  bool anyKeyExit = false;
  std::string nameId = "phone";
  Ref<Canvas> myCanvas;
};

/// Data only.
class zvForceCostumeRender : public Component {
  ZV_TYPE(zvForceCostumeRender, Component);
};

}  // namespace zvDepreciated
}  // namespace game
