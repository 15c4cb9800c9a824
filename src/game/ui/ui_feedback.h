#pragma once

#include "game/prelude.h"

namespace game {

/// A push of the stick counts in menus from here on.
inline constexpr float kUIDeadZone = 0.1f;

/// Plays the clip once through the sound template of the interface. An empty one plays nothing.
void PlayUISound(const Ref<AudioClip>& clip);

/// Writes on a label that a template may have left out.
void ShowText(const Ref<Text>& label, std::string_view text);

}  // namespace game
