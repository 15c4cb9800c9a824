#pragma once

#include "game/core/stop_watch.h"
#include "game/core/style_manager.h"
#include "game/environment/effects/emission.h"
#include "game/environment/effects/surface_type.h"
#include "game/prelude.h"

namespace game {

class zvPaintTrailRenderer;
class zvParticleEmitter;

/// One effect: the particles that it fires, the objects that it spawns, its sound and its paint.
class zvEmitterMaterial : public zvStyleEntry {
  ZV_TYPE(zvEmitterMaterial, zvStyleEntry);

 public:
  zvSurfaceType sType = zvSurfaceType::TRACK;
  Ref<zvPaintTrailRenderer> paintRenderer;
  List<Ref<zvParticleEmitter>> particleEmitters;
  bool usePrefabs = false;
  bool useRandomPrefab = false;  ///< Spawns one of them rather than all.
  List<Ref<SceneObject>> particlePrefabs;
  float minSoundInterval = 0.2f;  ///< Real seconds between its sounds, wherever they are.
  float maxSoundVolume = 0.9f;
  Ref<AudioClip> emissionSound;
  bool useRandomSound = false;  ///< Needs two or more `emissionSounds`.
  List<Ref<AudioClip>> emissionSounds;
  int maxParticleDrop = 9;
  int minParticleDrop = 9;

  void Emit(const Vec3& position, const Vec3& normal, const Emission& emission = {});
  void Emit(const Vec3& position, const Quat& rotation, const Emission& emission = {}) {
    Emit(position, rotation * kUp, emission);
  }
  void PlaySound(const Vec3& position, float volume = 0.9f, float pitch = 1);

  // Both answer the index of the new mark, or the last one without a paint renderer. A colour stays for later marks.
  int DrawMark(int lastIndex, const Vec3& position, const Vec3& normal, float width, float intensity,
               std::optional<Color> drawColor = {});
  int DrawDrop(const Vec3& position, const Vec3& normal, const Vec3& xVect, float width, float intensity = 1,
               std::optional<Color> drawColor = {});

  Ref<zvPaintTrailRenderer> marksRenderer() const { return paintRenderer; }
  /// Drawn anew each time.
  int particleCount() const { return RandomRange(minParticleDrop, maxParticleDrop); }
  GroundFirmness surfaceType() const {
    return sType == zvSurfaceType::TRACK ? GroundFirmness::Hard : GroundFirmness::Soft;
  }
  float grip() const;
  float drag() const;

 private:
  void SpawnPrefabs(const Vec3& position, const Quat& rotation) const;
  void UseColor(std::optional<Color> drawColor) const;

  int _lastIndex = 0;
  std::optional<zvStopWatch> _soundTimer;  ///< Empty before the first sound.
};

}  // namespace game
