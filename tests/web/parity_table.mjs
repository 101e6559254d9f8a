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

export const PARITY = {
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
};

/** The runs of one key: the shipped defaults, then each variant. */
export function parityRuns(key) {
    const base = {slack: 0, share: 0, frames: DEFAULT_FRAMES, ...(PARITY[key] || {})};
    const inherited = {slack: base.slack, share: base.share, frames: base.frames, compare: base.compare || 'buffer'};
    const runs = [{name: 'default', params: {}, files: [], ...inherited}];
    for (const v of base.variants || []) runs.push({...inherited, params: {}, files: [], ...v});
    return runs;
}
