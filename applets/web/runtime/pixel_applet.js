// Base of the pixel effects: a picture of bw x bh pixels (0xRRGGBB in an
// Int32Array) shown enlarged to the applet's size, plus the picture,
// palette, water, cloth and textured-triangle helpers several effects share.

/** Sine table: 1024 steps per turn, values -256..256. */
const SIN = new Int32Array(1024);
for (let i = 0; i < 1024; i++) SIN[i] = jround(Math.sin((i * Math.PI * 2) / 1024) * 256);

const sin1024 = (a) => SIN[a & 1023];
const cos1024 = (a) => SIN[(a + 256) & 1023];

function clamp255(v) {
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

function rgb(r, g, b) {
    return (clamp255(r) << 16) | (clamp255(g) << 8) | clamp255(b);
}

/** Mixes a and b; t from 0 (all a) to 256 (all b). */
function mix(a, b, t) {
    const u = 256 - t;
    const r = (((a >> 16) & 255) * u + ((b >> 16) & 255) * t) >> 8;
    const g = (((a >> 8) & 255) * u + ((b >> 8) & 255) * t) >> 8;
    const bl = ((a & 255) * u + (b & 255) * t) >> 8;
    return (r << 16) | (g << 8) | bl;
}

/** Scales a colour by light/256 (light may exceed 256 to brighten). */
function shade(c, light) {
    const r = (((c >> 16) & 255) * light) >> 8;
    const g = (((c >> 8) & 255) * light) >> 8;
    const b = ((c & 255) * light) >> 8;
    return ((r > 255 ? 255 : r) << 16) | ((g > 255 ? 255 : g) << 8) | (b > 255 ? 255 : b);
}

/** A 256-entry palette through the given colours, evenly spaced. */
function gradient(keys) {
    const pal = new Int32Array(256);
    if (keys.length === 1) {
        pal.fill(keys[0]);
        return pal;
    }
    for (let i = 0; i < 256; i++) {
        const seg = i * (keys.length - 1);
        const k = idiv(seg, 255);
        if (k >= keys.length - 1) {
            pal[i] = keys[keys.length - 1];
        } else {
            const t = idiv((seg % 255) * 256, 255);
            pal[i] = mix(keys[k], keys[k + 1], t);
        }
    }
    return pal;
}

function brightness(c) {
    return (((c >> 16) & 255) * 77 + ((c >> 8) & 255) * 150 + (c & 255) * 29) >> 8;
}

/** A colourful stand-in picture: sky, sun, hills and a checkered floor. */
function makePicture(w, h) {
    const p = new Int32Array(w * h);
    const horizon = idiv(h * 11, 20);
    for (let y = 0; y < h; y++) {
        for (let x = 0; x < w; x++) {
            let c;
            const hill = horizon - (h * 0.15 * (1 + Math.sin((x * 6.0) / w))) / 2;
            if (y < hill) {
                const t = idiv(y * 255, Math.max(1, horizon));
                c = rgb(40 + idiv(t, 2), 80 + idiv(t, 3), 200 - idiv(t, 4));
                const dx = x - w * 0.7;
                const dy = y - h * 0.25;
                if (dx * dx + dy * dy < h * 0.1 * (h * 0.1)) c = 0xffe070;
            } else if (y < horizon) {
                c = rgb(40, 120 + d2i(60 * Math.sin(x * 0.3)), 50);
            } else {
                const check = ((idiv(x * 8, Math.max(1, w)) + idiv(y * 6, Math.max(1, h))) & 1) === 0;
                c = check ? 0xd04030 : 0xf0e0c0;
            }
            p[y * w + x] = c;
        }
    }
    return p;
}

/** Nearest-neighbour resize. */
function scalePixels(src, sw, sh, dw, dh) {
    const d = new Int32Array(dw * dh);
    for (let y = 0; y < dh; y++) {
        const sy = idiv(y * sh, dh);
        for (let x = 0; x < dw; x++) d[y * dw + x] = src[sy * sw + idiv(x * sw, dw)];
    }
    return d;
}

/** The largest power of two up to v (1..4096): a texture that wraps with bit masks. */
function pow2Floor(v) {
    let p = 1;
    while (p * 2 <= v && p < 4096) p *= 2;
    return p;
}

/**
 * Resize as the platform's image scaling draws it without interpolation:
 * every target pixel takes the source pixel under its centre, found in the
 * platform's fixed-point steps (so a centre on a source pixel's edge goes
 * the same way as in Java).
 */
function scalePixelsCentred(src, sw, sh, dw, dh) {
    const xs = scaleSteps(sw, sh, dw, dh, true);
    const ys = scaleSteps(sw, sh, dw, dh, false);
    const d = new Int32Array(dw * dh);
    for (let y = 0; y < dh; y++) {
        const row = ys[y] * sw;
        for (let x = 0; x < dw; x++) d[y * dw + x] = src[row + xs[x]];
    }
    return d;
}

/**
 * The source column (or row) of each target column (or row): source
 * positions in fixed point with as many fraction bits as the source size
 * leaves, stepped by a truncated increment and set afresh at the start of
 * each tile (a power of two sized for sub-pixel accuracy).
 */
function scaleSteps(sw, sh, dw, dh, across) {
    let bits = sw | sh;
    let shift = 0;
    if (bits > 0) {
        while ((bits <<= 1) > 0) shift++;
    }
    const one = 2 ** shift;
    const scaleX = (sw / dw) * one;
    const scaleY = (sh / dh) * one;
    const incX = dw < 1 ? sw * one : Math.trunc(scaleX);
    const incY = dh < 1 ? sh * one : Math.trunc(scaleY);
    let tile = 1;
    const least = Math.min(incX, incY);
    if (least > 0) {
        let t = shift;
        while (2 ** t > least) t--;
        tile = 2 ** (t >= 16 ? t - 8 : t >> 1);
    }
    const n = across ? dw : dh;
    const size = across ? sw : sh;
    const scale = across ? scaleX : scaleY;
    const inc = across ? incX : incY;
    const out = new Int32Array(n);
    for (let start = 0; start < n; start += tile) {
        let loc = Math.ceil((start + 0.5) * scale - 0.5) | 0;
        for (let i = start; i < Math.min(n, start + tile); i++) {
            out[i] = Math.min(size - 1, loc >> shift);
            loc = (loc + inc) | 0;
        }
    }
    return out;
}

/** One step of the two-buffer wave equation, damped by 1/2^density. Borders stay still. */
function rippleStep(cur, next, w, h, density) {
    for (let y = 1; y < h - 1; y++) {
        let i = y * w + 1;
        for (let x = 1; x < w - 1; x++, i++) {
            const v = ((cur[i - 1] + cur[i + 1] + cur[i - w] + cur[i + w]) >> 1) - next[i];
            next[i] = v - (v >> density);
        }
    }
}

/** Pushes a round drop of the given radius and depth into a surface. */
function rippleDrop(surf, w, h, cx, cy, radius, depth) {
    const r2 = radius * radius;
    for (let y = Math.max(1, cy - radius); y <= Math.min(h - 2, cy + radius); y++) {
        for (let x = Math.max(1, cx - radius); x <= Math.min(w - 2, cx + radius); x++) {
            const dx = x - cx;
            const dy = y - cy;
            const d2 = dx * dx + dy * dy;
            if (d2 <= r2) surf[y * w + x] += idiv(depth * (r2 - d2), Math.max(1, r2));
        }
    }
}

/** Pushes a square drop. */
function rippleSquare(surf, w, h, cx, cy, size, depth) {
    for (let y = Math.max(1, cy - size); y <= Math.min(h - 2, cy + size); y++) {
        for (let x = Math.max(1, cx - size); x <= Math.min(w - 2, cx + size); x++) surf[y * w + x] += depth;
    }
}

/** Cells of a flag: 50 x 33, each drawn as a 3 x 3 dot pattern. */
const CLOTH_W = 50;
const CLOTH_H = 33;

// Dot patterns: x,y pairs inside a 3 x 3 cell; two variants (even, odd cells).
const CLOTH_PATTERNS = [
    [[1, 1], [1, 1]],
    [[0, 1, 2, 1], [0, 1, 2, 1]],
    [[1, 0, 0, 1, 1, 1, 2, 1, 1, 2], [1, 0, 0, 1, 1, 1, 2, 1, 1, 2]],
    [[1, 0, 0, 1, 2, 1, 1, 2], [1, 0, 0, 1, 2, 1, 1, 2]],
    [[1, 0, 0, 2, 1, 2, 2, 2], [1, 0, 0, 2, 1, 2, 2, 2]],
    [[0, 1, 1, 1, 2, 1], [0, 1, 1, 1, 2, 1]],
    [[0, 0, 1, 0, 2, 0], [0, 2, 1, 2, 2, 2]],
    [[0, 0, 2, 0, 1, 1, 0, 2, 2, 2], [1, 0, 0, 1, 2, 1, 1, 2, 1, 1]],
];

const CUBE_CORNERS = [
    [-1, -1, -1], [1, -1, -1], [1, 1, -1], [-1, 1, -1],
    [-1, -1, 1], [1, -1, 1], [1, 1, 1], [-1, 1, 1],
];
const CUBE_FACES = [[0, 1, 2, 3], [5, 4, 7, 6], [4, 0, 3, 7], [1, 5, 6, 2], [4, 5, 1, 0], [3, 2, 6, 7]];

class PixelApplet extends Applet {
    constructor(env) {
        super(env);
        this.pixels = null;
        this.bw = 0;
        this.bh = 0;
        this.picW = 0;
        this.picH = 0;
        this.bufferCanvas = null;
        this.bufferImage = null;
        // Outlines to smooth: per outline x0, y0, x1, y1 (1/256 pixel), the
        // side the shape lies on (1: towards larger y, or x for steep
        // outlines; 0: smaller) and its owner; then the blends they make.
        this.edges = new Int32Array(7 * 64);
        this.edgeCount = 0;
        this.blendAt = new Int32Array(64);
        this.blendColor = new Int32Array(64);
        this.clothCover = null;
        this.cubeTex = null;
        this.cubeOwners = null;
        // The cube effects' turn per frame (radians) and the angles reached.
        // The cube starts turned, so it shows three faces from the first frame.
        this.turnX = 0;
        this.turnY = 0;
        this.turnZ = 0;
        this.angleX = 0.5;
        this.angleY = 0.7;
        this.angleZ = 0.2;
    }

    /** Allocates the picture; w and h are clamped to at least 1. */
    setBuffer(w, h) {
        this.bw = Math.max(1, w);
        this.bh = Math.max(1, h);
        this.pixels = new Int32Array(this.bw * this.bh);
        this.viewX = 0;
        this.viewY = 0;
        this.viewW = this.width;
        this.viewH = this.height;
        this.bufferCanvas = null;
        this.bufferImage = null;
    }

    /** Old browsers needed a slower exact path for 8-bit screens; the picture is the same. */
    setNetscapeFix(_on) {}

    renderPixels() {}

    renderFrame(g) {
        if (this.pixels === null) this.setBuffer(this.width, this.height);
        this.renderPixels();
        this.present(g);
    }

    present(g) {
        if (this.viewW !== this.width || this.viewH !== this.height || this.viewX !== 0 || this.viewY !== 0) {
            g.fillStyle = '#000';
            g.fillRect(0, 0, this.width, this.height);
        }
        if (!this.bufferCanvas) {
            this.bufferCanvas = document.createElement('canvas');
            this.bufferCanvas.width = this.bw;
            this.bufferCanvas.height = this.bh;
            this.bufferImage = this.bufferCanvas.getContext('2d').createImageData(this.bw, this.bh);
        }
        rgbToImageData(this.pixels, this.bufferImage);
        this.bufferCanvas.getContext('2d').putImageData(this.bufferImage, 0, 0);
        g.drawImage(this.bufferCanvas, this.viewX, this.viewY, this.viewW, this.viewH);
    }

    /** The picture as last rendered, for comparison with the Java applet. */
    bufferPixels() {
        return this.pixels ? {width: this.bw, height: this.bh, pixels: this.pixels} : null;
    }

    // ------------------------------------------------------------------
    // Pictures

    /**
     * Loads a picture as pixels and sets picW/picH. When the file is missing
     * or unreadable a drawn stand-in of fallbackW x fallbackH is used.
     */
    loadPixels(name, fallbackW, fallbackH) {
        const pic = this.loadImage(name);
        if (pic === null) {
            this.picW = Math.max(1, fallbackW);
            this.picH = Math.max(1, fallbackH);
            return makePicture(this.picW, this.picH);
        }
        this.picW = pic.width;
        this.picH = pic.height;
        return Int32Array.from(pic.pixels);
    }

    /** A picture at the buffer's size, scaled when its own size differs. */
    loadBufferPixels(name) {
        const p = this.loadPixels(name, this.bw, this.bh);
        return this.picW === this.bw && this.picH === this.bh
            ? p
            : scalePixels(p, this.picW, this.picH, this.bw, this.bh);
    }

    /** The background: the named picture at the buffer's size, else the plain colour. */
    backgroundPixels(name, color) {
        if (name !== null) return this.loadBufferPixels(name);
        return new Int32Array(this.bw * this.bh).fill(color);
    }

    // ------------------------------------------------------------------
    // Smooth outlines. Shapes are filled pixel by pixel (a pixel belongs to
    // the shape its centre lies in); their outlines are noted on the way.
    // Afterwards every pixel an outline passes through takes on the colour
    // across the outline by the share of the pixel lying on that side, so
    // edges show no stair steps. Positions are in 1/256 pixel, all steps
    // integer.

    /** Forgets the outlines noted so far. */
    clearEdges() {
        this.edgeCount = 0;
    }

    /**
     * Notes the outline from (x0, y0) to (x1, y1) of a shape lying towards
     * (xi, yi), whose pixels carry owner in the owners array given to
     * smoothEdges. Pixel centres are at whole numbers.
     */
    addEdge(x0, y0, x1, y1, xi, yi, owner) {
        const dx = x1 - x0;
        const dy = y1 - y0;
        if (!(Math.abs(x0) < 1e9 && Math.abs(y0) < 1e9 && Math.abs(dx) < 1e9 && Math.abs(dy) < 1e9)) return;
        const cross = dx * (yi - y0) - dy * (xi - x0);
        const steep = Math.abs(dy) > Math.abs(dx);
        const side = (steep ? cross * dy < 0 : cross * dx > 0) ? 1 : 0;
        // Only the part over the picture, with a pixel to spare.
        let t0 = 0;
        let t1 = 1;
        for (let k = 0; k < 4; k++) {
            const d = k === 0 ? -dx : k === 1 ? dx : k === 2 ? -dy : dy;
            const q = k === 0 ? x0 + 1 : k === 1 ? this.bw - x0 : k === 2 ? y0 + 1 : this.bh - y0;
            if (d === 0) {
                if (q < 0) return;
            } else if (d < 0) {
                t0 = Math.max(t0, q / d);
            } else {
                t1 = Math.min(t1, q / d);
            }
        }
        if (t0 > t1) return;
        if (this.edges.length < (this.edgeCount + 1) * 7) {
            const more = new Int32Array(this.edges.length * 2);
            more.set(this.edges);
            this.edges = more;
        }
        const edges = this.edges;
        const e = this.edgeCount * 7;
        edges[e] = d2i(Math.floor((t0 > 0 ? x0 + dx * t0 : x0) * 256));
        edges[e + 1] = d2i(Math.floor((t0 > 0 ? y0 + dy * t0 : y0) * 256));
        edges[e + 2] = d2i(Math.floor((t1 < 1 ? x0 + dx * t1 : x1) * 256));
        edges[e + 3] = d2i(Math.floor((t1 < 1 ? y0 + dy * t1 : y1) * 256));
        edges[e + 4] = side;
        edges[e + 5] = owner;
        edges[e + 6] = steep ? 1 : 0;
        this.edgeCount++;
    }

    /**
     * Blends the pixels the noted outlines pass through: where the pixel on
     * the shape's side belongs to the outline's owner and the one across
     * does not, the one the outline runs through takes on some of the other.
     */
    smoothEdges(owners) {
        const {bw, bh, pixels, edges} = this;
        let n = 0;
        for (let k = 0; k < this.edgeCount; k++) {
            const e = k * 7;
            const steep = edges[e + 6] === 1;
            // Walk along the major axis (a) and find the minor (b) position.
            let a0 = edges[e + (steep ? 1 : 0)];
            let b0 = edges[e + (steep ? 0 : 1)];
            let a1 = edges[e + (steep ? 3 : 2)];
            let b1 = edges[e + (steep ? 2 : 3)];
            if (a1 < a0) {
                [a0, a1] = [a1, a0];
                [b0, b1] = [b1, b0];
            }
            const da = a1 - a0;
            if (da === 0) continue;
            const db = b1 - b0;
            const side = edges[e + 4];
            const owner = edges[e + 5];
            const aMax = (steep ? bh : bw) - 1;
            const bMax = (steep ? bw : bh) - 1;
            const from = Math.max(0, (a0 + 255) >> 8);
            const to = Math.min(aMax, a1 >> 8);
            for (let a = from; a <= to; a++) {
                // The outline's minor position here, in 1/65536 pixel.
                const b = b0 * 256 + Math.trunc(((a * 256 - a0) * db * 256) / da);
                const lo = b >> 16;
                const frac = (b >> 8) & 255;
                if (lo < 0 || lo >= bMax) continue;
                const pLo = steep ? a * bw + lo : lo * bw + a;
                const pHi = steep ? pLo + 1 : pLo + bw;
                const inside = side === 1 ? pHi : pLo;
                const out = side === 1 ? pLo : pHi;
                if (owners[inside] !== owner || owners[out] === owner) continue;
                // The pixel the outline runs through, and how much of it lies across.
                const at = frac < 128 ? pLo : pHi;
                const across = frac < 128 ? pHi : pLo;
                const share = frac < 128 ? 128 - frac : frac - 128;
                if (share === 0) continue;
                if (n === this.blendAt.length) {
                    const at2 = new Int32Array(n * 2);
                    const col2 = new Int32Array(n * 2);
                    at2.set(this.blendAt);
                    col2.set(this.blendColor);
                    this.blendAt = at2;
                    this.blendColor = col2;
                }
                this.blendAt[n] = at;
                this.blendColor[n] = mix(pixels[at], pixels[across], share);
                n++;
            }
        }
        for (let k = 0; k < n; k++) pixels[this.blendAt[k]] = this.blendColor[k];
    }

    // ------------------------------------------------------------------
    // Water surface, shared by the water and fluid effects. waves holds the
    // heights of the surface now, wavesBefore one step before: the wave
    // equation needs both.

    /**
     * Reads the settings both water effects take, with the effect's own
     * defaults for the design show and the rain, and makes a still surface
     * of the buffer's size.
     */
    initWaves(auto, rainSize, rainFactor, squareSize, squareFactor) {
        this.autoDesign = this.boolParam('autodesign', auto);
        // How fast the waves die away: 2..6, higher runs further.
        this.waveDamping = this.intParam('density', 4, 2, 6);
        this.fishNum = this.intParam('fishnum', 1, 0, 2);
        this.rainSize = this.intParam('rainsize', rainSize, 0, 128);
        this.rainFactor = this.intParam('rainfactor', rainFactor, 0, 1000);
        this.squareSize = this.intParam('srainsize', squareSize, 0, 4);
        this.squareFactor = this.intParam('srainfactor', squareFactor, 0, 1000);
        this.waves = new Int32Array(this.bw * this.bh);
        this.wavesBefore = new Int32Array(this.bw * this.bh);
    }

    /** Moves the waves on by one step. */
    stepWaves() {
        rippleStep(this.waves, this.wavesBefore, this.bw, this.bh, this.waveDamping);
        const t = this.waves;
        this.waves = this.wavesBefore;
        this.wavesBefore = t;
    }

    /** Pushes a round drop into the surface. */
    drop(x, y, radius, depth) {
        rippleDrop(this.waves, this.bw, this.bh, x, y, radius, depth);
    }

    /** Pushes a square drop into the surface. */
    squareDrop(x, y, size, depth) {
        rippleSquare(this.waves, this.bw, this.bh, x, y, size, depth);
    }

    /**
     * Rain: perHundred drops in a hundred frames, perHundred / 100 every
     * frame and one more by a chance of the rest in a hundred, each a round
     * drop at a random place.
     */
    rain(rnd, perHundred, radius, depth) {
        const drops = idiv(perHundred, 100) + (rnd.nextInt(100) < perHundred % 100 ? 1 : 0);
        for (let d = 0; d < drops; d++) this.drop(rnd.nextInt(this.bw), rnd.nextInt(this.bh), radius, depth);
    }

    /** As rain(), with square drops. */
    squareRain(rnd, perHundred, size, depth) {
        const drops = idiv(perHundred, 100) + (rnd.nextInt(100) < perHundred % 100 ? 1 : 0);
        for (let d = 0; d < drops; d++) this.squareDrop(rnd.nextInt(this.bw), rnd.nextInt(this.bh), size, depth);
    }

    // ------------------------------------------------------------------
    // Waving cloth, shared by the two flag effects

    /**
     * Reads what both flags take (resolution, background, dot pattern, speed,
     * curve and wind) and makes the buffer.
     */
    initCloth() {
        const res = this.intParam('res', 1, 1, 8);
        this.clothBack = this.colorParam('backR', 'backG', 'backB', 0x000040);
        this.clothPattern = this.intParam('pattern', 7, 0, 7);
        this.clothSpeed = this.intParam('speed', 3, 1, 8);
        this.clothCurve = this.intParam('curve', 3, 1, 5);
        this.clothWind = this.intParam('wind', 8, 0, 20);
        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
    }

    /** Draws the flag's cells waving as initCloth() read. */
    drawCloth(cells) {
        this.waveCloth(cells, this.clothWind, this.clothSpeed, this.clothCurve, this.clothPattern, this.clothBack);
    }

    /**
     * Draws a flag of CLOTH_W x CLOTH_H cell colours waving in the wind on
     * the back colour. The pole side (left) is held; the waves grow towards
     * the free end. wind is the amplitude in pixels (0..20). Each dot is a
     * pixel-sized square placed to 1/256 pixel and spread over the pixels it
     * covers by their shares, so the cloth waves smoothly without steps.
     */
    waveCloth(cells, wind, speed, curve, pattern, back) {
        const pixels = this.pixels;
        const bw = this.bw;
        const bh = this.bh;
        pixels.fill(back);
        const n = bw * bh;
        if (!this.clothCover || this.clothCover.length !== n) {
            this.clothR = new Int32Array(n);
            this.clothG = new Int32Array(n);
            this.clothB = new Int32Array(n);
            this.clothCover = new Int32Array(n);
        }
        const {clothR, clothG, clothB, clothCover} = this;
        const pat = CLOTH_PATTERNS[Math.max(0, Math.min(CLOTH_PATTERNS.length - 1, pattern))];
        const dots = pat[0];
        const odd = pat[1];
        const t = this.frameCount * speed * 0.05;
        const k = curve * 0.12;
        const ox = idiv(bw - CLOTH_W * 3, 2);
        const oy = idiv(bh - CLOTH_H * 3, 2);
        // The pixels touched, to blend back onto the background.
        let left = bw;
        let top = bh;
        let right = -1;
        let bottom = -1;
        for (let j = 0; j < CLOTH_H; j++) {
            for (let i = 0; i < CLOTH_W; i++) {
                const hold = i / CLOTH_W;
                const a = t - i * k - j * k * 0.35;
                const s = Math.sin(a);
                const dx = d2i(Math.floor(wind * 0.5 * hold * Math.sin(a * 0.7) * 256));
                const dy = d2i(Math.floor(wind * hold * s * 256));
                // Folds facing the light are brighter, the others darker.
                const light = 256 + d2i(Math.cos(a) * (40 + wind * 5) * hold);
                const c = shade(cells[j * CLOTH_W + i], light);
                const cr = (c >> 16) & 255;
                const cg = (c >> 8) & 255;
                const cb = c & 255;
                const p = ((i + j) & 1) === 0 ? dots : odd;
                const x0 = ((ox + i * 3) << 8) + dx;
                const y0 = ((oy + j * 3) << 8) + dy;
                for (let d = 0; d < p.length; d += 2) {
                    const x = x0 + (p[d] << 8);
                    const y = y0 + (p[d + 1] << 8);
                    const fx = x & 255;
                    const fy = y & 255;
                    for (let q = 0; q < 4; q++) {
                        const px = (x >> 8) + (q & 1);
                        const py = (y >> 8) + (q >> 1);
                        const w = (((q & 1) === 0 ? 256 - fx : fx) * ((q >> 1) === 0 ? 256 - fy : fy)) >> 8;
                        if (w === 0 || px < 0 || px >= bw || py < 0 || py >= bh) continue;
                        const at = py * bw + px;
                        clothR[at] += cr * w;
                        clothG[at] += cg * w;
                        clothB[at] += cb * w;
                        clothCover[at] += w;
                        left = Math.min(left, px);
                        right = Math.max(right, px);
                        top = Math.min(top, py);
                        bottom = Math.max(bottom, py);
                    }
                }
            }
        }
        const br = (back >> 16) & 255;
        const bg = (back >> 8) & 255;
        const bb = back & 255;
        for (let y = top; y <= bottom; y++) {
            for (let x = left; x <= right; x++) {
                const at = y * bw + x;
                const cover = clothCover[at];
                if (cover === 0) continue;
                let r;
                let g;
                let b;
                if (cover >= 256) {
                    // Dots overlap: their mean.
                    const half = cover >> 1;
                    r = idiv(clothR[at] + half, cover);
                    g = idiv(clothG[at] + half, cover);
                    b = idiv(clothB[at] + half, cover);
                } else {
                    r = (clothR[at] + br * (256 - cover)) >> 8;
                    g = (clothG[at] + bg * (256 - cover)) >> 8;
                    b = (clothB[at] + bb * (256 - cover)) >> 8;
                }
                pixels[at] = (r << 16) | (g << 8) | b;
                clothR[at] = 0;
                clothG[at] = 0;
                clothB[at] = 0;
                clothCover[at] = 0;
            }
        }
    }

    // ------------------------------------------------------------------
    // The cube effects: a textured cube turning over a background

    /**
     * Reads what both cubes take (resolution, the six faces, the turn, the
     * background) and makes the buffer, then loads the faces at the page's
     * priority while the background shows. Returns the resolution.
     */
    initCube() {
        const res = this.intParam('res', 1, 1, 8);
        this.faceNames = [];
        for (let i = 0; i < 6; i++) this.faceNames[i] = this.fileParam('image' + (i + 1), 'face' + (i + 1) + '.jpg');
        this.faces = [null, null, null, null, null, null];
        this.faceW = [0, 0, 0, 0, 0, 0];
        this.faceH = [0, 0, 0, 0, 0, 0];
        this.turnX = (this.doubleParam('rotx', 1, -100, 100) * Math.PI) / 180;
        this.turnY = (this.doubleParam('roty', 2, -100, 100) * Math.PI) / 180;
        this.turnZ = (this.doubleParam('rotz', 1, -100, 100) * Math.PI) / 180;
        const backName = this.fileParam('backimage', null);
        const backColor = this.colorParam('backr', 'backg', 'backb', 0x000028);
        this.clearCubeBack = this.boolParam('clearback', true);
        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        this.cubeBack = this.backgroundPixels(backName, backColor);
        this.loadWithPriority(this.intParam('priorityL', 3, 1, 10));
        this.pixels.set(this.cubeBack);
        return res;
    }

    /** The cubes' load(): the six faces, 128 x 128 stand-ins for missing ones. */
    loadCubeFaces() {
        for (let i = 0; i < 6; i++) {
            this.faces[i] = this.loadPixels(this.faceNames[i], 128, 128);
            this.faceW[i] = this.picW;
            this.faceH[i] = this.picH;
        }
    }

    /**
     * Draws the cube at the angles reached over the background (cleared
     * first unless the page keeps the old frames). With light on, a face
     * facing the viewer gets up to lmax and one seen edge-on lmin (256 =
     * unchanged), scaled by power (percent). ids, when given, gets the face
     * (1..6) each pixel shows.
     */
    drawCubeFrame(lit, lmin, lmax, power, ids) {
        if (this.clearCubeBack) this.pixels.set(this.cubeBack);
        for (let i = 0; i < 6; i++) {
            if (this.faces[i] === null) {
                this.faces[i] = makePicture(64, 64);
                this.faceW[i] = 64;
                this.faceH[i] = 64;
            }
        }
        this.drawCube(this.angleX, this.angleY, this.angleZ, this.faces, this.faceW, this.faceH, lit, lmin, lmax,
                      power, ids);
    }

    /**
     * Fills a triangle of screen points (x, y) with depth z (> 0), mapping
     * texture coordinates (u, v) with perspective correction, filtered from
     * the texture's mip chain. light scales the texture (256 = as is). id is
     * written into owners (and into ids when given) for every pixel drawn,
     * so the caller can tell what lies where.
     */
    texturedTriangle(x, y, z, u, v, mip, light, owners, ids, id) {
        let a = 0;
        let b = 1;
        let c = 2;
        if (y[b] < y[a]) [a, b] = [b, a];
        if (y[c] < y[a]) [a, c] = [c, a];
        if (y[c] < y[b]) [b, c] = [c, b];
        if (y[c] - y[a] < 1e-9) return;
        const bw = this.bw;
        const bh = this.bh;
        const pixels = this.pixels;
        const iz = [1 / z[a], 1 / z[b], 1 / z[c]];
        const uz = [u[a] * iz[0], u[b] * iz[1], u[c] * iz[2]];
        const vz = [v[a] * iz[0], v[b] * iz[1], v[c] * iz[2]];
        const xs = [x[a], x[b], x[c]];
        const ys = [y[a], y[b], y[c]];
        // How 1/z, u/z and v/z change from pixel to pixel across (x) and
        // down (y): each pixel's footprint on the texture follows from them.
        const ex1 = xs[1] - xs[0];
        const ey1 = ys[1] - ys[0];
        const ex2 = xs[2] - xs[0];
        const ey2 = ys[2] - ys[0];
        const det = ex1 * ey2 - ex2 * ey1;
        if (Math.abs(det) < 1e-9) return;
        const zx = ((iz[1] - iz[0]) * ey2 - (iz[2] - iz[0]) * ey1) / det;
        const zy = ((iz[2] - iz[0]) * ex1 - (iz[1] - iz[0]) * ex2) / det;
        const ux = ((uz[1] - uz[0]) * ey2 - (uz[2] - uz[0]) * ey1) / det;
        const uy = ((uz[2] - uz[0]) * ex1 - (uz[1] - uz[0]) * ex2) / det;
        const vx = ((vz[1] - vz[0]) * ey2 - (vz[2] - vz[0]) * ey1) / det;
        const vy = ((vz[2] - vz[0]) * ex1 - (vz[1] - vz[0]) * ex2) / det;
        const y0 = Math.max(0, d2i(Math.ceil(ys[0])));
        const y2 = Math.min(bh - 1, d2i(Math.ceil(ys[2])) - 1);
        for (let py = y0; py <= y2; py++) {
            // Long edge a-c, and the short edge a-b or b-c.
            const tl = (py - ys[0]) / (ys[2] - ys[0]);
            let xl = xs[0] + (xs[2] - xs[0]) * tl;
            let izl = iz[0] + (iz[2] - iz[0]) * tl;
            let uzl = uz[0] + (uz[2] - uz[0]) * tl;
            let vzl = vz[0] + (vz[2] - vz[0]) * tl;
            const s0 = py < ys[1] ? 0 : 1;
            const s1 = py < ys[1] ? 1 : 2;
            const dy = ys[s1] - ys[s0];
            const ts = dy < 1e-9 ? 0 : (py - ys[s0]) / dy;
            let xr = xs[s0] + (xs[s1] - xs[s0]) * ts;
            let izr = iz[s0] + (iz[s1] - iz[s0]) * ts;
            let uzr = uz[s0] + (uz[s1] - uz[s0]) * ts;
            let vzr = vz[s0] + (vz[s1] - vz[s0]) * ts;
            if (xr < xl) {
                [xl, xr] = [xr, xl];
                [izl, izr] = [izr, izl];
                [uzl, uzr] = [uzr, uzl];
                [vzl, vzr] = [vzr, vzl];
            }
            const px0 = Math.max(0, d2i(Math.ceil(xl)));
            const px1 = Math.min(bw - 1, d2i(Math.ceil(xr)) - 1);
            if (px1 < px0) continue;
            const w = xr - xl < 1e-9 ? 1 : xr - xl;
            const diz = (izr - izl) / w;
            const duz = (uzr - uzl) / w;
            const dvz = (vzr - vzl) / w;
            const off = px0 - xl;
            let cz = izl + diz * off;
            let cu = uzl + duz * off;
            let cv = vzl + dvz * off;
            const o = py * bw;
            for (let px = px0; px <= px1; px++) {
                const rz = 1 / cz;
                const tu = cu * rz;
                const tv = cv * rz;
                const fx = Math.max(Math.abs(ux - tu * zx), Math.abs(vx - tv * zx));
                const fy = Math.max(Math.abs(uy - tu * zy), Math.abs(vy - tv * zy));
                const lod = mipLod(d2i(Math.max(fx, fy) * rz * 256));
                const col = mipClamp(mip, d2i(tu * 256), d2i(tv * 256), lod);
                pixels[o + px] = light === 256 ? col : shade(col, light);
                owners[o + px] = id;
                if (ids) ids[o + px] = id;
                cz += diz;
                cu += duz;
                cv += dvz;
            }
        }
    }

    /** The face's texture at power-of-two sizes and its mip chain, made again for another texture. */
    cubeFace(fi, tex, w, h) {
        if (!this.cubeTex) {
            this.cubeTex = [null, null, null, null, null, null];
            this.cubeMip = [null, null, null, null, null, null];
            this.cubeW = new Int32Array(6);
            this.cubeH = new Int32Array(6);
        }
        if (this.cubeTex[fi] === tex) return;
        const pw = pow2Ceil(w);
        const ph = pow2Ceil(h);
        this.cubeMip[fi] = mipChain(pw === w && ph === h ? tex : scalePixelsSmooth(tex, w, h, pw, ph), pw, ph);
        this.cubeTex[fi] = tex;
        this.cubeW[fi] = pw;
        this.cubeH[fi] = ph;
    }

    /** Draws a cube turned by the three angles (radians), one texture per face. */
    drawCube(ax, ay, az, tex, tw, th, lit, lmin, lmax, power, ids) {
        const p = [];
        const ca = Math.cos(ax);
        const sa = Math.sin(ax);
        const cb = Math.cos(ay);
        const sb = Math.sin(ay);
        const cc = Math.cos(az);
        const sc = Math.sin(az);
        for (let i = 0; i < 8; i++) {
            const [x, y, z] = CUBE_CORNERS[i];
            const y1 = y * ca - z * sa;
            const z1 = y * sa + z * ca;
            const x2 = x * cb + z1 * sb;
            const z2 = -x * sb + z1 * cb;
            p.push([x2 * cc - y1 * sc, x2 * sc + y1 * cc, z2 + 4.2]);
        }
        const f = Math.min(this.bw, this.bh) * 1.25;
        const sx = [];
        const sy = [];
        for (let i = 0; i < 8; i++) {
            sx.push(this.bw / 2.0 + (p[i][0] * f) / p[i][2]);
            sy.push(this.bh / 2.0 + (p[i][1] * f) / p[i][2]);
        }
        const tx = [0, 0, 0];
        const ty = [0, 0, 0];
        const tz = [0, 0, 0];
        const tu = [0, 0, 0];
        const tv = [0, 0, 0];
        // Which face each pixel shows (0: none), for smoothing the outlines.
        if (!this.cubeOwners || this.cubeOwners.length !== this.bw * this.bh) {
            this.cubeOwners = new Int32Array(this.bw * this.bh);
        } else {
            this.cubeOwners.fill(0);
        }
        this.clearEdges();
        for (let fi = 0; fi < 6; fi++) {
            const q = CUBE_FACES[fi];
            // Seen from behind: skip.
            const cross = (sx[q[1]] - sx[q[0]]) * (sy[q[2]] - sy[q[0]]) -
                          (sy[q[1]] - sy[q[0]]) * (sx[q[2]] - sx[q[0]]);
            if (cross <= 0) continue;
            let light = 256;
            if (lit) {
                // Face normal, facing the viewer when its z is negative.
                const ux = p[q[1]][0] - p[q[0]][0];
                const uy = p[q[1]][1] - p[q[0]][1];
                const uz = p[q[1]][2] - p[q[0]][2];
                const vx = p[q[3]][0] - p[q[0]][0];
                const vy = p[q[3]][1] - p[q[0]][1];
                const vz = p[q[3]][2] - p[q[0]][2];
                const nz = ux * vy - uy * vx;
                const nx = uy * vz - uz * vy;
                const ny = uz * vx - ux * vz;
                const len = Math.sqrt(nx * nx + ny * ny + nz * nz);
                // Light from the viewer's upper left.
                const dot = Math.abs((nx * -0.3 + ny * -0.4 + nz * -0.87) / len);
                light = d2i(lmin + ((lmax - lmin) * dot * power) / 100.0);
                light = Math.max(0, Math.min(511, light));
            }
            this.cubeFace(fi, tex[fi], tw[fi], th[fi]);
            const w = this.cubeW[fi];
            const h = this.cubeH[fi];
            const cu = [0, w - 0.001, w - 0.001, 0];
            const cv = [0, 0, h - 0.001, h - 0.001];
            for (let t = 0; t < 2; t++) {
                const k = t === 0 ? [0, 1, 2] : [0, 2, 3];
                for (let m = 0; m < 3; m++) {
                    tx[m] = sx[q[k[m]]];
                    ty[m] = sy[q[k[m]]];
                    tz[m] = p[q[k[m]]][2];
                    tu[m] = cu[k[m]];
                    tv[m] = cv[k[m]];
                }
                this.texturedTriangle(tx, ty, tz, tu, tv, this.cubeMip[fi], light, this.cubeOwners, ids, fi + 1);
            }
            // The face's outline, the face lying towards its middle.
            const mx = (sx[q[0]] + sx[q[1]] + sx[q[2]] + sx[q[3]]) / 4;
            const my = (sy[q[0]] + sy[q[1]] + sy[q[2]] + sy[q[3]]) / 4;
            for (let j = 0; j < 4; j++) {
                const from = q[j];
                const to = q[(j + 1) % 4];
                this.addEdge(sx[from], sy[from], sx[to], sy[to], mx, my, fi + 1);
            }
        }
        this.smoothEdges(this.cubeOwners);
    }
}
