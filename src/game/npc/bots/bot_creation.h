#pragma once

#include "game/avatar/avatar.h"
#include "game/prelude.h"

namespace game {

class zvIPACSAvatarProfileGenerator;
class zvWRAPSWardrobe;

/// Makes a bot and its avatar where it stands, once the managers that the avatar needs are there.
class zvBotCreation : public Component {
  ZV_TYPE(zvBotCreation, Component);

 public:
  static constexpr float kSpawnRise = 0.2f;  ///< Above the spawn point, so that the avatar drops onto the floor.

  Ref<SceneObject> avatarPrefab;
  /// When set, each avatar made gets a character of its own from it, as the town's spawners give theirs, so that its
  /// bot has a mind to go about the town with. Without one, a bot made here only stands where it came.
  Ref<zvIPACSAvatarProfileGenerator> profileGenerator;
  int _botIdentity = -1;  ///< None yet: it makes its own bot.
  bool isLoading = true;
  bool inited = false;
  bool forceActive = false;

  Ref<SceneObject> spawnTransform();
  Ref<zvWRAPSWardrobe> WRAPSWardrobe();
  bool hasWardrobe() { return static_cast<bool>(WRAPSWardrobe()); }

  /// Once: a bot when it has none, then its avatar.
  virtual void DisplayAvatar();
  virtual void GenerateAvatar();

 protected:
  void LateFrame() override;

 private:
  Ref<SceneObject> _spawnTransform;
  std::optional<Ref<zvWRAPSWardrobe>> _WRAPSWardrobe;
};

/// The avatar of a bot, which starts in its own controller and is active once and inactive once at a time.
class zvBotAvatar : public zvAvatar {
  ZV_TYPE(zvBotAvatar, zvAvatar);

 public:
  std::string overrideAvatarControlType;  ///< Instead of standing, when set.

  void Init() override;
  void Activate() override;
  void Deactivate() override;

 private:
  Ref<zvBot> _bot;
};

/// Thins the avatar spawners under it to the share that the player's population density asks for.
class zvBotLimiter : public Component {
  ZV_TYPE(zvBotLimiter, Component);

 public:
  Ref<SceneObject> limiterParent;  ///< Its own object, unless set.
  int percent = 50;                ///< When the player has not set a density.

  /// How many of `count` spawners stay at `percent`.
  static int Kept(int count, int percent);

 protected:
  void Started() override;
};

}  // namespace game
