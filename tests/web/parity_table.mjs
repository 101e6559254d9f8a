// How closely each effect of the script runtime must match its Java applet,
// frame by frame. Integer effects match exactly; where the Java applet draws
// with floating point or with the platform's 2D drawing (lines, ovals,
// scaled pictures), a few pixels may differ by a little.
//   slack: the largest channel difference that still counts as equal
//   share: the share of pixels allowed to differ by more than slack
//   frames: the frame numbers compared
export const DEFAULT_FRAMES = [1, 2, 10, 40, 120];

export const PARITY = {
    FIRE: {slack: 0, share: 0},
};

export function parityOf(key) {
    return {slack: 0, share: 0, frames: DEFAULT_FRAMES, ...(PARITY[key] || {})};
}
