#pragma once

#include "game/prelude.h"

namespace game {

class zvSceneProfileData;

/// Loads the scenes of a profile additively, over as many frames as that takes.
class zvSceneLoader : public Component {
  ZV_TYPE(zvSceneLoader, Component);

 public:
  Event<> OnSceneLoaderComplete;
  Ref<zvSceneProfileData> sceneProfileData;

  virtual void StartLoading();

 protected:
  void LateFrame() override;

  /// An empty profile counts as loaded at once.
  virtual void StartLoadingData(Ref<zvSceneProfileData> profile);
  virtual void SceneDataLoaded(Ref<zvSceneProfileData> profile);
  virtual void FinishLoading();

  bool _isLoading = false;

 private:
  void SceneProfileComplete();

  Ref<zvSceneProfileData> _currentSceneProfileData;  ///< Empty unless one is being loaded.
};

}  // namespace game
