// How closely each effect of the script runtime must match its Java applet,
// frame by frame. Integer effects match exactly; where the Java applet draws
// with floating point or with the platform's 2D drawing (lines, ovals,
// scaled pictures), a few pixels may differ by a little.
//   slack: the largest channel difference that still counts as equal
//   share: the share of pixels allowed to differ by more than slack
//   frames: the frame numbers compared
//   compare: 'buffer' (the default: a pixel effect's own picture, else the
//            screen) or 'screen' (what the applet shows, over image and all)
//   textOf: for a run with a scroll text, the name of the run without it;
//           fonts are drawn differently by each implementation, so the
//           text layer (what differs from that run) is compared by place,
//           size and colour instead of pixel by pixel
//   variants: further runs with some parameters changed, each
//             {name, params: {NAME: 'value'}, and optionally its own
//             slack, share, frames}; they reach the modes the shipped
//             defaults do not show.
//   mouse: events given to the applet on the way, [[N, kind, x, y], ...]:
//          after N frames, kind one of entered, exited, pressed, released,
//          moved, dragged, clicked, at applet pixel (x, y)
//   missingFiles: true for a run that names files that do not exist on
//          purpose (to show an applet's stand-in): the page's failed loads
//          of them are expected
//   moving: true for a run whose every compared frame must differ from
//          the one before, in both implementations (the picture still moves)
export const DEFAULT_FRAMES = [1, 2, 10, 40, 120];

// The scroll text in every mode, over FIRE (compared against FIRE's own
// shipped run without a text).
const TEXT = {textscroll: 'firescr.txt', textsize: '22', textbold: 'YES', textshadow: 'YES', TextColR: '40',
              TextColG: '220', TextColB: '255', TextSColR: '90', TextSColG: '0', TextSColB: '120'};
const TEXT_RUNS = [
    {name: 'text-horizontal', params: {...TEXT, texttype: 'horizontal', textspeed: '3', textoffset: '20',
                                       TextJumpAmp: '8', TextJumpSpd: '9'}},
    {name: 'text-vertical', params: {...TEXT, texttype: 'vertical', textspeed: '1', TextSineAmp: '6',
                                     TextSineSpd: '5', TextSineAngle: '30'}},
    {name: 'text-zooming', params: {...TEXT, texttype: 'zooming', textminfont: '10', textmaxfont: '40', textspeed: '1'}},
    {name: 'text-invzooming', params: {...TEXT, texttype: 'invzooming', textminfont: '10', textmaxfont: '40',
                                       textspeed: '1', textfont: 'TimesRoman', textitalic: 'YES'}},
].map((r) => ({...r, textOf: 'default', compare: 'screen', frames: [40, 120]}));

// A scene of a GALAXY script lasts 360 frames: it holds its first shape,
// morphs (frames 108 to 252 of the scene) and holds the second.
const GALAXY_SCENE_FRAMES = [2, 90, 150, 200, 300];
// Scripts 10 and 11 play the scenes in turn, 11 with the six palettes in
// turn: one frame in the morph of each scene.
const galaxyScenes = (n) => Array.from({length: n}, (_, k) => k * 360 + 150);

// FLAG: every nation other than the default's, with the dot patterns,
// wind, speed, curve, size and back colour varied along the way.
const FLAG_NATIONS = Array.from({length: 33}, (_, i) => {
    const nation = i + 2;
    return {
        name: `nation-${nation}`,
        params: {nation, pattern: i % 8, wind: (i * 7) % 21, speed: 1 + (i % 8), curve: 1 + (i % 5),
                 res: i % 11 === 5 ? 2 : 1, backR: (i * 40) % 256, backG: 0, backB: 64},
        frames: [1, 25],
    };
});

// Pictures named on purpose that do not exist: the applet's stand-in shows.
const MISSING = {missingFiles: true};

// Pictures of other sizes and kinds from the shipped applet folders.
const SHIPPED = '../../../data/Applet/';

// VELK3D: every render style on the main object, the children and the
// background sphere, every main, child and background type, both scripts,
// shadows, mirror floor, light balls, fog, motion blur, drawn stand-ins for
// missing pictures, and turning the view by dragging the mouse.
const VELK3D_FRAMES = [1, 30, 90];
const VELK3D_WALK = [1, 60, 200, 400];
const VELK3D_DRAG = [[5, 'entered', 100, 100], [5, 'pressed', 100, 100], [6, 'dragged', 130, 110],
                     [8, 'dragged', 190, 80], [12, 'dragged', 60, 150], [20, 'released', 60, 150]];

export const PARITY = {
    BUMP: {
        variants: [
            // The light follows the mouse while it is inside, and wanders again once it left.
            {name: 'mouse', params: {interactive: 'YES'}, frames: [1, 5, 8, 10, 20, 30, 40],
             mouse: [[4, 'entered', 100, 60], [7, 'moved', 300, 190], [9, 'dragged', 0, 0], [19, 'moved', 150, 20],
                     [29, 'exited', 150, 20]]},
            {name: 'relief', params: {bump: 'map.gif', bump_height: 5, angle_x: 20, angle_y: 0, lightsize: 3,
                                      lightpower: 100, lightmin: 0, lightmax: 511}, files: [SHIPPED + 'voxel/map.gif']},
            {name: 'small', params: {res: 2, lightmin: 300, lightmax: 200, lightsize: 5, bump_height: 1}},
            // The drawn stand-in picture, lit through a relief of its own.
            {name: 'standin', params: {picture: 'NO', res: 3, angle_x: 100, angle_y: 100}},
        ],
    },
    DEFORM: {
        variants: [
            {name: 'other', params: {image: 'face1.jpg', res: 2, distval: 0, dfact: 100, dspeed: 50, doffset: 1,
                                     xv1: 19, yv1: 1, xv2: 1, yv2: 19}, files: [SHIPPED + 'cubemenu/face1.jpg']},
            {name: 'standin', params: {image: 'NO', res: 3, doffset: 'abc', distval: 500, dfact: 1, dspeed: 1}},
        ],
    },
    HUEROT: {
        variants: [
            {name: 'other', params: {image: 'phong.gif', res: 2, hueshift: 999}, files: [SHIPPED + 'velk3d/phong.gif']},
            {name: 'standin', params: {image: 'NO', res: 5, hueshift: 1}},
        ],
    },
    LAKE: {
        variants: [
            {name: 'still', params: {image: 'map.gif', res: 2, wavspeed: 200, perspective: 1, farwaving: 10000,
                                     wind: 20, windvarval: 0}, files: [SHIPPED + 'voxel/map.gif']},
            // The wind swings between limits given the wrong way round.
            {name: 'swing', params: {image: 'NO', wind: 0, windvarval: 200, windvarmin: 20, windvarmax: 0,
                                     perspective: 100, farwaving: 1, wavspeed: 1}},
        ],
    },
    LENS: {
        variants: [
            // The lens glides towards the mouse while it is inside, and bounces on once it left.
            {name: 'mouse', frames: [1, 5, 6, 10, 12, 15, 20, 25, 30, 40],
             mouse: [[4, 'entered', 200, 150], [9, 'moved', 319, 239], [14, 'dragged', 0, 0], [19, 'moved', 60, 200],
                     [24, 'exited', 60, 200]]},
            {name: 'distort', params: {image: 'sample1.jpg', distort: 'YES', distoxy: 40, distdval: 5, zoomfactor: 35,
                                       lenswidth: 500, spdx: 8, spdy: 0}, files: [SHIPPED + 'bookflip/sample1.jpg']},
            // Not interactive: the mouse changes nothing.
            {name: 'still', params: {interactive: 'NO', distort: 'YES', distoxy: -40, distdval: 20, zoomfactor: 0,
                                     lenswidth: 30, spdx: 0, spdy: 8, image: 'NO'},
             mouse: [[4, 'entered', 200, 150], [9, 'moved', 20, 20]]},
        ],
    },
    ROT: {
        variants: [
            // The automatic mode's three parts, a second each.
            {name: 'auto', params: {rotmode: 0, auto1: 0, auto2: 0}, frames: [1, 10, 25, 26, 40, 50, 51, 60, 75, 80]},
            {name: 'zoomrotate', params: {rotmode: 1, tile: 'NO', backr: 40, backg: 80, backb: 200, zoommin: 0,
                                          zoommax: 80, zoomspd: 20}},
            {name: 'rotate', params: {rotmode: 2, image: 'sample1.jpg', tile: 'NO', backimage: 'map.gif', rspeed: 8},
             files: [SHIPPED + 'bookflip/sample1.jpg', SHIPPED + 'voxel/map.gif']},
            {name: 'zoom', params: {rotmode: 3, res: 2, zoommin: 80, zoommax: 0, zoomspd: 1}},
            {name: 'distort', params: {rotmode: 4, modix: 0, modiy: 8, distval: 255}},
            {name: 'zoomdistort', params: {rotmode: 5, modix: 8, modiy: 0, distval: 1, image: 'NO'}},
            // Single-texel squares zoomed from four texels a pixel to four pixels a texel.
            {name: 'checker', params: {rotmode: 3, image: 'checker.gif', zoommin: 0, zoommax: 80, zoomspd: 20},
             files: ['checker.gif'], frames: [1, 20, 40, 60, 80, 100]},
        ],
    },
    WARP: {
        variants: [
            {name: 'vortex', params: {warpmode: 2}},
            {name: 'kaleidoscope', params: {warpmode: 3, res: 2}},
            // Limits the wrong way round, a start beyond them, a small picture of odd size.
            {name: 'other', params: {w1start: 2000, w2start: -2000, wadd1: 25, wadd2: 25, w1min: 500, w1max: -500,
                                     w2min: 2000, w2max: -2000, image: 'sample.gif'},
             files: [SHIPPED + 'flagload/sample.gif']},
            {name: 'standin', params: {image: 'NO', warpmode: 2, res: 3}},
        ],
    },
    FIRE: {
        variants: [
            {name: 'flat-blue-fast', params: {fmode: '1', paletteR: '1', paletteG: '4', paletteB: '8', rndrep: '1',
                                              fcut: '90', fsub: '40', deflight: '0', resx: '1', resy: '3'}},
            // The over image lies on the screen at its place, on top of the effect.
            {name: 'over-image', params: {overimg: 'over.gif', overimgX: '37', overimgY: '-5'}, files: ['over.gif'],
             compare: 'screen'},
            ...TEXT_RUNS,
        ],
    },
    // Every script, each with another particle style, palette or persistence.
    GALAXY: {
        variants: [
            {name: 'circular', params: {script: '0', particles: '0', gpalette: '1'}, frames: GALAXY_SCENE_FRAMES},
            {name: 'sphere-ring', params: {script: '1', particles: '1', gpalette: '2'}, frames: GALAXY_SCENE_FRAMES},
            {name: 'tubular', params: {script: '2', particles: '2', gpalette: '3'}, frames: GALAXY_SCENE_FRAMES},
            {name: 'spiral', params: {script: '3', particles: '3', gpalette: '4'}, frames: GALAXY_SCENE_FRAMES},
            {name: 'rotating', params: {script: '4', particles: '4', gpalette: '5', dinamic_persist: '0', persist: '0'},
             frames: GALAXY_SCENE_FRAMES},
            {name: 'supernova', params: {script: '6', particles: '6', dinamic_persist: '0', persist: '128'},
             frames: GALAXY_SCENE_FRAMES},
            {name: 'sphere-tubular', params: {script: '7', particles: '7', dinamic_persist: '126'},
             frames: GALAXY_SCENE_FRAMES},
            {name: 'wave-atom', params: {script: '8', dinamic_min: '120', dinamic_max: '10', dinamic_persist: '3'},
             frames: GALAXY_SCENE_FRAMES},
            {name: 'cone-wave', params: {script: '9', particles: 'x', gpalette: '99'}, frames: GALAXY_SCENE_FRAMES},
            {name: 'all-one-colour', params: {script: '10', gpalette: '4'}, frames: galaxyScenes(3)},
            {name: 'all-colours', params: {script: '11', gpalette: '1', particles: '2'}, frames: galaxyScenes(7)},
            {name: 'random', params: {random: 'YES', script: '3'}, frames: [1, 150, 400, 800, 1100, 1500]},
        ],
    },
    TUNNEL: {
        variants: [
            {name: 'wormhole', params: {effect: '2', movement: '8', startx: '60', starty: '150', conex: '300',
                                        coney: '90', conez: '5000', textw: '100', texth: '300', res: '2'}},
            {name: 'turning', params: {movement: '3', image: 'NO', textw: '64', texth: '512', startx: '0'}},
        ],
    },
    TUNNEL3D: {
        variants: [
            // Looking around with the mouse, and back to the flight's own gaze when it leaves.
            {name: 'interactive', params: {interactive: 'YES'}, frames: [1, 10, 21, 41, 61, 80],
             mouse: [[5, 'entered', 40, 30], [20, 'moved', 280, 170], [40, 'pressed', 300, 20],
                     [45, 'dragged', 10, 190], [50, 'released', 10, 190], [60, 'exited', 330, 100]]},
            {name: 'square', params: {squared: 'YES', bends: 'NO', lightinv: 'YES', tunrot: '-5', tunadvance: '-7',
                                      lightdec: '20', lightmin: '30', lightmax: '90', res: '2'}},
            {name: 'unshaded', params: {shade: 'NO', numbends: '10', bendsizemin: '80', bendsizemax: '10',
                                        bendsizeinc: '30', bendoffsetinc: '-40', xrot: '5', yrot: '-3', zrot: '0',
                                        tunnelradius: '200', image: 'NO'}},
            // A fast flight down a narrow straight tube, looking ahead: only the
            // advance moves the walls. The place along the tube in texture units
            // passes what an int holds after about 2700 frames; the walls must
            // still move past that.
            {name: 'long-flight', params: {tunadvance: '97', tunnelradius: '4', tunrot: '0', bends: 'NO', xrot: '0',
                                           yrot: '0', zrot: '0', shade: 'NO', image: 'NO'},
             frames: [2, 3, 2800, 2801, 2802], moving: true},
        ],
    },
    FLUID: {
        variants: [
            // The slide show's later acts: square rain, then two fish.
            {name: 'acts', frames: [1, 299, 310, 600, 620, 700]},
            {name: 'volcano', params: {volcano: 'YES', autodesign: 'NO', fishnum: '2', res: '1', density: '2',
                                       rainsize: '40', rainfactor: '150', srainsize: '4', srainfactor: '120'}},
            {name: 'calm', params: {autodesign: 'NO', fishnum: '0', rainsize: '0', srainsize: '1', density: '6'}},
        ],
    },
    VOXEL: {
        variants: [
            {name: 'landmap', params: {mapimg: 'map.gif', numpal: '0', shadow: '100', horizon: '500',
                                       backr: '200', backg: '40', backb: '0'}},
            {name: 'rough', params: {roughness: '1000', numpal: '27', res: '2', horizon: '0', shadow: '0'}},
            {name: 'smooth', params: {roughness: '1', numpal: '13', horizon: '250'}},
        ],
    },
    WATER: {
        variants: [
            // The slide show's four acts.
            {name: 'acts', params: {autodesign: 'YES'}, frames: [1, 120, 310, 620, 700, 930, 1000]},
            {name: 'fixdrop', params: {fixdrop: 'YES', fixdropX: '160', fixdropY: '100', fixdropS: '6',
                                       fixdropF: '20', light: 'NO', fishnum: '2', res: '2', density: '6',
                                       rainsize: '40', rainfactor: '150', srainsize: '3', srainfactor: '250',
                                       crossfactor: '7'}},
            // No picture: the drawn stand-in, no fish, no crosses.
            {name: 'plain', params: {image: 'NO', fishnum: '0', cross: 'NO', rainsize: '0', density: '2'}},
        ],
    },
    WORMHOLE: {
        variants: [
            {name: 'negative', params: {negative: 'YES', backR: '30', backG: '60', backB: '90', dotden: '23',
                                        xspeed: '0', yspeed: '20'}},
            {name: 'sparse', params: {dotden: '1', xspeed: '20', yspeed: '0', backR: '255', backG: '0',
                                      backB: '128'}},
        ],
    },
    // The nations are drawn antialiased as the platform covers pixels, but
    // the outlines of wide lines and arcs are laid out by our own stroking
    // and curves flattened in fixed steps: on the flags with lines, stars
    // or arcs a few cells differ by up to 3 in a channel.
    FLAG: {slack: 3, share: 0, variants: FLAG_NATIONS},
    FLAGLOAD: {
        variants: [
            {name: 'patterns-and-wind', params: {pattern: 0, wind: 20, speed: 8, curve: 5}, frames: [3, 30]},
            {name: 'still', params: {pattern: 3, wind: 0, speed: 1, curve: 1, backR: 200}, frames: [3, 30]},
            {name: 'half-size', params: {res: 2, pattern: 6, wind: 12, curve: 2}, frames: [3, 30]},
            {name: 'no-picture', params: {flagload: 'NO', pattern: 5}, frames: [3, 30]},
            // A picture larger than the cloth: each cell the mean of what it covers.
            {name: 'large-picture', params: {flagload: 'sample1.jpg'}, files: [SHIPPED + 'bookflip/sample1.jpg'],
             frames: [3, 30]},
        ],
    },
    TMAPCUBE: {
        variants: [
            {name: 'unlit', params: {lightsourced: 'NO', rotx: -3.5, roty: 0, rotz: 7}, frames: [1, 30, 90]},
            {name: 'light', params: {lightpower: 35, lightmin: 200, lightmax: 20}, frames: [1, 30, 90]},
            {name: 'background', params: {backimage: 'face2.jpg', clearback: 'YES', res: 2}, frames: [1, 30, 90]},
            {name: 'trails', params: {clearback: 'NO', backr: 90, backg: 10, backb: 0}, frames: [1, 30, 90]},
            {name: 'stand-in-faces', params: {image1: 'NO', image4: 'NO', res: 3}, frames: [1, 30, 90]},
            // Faces of sizes other than powers of two, fitted to them.
            {name: 'odd-pictures', params: {image1: 'sample1.jpg', image2: 'sample.gif', image3: 'sample1.jpg'},
             files: [SHIPPED + 'bookflip/sample1.jpg', SHIPPED + 'flagload/sample.gif'], frames: [1, 30, 90]},
            // Plain white faces on black: only the outline blends.
            {name: 'white-faces', params: {image1: 'white.gif', image2: 'white.gif', image3: 'white.gif',
                                           image4: 'white.gif', image5: 'white.gif', image6: 'white.gif',
                                           lightsourced: 'NO', backr: 0, backg: 0, backb: 0},
             files: ['white.gif'], frames: [1, 30, 90]},
            {
                name: 'turned-by-hand',
                mouse: [[4, 'entered', 160, 120], [5, 'pressed', 160, 120], [6, 'dragged', 175, 110],
                        [8, 'dragged', 200, 80], [11, 'dragged', 150, 150], [14, 'released', 150, 150],
                        [24, 'pressed', 40, 40], [25, 'dragged', 90, 60], [26, 'moved', 100, 60], [29, 'exited', 0, 0]],
                frames: [6, 7, 9, 12, 16, 26, 27, 40],
            },
            {
                name: 'not-interactive',
                params: {interactive: 'NO'},
                mouse: [[4, 'entered', 160, 120], [5, 'pressed', 160, 120], [6, 'dragged', 175, 110], [11, 'released', 175, 110]],
                frames: [7, 12],
            },
        ],
    },
    CUBEMENU: {
        variants: [
            {
                name: 'mouse-over',
                mouse: [[9, 'entered', 160, 120], [19, 'moved', 100, 100], [39, 'exited', 0, 0], [59, 'entered', 5, 5]],
                frames: [10, 20, 30, 41, 70],
            },
            {name: 'half-size', params: {res: 2, rotx: -2, roty: 0.5, rotz: 0}, mouse: [[2, 'entered', 80, 60]],
             frames: [1, 30, 90]},
            {name: 'background', params: {backimage: 'face3.jpg', clearback: 'NO', image2: 'NO'}, frames: [1, 30, 90]},
        ],
    },
    CFADE: {
        variants: [
            {name: 'linear', params: {progressivefade: 'NO', speed: 20, pause: 0}, frames: [1, 5, 13, 14, 30, 45]},
            {name: 'half-size', params: {res: 2, speed: 3, pause: 200}, frames: [6, 40, 80, 150]},
            {name: 'one-picture', params: {image2: 'NO'}, frames: [1, 60]},
            {name: 'two-pictures', params: {image3: '', speed: 255, pause: 80}, frames: [2, 3, 4, 5, 6, 7]},
            {name: 'stand-ins', params: {image1: 'NO'}, frames: [40, 100]},
        ],
    },
    BOOKFLIP: {
        variants: [
            {name: 'in-modes', params: {flip1: 1, flip2: 'IN -> down-left', flip3: 'in -> UP-LEFT', pause: 0},
             frames: [5, 20, 30, 40, 55, 70, 80, 95]},
            {name: 'out-modes', params: {flip1: 4, flip2: 6, flip3: 'OUT -> down-righ', pause: 0, shading: 4, flipcurve: 10},
             frames: [5, 20, 30, 40, 55, 70, 80, 95]},
            {name: 'flat', params: {flip1: 7, flip2: 5, flip3: 3, pause: 0, shading: 0, flipcurve: 1, speed: 20},
             frames: [3, 8, 15, 22, 30]},
            {name: 'tall-margin', params: {extrah: 100, res: 2, backR: 30, backG: 60, backB: 90, pause: 0, flip1: 'x'},
             frames: [5, 20, 40, 60]},
            {name: 'no-margin', params: {extrah: 0, speed: 30, pause: 40, flip1: 99}, frames: [3, 6, 9, 15]},
            {name: 'stand-ins', params: {image1: 'NO'}, frames: [40, 100]},
        ],
    },
    MOSAIC: {
        variants: [
            {name: 'fine-tiles', params: {tileswidth: 40, tilesheight: 30, tilesteps: 4, pause: 0}, frames: [5, 30, 60, 100, 140]},
            {name: 'clamped-tiles', params: {tileswidth: 1000, tilesheight: 1, tilesteps: 64, pause: 0},
             frames: [5, 100, 300, 700]},
            {name: 'background', params: {backimage: 'sample2.jpg', res: 2, pause: 100}, frames: [3, 20, 40, 60]},
            {name: 'one-picture', params: {image2: 'NO', backr: 40, backg: 80, backb: 120}, frames: [1, 60]},
            {name: 'stand-ins', params: {image1: 'NO'}, frames: [40, 100]},
        ],
    },
    BLUR: {
        variants: [
            {name: 'cyclic', params: {pingpong: 'NO'}, frames: [1, 2, 10, 40, 120]},
            {name: 'double-size', params: {doublesize: 'YES', speed: 25, pingpause: 0, pongpause: 1000}, frames: [1, 10, 30, 60, 90]},
            {name: 'few-frames', params: {nimgs: 3, speed: 150, pingpause: 100}, frames: [5, 20, 40]},
            {name: 'no-frames-double-size', params: {imgs: 'none', nimgs: 2, speed: 40, doublesize: 'YES'}, frames: [1, 10, 30],
             ...MISSING},
            {name: 'no-frames-single-size', params: {imgs: 'none', nimgs: 1, doublesize: 'NO', pingpong: 'NO'},
             frames: [1, 10, 30], ...MISSING},
        ],
    },
    PLASMA: {
        variants: [
            {name: 'fine', params: {res: 1, gen1: 600, gen2: 20, gen3: 200, speed: 5, red1: 100, red2: 50, red3: 4,
                                    green1: 30, green2: 200, green3: 7, blue1: 0, blue2: 255, blue3: 8}},
            {name: 'coarse', params: {res: 8, gen1: 8, gen2: 3, gen3: 3, speed: 8}},
        ],
    },
    BLOBS: {
        variants: [
            {name: 'sine', params: {sinemode: 'YES', numpal: 2, nblobs: 8, minspeed: 1}, frames: [1, 10, 120, 400]},
            {name: 'star', params: {starshape: 'YES', numpal: 3, bval1: 900, bval2: 100, bval3: 10000000}},
            {name: 'negative', params: {negative: 'YES', numpal: 4, nblobs: 1}},
            {name: 'fine', params: {res: 1, numpal: 5, minspeed: 15, bval2: 90000, bval3: 12000}},
            {name: 'grey', params: {numpal: 6, res: 5, bval1: 100000, sinemode: 'YES', starshape: 'YES'}},
        ],
    },
    MANDEL: {
        variants: [
            // Down to the deepest view and out again.
            {name: 'dive', frames: [200, 300, 450, 601]},
            {name: 'valley', params: {numpal: 14, res: 1, xstart: -7500, ystart: 1000, xmin: -300, xmax: 300,
                                      ymin: 200, ymax: -200}},
            {name: 'inside', params: {numpal: 27, res: 4, xstart: -1000, ystart: 0, xmin: 5, xmax: 5, ymin: -10,
                                      ymax: 10}, frames: [1, 40, 300]},
        ],
    },
    LIFE2D: {
        variants: [
            {name: 'dense', params: {ldensity: 9, res: 1, foreR: 255, foreG: 40, foreB: 0, backR: 10, backG: 20,
                                     backB: 30}, frames: [1, 10, 60, 200]},
            // A small, thin colony dies out and is sown again.
            {name: 'sparse', params: {ldensity: 1, res: 6}, frames: [1, 40, 120, 300]},
        ],
    },
    IFSFRACT: {
        variants: [
            // A shipped picture stretched over the applet, centres of pixels on the edges of its pixels.
            {name: 'picture', params: {backimage: 'sample.jpg'}, files: ['../../../data/Applet/rot/sample.jpg']},
            // Pens up to 12 pixels, thickest at the root.
            {name: 'thick', params: {pensize: 3, progrstep: 1, progrinverse: 'YES', dimensions: 12}},
            {name: 'skip', params: {iterskip: 'YES', progress: 'NO', branches: 7, dimensions: 9, morph_speed: 37,
                                    rot_speed: -32, rot_speed2: -5, decline: 0.95, length: 256, ifsR1: 0, ifsG1: 128,
                                    ifsB1: 255, ifsR2: 200, ifsG2: 255, ifsB2: 40, backR: 30, backG: 0, backB: 50}},
        ],
    },
    // Tails and heads are antialiased by the canvas, not by the Java
    // platform: edge pixels of the heads differ by up to 32 levels (the
    // swarm itself moves exactly as in Java); a few more where heads overlap.
    FLOZOIDS: {
        // The shipped swarm of a hundred draws twice the antialiased lines
        // of the fifty this share was set for.
        slack: 32,
        share: 0.0004,
        variants: [
            // The swarm follows the mouse while it is inside.
            {name: 'mouse', frames: [4, 10, 40, 80, 120],
             mouse: [[4, 'entered', 60, 50], [4, 'moved', 60, 50], [29, 'moved', 250, 180], [59, 'exited', 330, 180]]},
            {name: 'picture', params: {backimage: 'sample.jpg', fheads: 'NO', numfloz: 120, flozdistance: 50,
                                       tocenter: 200, acceleration: 200, speed: 12, sidebouncing: 150},
             files: ['../../../data/Applet/rot/sample.jpg']},
            {name: 'alone', params: {interactive: 'NO', numfloz: 1, flozR1: 0, flozG1: 255, flozB1: 255,
                                     backR: 60, backG: 60, backB: 60},
             mouse: [[2, 'entered', 10, 10], [2, 'moved', 10, 10]]},
        ],
    },
    VELK3D: {
        variants: [
            {name: 'plain-cone', frames: VELK3D_FRAMES,
             params: {main_type: 'cone', main_render: '0', child_type: 'Toroids', child_render: '2', back_type: '2',
                      back_r: '40', back_g: '60', back_b: '90', rot_x: '-1.5', rot_y: '2', rot_z: '0.7'}},
            {name: 'gauss-shadow', frames: VELK3D_FRAMES,
             params: {main_type: '0', main_render: '3', child_type: '3', child_render: '12', back_render: '0',
                      shadow: 'Hires', lightballs: '3'}},
            {name: 'transparent-mirror', frames: VELK3D_FRAMES,
             params: {main_render: '4', child_render: '5', back_render: '4', sheet_function: '0', mirror: '1'}},
            {name: 'liquid-lores', frames: VELK3D_FRAMES,
             params: {main_render: '6', child_type: '1', child_render: '8', back_render: '6', sheet_function: '1',
                      shadow: '2', animlight: 'YES'}},
            {name: 'liquid-fog', frames: VELK3D_FRAMES,
             params: {main_type: '0', main_render: '9', child_render: '10', back_render: '9', fog: '1',
                      fog_near: '150', fog_far: '300'}},
            {name: 'particles', frames: VELK3D_FRAMES,
             params: {main_render: 'Particles', child_type: '3', child_render: '13', back_render: '11',
                      lightballs: '6'}},
            {name: 'environment', frames: VELK3D_FRAMES,
             params: {main_type: '2', main_render: '14', child_type: '1', child_render: '7', back_render: '12',
                      back_texture: '0', main_texture: '1'}},
            {name: 'metal-blur', frames: VELK3D_FRAMES,
             params: {main_type: '0', main_render: '13', child_render: '14', back_type: 'black', blur_motion: '1'}},
            {name: 'mirror-walls', frames: VELK3D_FRAMES,
             params: {main_render: '10', child_type: '0', back_render: '13', mirror: 'YES', shadow: '1',
                      lightballs: '2'}},
            {name: 'dark-sheet', frames: VELK3D_FRAMES,
             params: {main_render: '12', child_type: '3', child_render: '1', back_render: '2', sheet_x: '300',
                      sheet_y: '120', sheet_numx: '5', sheet_numy: '30', sheet_add: '0.5', sheet_h: '60',
                      sheet_period1: '-3', sheet_period2: '7.5'}},
            {name: 'labyrinth', frames: VELK3D_WALK, params: {script: '1', back_render: '7', fog: '1', lightballs: '2'}},
            {name: 'labyrinth-plain', frames: VELK3D_WALK,
             params: {script: 'Labyrinth', main_render: 'Phong shading', main_texture: '2', child_texture: '0',
                      back_type: '0', blur_motion: '1'}},
            {name: 'drag', frames: [4, 8, 15, 30], mouse: VELK3D_DRAG},
            {name: 'drag-labyrinth', frames: [4, 8, 15, 30], mouse: VELK3D_DRAG, params: {script: '1'}},
            {name: 'no-drag', frames: [15, 30], mouse: VELK3D_DRAG, params: {interactive: 'NO'}},
            {name: 'no-pictures', frames: VELK3D_FRAMES,
             params: {texture0: 'NO', texture2: 'no', phongmap: 'NO', gaussmap: 'NO', main_render: '2',
                      child_render: '3', lightballs: '4', real_width: '200', real_height: '150'}},
        ],
    },
};

/** The runs of one key: the shipped defaults, then each variant. */
export function parityRuns(key) {
    const base = {slack: 0, share: 0, frames: DEFAULT_FRAMES, ...(PARITY[key] || {})};
    const inherited = {slack: base.slack, share: base.share, frames: base.frames, compare: base.compare || 'buffer',
                       mouse: []};
    const runs = [{name: 'default', params: {}, files: [], ...inherited}];
    for (const v of base.variants || []) runs.push({...inherited, params: {}, files: [], ...v});
    return runs;
}
