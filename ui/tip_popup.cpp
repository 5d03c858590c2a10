/*
 * Passes the tip's text reference through the clone map.
 */
#include "ui/tip_popup.h"

#include "engine/scene/clone_map.h"

namespace rs {

void TipPopup::remapReferences(const eng::CloneMap& map) { map.remap(tipText); }

}  // namespace rs
