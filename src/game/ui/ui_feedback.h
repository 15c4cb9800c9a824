#pragma once

#include "game/prelude.h"

namespace game {

/// Plays the clip once through the sound template of the interface. An empty one plays nothing.
void PlayUISound(const Ref<AudioClip>& clip);

/// Writes on a label that a template may have left out.
void ShowText(const Ref<Text>& label, std::string_view text);

}  // namespace game
