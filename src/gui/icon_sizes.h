#pragma once

namespace velk {

// The sizes of the launcher icon files (hicolor theme), and the size the
// scalable one is drawn at.
inline constexpr int kLauncherIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
inline constexpr int kScalableIconSize = 256;

}  // namespace velk
