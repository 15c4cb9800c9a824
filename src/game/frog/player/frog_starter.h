#pragma once

#include "game/prelude.h"

namespace game {

class zvFrogData;
class zvFrogPlacement;
class zvPlayer;

/// Gives each player a frog of its own in a room, one bed a player: the frog lying in the bed, or a new one made
/// there. The frog wakes held by its bed, which lets it go at its player's Jump. Once it has been dead for
/// `kRespawnSeconds`, Jump brings it back to its bed while its body lasts, and makes it anew once the body is gone.
class zvFrogStarter : public Component {
  ZV_TYPE(zvFrogStarter, Component);

 public:
  static constexpr float kRespawnSeconds = 5;

  List<Ref<zvFrogPlacement>> beds;  ///< The start placements, served in the order of the players' joining.
  List<Ref<zvFrogData>> frogs;      ///< The frog of each bed; a missing one is made from `frogTemplate`.
  Ref<SceneObject> frogTemplate;    ///< A frog's root, with its `zvFrogData`.

  /// Whether a starter of the loaded scenes gives that player its frog: the player then plays without an avatar.
  static bool Serves(const Ref<zvPlayer>& player);

  /// The player whose frog lies in that bed, or none.
  Ref<zvPlayer> PlayerOfBed(int bed) const;

 protected:
  void Frame() override;

 private:
  void Serve(const Ref<zvPlayer>& player);
  void GiveFrog(int bed);
  Ref<zvFrogData> MakeFrog(int bed);

  List<Ref<zvPlayer>> _players;  ///< One a bed.
};

}  // namespace game
