/*
 * Hands the rope's attachment its post and body once, at start, if both references are set.
 */
#include "game/mechanics/physics/mooring.h"

#include "game/mechanics/physics/attachments.h"

namespace game {

ZV_DESCRIBE(zvMooring, "zvPhysics") { ZV_FIELDS(attachment, post, postBody); }

void zvMooring::Started() {
  if (attachment && post) attachment->AttachToBody(post, postBody);
}

}  // namespace game
