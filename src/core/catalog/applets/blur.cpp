// BLUR, a sequence of pictures played with motion blur between the frames: its page, its
// markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// ---------------------------------------------------------------- BLUR page
constexpr FieldRow kBlurFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    Group("replay", "Replay mode", {}, 3).Span(2),
    Group("ping", "Ping", {}, 4),
    Group("pong", "Pong", {}, 4),
    WidthBox("size", 0, 0).Flags(kReadOnly),
    HeightBox("size", 0, 0).Flags(kReadOnly),
    Edit("format", "Image type", {}, 0).Text("FormatValue").Flags(kReadOnly),
    Edit("frames", "Frames", {}, 1).Text("ImgsValue").Flags(kReadOnly).Max(kPathLength).Tip("Image files relative path").Span(3),
    Button("framesBrowse", "&Browse...", {}, 1).Tip("Browse for path"),
    Edit("numFrames", "Num. frames", {}, 2).Text("NumImages").Digits().Max(3).Tip("Number of images"),
    Radio("pingPong", "Ping pong", "replay", 0).Pair("PingPong", "YES", "NO", "cyclic").Flags(kChecked).Tip("Enable ping/pong repeat mode 1234,4321,1234..."),
    Radio("cyclic", "Cyclic", "replay", 0).Tip("Enable cycling repeat mode 1234,1234,1234..."),
    Check("doubleSize", "Double size", {}, 3).YesNo("DoubleSize").Flags(kChecked).Tip("Double the original size of images"),
    Edit("speed", "Play speed", {}, 2).Text("Speed").Digits().Max(6).Tip("Play Speed (milliseconds)"),
    Edit("pingPause", "Pause", "ping", 0).Text("PingPause").Digits().Max(6).Tip("Pause after first frame"),
    Edit("pongPause", "Pause", "pong", 0).Text("PongPause").Digits().Max(6).Tip("Pause after last frame"),
    Edit("pingAudio", "Audio", "ping", 1).Text("AudioPing").Max(kPathLength).Tip("Sound file for effect during first frame").Span(3),
    Button("pingBrowse", "Bro&wse...", "ping", 1).Tip("Browse for file"),
    Edit("pongAudio", "Audio", "pong", 1).Text("AudioPong").Max(kPathLength).Tip("Sound file for effect during last frame").Span(3),
    Button("pongBrowse", "Br&owse...", "pong", 1).Tip("Browse for file"),
};
// The pauses count also while "Cyclic" has them disabled.
constexpr CheckRow kBlurChecks[] = {
    Required("frames"), Required("speed"), Required("numFrames"),
    Required("pongPause"), Required("pingPause"),
};
// "Cyclic" greys out what only the ping-pong mode uses; either radio can
// change the mode.
constexpr std::string_view kPingPongOnly[] = {"pingPause", "pongPause", "pingAudio",
                                              "pongAudio", "pingBrowse", "pongBrowse"};
// Each of the six ping-pong-only fields gets two rows, one for each radio. It is enabled while
// pingPong is checked, and also while cyclic is unchecked. A field added to kPingPongOnly needs
// both rows for its index; with only one, changing the mode through the other radio would not
// update that field.
constexpr EnableRule kBlurEnables[] = {
    {"pingPong", EnableWhen::Checked, kPingPongOnly[0]}, {"cyclic", EnableWhen::Unchecked, kPingPongOnly[0]},
    {"pingPong", EnableWhen::Checked, kPingPongOnly[1]}, {"cyclic", EnableWhen::Unchecked, kPingPongOnly[1]},
    {"pingPong", EnableWhen::Checked, kPingPongOnly[2]}, {"cyclic", EnableWhen::Unchecked, kPingPongOnly[2]},
    {"pingPong", EnableWhen::Checked, kPingPongOnly[3]}, {"cyclic", EnableWhen::Unchecked, kPingPongOnly[3]},
    {"pingPong", EnableWhen::Checked, kPingPongOnly[4]}, {"cyclic", EnableWhen::Unchecked, kPingPongOnly[4]},
    {"pingPong", EnableWhen::Checked, kPingPongOnly[5]}, {"cyclic", EnableWhen::Unchecked, kPingPongOnly[5]},
};
// No rescale triple is given, and the width, height, format and frames boxes are all read-only.
// The checks still require both pauses even when Cyclic greys them out, so a blank pause blocks
// the page in either mode.
constexpr PageTable kBlurPage{.fields = kBlurFields, .checks = kBlurChecks,
                              .enables = kBlurEnables, .code = PageCode::FrameSequence};

// The applet has one page, linking PageKind::Blur and its title to kBlurPage.
constexpr OwnPage kPages[] = {{PageKind::Blur, "BLUR page", &kBlurPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param    ("imgs",       "ImgsValue"),
    Param    ("format",     "FormatValue"),
    Param    ("nimgs",      "NumImages"),
    Param    ("pingpong",   "PingPong"),
    Param    ("doublesize", "DoubleSize"),
    Param    ("speed",      "Speed"),
    Param    ("pingpause",  "PingPause"),
    Param    ("pongpause",  "PongPause"),
    ParamOrNo("audioping",  "AudioPing"),
    ParamOrNo("audiopong",  "AudioPong"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxblur.class"), kFrameFiles, FileOfIfGiven("AudioPing"), FileOfIfGiven("AudioPong")};
// clang-format on

}  // namespace

// pingpong reads PingPong, which the Pair on the pingPong radio stores as YES or NO, and cyclic
// names its partner radio. The two audio paths use ParamOrNo while the other params use Param.
// kFiles copies each audio file through FileOfIfGiven, after the class and kFrameFiles. pixelBase
// is false and the frame clears memDelayAndSync; infoText names fxblur.txt and no scroll text is
// set.
constexpr AppletInfo kBlur{
    .key = "BLUR",
    .folder = "blur",
    .mainClass = "fxblur.class",
    .demoPage = "fxblur.html",
    .infoText = "fxblur.txt",
    .description =
        "This is a Java routine that can animate a sequence of GIF/JPG images. Unlike other "
        "animators, it also calculates the motion blur effect between frames resulting in an "
        "effect like a high speed camera. Note: GIF/JPG images must be identical sizes.",
    .pages = kPages,
    .markup = {.params = kParams, .frame = {.memDelayAndSync = false}},
    .files = kFiles,
    .pixelBase = false,
};

}  // namespace velk::applets
