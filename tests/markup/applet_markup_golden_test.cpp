// The markup of every applet, byte for byte, from a settings file in which
// most keys hold their own name, so a row reading the wrong key shows.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "core/catalog/applet_catalog.h"
#include "core/markup/applet_markup.h"
#include "markup/markup_test_support.h"

namespace velk::test {
namespace {

// Frame values every case shares; a case's own lines come first and win.
constexpr std::string_view kCommon =
    "Width=300\n"
    "Height=200\n"
    "OverImage=over.gif\n"
    "OverImgX=5\n"
    "OverImgY=6\n"
    "Textscroll=NO\n"
    "StatusMsg=Welcome\n"
    "MemDalay=10\n"
    "TaskPriority=4\n"
    "MinSYNC=20\n"
    "FixNetscape=YES\n"
    "NoJavaMsg=<b>Java is off</b>\n"
    "RegLink=http://wrong.example/\n";

// Used by GALAXY and VELK3D; it follows the start tag and comes from no settings key, so no
// section value can change it.
constexpr std::string_view kCreditA =
    R"(<param name=credits value="Velk Java 3D and galaxy applets by the Velk Java applet authors">
)";
// The credit for every case except GALAXY and VELK3D; a new case must pick the right one of the
// two, since the compare is byte for byte.
constexpr std::string_view kCreditB =
    R"(<param name=credits value="Velk Java visual-effect applets by the Velk Java applet authors">
)";

// Built from kCommon's OverImage, OverImgX and OverImgY (over.gif, 5, 6). Every case expects these
// three lines between its own lines and its tail, so these names are emitted for every applet.
constexpr std::string_view kOverImage = R"(<param name=overimg value="over.gif">
<param name=overimgX value="5">
<param name=overimgY value="6">
)";

// clang-format off
constexpr std::string_view kTailPlain = R"(<param name=textscroll value="NO">
<param name=reglink value="http://www.example.com/">
<param name=regnewframe value="YES">
<param name=regframename value="main">
<param name=statusmsg value="Welcome">
<param name=memdelay value="10">
<param name=priority value="4">
<param name=MinSYNC value="20">
<b>Java is off</b>
</applet>
)";
// kTailPlain plus fixnetscape after MinSYNC, used by BLOBS, PLASMA, VOXEL and GALAXY; other
// applets leave out kCommon's FixNetscape=YES. As in every tail, reglink does not carry kCommon's
// RegLink value, regnewframe and regframename come from no key, memdelay takes MemDalay and
// priority takes TaskPriority.
constexpr std::string_view kTailFixNetscape = R"(<param name=textscroll value="NO">
<param name=reglink value="http://www.example.com/">
<param name=regnewframe value="YES">
<param name=regframename value="main">
<param name=statusmsg value="Welcome">
<param name=memdelay value="10">
<param name=priority value="4">
<param name=MinSYNC value="20">
<param name=fixnetscape value="YES">
<b>Java is off</b>
</applet>
)";
// Used by LENS and MANDEL: kTailPlain without the textscroll line, even though kCommon sets
// Textscroll=NO.
constexpr std::string_view kTailNoScrollText = R"(<param name=reglink value="http://www.example.com/">
<param name=regnewframe value="YES">
<param name=regframename value="main">
<param name=statusmsg value="Welcome">
<param name=memdelay value="10">
<param name=priority value="4">
<param name=MinSYNC value="20">
<b>Java is off</b>
</applet>
)";
// Used by CFADE, BOOKFLIP and MOSAIC: no textscroll, reglink or statusmsg, because these applets
// write a link and status line for each image among their own lines.
constexpr std::string_view kTailImageList = R"(<param name=regnewframe value="YES">
<param name=regframename value="main">
<param name=memdelay value="10">
<param name=priority value="4">
<param name=MinSYNC value="20">
<b>Java is off</b>
</applet>
)";
// CUBEMENU keeps textscroll but drops reglink and statusmsg, and adds priorityL right after
// priority.
constexpr std::string_view kTailCubeMenu = R"(<param name=textscroll value="NO">
<param name=regnewframe value="YES">
<param name=regframename value="main">
<param name=memdelay value="10">
<param name=priority value="4">
<param name=priorityL value="3">
<param name=MinSYNC value="20">
<b>Java is off</b>
</applet>
)";
// TMAPCUBE's tail: kTailPlain with priorityL inserted after priority.
constexpr std::string_view kTailTexturedCube = R"(<param name=textscroll value="NO">
<param name=reglink value="http://www.example.com/">
<param name=regnewframe value="YES">
<param name=regframename value="main">
<param name=statusmsg value="Welcome">
<param name=memdelay value="10">
<param name=priority value="4">
<param name=priorityL value="3">
<param name=MinSYNC value="20">
<b>Java is off</b>
</applet>
)";
// BLUR keeps only reglink, regnewframe, regframename, statusmsg and priority; textscroll, memdelay
// and MinSYNC are left out although kCommon sets all three.
constexpr std::string_view kTailBlur = R"(<param name=reglink value="http://www.example.com/">
<param name=regnewframe value="YES">
<param name=regframename value="main">
<param name=statusmsg value="Welcome">
<param name=priority value="4">
<b>Java is off</b>
</applet>
)";
// clang-format on

struct GoldenCase {
    // Both the section name written to the settings file and the key given to BuildAppletMarkup;
    // the coverage check matches it against AllApplets, so it must equal the catalog key exactly.
    std::string_view key;
    // A param whose expected value is a key's name shows which key it reads: BLOBS expects numpal
    // "Colorpal", so numpal is fed by Colorpal. The names must match the keys read letter for
    // letter, as with InterativeMode.
    std::string_view selfKeys;  // blank-separated keys that hold their own name
    // Holds what self-naming can't test: choice text that becomes a number (FlagPattern=Triangles
    // gives pattern 4), image lists, and decoys like DEFORM's ImageFile=not-this.gif, which must
    // not appear because image reads Image. Each string ends in a newline or is empty.
    std::string_view own;       // further key=value lines of the section
    // Most cases expect kCommon's 300 x 200, but FIRE, FLAG and FLAGLOAD expect other sizes, and
    // code= is unquoted for BUMP, CFADE and CUBEMENU; the byte compare pins both.
    std::string_view tag;       // the start tag line
    std::string_view credit;
    // Image lists as traced: CFADE stops at its empty Image_3 so Image_4 is not emitted, and a
    // missing Link_2 becomes "NO"; CUBEMENU emits six of seven images with "" for missing status
    // lines; TMAPCUBE emits images only; MOSAIC turns an empty Link_1 into "NO".
    std::string_view lines;  // the applet's own lines
    // FIRE's tail string also holds its scroll-text block, whose textscroll value firescr.txt
    // comes from its own Textscroll line winning over kCommon's NO.
    std::string_view tail;   // the frame lines after the over-image lines
};

// clang-format off
const GoldenCase kGoldenCases[] = {
{"BLOBS", "Res NBlobs Minspeed BVal1 BVal2 BVal3 Colorpal Sinemode Starshape Negcolor", "",
R"(<applet code="fxblobs.class" width=300 height=200>
)", kCreditB, R"(<param name=res value="Res">
<param name=nblobs value="NBlobs">
<param name=minspeed value="Minspeed">
<param name=bval1 value="BVal1">
<param name=bval2 value="BVal2">
<param name=bval3 value="BVal3">
<param name=numpal value="Colorpal">
<param name=sinemode value="Sinemode">
<param name=starshape value="Starshape">
<param name=negative value="Negcolor">
)", kTailFixNetscape},

{"BLUR", "ImgsValue FormatValue NumImages PingPong DoubleSize Speed PingPause PongPause",
"AudioPing=ping.au\n",
R"(<applet code="fxblur.class" width=300 height=200>
)", kCreditB, R"(<param name=imgs value="ImgsValue">
<param name=format value="FormatValue">
<param name=nimgs value="NumImages">
<param name=pingpong value="PingPong">
<param name=doublesize value="DoubleSize">
<param name=speed value="Speed">
<param name=pingpause value="PingPause">
<param name=pongpause value="PongPause">
<param name=audioping value="ping.au">
<param name=audiopong value="NO">
)", kTailBlur},

{"BUMP", "Res ImageFile AltImageFile AngleX AngleY LightSize InterativeMode",
"BumpEight=12\nLPower=80\nLMin=10\nLMax=250\n",
R"(<applet code=fxbump.class width=300 height=200>
)", kCreditB, R"(<param name=res value="Res">
<param name=picture value="ImageFile">
<param name=bump value="AltImageFile">
<param name=bump_height value=12>
<param name=angle_x value="AngleX">
<param name=angle_y value="AngleY">
<param name=lightsize value="LightSize">
<param name=lightpower value=80>
<param name=lightmin value=10>
<param name=lightmax value=250>
<param name=interactive value="InterativeMode">
)", kTailPlain},

{"CFADE", "",
"Res=1\nImage_1=a.jpg\nLink_1=http://a.example/\nStatusMsg_1=First\nImage_2=b.jpg\n"
"StatusMsg_2=Second\nImage_3=\nImage_4=d.jpg\nFrameSpeed=5\nPause=1000\nProgFade=YES\n",
R"(<applet code=fxcfade.class width=300 height=200>
)", kCreditB, R"(<param name=res value="1">
<param name=image1 value="a.jpg">
<param name=link1 value="http://a.example/">
<param name=statusmsg1 value="First">
<param name=image2 value="b.jpg">
<param name=link2 value="NO">
<param name=statusmsg2 value="Second">
<param name=speed value="5">
<param name=pause value="1000">
<param name=progressivefade value="YES">
)", kTailImageList},

{"FLAG", "BackColorR BackColorG BackColorB WindSpeed Curve",
"FlagRes=3\nWind=8\nFlagPattern=Triangles\nFlagNation=Colombia\n",
R"(<applet code="fxflag.class" width=501 height=351>
)", kCreditB, R"(<param name=res value="3">
<param name=backR value="BackColorR">
<param name=backG value="BackColorG">
<param name=backB value="BackColorB">
<param name=pattern value="4">
<param name=speed value="WindSpeed">
<param name=curve value="Curve">
<param name=wind value="8">
<param name=nation value="34">
)", kTailPlain},

{"CUBEMENU", "RotX RotY RotZ BackColorR BackColorG BackColorB ClearBack",
"Res=1\nImage_1=f1.jpg\nLink_1=l1.html\nStatusMsg_1=s1\nImage_2=f2.jpg\nImage_3=f3.jpg\n"
"Image_4=f4.jpg\nImage_5=f5.jpg\nImage_6=f6.jpg\nImage_7=f7.jpg\nLink_7=l7.html\n",
R"(<applet code=fxcubemenu.class width=300 height=200>
)", kCreditB, R"(<param name=res value="1">
<param name=image1 value="f1.jpg">
<param name=link1 value="l1.html">
<param name=statusmsg1 value="s1">
<param name=image2 value="f2.jpg">
<param name=link2 value="NO">
<param name=statusmsg2 value="">
<param name=image3 value="f3.jpg">
<param name=link3 value="NO">
<param name=statusmsg3 value="">
<param name=image4 value="f4.jpg">
<param name=link4 value="NO">
<param name=statusmsg4 value="">
<param name=image5 value="f5.jpg">
<param name=link5 value="NO">
<param name=statusmsg5 value="">
<param name=image6 value="f6.jpg">
<param name=link6 value="NO">
<param name=statusmsg6 value="">
<param name=rotx value="RotX">
<param name=roty value="RotY">
<param name=rotz value="RotZ">
<param name=backimage value="NO">
<param name=backr value="BackColorR">
<param name=backg value="BackColorG">
<param name=backb value="BackColorB">
<param name=clearback value="ClearBack">
)", kTailCubeMenu},

{"DEFORM", "Res Image DistValue DistFactor DistSpeed DistOffset Xv1 Yv1 Xv2 Yv2",
"ImageFile=not-this.gif\n",
R"(<applet code="fxdeform.class" width=300 height=200>
)", kCreditB, R"(<param name=res value="Res">
<param name=image value="Image">
<param name=distval value="DistValue">
<param name=dfact value="DistFactor">
<param name=dspeed value="DistSpeed">
<param name=doffset value="DistOffset">
<param name=xv1 value="Xv1">
<param name=yv1 value="Yv1">
<param name=xv2 value="Xv2">
<param name=yv2 value="Yv2">
)", kTailPlain},

// FIRE shows the whole scroll-text block; its size comes from its own keys.
{"FIRE",
"FireCutStart FireCutValue DLight FireForm RandomRep PalR PalG PalB TextMode TextVSpace "
"TextSizeMin TextSizeMax YOffset Textspeed TextFont TextBold TextItalic TextSize TextShadow "
"TextSColRed TextSColGreen TextSColBlu TextColRed TextColGreen TextColBlu TextJumpAmpl "
"TextJumpSpeed TextSineAmpl TextSineSpeed TextSineAngle",
"FireWidth=160\nFireHeight=60\nXRes=2\nYRes=2\nTextscroll=firescr.txt\n",
R"(<applet code="fxfire.class" width=320 height=120>
)", kCreditB, R"(<param name=fwidth value="160">
<param name=fheigth value="60">
<param name=resx value="2">
<param name=resy value="2">
<param name=fcut value="FireCutStart">
<param name=fsub value="FireCutValue">
<param name=deflight value="DLight">
<param name=fmode value="FireForm">
<param name=rndrep value="RandomRep">
<param name=paletteR value="PalR">
<param name=paletteG value="PalG">
<param name=paletteB value="PalB">
)", R"(<param name=textscroll value="firescr.txt">
<param name=texttype value="TextMode">
<param name=textvspace value="TextVSpace">
<param name=textminfont value="TextSizeMin">
<param name=textmaxfont value="TextSizeMax">
<param name=textoffset value="YOffset">
<param name=textspeed value="Textspeed">
<param name=textfont value="TextFont">
<param name=textbold value="TextBold">
<param name=textitalic value="TextItalic">
<param name=textsize value="TextSize">
<param name=textshadow value="TextShadow">
<param name=TextSColR value="TextSColRed">
<param name=TextSColG value="TextSColGreen">
<param name=TextSColB value="TextSColBlu">
<param name=TextColR value="TextColRed">
<param name=TextColG value="TextColGreen">
<param name=TextColB value="TextColBlu">
<param name=TextJumpAmp value="TextJumpAmpl">
<param name=TextJumpSpd value="TextJumpSpeed">
<param name=TextSineAmp value="TextSineAmpl">
<param name=TextSineSpd value="TextSineSpeed">
<param name=TextSineAngle value="TextSineAngle">
<param name=reglink value="http://www.example.com/">
<param name=regnewframe value="YES">
<param name=regframename value="main">
<param name=statusmsg value="Welcome">
<param name=memdelay value="10">
<param name=priority value="4">
<param name=MinSYNC value="20">
<param name=fixnetscape value="YES">
<b>Java is off</b>
</applet>
)"},

{"FLAGLOAD", "BackColorR BackColorG BackColorB WindSpeed Curve",
"FlagRes=2\nWind=20\nFlagPattern=Small dots\nFlagLoad=myflag.gif\nFlagNation=Italy\n",
R"(<applet code="fxflagload.class" width=382 height=282>
)", kCreditB, R"(<param name=res value="2">
<param name=backR value="BackColorR">
<param name=backG value="BackColorG">
<param name=backB value="BackColorB">
<param name=pattern value="0">
<param name=speed value="WindSpeed">
<param name=curve value="Curve">
<param name=wind value="20">
<param name=flagload value="myflag.gif">
)", kTailPlain},

{"FLOZOIDS",
"NFloz Distance ToCenter Accell FlozSpeed SideBouncing Heads InterativeMode GoOver BackColorR "
"BackColorG BackColorB FlozR1 FlozG1 FlozB1 FlozR2 FlozG2 FlozB2", "",
R"(<applet code="fxflozoids.class" width=300 height=200>
)", kCreditB, R"(<param name=numfloz value="NFloz">
<param name=flozdistance value="Distance">
<param name=tocenter value="ToCenter">
<param name=acceleration value="Accell">
<param name=speed value="FlozSpeed">
<param name=sidebouncing value="SideBouncing">
<param name=fheads value="Heads">
<param name=interactive value="InterativeMode">
<param name=overtext value="GoOver">
<param name=backimage value="">
<param name=backR value="BackColorR">
<param name=backG value="BackColorG">
<param name=backB value="BackColorB">
<param name=flozR1 value="FlozR1">
<param name=flozG1 value="FlozG1">
<param name=flozB1 value="FlozB1">
<param name=flozR2 value="FlozR2">
<param name=flozG2 value="FlozG2">
<param name=flozB2 value="FlozB2">
)", kTailPlain},

{"FLUID", "Res Autodisign FluidDensity NFish RSize RFactor SRSize SRFactor Volcano", "",
R"(<applet code="fxfluid.class" width=300 height=200>
)", kCreditB, R"(<param name=res value="Res">
<param name=autodesign value="Autodisign">
<param name=density value="FluidDensity">
<param name=fishnum value="NFish">
<param name=rainsize value="RSize">
<param name=rainfactor value="RFactor">
<param name=srainsize value="SRSize">
<param name=srainfactor value="SRFactor">
<param name=volcano value="Volcano">
)", kTailPlain},

{"HUEROT", "Res ImageFile HueShift", "",
R"(<applet code="fxhuerot.class" width=300 height=200>
)", kCreditB, R"(<param name=res value="Res">
<param name=image value="ImageFile">
<param name=hueshift value="HueShift">
)", kTailPlain},

{"IFSFRACT",
"Dim Branch MorphSpeed RotSpeed RotSpeed2 Decline Length PenSize Progress ProgInverse PenProgr "
"Iterskip Ifs1R Ifs1G Ifs1B Ifs2R Ifs2G Ifs2B OverText BackColorR BackColorG BackColorB", "",
R"(<applet code="fxifsfract.class" width=300 height=200>
)", kCreditB, R"(<param name=dimensions value="Dim">
<param name=branches value="Branch">
<param name=morph_speed value="MorphSpeed">
<param name=rot_speed value="RotSpeed">
<param name=rot_speed2 value="RotSpeed2">
<param name=decline value="Decline">
<param name=length value="Length">
<param name=pensize value="PenSize">
<param name=progress value="Progress">
<param name=progrinverse value="ProgInverse">
<param name=progrstep value="PenProgr">
<param name=iterskip value="Iterskip">
<param name=ifsR1 value="Ifs1R">
<param name=ifsG1 value="Ifs1G">
<param name=ifsB1 value="Ifs1B">
<param name=ifsR2 value="Ifs2R">
<param name=ifsG2 value="Ifs2G">
<param name=ifsB2 value="Ifs2B">
<param name=overtext value="OverText">
<param name=backimage value="">
<param name=backR value="BackColorR">
<param name=backG value="BackColorG">
<param name=backB value="BackColorB">
)", kTailPlain},

{"LAKE", "Res ImageFile WaveSpeed Perspective FarWaving Wind WindVarVal WindVMin WindVMax", "",
R"(<applet code="fxlake.class" width=300 height=200>
)", kCreditB, R"(<param name=res value="Res">
<param name=image value="ImageFile">
<param name=wavspeed value="WaveSpeed">
<param name=perspective value="Perspective">
<param name=farwaving value="FarWaving">
<param name=wind value="Wind">
<param name=windvarval value="WindVarVal">
<param name=windvarmin value="WindVMin">
<param name=windvarmax value="WindVMax">
)", kTailPlain},

{"LENS", "ImageFile LensWidth DiagDist XYDist ZoomFactor Interactive Distorsion XSpeed YSpeed",
"Res=1\n",
R"(<applet code="fxlens.class" width=300 height=200>
)", kCreditB, R"(<param name=image value="ImageFile">
<param name=lenswidth value="LensWidth">
<param name=distdval value="DiagDist">
<param name=distoxy value="XYDist">
<param name=zoomfactor value="ZoomFactor">
<param name=interactive value="Interactive">
<param name=distort value="Distorsion">
<param name=spdx value="XSpeed">
<param name=spdy value="YSpeed">
)", kTailNoScrollText},

{"LIFE2D", "ResLife BackColorR BackColorG BackColorB ForColorR ForColorG ForColorB LifeDensity",
"",
R"(<applet code="fxlife2d.class" width=300 height=200>
)", kCreditB, R"(<param name=res value="ResLife">
<param name=backR value="BackColorR">
<param name=backG value="BackColorG">
<param name=backB value="BackColorB">
<param name=foreR value="ForColorR">
<param name=foreG value="ForColorG">
<param name=foreB value="ForColorB">
<param name=ldensity value="LifeDensity">
)", kTailPlain},

{"MANDEL", "Res XStart YStart XMin XMax YMin YMax NumPal", "",
R"(<applet code="fxmandel.class" width=300 height=200>
)", kCreditB, R"(<param name=res value="Res">
<param name=xstart value="XStart">
<param name=ystart value="YStart">
<param name=xmin value="XMin">
<param name=xmax value="XMax">
<param name=ymin value="YMin">
<param name=ymax value="YMax">
<param name=numpal value="NumPal">
)", kTailNoScrollText},

{"PLASMA", "Res Gen1 Gen2 Gen3 Red1 Red2 Red3 Green1 Green2 Green3 Blu1 Blu2 Blu3 Speed", "",
R"(<applet code="fxplasma.class" width=300 height=200>
)", kCreditB, R"(<param name=res value="Res">
<param name=gen1 value="Gen1">
<param name=gen2 value="Gen2">
<param name=gen3 value="Gen3">
<param name=red1 value="Red1">
<param name=red2 value="Red2">
<param name=red3 value="Red3">
<param name=green1 value="Green1">
<param name=green2 value="Green2">
<param name=green3 value="Green3">
<param name=blue1 value="Blu1">
<param name=blue2 value="Blu2">
<param name=blue3 value="Blu3">
<param name=speed value="Speed">
)", kTailFixNetscape},

{"ROT",
"Res ImageFile RSpeed ZoomMin ZoomMax ZoomSpeed Modix Modiy Auto1 Auto2 DistValue TileImage "
"BackColorR BackColorG BackColorB", "RotMode=Automatic\n",
R"(<applet code="fxrot.class" width=300 height=200>
)", kCreditB, R"(<param name=res value="Res">
<param name=image value="ImageFile">
<param name=rotmode value="6">
<param name=rspeed value="RSpeed">
<param name=zoommin value="ZoomMin">
<param name=zoommax value="ZoomMax">
<param name=zoomspd value="ZoomSpeed">
<param name=modix value="Modix">
<param name=modiy value="Modiy">
<param name=auto1 value="Auto1">
<param name=auto2 value="Auto2">
<param name=distval value="DistValue">
<param name=tile value="TileImage">
<param name=backimage value="NO">
<param name=backr value="BackColorR">
<param name=backg value="BackColorG">
<param name=backb value="BackColorB">
)", kTailPlain},

{"TMAPCUBE",
"InterativeMode LightSource RotX RotY RotZ BackColorR BackColorG BackColorB ClearBack",
"Res=1\nImage_1=t1.jpg\nLink_1=never.html\nStatusMsg_1=never\nImage_2=t2.jpg\nLIntensity=80\n"
"LightMin=5\nLightMax=200\nBackImage=back.jpg\n",
R"(<applet code="fxtmapcube.class" width=300 height=200>
)", kCreditB, R"(<param name=res value="1">
<param name=image1 value="t1.jpg">
<param name=image2 value="t2.jpg">
<param name=interactive value="InterativeMode">
<param name=lightsourced value="LightSource">
<param name=lightpower value=80>
<param name=lightmin value=5>
<param name=lightmax value=200>
<param name=rotx value="RotX">
<param name=roty value="RotY">
<param name=rotz value="RotZ">
<param name=backimage value="back.jpg">
<param name=backr value="BackColorR">
<param name=backg value="BackColorG">
<param name=backb value="BackColorB">
<param name=clearback value="ClearBack">
)", kTailTexturedCube},

{"TUNNEL", "Res ImageFile XStart YStart ImageWidth ImageHeight ConeX ConeY ConeZ Effect",
"Movement=Back + anticlockwise rotation\n",
R"(<applet code="fxtunnel.class" width=300 height=200>
)", kCreditB, R"(<param name=res value="Res">
<param name=image value="ImageFile">
<param name=startx value="XStart">
<param name=starty value="YStart">
<param name=textw value="ImageWidth">
<param name=texth value="ImageHeight">
<param name=conex value="ConeX">
<param name=coney value="ConeY">
<param name=conez value="ConeZ">
<param name=movement value="8">
<param name=effect value="Effect">
)", kTailPlain},

{"TUNNEL3D",
"ImageFile Res LMin LMax LDec Radius Shading Reverse Square Rotation Advancing RotX RotY RotZ "
"Interactive Bends NBends SizeBMin SizeBMax BOffeset BOffsetInc BSizeInc", "",
R"(<applet code="fxtunnel3d.class" width=300 height=200>
)", kCreditB, R"(<param name=image value="ImageFile">
<param name=res value="Res">
<param name=lightmin value="LMin">
<param name=lightmax value="LMax">
<param name=lightdec value="LDec">
<param name=tunnelradius value="Radius">
<param name=shade value="Shading">
<param name=lightinv value="Reverse">
<param name=squared value="Square">
<param name=tunrot value="Rotation">
<param name=tunadvance value="Advancing">
<param name=xrot value="RotX">
<param name=yrot value="RotY">
<param name=zrot value="RotZ">
<param name=interactive value="Interactive">
<param name=bends value="Bends">
<param name=numbends value="NBends">
<param name=bendsizemin value="SizeBMin">
<param name=bendsizemax value="SizeBMax">
<param name=bendoffset value="BOffeset">
<param name=bendoffsetinc value="BOffsetInc">
<param name=bendsizeinc value="BSizeInc">
)", kTailPlain},

{"VOXEL", "Res Shadow Roughness BackColorR BackColorG BackColorB Horizon", "NumPal=gray3\n",
R"(<applet code="fxvoxel.class" width=300 height=200>
)", kCreditB, R"(<param name=res value="Res">
<param name=shadow value="Shadow">
<param name=roughness value="Roughness">
<param name=numpal value="27">
<param name=backr value="BackColorR">
<param name=backg value="BackColorG">
<param name=backb value="BackColorB">
<param name=horizon value="Horizon">
<param name=mapimg value="NO">
)", kTailFixNetscape},

{"WARP", "Res ImageFile WStart1 WStart2 WAdd1 WAdd2 WMin1 WMax1 WMin2 WMax2 WarpMode", "",
R"(<applet code="fxwarp.class" width=300 height=200>
)", kCreditB, R"(<param name=res value="Res">
<param name=image value="ImageFile">
<param name=w1start value="WStart1">
<param name=w2start value="WStart2">
<param name=wadd1 value="WAdd1">
<param name=wadd2 value="WAdd2">
<param name=w1min value="WMin1">
<param name=w1max value="WMax1">
<param name=w2min value="WMin2">
<param name=w2max value="WMax2">
<param name=warpmode value="WarpMode">
)", kTailPlain},

{"WATER",
"Res ImageFile Light Autodisign FluidDensity NFish Cross CrossFact RSize RFactor SRSize "
"SRFactor FixDropValue FixDropX FixDropY FixDropS FixDropF", "",
R"(<applet code="fxwater.class" width=300 height=200>
)", kCreditB, R"(<param name=res value="Res">
<param name=image value="ImageFile">
<param name=light value="Light">
<param name=autodesign value="Autodisign">
<param name=density value="FluidDensity">
<param name=fishnum value="NFish">
<param name=cross value="Cross">
<param name=crossfactor value="CrossFact">
<param name=rainsize value="RSize">
<param name=rainfactor value="RFactor">
<param name=srainsize value="SRSize">
<param name=srainfactor value="SRFactor">
<param name=fixdrop value="FixDropValue">
<param name=fixdropX value="FixDropX">
<param name=fixdropY value="FixDropY">
<param name=fixdropS value="FixDropS">
<param name=fixdropF value="FixDropF">
)", kTailPlain},

{"WORMHOLE", "Dot BackColorR BackColorG BackColorB XSpeed YSpeed Negative", "",
R"(<applet code="fxwormhole.class" width=300 height=200>
)", kCreditB, R"(<param name=dotden value="Dot">
<param name=backR value="BackColorR">
<param name=backG value="BackColorG">
<param name=backB value="BackColorB">
<param name=xspeed value="XSpeed">
<param name=yspeed value="YSpeed">
<param name=negative value="Negative">
)", kTailPlain},

{"GALAXY", "Particles Random Persist DinPersist DinPersistMin DinPersistMax",
"Script=All effects all colors\nGPalette=red->white\n",
R"(<applet code="fxgalaxy.class" width=300 height=200>
)", kCreditA, R"(<param name=particles value="Particles">
<param name=random value="Random">
<param name=script value="11">
<param name=gpalette value="5">
<param name=persist value="Persist">
<param name=dinamic_persist value="DinPersist">
<param name=dinamic_min value="DinPersistMin">
<param name=dinamic_max value="DinPersistMax">
)", kTailFixNetscape},

{"BOOKFLIP", "FrameSpeed Pause ExtraH FlipCurve Shading BackColorR BackColorG BackColorB",
"Res=2\nImage_1=p1.gif\nLink_1=one.html\nStatusMsg_1=One\nFlip_1=OUT -> up-left\n"
"Image_2=p2.gif\nFlip_2=OUT -> down-righ\n",
R"(<applet code="fxbookflip.class" width=300 height=200>
)", kCreditB, R"(<param name=res value="2">
<param name=image1 value="p1.gif">
<param name=link1 value="one.html">
<param name=statusmsg1 value="One">
<param name=flip1 value="5">
<param name=image2 value="p2.gif">
<param name=link2 value="NO">
<param name=statusmsg2 value="">
<param name=flip2 value="7">
<param name=speed value="FrameSpeed">
<param name=pause value="Pause">
<param name=extrah value="ExtraH">
<param name=flipcurve value="FlipCurve">
<param name=shading value="Shading">
<param name=backR value="BackColorR">
<param name=backG value="BackColorG">
<param name=backB value="BackColorB">
)", kTailImageList},

{"MOSAIC", "Pause TilesWidth TilesHeight TilesSteps BackColorR BackColorG BackColorB",
"Res=1\nImage_1=m1.jpg\nLink_1=\nStatusMsg_1=Hi\nImage_2=\nImage_3=m3.jpg\n",
R"(<applet code="fxmosaic.class" width=300 height=200>
)", kCreditB, R"(<param name=res value="1">
<param name=image1 value="m1.jpg">
<param name=link1 value="NO">
<param name=statusmsg1 value="Hi">
<param name=pause value="Pause">
<param name=tileswidth value="TilesWidth">
<param name=tilesheight value="TilesHeight">
<param name=tilesteps value="TilesSteps">
<param name=backimage value="NO">
<param name=backr value="BackColorR">
<param name=backg value="BackColorG">
<param name=backb value="BackColorB">
)", kTailImageList},

{"VELK3D",
"RealWidth RealHeight Texture0 Texture2 PhongMap GPhongMap InterativeMode Mirror LightBalls "
"MainTexture RotX RotY RotZ SheetHeight SheetWidth SheetNumX SheetNumY SheetAdd SheetH "
"SheetPeriod1 SheetPeriod2 SheetFunction AimLight ChildTexture BackTexture BackColorR "
"BackColorG BackColorB Fog FogNear FogFar Blur",
"MainType=sheet\nTexture1=\nScript=Labyrinth\nShadow=Lores\nMainRender=Environment mapping\n"
"ChildType=\nChildRender=Particles\nBackmode=colour\nBackRender=Plain texture\n",
R"(<applet code="fxvelk3d.class" width=300 height=200>
)", kCreditA, R"(<param name=real_width value="RealWidth">
<param name=real_height value="RealHeight">
<param name=texture0 value="Texture0">
<param name=texture2 value="Texture2">
<param name=phongmap value="PhongMap">
<param name=gaussmap value="GPhongMap">
<param name=interactive value="InterativeMode">
<param name=script value="1">
<param name=shadow value="2">
<param name=mirror value="Mirror">
<param name=lightballs value="LightBalls">
<param name=main_type value="1">
<param name=main_render value="14">
<param name=main_texture value="MainTexture">
<param name=rot_x value="RotX">
<param name=rot_y value="RotY">
<param name=rot_z value="RotZ">
<param name=sheet_x value="SheetHeight">
<param name=sheet_y value="SheetWidth">
<param name=sheet_numx value="SheetNumX">
<param name=sheet_numy value="SheetNumY">
<param name=sheet_add value="SheetAdd">
<param name=sheet_h value="SheetH">
<param name=sheet_period1 value="SheetPeriod1">
<param name=sheet_period2 value="SheetPeriod2">
<param name=sheet_function value="SheetFunction">
<param name=animlight value="AimLight">
<param name=child_type value="">
<param name=child_render value="11">
<param name=child_texture value="ChildTexture">
<param name=back_type value="2">
<param name=back_render value="0">
<param name=back_texture value="BackTexture">
<param name=back_r value="BackColorR">
<param name=back_g value="BackColorG">
<param name=back_b value="BackColorB">
<param name=fog value="Fog">
<param name=fog_near value="FogNear">
<param name=fog_far value="FogFar">
<param name=blur_motion value="Blur">
)", kTailPlain},
};
// clang-format on

std::string SectionOf(const GoldenCase& c) {
    // Self-named keys come first, then own, then kCommon: HUEROT gives "Res=Res",
    // "ImageFile=ImageFile" and "HueShift=HueShift" lines, followed by kCommon.
    std::string section;
    // Splits on any whitespace; an empty list, as for CFADE, adds no lines.
    std::istringstream keys{std::string(c.selfKeys)};
    for (std::string key; keys >> key;)
        section += key + "=" + key + "\n";
    // own sits before kCommon, so where both set a key (FIRE's Textscroll) the earlier line is the
    // one the markup must show.
    section += c.own;
    section += kCommon;
    return section;
}

// Each case's section is written to its own settings file, read back through a SettingsStore and
// compared whole with BuildAppletMarkup's output; then every catalog applet must have a case.
TEST(AppletMarkupGolden, EveryAppletByteForByte) {
    // Views into kGoldenCases' static keys, valid for the whole test.
    std::set<std::string_view> covered;
    for (const GoldenCase& c : kGoldenCases) {
        SCOPED_TRACE(std::string(c.key));
        covered.insert(c.key);
        // A fresh file per case, so a key written for one applet can't satisfy another's markup.
        MarkupSettings settings;
        settings.Write(c.key, SectionOf(c));
        // The store is opened after the section is written, so it reads the finished file.
        SettingsStore store(settings.file());

        // The order is tag, credit, own lines, over-image lines, tail; the raw strings use \n line
        // ends and the whole is passed through Crlf before the compare.
        const std::string expected =
            Crlf(std::string(c.tag) + std::string(c.credit) + std::string(c.lines) +
                 std::string(kOverImage) + std::string(c.tail));
        EXPECT_EQ(BuildAppletMarkup(store, c.key), expected);
    }
    // This loop only catches catalog applets with no case; a case key missing from the catalog is
    // not reported here.
    for (const AppletInfo& applet : AllApplets()) {
        EXPECT_TRUE(covered.count(applet.key)) << "no golden markup for " << applet.key;
    }
}

}  // namespace
}  // namespace velk::test
