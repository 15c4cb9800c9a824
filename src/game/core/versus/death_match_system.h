#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;

/// Last frog standing: once the scene and its managers are up, it watches the frogs that players drive, and when one
/// alone is left standing it credits that player's avatar with the round and shows it the winner's screen. A match
/// ends once, for the life of the component.
class zvDeathMatchSystem : public Component {
  ZV_TYPE(zvDeathMatchSystem, Component);

 public:
  /// Seconds after the start in which nothing is counted.
  static constexpr float kGraceSeconds = 3;

  bool hasStarted = false;
  bool hasEnded = false;
  int currentLivePlayers = 0;
  int currentDeadPlayers = 0;

  /// The match clock, started on first use and restarted when the match starts.
  zvStopWatch& startGameTime() { return *_startGameTime; }

  /// Whether the loaded scene holds a match that a frog has won. Nobody comes back into it: its winner's screen leads
  /// on to the next round, and a frog brought back would take that screen from its player.
  static bool IsWon();

  /// Starts the match once nothing is loading and the managers exist. Answers whether it has started.
  bool CheckStart();
  /// Counts the players' frogs and declares a winner when one alone stands.
  void EvaluateMatch();

 protected:
  void LateFrame() override;

 private:
  /// The frogs that players drive, live in `live` in the registry's order. Answers the number of dead ones.
  int CountPlayers(List<Ref<zvAvatar>>& live);
  void DeclareWinner(const Ref<zvAvatar>& winner);

  zvLazyStopWatch _startGameTime;
};

}  // namespace game
