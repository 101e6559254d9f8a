#include "core/markup/markup_tables.h"

#include <algorithm>
#include <array>
#include <climits>

#include "core/text/numbers.h"

namespace velk::markup {

namespace {

constexpr ParamRow V(std::string_view name, std::string_view key) {
    return {name, key};
}
constexpr ParamRow No(std::string_view name, std::string_view key) {
    return {name, key, Conversion::EmptyToNo};
}
constexpr ParamRow Bare(std::string_view name, std::string_view key) {
    return {name, key, Conversion::Verbatim, Form::Bare};
}
constexpr ParamRow Idx(std::string_view name, std::string_view key, WordList words) {
    return {name, key, Conversion::WordIndex, Form::Quoted, words};
}
constexpr ParamRow IfSet(std::string_view name, std::string_view key) {
    return {name, key, Conversion::NonEmptyOnly};
}
constexpr ParamRow Sheet(std::string_view name, std::string_view key) {
    return {name, key, Conversion::Verbatim, Form::Quoted, {}, true};
}
constexpr ParamRow Nation(std::string_view name, std::string_view key) {
    return {name, key, Conversion::NationNumber};
}
constexpr ParamRow kEntries{"", "", Conversion::Entries};

// clang-format off

// ---- Word lists ----------------------------------------------------------

// BOOKFLIP: the last word is cut to 16 characters on the page too.
constexpr std::array<std::string_view, 8> kFlipWords{
    "IN -> up-right", "IN -> down-right", "IN -> down-left", "IN -> up-left",
    "OUT -> down-left", "OUT -> up-left", "OUT -> up-right", "OUT -> down-righ"};

constexpr std::array<std::string_view, 8> kPatternWords{
    "Small dots", "Double dots", "Stars", "Stars with central hole", "Triangles",
    "Triple dots", "Triple dots dithered 1", "Triple dots dithered 2"};

constexpr std::array<std::string_view, 34> kNations{
    "Italy", "Spain", "France", "Ireland", "Austria", "Germany", "Netherlands (Holland)",
    "Belgium", "Luxembourg", "Sweden", "Norway", "Iceland", "Groenland", "Denmark", "Finland",
    "Poland", "Hungary", "Switzerland", "South Africa", "Russia", "Japan", "Israel", "Greece",
    "Usa", "Canada", "Australia", "New Zealand", "United Kingdom", "Argentina", "Peru'",
    "Venezuela", "Mexico", "Brazil", "Colombia"};

constexpr std::array<std::string_view, 15> kRenderStyles{
    "Plain texture", "Gouraud shading", "Phong shading", "Gaussian phong shading",
    "Transparent (light)", "Transparent (medium)", "Liquid texture", "Liquid gouraud shading",
    "Liquid phong shading", "Liquid transparent", "Reflects mirror view", "Particles",
    "Darker plain texture", "Metal shading", "Environment mapping"};
constexpr std::array<std::string_view, 2> kVelkScripts{"Objects", "Labyrinth"};
constexpr std::array<std::string_view, 3> kShadows{"No", "Hires", "Lores"};
constexpr std::array<std::string_view, 3> kMainTypes{"sphere", "sheet", "cone"};
constexpr std::array<std::string_view, 4> kChildTypes{"Off", "Toroids", "Stretching spheres", "Cones"};
constexpr std::array<std::string_view, 3> kBackModes{"black", "sphere", "colour"};

constexpr std::array<std::string_view, 12> kGalaxyScripts{
    "Circular Galaxy", "Sphere -> Ring", "Tubular Galaxy", "Spiral Galaxy", "Rotating System",
    "Into Sphere", "Supernova", "Sphere -> Tubular", "Wave -> Atom", "Cone -> Wave",
    "All effects one color", "All effects all colors"};
constexpr std::array<std::string_view, 6> kGalaxyPalettes{
    "white", "red->black", "blue", "red->violet", "green", "red->white"};

// These three begin with the empty word, so an empty value becomes "0".
constexpr std::array<std::string_view, 7> kRotModes{
    "", "Zoom and rotate", "Rotate only", "Zoom only", "Distort only", "Zoom and distort",
    "Automatic"};
constexpr std::array<std::string_view, 9> kMovements{
    "", "Advance", "Back", "Anticlockwise rotation", "Clockwise rotation",
    "Advance + clockwise rotation", "Advance + anticlockwise rotation",
    "Back + clockwise rotation", "Back + anticlockwise rotation"};
// Four words occur twice; the first position always wins.
constexpr std::array<std::string_view, 28> kVoxelPalettes{
    "", "red -> blue", "orange -> green", "green -> blue", "blue -> green", "green -> red",
    "blue -> red", "yellow", "yellow -> blue", "violet", "red", "violet -> green",
    "pink -> green", "blue", "blue2", "azure", "green", "green2", "gray", "blue -> yellow",
    "yellow", "azure -> red", "green -> violet", "red", "violet", "gray", "gray2", "gray3"};

// ---- Shared frame rows ---------------------------------------------------

constexpr std::array kOverImageRows{
    No("overimg",  "OverImage"),
    V ("overimgX", "OverImgX"),
    V ("overimgY", "OverImgY"),
};

constexpr std::array kScrollTextRows{
    V("texttype",      "TextMode"),
    V("textvspace",    "TextVSpace"),
    V("textminfont",   "TextSizeMin"),
    V("textmaxfont",   "TextSizeMax"),
    V("textoffset",    "YOffset"),
    V("textspeed",     "Textspeed"),
    V("textfont",      "TextFont"),
    V("textbold",      "TextBold"),
    V("textitalic",    "TextItalic"),
    V("textsize",      "TextSize"),
    V("textshadow",    "TextShadow"),
    V("TextSColR",     "TextSColRed"),
    V("TextSColG",     "TextSColGreen"),
    V("TextSColB",     "TextSColBlu"),
    V("TextColR",      "TextColRed"),
    V("TextColG",      "TextColGreen"),
    V("TextColB",      "TextColBlu"),
    V("TextJumpAmp",   "TextJumpAmpl"),
    V("TextJumpSpd",   "TextJumpSpeed"),
    V("TextSineAmp",   "TextSineAmpl"),
    V("TextSineSpd",   "TextSineSpeed"),
    V("TextSineAngle", "TextSineAngle"),
};

// ---- Image-list applets --------------------------------------------------

constexpr std::array kCfadeRows{
    V("res",             "Res"),
    kEntries,
    V("speed",           "FrameSpeed"),
    V("pause",           "Pause"),
    V("progressivefade", "ProgFade"),
};

constexpr std::array kBookflipRows{
    V("res",       "Res"),
    kEntries,
    V("speed",     "FrameSpeed"),
    V("pause",     "Pause"),
    V("extrah",    "ExtraH"),
    V("flipcurve", "FlipCurve"),
    V("shading",   "Shading"),
    V("backR",     "BackColorR"),
    V("backG",     "BackColorG"),
    V("backB",     "BackColorB"),
};

constexpr std::array kMosaicRows{
    V ("res",         "Res"),
    kEntries,
    V ("pause",       "Pause"),
    V ("tileswidth",  "TilesWidth"),
    V ("tilesheight", "TilesHeight"),
    V ("tilesteps",   "TilesSteps"),
    No("backimage",   "BackImage"),
    V ("backr",       "BackColorR"),
    V ("backg",       "BackColorG"),
    V ("backb",       "BackColorB"),
};

constexpr std::array kCubemenuRows{
    V ("res",       "Res"),
    kEntries,
    V ("rotx",      "RotX"),
    V ("roty",      "RotY"),
    V ("rotz",      "RotZ"),
    No("backimage", "BackImage"),
    V ("backr",     "BackColorR"),
    V ("backg",     "BackColorG"),
    V ("backb",     "BackColorB"),
    V ("clearback", "ClearBack"),
};

constexpr std::array kTmapcubeRows{
    V   ("res",          "Res"),
    kEntries,
    V   ("interactive",  "InterativeMode"),
    V   ("lightsourced", "LightSource"),
    Bare("lightpower",   "LIntensity"),
    Bare("lightmin",     "LightMin"),
    Bare("lightmax",     "LightMax"),
    V   ("rotx",         "RotX"),
    V   ("roty",         "RotY"),
    V   ("rotz",         "RotZ"),
    No  ("backimage",    "BackImage"),
    V   ("backr",        "BackColorR"),
    V   ("backg",        "BackColorG"),
    V   ("backb",        "BackColorB"),
    V   ("clearback",    "ClearBack"),
};

// ---- Computed-size applets -----------------------------------------------

constexpr std::array kFireRows{
    V("fwidth",   "FireWidth"),
    V("fheigth",  "FireHeight"),
    V("resx",     "XRes"),
    V("resy",     "YRes"),
    V("fcut",     "FireCutStart"),
    V("fsub",     "FireCutValue"),
    V("deflight", "DLight"),
    V("fmode",    "FireForm"),
    V("rndrep",   "RandomRep"),
    V("paletteR", "PalR"),
    V("paletteG", "PalG"),
    V("paletteB", "PalB"),
};

constexpr std::array kFlagRows{
    V     ("res",     "FlagRes"),
    V     ("backR",   "BackColorR"),
    V     ("backG",   "BackColorG"),
    V     ("backB",   "BackColorB"),
    Idx   ("pattern", "FlagPattern", kPatternWords),
    V     ("speed",   "WindSpeed"),
    V     ("curve",   "Curve"),
    V     ("wind",    "Wind"),
    Nation("nation",  "FlagNation"),
};

constexpr std::array kFlagloadRows{
    V  ("res",      "FlagRes"),
    V  ("backR",    "BackColorR"),
    V  ("backG",    "BackColorG"),
    V  ("backB",    "BackColorB"),
    Idx("pattern",  "FlagPattern", kPatternWords),
    V  ("speed",    "WindSpeed"),
    V  ("curve",    "Curve"),
    V  ("wind",     "Wind"),
    V  ("flagload", "FlagLoad"),
};

// ---- VELK3D and GALAXY ---------------------------------------------------

constexpr std::array kVelk3dRows{
    V    ("real_width",     "RealWidth"),
    V    ("real_height",    "RealHeight"),
    IfSet("texture0",       "Texture0"),
    IfSet("texture1",       "Texture1"),
    IfSet("texture2",       "Texture2"),
    IfSet("phongmap",       "PhongMap"),
    IfSet("gaussmap",       "GPhongMap"),
    V    ("interactive",    "InterativeMode"),
    Idx  ("script",         "Script",    kVelkScripts),
    Idx  ("shadow",         "Shadow",    kShadows),
    V    ("mirror",         "Mirror"),
    V    ("lightballs",     "LightBalls"),
    Idx  ("main_type",      "MainType",  kMainTypes),
    Idx  ("main_render",    "MainRender", kRenderStyles),
    V    ("main_texture",   "MainTexture"),
    V    ("rot_x",          "RotX"),
    V    ("rot_y",          "RotY"),
    V    ("rot_z",          "RotZ"),
    // The sheet's x takes the height and its y the width.
    Sheet("sheet_x",        "SheetHeight"),
    Sheet("sheet_y",        "SheetWidth"),
    Sheet("sheet_numx",     "SheetNumX"),
    Sheet("sheet_numy",     "SheetNumY"),
    Sheet("sheet_add",      "SheetAdd"),
    Sheet("sheet_h",        "SheetH"),
    Sheet("sheet_period1",  "SheetPeriod1"),
    Sheet("sheet_period2",  "SheetPeriod2"),
    Sheet("sheet_function", "SheetFunction"),
    V    ("animlight",      "AimLight"),
    Idx  ("child_type",     "ChildType",   kChildTypes),
    Idx  ("child_render",   "ChildRender", kRenderStyles),
    V    ("child_texture",  "ChildTexture"),
    Idx  ("back_type",      "Backmode",    kBackModes),
    Idx  ("back_render",    "BackRender",  kRenderStyles),
    V    ("back_texture",   "BackTexture"),
    V    ("back_r",         "BackColorR"),
    V    ("back_g",         "BackColorG"),
    V    ("back_b",         "BackColorB"),
    V    ("fog",            "Fog"),
    V    ("fog_near",       "FogNear"),
    V    ("fog_far",        "FogFar"),
    V    ("blur_motion",    "Blur"),
};

constexpr std::array kGalaxyRows{
    V  ("particles",       "Particles"),
    V  ("random",          "Random"),
    Idx("script",          "Script",   kGalaxyScripts),
    Idx("gpalette",        "GPalette", kGalaxyPalettes),
    V  ("persist",         "Persist"),
    V  ("dinamic_persist", "DinPersist"),
    V  ("dinamic_min",     "DinPersistMin"),
    V  ("dinamic_max",     "DinPersistMax"),
};

// ---- Image-effect applets ------------------------------------------------

constexpr std::array kBumpRows{
    V   ("res",         "Res"),
    V   ("picture",     "ImageFile"),
    V   ("bump",        "AltImageFile"),
    Bare("bump_height", "BumpEight"),
    V   ("angle_x",     "AngleX"),
    V   ("angle_y",     "AngleY"),
    V   ("lightsize",   "LightSize"),
    Bare("lightpower",  "LPower"),
    Bare("lightmin",    "LMin"),
    Bare("lightmax",    "LMax"),
    V   ("interactive", "InterativeMode"),
};

constexpr std::array kDeformRows{
    V("res",     "Res"),
    V("image",   "Image"),
    V("distval", "DistValue"),
    V("dfact",   "DistFactor"),
    V("dspeed",  "DistSpeed"),
    V("doffset", "DistOffset"),
    V("xv1",     "Xv1"),
    V("yv1",     "Yv1"),
    V("xv2",     "Xv2"),
    V("yv2",     "Yv2"),
};

constexpr std::array kHuerotRows{
    V("res",      "Res"),
    V("image",    "ImageFile"),
    V("hueshift", "HueShift"),
};

constexpr std::array kLakeRows{
    V("res",         "Res"),
    V("image",       "ImageFile"),
    V("wavspeed",    "WaveSpeed"),
    V("perspective", "Perspective"),
    V("farwaving",   "FarWaving"),
    V("wind",        "Wind"),
    V("windvarval",  "WindVarVal"),
    V("windvarmin",  "WindVMin"),
    V("windvarmax",  "WindVMax"),
};

constexpr std::array kLensRows{
    V("image",       "ImageFile"),
    V("lenswidth",   "LensWidth"),
    V("distdval",    "DiagDist"),
    V("distoxy",     "XYDist"),
    V("zoomfactor",  "ZoomFactor"),
    V("interactive", "Interactive"),
    V("distort",     "Distorsion"),
    V("spdx",        "XSpeed"),
    V("spdy",        "YSpeed"),
};

constexpr std::array kRotRows{
    V  ("res",       "Res"),
    V  ("image",     "ImageFile"),
    Idx("rotmode",   "RotMode", kRotModes),
    V  ("rspeed",    "RSpeed"),
    V  ("zoommin",   "ZoomMin"),
    V  ("zoommax",   "ZoomMax"),
    V  ("zoomspd",   "ZoomSpeed"),
    V  ("modix",     "Modix"),
    V  ("modiy",     "Modiy"),
    V  ("auto1",     "Auto1"),
    V  ("auto2",     "Auto2"),
    V  ("distval",   "DistValue"),
    V  ("tile",      "TileImage"),
    No ("backimage", "BackImage"),
    V  ("backr",     "BackColorR"),
    V  ("backg",     "BackColorG"),
    V  ("backb",     "BackColorB"),
};

constexpr std::array kTunnelRows{
    V  ("res",      "Res"),
    V  ("image",    "ImageFile"),
    V  ("startx",   "XStart"),
    V  ("starty",   "YStart"),
    V  ("textw",    "ImageWidth"),
    V  ("texth",    "ImageHeight"),
    V  ("conex",    "ConeX"),
    V  ("coney",    "ConeY"),
    V  ("conez",    "ConeZ"),
    Idx("movement", "Movement", kMovements),
    V  ("effect",   "Effect"),
};

constexpr std::array kTunnel3dRows{
    V("image",         "ImageFile"),
    V("res",           "Res"),
    V("lightmin",      "LMin"),
    V("lightmax",      "LMax"),
    V("lightdec",      "LDec"),
    V("tunnelradius",  "Radius"),
    V("shade",         "Shading"),
    V("lightinv",      "Reverse"),
    V("squared",       "Square"),
    V("tunrot",        "Rotation"),
    V("tunadvance",    "Advancing"),
    V("xrot",          "RotX"),
    V("yrot",          "RotY"),
    V("zrot",          "RotZ"),
    V("interactive",   "Interactive"),
    V("bends",         "Bends"),
    V("numbends",      "NBends"),
    V("bendsizemin",   "SizeBMin"),
    V("bendsizemax",   "SizeBMax"),
    V("bendoffset",    "BOffeset"),
    V("bendoffsetinc", "BOffsetInc"),
    V("bendsizeinc",   "BSizeInc"),
};

constexpr std::array kWarpRows{
    V("res",      "Res"),
    V("image",    "ImageFile"),
    V("w1start",  "WStart1"),
    V("w2start",  "WStart2"),
    V("wadd1",    "WAdd1"),
    V("wadd2",    "WAdd2"),
    V("w1min",    "WMin1"),
    V("w1max",    "WMax1"),
    V("w2min",    "WMin2"),
    V("w2max",    "WMax2"),
    V("warpmode", "WarpMode"),
};

constexpr std::array kWaterRows{
    V("res",         "Res"),
    V("image",       "ImageFile"),
    V("light",       "Light"),
    V("autodesign",  "Autodisign"),
    V("density",     "FluidDensity"),
    V("fishnum",     "NFish"),
    V("cross",       "Cross"),
    V("crossfactor", "CrossFact"),
    V("rainsize",    "RSize"),
    V("rainfactor",  "RFactor"),
    V("srainsize",   "SRSize"),
    V("srainfactor", "SRFactor"),
    V("fixdrop",     "FixDropValue"),
    V("fixdropX",    "FixDropX"),
    V("fixdropY",    "FixDropY"),
    V("fixdropS",    "FixDropS"),
    V("fixdropF",    "FixDropF"),
};

// ---- Pattern, particle and sequence applets ------------------------------

constexpr std::array kBlobsRows{
    V("res",       "Res"),
    V("nblobs",    "NBlobs"),
    V("minspeed",  "Minspeed"),
    V("bval1",     "BVal1"),
    V("bval2",     "BVal2"),
    V("bval3",     "BVal3"),
    V("numpal",    "Colorpal"),
    V("sinemode",  "Sinemode"),
    V("starshape", "Starshape"),
    V("negative",  "Negcolor"),
};

constexpr std::array kBlurRows{
    V ("imgs",       "ImgsValue"),
    V ("format",     "FormatValue"),
    V ("nimgs",      "NumImages"),
    V ("pingpong",   "PingPong"),
    V ("doublesize", "DoubleSize"),
    V ("speed",      "Speed"),
    V ("pingpause",  "PingPause"),
    V ("pongpause",  "PongPause"),
    No("audioping",  "AudioPing"),
    No("audiopong",  "AudioPong"),
};

constexpr std::array kFlozoidsRows{
    V("numfloz",      "NFloz"),
    V("flozdistance", "Distance"),
    V("tocenter",     "ToCenter"),
    V("acceleration", "Accell"),
    V("speed",        "FlozSpeed"),
    V("sidebouncing", "SideBouncing"),
    V("fheads",       "Heads"),
    V("interactive",  "InterativeMode"),
    V("overtext",     "GoOver"),
    V("backimage",    "BackImage"),
    V("backR",        "BackColorR"),
    V("backG",        "BackColorG"),
    V("backB",        "BackColorB"),
    V("flozR1",       "FlozR1"),
    V("flozG1",       "FlozG1"),
    V("flozB1",       "FlozB1"),
    V("flozR2",       "FlozR2"),
    V("flozG2",       "FlozG2"),
    V("flozB2",       "FlozB2"),
};

constexpr std::array kFluidRows{
    V("res",         "Res"),
    V("autodesign",  "Autodisign"),
    V("density",     "FluidDensity"),
    V("fishnum",     "NFish"),
    V("rainsize",    "RSize"),
    V("rainfactor",  "RFactor"),
    V("srainsize",   "SRSize"),
    V("srainfactor", "SRFactor"),
    V("volcano",     "Volcano"),
};

constexpr std::array kIfsfractRows{
    V("dimensions",   "Dim"),
    V("branches",     "Branch"),
    V("morph_speed",  "MorphSpeed"),
    V("rot_speed",    "RotSpeed"),
    V("rot_speed2",   "RotSpeed2"),
    V("decline",      "Decline"),
    V("length",       "Length"),
    V("pensize",      "PenSize"),
    V("progress",     "Progress"),
    V("progrinverse", "ProgInverse"),
    V("progrstep",    "PenProgr"),
    V("iterskip",     "Iterskip"),
    V("ifsR1",        "Ifs1R"),
    V("ifsG1",        "Ifs1G"),
    V("ifsB1",        "Ifs1B"),
    V("ifsR2",        "Ifs2R"),
    V("ifsG2",        "Ifs2G"),
    V("ifsB2",        "Ifs2B"),
    V("overtext",     "OverText"),
    V("backimage",    "BackImage"),
    V("backR",        "BackColorR"),
    V("backG",        "BackColorG"),
    V("backB",        "BackColorB"),
};

constexpr std::array kLife2dRows{
    V("res",      "ResLife"),
    V("backR",    "BackColorR"),
    V("backG",    "BackColorG"),
    V("backB",    "BackColorB"),
    V("foreR",    "ForColorR"),
    V("foreG",    "ForColorG"),
    V("foreB",    "ForColorB"),
    V("ldensity", "LifeDensity"),
};

constexpr std::array kMandelRows{
    V("res",    "Res"),
    V("xstart", "XStart"),
    V("ystart", "YStart"),
    V("xmin",   "XMin"),
    V("xmax",   "XMax"),
    V("ymin",   "YMin"),
    V("ymax",   "YMax"),
    V("numpal", "NumPal"),
};

constexpr std::array kPlasmaRows{
    V("res",    "Res"),
    V("gen1",   "Gen1"),
    V("gen2",   "Gen2"),
    V("gen3",   "Gen3"),
    V("red1",   "Red1"),
    V("red2",   "Red2"),
    V("red3",   "Red3"),
    V("green1", "Green1"),
    V("green2", "Green2"),
    V("green3", "Green3"),
    V("blue1",  "Blu1"),
    V("blue2",  "Blu2"),
    V("blue3",  "Blu3"),
    V("speed",  "Speed"),
};

constexpr std::array kVoxelRows{
    V  ("res",       "Res"),
    V  ("shadow",    "Shadow"),
    V  ("roughness", "Roughness"),
    Idx("numpal",    "NumPal", kVoxelPalettes),
    V  ("backr",     "BackColorR"),
    V  ("backg",     "BackColorG"),
    V  ("backb",     "BackColorB"),
    V  ("horizon",   "Horizon"),
    No ("mapimg",    "ImageFile"),
};

constexpr std::array kWormholeRows{
    V("dotden",   "Dot"),
    V("backR",    "BackColorR"),
    V("backG",    "BackColorG"),
    V("backB",    "BackColorB"),
    V("xspeed",   "XSpeed"),
    V("yspeed",   "YSpeed"),
    V("negative", "Negative"),
};

// clang-format on

AppletSize FireSizeOf(const SectionReader& read) {
    return FireSize(read("XRes"), read("FireWidth"), read("YRes"), read("FireHeight"));
}

AppletSize FlagSizeOf(const SectionReader& read) {
    return FlagSize(read("Wind"), read("FlagRes"));
}

constexpr ImageEntries kNoEntries{};
constexpr ImageEntries kListEntries{0, true, false};
constexpr ImageEntries kFlipEntries{0, true, true};
constexpr ImageEntries kCubeFaceEntries{6, true, false};
constexpr ImageEntries kCubeTextureEntries{6, false, false};

// scrollText, linkAndStatus, memDelayAndSync, priorityL, fixNetscape
constexpr FrameLines kPlain{true, true, true, false, false};
constexpr FrameLines kPlainFixNetscape{true, true, true, false, true};
constexpr FrameLines kNoScrollText{false, true, true, false, false};
constexpr FrameLines kImageList{false, false, true, false, false};
constexpr FrameLines kCubeMenu{true, false, true, true, false};
constexpr FrameLines kTexturedCube{true, true, true, true, false};
constexpr FrameLines kBlur{false, true, false, false, false};

constexpr bool Q = true;   // code="x.class"
constexpr bool U = false;  // code=x.class

// clang-format off
const std::array<AppletMarkup, 30> kAppletMarkup{{
    {"BLOBS",    Q, nullptr,     Credit::B, kBlobsRows,    kNoEntries,          kPlainFixNetscape},
    {"BLUR",     Q, nullptr,     Credit::B, kBlurRows,     kNoEntries,          kBlur},
    {"BUMP",     U, nullptr,     Credit::B, kBumpRows,     kNoEntries,          kPlain},
    {"CFADE",    U, nullptr,     Credit::B, kCfadeRows,    kListEntries,        kImageList},
    {"FLAG",     Q, FlagSizeOf,  Credit::B, kFlagRows,     kNoEntries,          kPlain},
    {"CUBEMENU", U, nullptr,     Credit::B, kCubemenuRows, kCubeFaceEntries,    kCubeMenu},
    {"DEFORM",   Q, nullptr,     Credit::B, kDeformRows,   kNoEntries,          kPlain},
    {"FIRE",     Q, FireSizeOf,  Credit::B, kFireRows,     kNoEntries,          kPlainFixNetscape},
    {"FLAGLOAD", Q, FlagSizeOf,  Credit::B, kFlagloadRows, kNoEntries,          kPlain},
    {"FLOZOIDS", Q, nullptr,     Credit::B, kFlozoidsRows, kNoEntries,          kPlain},
    {"FLUID",    Q, nullptr,     Credit::B, kFluidRows,    kNoEntries,          kPlain},
    {"HUEROT",   Q, nullptr,     Credit::B, kHuerotRows,   kNoEntries,          kPlain},
    {"IFSFRACT", Q, nullptr,     Credit::B, kIfsfractRows, kNoEntries,          kPlain},
    {"LAKE",     Q, nullptr,     Credit::B, kLakeRows,     kNoEntries,          kPlain},
    {"LENS",     Q, nullptr,     Credit::B, kLensRows,     kNoEntries,          kNoScrollText},
    {"LIFE2D",   Q, nullptr,     Credit::B, kLife2dRows,   kNoEntries,          kPlain},
    {"MANDEL",   Q, nullptr,     Credit::B, kMandelRows,   kNoEntries,          kNoScrollText},
    {"PLASMA",   Q, nullptr,     Credit::B, kPlasmaRows,   kNoEntries,          kPlainFixNetscape},
    {"ROT",      Q, nullptr,     Credit::B, kRotRows,      kNoEntries,          kPlain},
    {"TMAPCUBE", Q, nullptr,     Credit::B, kTmapcubeRows, kCubeTextureEntries, kTexturedCube},
    {"TUNNEL",   Q, nullptr,     Credit::B, kTunnelRows,   kNoEntries,          kPlain},
    {"TUNNEL3D", Q, nullptr,     Credit::B, kTunnel3dRows, kNoEntries,          kPlain},
    {"VOXEL",    Q, nullptr,     Credit::B, kVoxelRows,    kNoEntries,          kPlainFixNetscape},
    {"WARP",     Q, nullptr,     Credit::B, kWarpRows,     kNoEntries,          kPlain},
    {"WATER",    Q, nullptr,     Credit::B, kWaterRows,    kNoEntries,          kPlain},
    {"WORMHOLE", Q, nullptr,     Credit::B, kWormholeRows, kNoEntries,          kPlain},
    {"GALAXY",   Q, nullptr,     Credit::A, kGalaxyRows,   kNoEntries,          kPlainFixNetscape},
    {"BOOKFLIP", Q, nullptr,     Credit::B, kBookflipRows, kFlipEntries,        kImageList},
    {"MOSAIC",   Q, nullptr,     Credit::B, kMosaicRows,   kListEntries,        kImageList},
    {"VELK3D",   Q, nullptr,     Credit::A, kVelk3dRows,   kNoEntries,          kPlain},
}};
// clang-format on

long SaturatingProduct(long a, long b) {
    long product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return ((a < 0) != (b < 0)) ? LONG_MIN : LONG_MAX;
    return product;
}

// The tag takes a decimal int; keep hand-edited giant values from wrapping.
long ToTagNumber(long value) {
    return std::clamp<long>(value, INT_MIN, INT_MAX);
}

}  // namespace

const AppletMarkup* FindAppletMarkup(std::string_view key) {
    for (const AppletMarkup& applet : kAppletMarkup) {
        if (applet.key == key)
            return &applet;
    }
    return nullptr;
}

std::span<const ParamRow> OverImageRows() {
    return kOverImageRows;
}
std::span<const ParamRow> ScrollTextRows() {
    return kScrollTextRows;
}
WordList FlipWords() {
    return kFlipWords;
}

std::string_view CreditText(Credit credit) {
    return credit == Credit::A ? "Velk Java 3D and galaxy applets by the Velk Java applet authors"
                               : "Velk Java visual-effect applets by the Velk Java applet authors";
}

std::string WordToIndex(std::string_view value, WordList words) {
    const auto it = std::find(words.begin(), words.end(), value);
    if (it == words.end())
        return std::string(value);
    return std::to_string(it - words.begin());
}

std::string NationNumber(std::string_view value) {
    const auto it = std::find(kNations.begin(), kNations.end(), value);
    if (it == kNations.end())
        return std::string(value);
    return std::to_string(it - kNations.begin() + 1);
}

AppletSize FireSize(std::string_view xRes, std::string_view fireWidth, std::string_view yRes,
                    std::string_view fireHeight) {
    return {ToTagNumber(SaturatingProduct(ParseLeadingInt(xRes), ParseLeadingInt(fireWidth))),
            ToTagNumber(SaturatingProduct(ParseLeadingInt(yRes), ParseLeadingInt(fireHeight)))};
}

AppletSize FlagSize(std::string_view wind, std::string_view flagRes) {
    // The flag size table has entries for a wind of 0 to 20 only; a value
    // edited in by hand takes the nearest end.
    const long w = std::clamp<long>(ParseLeadingInt(wind), 0, 20);
    const long r = ParseLeadingInt(flagRes);
    return {ToTagNumber(SaturatingProduct(151 + 2 * w, r)),
            ToTagNumber(SaturatingProduct(101 + 2 * w, r))};
}

}  // namespace velk::markup
