#pragma once

#include <cstdint>

#include "game/prelude.h"
#include "game/weapons/damage/breakable_object.h"
#include "game/weapons/damage/snowball_core.h"

namespace game {

class zvWRAPSCostumeEntry;

class zvSnowBall;
class zvSnowballManager;

/// What a `zvSnowBall` picked up.
class zvSnowFixing : public zvSnowFixingCore {
  ZV_TYPE(zvSnowFixing, zvSnowFixingCore);
};

/// A snowball that shots and blasts split through its breakable: it is that breakable's reaction.
class zvSnowBall : public zvSnowBallOf<zvBreakableComponent, zvSnowBall, zvSnowFixing, zvSnowballManager> {
  ZV_TYPE(zvSnowBall, zvSnowBallOf<zvBreakableComponent, zvSnowBall, zvSnowFixing, zvSnowballManager>);

 public:
  bool broken = false;  ///< Splatted.

  zvSnowBall();

  void OnBreakObject() override { BreakBall(); }
};

/// The record of the scene's weapons' snowballs, shown as a whole number of cm³, and their maker.
class zvSnowballManager : public zvSnowballManagerOf<zvSnowballManager, zvSnowBall> {
  ZV_TYPE(zvSnowballManager, zvSnowballManagerOf<zvSnowballManager, zvSnowBall>);

 public:
  static std::string BiggestBallString() { return instance()->GetBiggestBallString(); }
  /// The record in whole cm³, which passes 2^31 at a radius of 8 m.
  static int64_t BiggestBall() { return instance()->GetBiggestBallSize(); }

  int64_t GetBiggestBallSize() const;
};

/// Makes one ball of its radius at its own pose before the first frame.
class zvSnowBallCreate : public Component {
  ZV_TYPE(zvSnowBallCreate, Component);

 public:
  float rad = 1;  ///< Metres.

 protected:
  void Started() override;
};

/// A sign of the world's snowman kills and of the biggest ball, which turns both into costumes.
class zvSnowDisplay : public Component {
  ZV_TYPE(zvSnowDisplay, Component);

 public:
  static constexpr int kCatInTheHatAbove = 49;  ///< Kills.
  static constexpr int kGrinchAbove = 199;      ///< Kills.
  static constexpr float kAlertSeconds = 6;

  Ref<Text> biggestBall;
  Ref<Text> snowmanCount;
  float snowmantarget = zvSnowballManagerCore::kSnowmanTarget;  ///< cm³ of the ball that unlocks `snowman`.
  float minimumSticky = zvSnowballManagerCore::kMinimumSticky;  ///< cm³. Not read.
  bool isDirty = false;
  int kills = 0;
  int64_t largest = 1000;  ///< cm³: the biggest ball shown.
  Ref<zvWRAPSCostumeEntry> snowman;
  Ref<zvWRAPSCostumeEntry> grinch;
  Ref<zvWRAPSCostumeEntry> catinhat;
  bool snowmanUnlocked = false;
  bool grinchUnlocked = false;
  bool catinhatUnlocked = false;

  /// Opens "phonealert" on the system camera with `message`, for 6 s.
  static void Alert(const std::string& message);

 protected:
  void Started() override;
  void Frame() override;

 private:
  /// Unlocks `costume` once, with the alert `message`.
  static void Unlock(const Ref<zvWRAPSCostumeEntry>& costume, bool& unlocked, const std::string& message);
};

}  // namespace game
