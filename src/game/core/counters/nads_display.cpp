/*
 * Redraws a label when the counter's world value changes, and once more after the scene has
 * loaded.
 */
#include "game/core/counters/nads_display.h"

#include "engine/canvas/text.h"
#include "game/core/counters/nads_object.h"
#include "game/core/scenes/scene_compiler.h"
#include "game/core/texts.h"

namespace game {

ZV_DESCRIBE(zvNADSDisplay, "zvNADS") { ZV_FIELDS(displayText); }

void zvNADSDisplay::UpdateDisplay() {
  const int value = nads->GetValue("");
  // The remembered value starts out empty, so even a first value of 0 is written.
  if (std::exchange(_lastCheck, value) != value) displayText->SetText(FormatThousands(value));
}

void zvNADSDisplay::LateFrame() {
  if (_ready || zvSceneCompiler::IsLoading()) return;
  _ready = true;
  UpdateDisplay();
}

}  // namespace game
