#pragma once

namespace engine {

/// Runs the game as its options say, and answers the exit status.
int RunFromCommandLine(int argumentCount, char** arguments);

}  // namespace engine
