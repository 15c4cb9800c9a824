/*
 * Writes the given title into the profile widget's label, which its one-time setup fills with
 * "PIM".
 */
#include "game/ui/elements/ui_widget.h"

#include "engine/canvas/text.h"
#include "game/ui/ui_feedback.h"

namespace game {

ZV_DESCRIBE(zvUIWidget, "zvCamera.ui") {}

ZV_DESCRIBE(zvUIProfileWidget, "zvCamera.ui") { ZV_FIELDS(label); }

void zvUIProfileWidget::SetLabel(std::string_view title) { ShowText(label, title); }

}  // namespace game
