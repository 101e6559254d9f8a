#pragma once

#include <memory>

#include "core/catalog/page_kind.h"
#include "core/pages/page_behaviour.h"

namespace velk {

// The own pages of the applets that animate a picture or a water surface:
// WATER, FLUID, LAKE, LENS, BUMP, DEFORM, WARP and ROT. nullptr for the
// other kinds.
std::unique_ptr<PageBehaviour> MakeImageEffectPage(PageKind kind);

// The own pages of FLAG, FLAGLOAD, TMAPCUBE, TUNNEL, TUNNEL3D, VOXEL,
// WORMHOLE and FLOZOIDS. nullptr for the other kinds.
std::unique_ptr<PageBehaviour> MakeSurfacePage(PageKind kind);

}  // namespace velk
