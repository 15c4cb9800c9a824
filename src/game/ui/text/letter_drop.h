#pragma once

#include <map>

#include "game/prelude.h"

namespace game {

/// Drops letters into the world as short-lived particle objects, one template a letter, tinted by player.
class zvLetterDrop : public Component {
  ZV_TYPE(zvLetterDrop, Component);

 public:
  std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::map<std::string, Vec2, std::less<>> letterTargets;  ///< Each letter's cell corner, in texture units.
  int totalLetters = 0;
  float uvWidth = 1024;  ///< The letter sheet, in pixels.
  float uvHeight = 1024;
  float letterUVWidth = 170;  ///< A cell, in pixels.
  float letterUVHeight = 170;
  int letterCols = 6;
  int letterRows = 6;
  Vec2 uvSize{0};  ///< A cell, in texture units.
  int currentDrawId = 0;
  Vec3 upVect{0, 0, 1};
  Vec3 xVect{1, 0, 0};
  Vec3 yVect{0, 1, 0};
  bool isInited = false;
  bool resetLoc = false;
  std::map<std::string, int, std::less<>> letterIds;  ///< Each letter's place in `letters`.
  List<Ref<SceneObject>> letterPrefabs;               ///< One a letter, in the order of `letters`.
  Ref<Material> defaultMaterial;
  List<Ref<Material>> playerMaterials;  ///< One a player, from the first.

  virtual void SetUpMesh();
  virtual void SetUpLetters();
  virtual void setUpLetterTargets();
  virtual void dropWord() {}
  virtual void dropLetter(std::string_view letter, const Ref<SceneObject>& transform, float speed, int id);
  /// In the player's material, or the default one for a player without.
  virtual void dropPlayerLetter(int playerNumber, std::string_view letter, const Ref<SceneObject>& transform,
                                float speed, int id);
  /// A letter that the templates lack drops the first.
  virtual Ref<SceneObject> dropLetter(const Ref<Material>& material, std::string_view letter, const Vec3& position,
                                      float speed, int id, std::string_view type);
  virtual void closeDraw();
};

/// Moves a spoken letter up and sideways across the view of a camera.
class zvLetterController : public Component {
  ZV_TYPE(zvLetterController, Component);

 public:
  Ref<zvLetterDrop> letterDrop;
  bool isFinished = false;
  float moveUp = 0;  ///< Rise, as a share of `moveUpSpeed`.
  float maxSpeed = 0.1f;
  int sequence = 0;      ///< Its place in its phrase.
  float timePassed = 0;  ///< Of its duration, 0 to 1.
  float startTime = 0;
  Vec3 myLoc{0};
  float moveUpSpeed = 5;
  std::string DisplayType = "voice";
  float LetterDuration = 3;  ///< Seconds.

  void startController(float speed);
  void UpdatePosition(const Ref<SceneObject>& cameraTransform);

 protected:
  void Frame() override;
  void Disabled() override { isFinished = true; }
};

/// A wind that grows louder with the fastest speed lately reached, and dies away.
class zvWindSpeedPlayer : public Component {
  ZV_TYPE(zvWindSpeedPlayer, Component);

 public:
  float entryspeed = 10;  ///< Metres a second, as are the next and `currentSpeed`.
  float maxVolSpeed = 100;
  float maxVol = 0.5f;
  float minVol = -0.2f;
  float currentSpeed = 0;
  Ref<AudioSource> audioSource;

  void RequestTopSpeed(float speed) { currentSpeed = std::max(currentSpeed, speed); }

 protected:
  void Frame() override;
};

/// A limb's trail, which a fast flight could show.
class zvLimbTrailPosition : public Component {
  ZV_TYPE(zvLimbTrailPosition, Component);

 public:
  Ref<SceneObject> defaultTrail;
  Ref<SceneObject> trail;
  bool hasTrail = false;

  void ShowTrails() {}
  void HideTrails() {}
};

}  // namespace game
