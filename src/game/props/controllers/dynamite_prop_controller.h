#pragma once

#include "game/prelude.h"
#include "game/props/controllers/prop_controller.h"

namespace game {

class zvExplosionData;

/// What the holder of a stick of dynamite asks of it.
class zvDynamiteInput : public Record {
  ZV_TYPE(zvDynamiteInput, Record);

 public:
  bool press = false;

  virtual void Reset() { press = false; }
};

/// The points that a fuse's spark runs along, from its free end to the stick.
struct zvFuse {
  ZV_STRUCT(zvFuse);

  List<Ref<SceneObject>> pointList;
  Vec3 position;  // Unused.

  /// Where the spark is at `p` (0 to 1): it reaches the last point at (n - 1) / n and rests there.
  Vec3 GetPosition(float p) const;
};

/// A stick of dynamite: lit, its fuse burns for `fuseDuration` seconds, it leaves its holder's hand and explodes.
class zvDynamitePropController : public zvPropController {
  ZV_TYPE(zvDynamitePropController, zvPropController);

 public:
  static constexpr std::string_view kBurntAmount = "_burntAmount";

  std::string emitterManagerId = "smash";
  std::string emitterId = "fuse";
  List<zvFuse> fuses;
  Ref<zvExplosionData> explosionData;
  bool useMaterial = true;  ///< Shows the burn on the stick's material.
  Ref<Renderer> dynamiteRenderer;
  Ref<Material> instanceMaterial;  ///< The stick's own copy, taken when the fuse is lit.
  Ref<AudioSource> fuseSound;
  float fuseDuration = 6;  ///< Seconds.
  bool fuseStarted = false;

  /// Made on first use.
  zvDynamiteInput& input();
  void ProcessInput(const Ref<zvPlayer>& player) override;
  /// Once only: it cannot be put out or lit again.
  void LightFuse();
  void DrawFuse(float p);
  void Explode();

 private:
  static constexpr float kSoundRange = 90;  ///< Metres over which the fizz fades.
  static constexpr int kPassMilliseconds = 25;

  Routine Burn();

  std::shared_ptr<zvDynamiteInput> _input;
};

}  // namespace game
