#pragma once

#include <memory>

#include "core/catalog/page_kind.h"
#include "core/pages/page_behaviour.h"

namespace velk {

// The own pages of the applets that show a series of pictures: CFADE,
// BOOKFLIP, MOSAIC, CUBEMENU and BLUR; nullptr for any other kind.
std::unique_ptr<PageBehaviour> MakeImageListPage(PageKind kind);

// The VELK3D page and the VELK3D script page; nullptr for any other kind.
std::unique_ptr<PageBehaviour> MakeVelk3dPage(PageKind kind);

}  // namespace velk
