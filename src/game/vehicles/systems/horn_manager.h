#pragma once

#include "game/prelude.h"

namespace game {

/// One horn: its sound and, now and then, a joke instead.
struct zvHornSoundProfile {
  ZV_STRUCT(zvHornSoundProfile);

  std::string name;
  Ref<AudioClip> primarySound;
  Ref<AudioClip> secondarySound;
  int chanceOverride = 50;  ///< The secondary sounds once in this many.
};

/// The catalogue of horn sounds, asked for by profile name.
class zvHornManager : public Component {
  ZV_TYPE(zvHornManager, Component);

 public:
  List<zvHornSoundProfile> profiles;
  std::string defaultName = "vrog";

  /// Finds the scene's manager, or makes one.
  static Ref<zvHornManager> GetInstance();
  void init();
  /// The clips to play at once. An unknown name gets the default horn.
  List<Ref<AudioClip>> GetHorn(std::string_view profileName);
  List<Ref<AudioClip>> GetHorn() { return GetHorn(defaultName); }

 private:
  OrderedMap<std::string, zvHornSoundProfile> _profilesByName;
};

}  // namespace game
