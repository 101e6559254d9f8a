#pragma once

#include <string_view>

namespace velk {

// One identifier per page template. The own pages are named after their
// applet key.
enum class PageKind {
    AppletSelection,
    Blur,
    Bump,
    Cfade,
    Flag,
    Ifsfract,
    Lake,
    Lens,
    Blobs,
    Cubemenu,
    Deform,
    Fire,
    Flagload,
    Flozoids,
    Fluid,
    Huerot,
    Mandel,
    Life2d,
    Rot,
    Plasma,
    Tunnel,
    Tmapcube,
    Voxel,
    Tunnel3d,
    Water,
    Warp,
    Wormhole,
    Galaxy,
    Bookflip,
    Mosaic,
    Velk3d,
    Velk3dScript,
    ScrollText,
    Compatibility,
    Link,
    Publish,
    Blank,
};

// A readable name for messages and tests ("FIRE page", "scroll-text page").
std::string_view PageKindName(PageKind kind);

}  // namespace velk
