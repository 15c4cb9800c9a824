#pragma once

#include "game/avatar/controllers/avatar_controllable.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

/// Sounds the vehicle's horn on Attack, lower with the stick pulled back and higher with it pushed.
class zvHornAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvHornAvatarControllable, zvAvatarControllable);

 public:
  float hornInterval = 0.05f;  ///< Seconds between two honks.
  std::string hornProfile;
  float pitchMin = 0.8f;
  float pitchMax = 1.2f;
  float pit = 1;
  float volumeOverride = 1;

  zvStopWatch& hornTime() { return *_hornTime; }

  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void SoundHorn();

 protected:
  void Initialize() override;

 private:
  zvLazyStopWatch _hornTime;
};

}  // namespace game
