#pragma once

#include "game/core/events/memo_events.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace engine {
class Light;
}  // namespace engine

namespace game {

class zvAvatar;
class zvAvatarController;
class zvAvatarEntity;
class zvIPACSAvatarProfile;
class zvIPACSLibraryFile;
class zvPlayer;

/// Where a browsing camera stands: `viewDist` behind its target, turned the same way.
struct zvPlinthCameraData {
  ZV_STRUCT(zvPlinthCameraData);

  Ref<SceneObject> cameraTarget;
  float viewDist = 5;
  float targetFOV = 55;
};

/// One stand in the character selection: it shows a character, lights it while it is looked at, and hands the
/// character's own avatar to whoever picks it.
class zvViewableAvatarPlinth : public Component {
  ZV_TYPE(zvViewableAvatarPlinth, Component);

 public:
  zvPlinthCameraData cameraData;
  Ref<SceneObject> spawnTransform;  ///< Where the display stands; it turns away once the character is taken.
  int id = -1;                      ///< Its place in the row.
  Ref<Light> spotLight;
  Ref<zvAvatar> avatar;          ///< The display.
  Ref<zvAvatar> playableAvatar;  ///< The character's own, in the world.
  Ref<zvIPACSAvatarProfile> profile;
  Ref<zvAvatarController> avatarController;
  Ref<zvAvatarEntity> avatarEntity;
  float plinthWidth = 2;  ///< How much of the row it takes.
  bool hasPlayableAvatar = false;

  bool isViewed() const { return _isViewed; }
  /// Restarts the view time on a change, unless the character is taken.
  void SetIsViewed(bool viewed);
  bool isSelected() const { return _isSelected; }
  void SetIsSelected(bool selected);
  zvStopWatch& viewTime() { return *_viewTime; }
  zvStopWatch& selectTime() { return *_selectTime; }

  void DisplayAvatar();
  void SpawnRepresentation(const Ref<zvIPACSAvatarProfile>& avatarProfile);
  void FindPlayableAvatar(const Ref<zvIPACSAvatarProfile>& avatarProfile);
  /// Hands the character to `player`; false when it is taken or cannot be had.
  bool SelectEntry(const Ref<zvPlayer>& player);
  void MakeAvailable();
  void UpdateSpotLight();
  void ProcessUpdate();
  void ProcessLateUpdate();
  void SpawnGameRepresentation(const Ref<zvIPACSAvatarProfile>& /*avatarProfile*/) {}

 private:
  void OnUpdateWRAPS(const zvMEMOActionEvent& event);
  /// The playable avatar is found and nobody plays it.
  bool IsLeftToUs() const;
  void TakePlayableAvatar(const Ref<zvAvatar>& found);

  bool _isViewed = false;
  zvLazyStopWatch _viewTime;
  bool _isSelected = false;
  zvLazyStopWatch _selectTime;
};

}  // namespace game
