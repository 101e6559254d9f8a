// Galaxy: thousands of stars take the shapes of a script (discs, spirals,
// spheres, rings, tubes, waves, an exploding star) and morph from one shape
// to the next while the whole turns in space. Light persists for a while,
// which draws trails. Star coordinates are Java floats: every float
// operation of the applet is rounded with f32, and Float32Arrays round what
// is stored in them.

const GALAXY_STARS = 4000;
// What each script plays: pairs of shapes to morph between.
const GALAXY_SCRIPTS = [[0, 0], [1, 2], [3, 3], [4, 4], [5, 5], [6, 1], [7, 7], [1, 3], [8, 9], [10, 8]];
// Frames per scene of a script.
const GALAXY_SCENE = 360;

class GalaxyEffect extends PixelApplet {
    initEffect() {
        this.rnd = new JavaRandom(77);
        this.mode = this.intParam('particles', 5, 0, 7);
        this.random = this.boolParam('random', false);
        this.script = this.intParam('script', 5, 0, 11);
        const paletteNo = this.intParam('gpalette', 0, 0, 5);
        this.persist = this.intParam('persist', 80, 0, 128);
        this.dinSpeed = this.doubleParam('dinamic_persist', 0, 0, 126);
        this.dinMin = this.intParam('dinamic_min', 40, 1, 127);
        this.dinMax = this.intParam('dinamic_max', 110, 1, 127);
        if (this.dinMax < this.dinMin) [this.dinMin, this.dinMax] = [this.dinMax, this.dinMin];
        this.act = 0;
        this.setNetscapeFix(this.boolParam('fixnetscape', false));
        this.setBuffer(this.width, this.height);
        this.light = new Int32Array(this.bw * this.bh);
        this.pa = new Float32Array(GALAXY_STARS);
        this.pb = new Float32Array(GALAXY_STARS);
        this.pc = new Float32Array(GALAXY_STARS);
        for (let i = 0; i < GALAXY_STARS; i++) {
            this.pa[i] = this.rnd.nextFloat();
            this.pb[i] = this.rnd.nextFloat();
            this.pc[i] = this.rnd.nextFloat();
        }
        this.palette = GalaxyEffect.makePalette(paletteNo);
        this.p = new Float32Array(3);
        this.q = new Float32Array(3);
    }

    static makePalette(n) {
        switch (n) {
            case 1:
                return gradient([0x000000, 0x400000, 0xc00000, 0xff4020, 0xff9080]);
            case 2:
                return gradient([0x000000, 0x000060, 0x2040ff, 0x80c0ff, 0xffffff]);
            case 3:
                return gradient([0x000000, 0x300040, 0x8020c0, 0xff2060, 0xffa0a0]);
            case 4:
                return gradient([0x000000, 0x003000, 0x00a020, 0x80ff60, 0xe0ffe0]);
            case 5:
                return gradient([0x000000, 0x600000, 0xff2000, 0xffc000, 0xffffff]);
            default:
                return gradient([0x000000, 0x303040, 0x9090a0, 0xffffff]);
        }
    }

    /** Point of star (a, b, c) in shape s, into out[0..2], roughly within -1..1. */
    static shape(s, a, b, c, t, out) {
        let x;
        let y;
        let z;
        switch (s) {
            case 0: {  // circular galaxy: a disc, turning faster inside
                const r = f32(a * a) * 0.95 + 0.03;
                const ang = b * Math.PI * 2 + (t * 0.6) / (r + 0.2);
                x = Math.cos(ang) * r;
                z = Math.sin(ang) * r;
                y = (c - 0.5) * 0.12 * (1 - r);
                break;
            }
            case 1: {  // sphere
                const th = b * Math.PI * 2 + t * 0.3;
                const ph = Math.acos(f32(f32(2 * a) - 1));
                x = Math.sin(ph) * Math.cos(th) * 0.8;
                y = Math.cos(ph) * 0.8;
                z = Math.sin(ph) * Math.sin(th) * 0.8;
                break;
            }
            case 2: {  // ring
                const ang = b * Math.PI * 2 + t * 0.5;
                const r = 0.85 + (a - 0.5) * 0.1;
                x = Math.cos(ang) * r;
                z = Math.sin(ang) * r;
                y = (c - 0.5) * 0.05;
                break;
            }
            case 3: {  // tube
                const ang = b * Math.PI * 2 + t * 0.8;
                x = Math.cos(ang) * 0.35;
                z = Math.sin(ang) * 0.35;
                y = (a - 0.5) * 1.8;
                break;
            }
            case 4: {  // spiral galaxy: two arms
                const r = a * 0.95 + 0.02;
                const arm = b < 0.5 ? 0 : Math.PI;
                const spread = (c - 0.5) * 0.6 * (1.1 - r);
                const ang = arm + r * 6 + spread + t * 0.4;
                x = Math.cos(ang) * r;
                z = Math.sin(ang) * r;
                y = ((f32(b * 2) % 1) - 0.5) * 0.08;
                break;
            }
            case 5: {  // rotating system: a sun and three planets with moons
                const body = d2i(f32(a * 4));
                const ang = c * Math.PI * 2;
                if (body === 0) {
                    const r = b * 0.15;
                    x = Math.cos(ang) * r;
                    y = Math.sin(ang) * r * f32(f32(c * 2) - 1);
                    z = Math.sin(ang) * r;
                } else {
                    const orbit = body * 0.27;
                    const pa2 = (t * 0.9) / body + body * 2;
                    const r = 0.06 * b;
                    x = Math.cos(pa2) * orbit + Math.cos(ang) * r;
                    z = Math.sin(pa2) * orbit + Math.sin(ang) * r;
                    y = (b - 0.5) * 0.04;
                }
                break;
            }
            case 6: {  // a loose cloud
                x = (a - 0.5) * 2;
                y = (b - 0.5) * 2;
                z = (c - 0.5) * 2;
                break;
            }
            case 7: {  // supernova: the shell flies out and starts again
                const life = (t * 0.25 + a * 0.1) % 1.0;
                const th = b * Math.PI * 2;
                const ph = Math.acos(f32(f32(2 * c) - 1));
                const r = life * (0.6 + a * 0.6);
                x = Math.sin(ph) * Math.cos(th) * r;
                y = Math.cos(ph) * r;
                z = Math.sin(ph) * Math.sin(th) * r;
                break;
            }
            case 8: {  // wave: a rippling sheet
                x = (a - 0.5) * 1.8;
                z = (b - 0.5) * 1.8;
                y = Math.sin(x * 4 + t * 2) * Math.cos(z * 3 + t) * 0.25;
                break;
            }
            case 9: {  // atom: electrons on three tilted orbits round a nucleus
                const orbit = d2i(f32(a * 3));
                const ang = b * Math.PI * 2 + t * (1.5 + orbit * 0.3);
                const ex = Math.cos(ang) * 0.85;
                const ey = Math.sin(ang) * 0.3;
                const tilt = (orbit * Math.PI) / 3;
                x = ex * Math.cos(tilt) - ey * Math.sin(tilt);
                y = ex * Math.sin(tilt) + ey * Math.cos(tilt);
                z = Math.sin(ang) * 0.5;
                if (c < 0.15) {
                    x *= 0.1;
                    y *= 0.1;
                    z *= 0.1;
                }
                break;
            }
            default: {  // cone
                const h = a;
                const ang = b * Math.PI * 2 + t * 0.5;
                x = Math.cos(ang) * h * 0.7;
                z = Math.sin(ang) * h * 0.7;
                y = 0.8 - h * 1.6;
                break;
            }
        }
        out[0] = x;
        out[1] = y;
        out[2] = z;
    }

    renderPixels() {
        const frame = this.frameCount;
        const scene = idiv(frame, GALAXY_SCENE);
        const within = (frame % GALAXY_SCENE) / GALAXY_SCENE;
        let playing = this.script;
        if (this.random) {
            if (frame % GALAXY_SCENE === 0) this.act = this.rnd.nextInt(GALAXY_SCRIPTS.length);
            playing = this.act;
        } else if (this.script >= 10) {
            playing = scene % GALAXY_SCRIPTS.length;
            if (this.script === 11 && frame % GALAXY_SCENE === 0) this.palette = GalaxyEffect.makePalette(scene % 6);
        }
        const pair = GALAXY_SCRIPTS[playing];
        // Hold the first shape, morph, hold the second.
        let m = Math.max(0, Math.min(1, (within - 0.3) * 2.5));
        m = m * m * (3 - 2 * m);
        const t = frame / 30.0;

        // Persistence: the old light fades by persist/128 each frame.
        let keep = this.persist;
        if (this.dinSpeed > 0) {
            // Dynamic persistence swings about persist, within its limits.
            const din = this.persist + ((this.dinMax - this.dinMin) / 2.0) * Math.sin(frame * this.dinSpeed * 0.02);
            keep = d2i(Math.max(this.dinMin, Math.min(this.dinMax, din)));
        }
        const light = this.light;
        const n = this.bw * this.bh;
        if (keep <= 0) {
            light.fill(0);
        } else {
            for (let i = 0; i < n; i++) light[i] = (light[i] * keep) >> 7;
        }
        const ry = t * 0.35;
        const rx = 0.45 + Math.sin(t * 0.2) * 0.25;
        const cy = Math.cos(ry);
        const sy = Math.sin(ry);
        const cx = Math.cos(rx);
        const sx = Math.sin(rx);
        const {p, q, pa, pb, pc, bw, bh} = this;
        const scale = Math.min(bw, bh) * 0.55;
        const halfW = bw >> 1;
        const halfH = bh >> 1;
        for (let i = 0; i < GALAXY_STARS; i++) {
            GalaxyEffect.shape(pair[0], pa[i], pb[i], pc[i], t, p);
            if (m > 0) {
                GalaxyEffect.shape(pair[1], pa[i], pb[i], pc[i], t, q);
                for (let k = 0; k < 3; k++) p[k] = f32(p[k] + f32(f32(q[k] - p[k]) * m));
            }
            const x = p[0] * cy - p[2] * sy;
            let z = p[0] * sy + p[2] * cy;
            const y = p[1] * cx - z * sx;
            z = p[1] * sx + z * cx;
            const f = 2.5 / (z + 3);
            const px = d2i(halfW + x * scale * f);
            const py = d2i(halfH + y * scale * f);
            const b = this.mode === 5 ? d2i(60 + (120 * (1.2 - z)) / 2.4) : 90;
            this.plot(px, py, b);
        }
        const pixels = this.pixels;
        const palette = this.palette;
        for (let i = 0; i < n; i++) {
            const v = light[i];
            pixels[i] = palette[v > 255 ? 255 : v];
        }
    }

    add(x, y, v) {
        if (x >= 0 && x < this.bw && y >= 0 && y < this.bh) {
            const i = y * this.bw + x;
            const s = this.light[i] + v;
            this.light[i] = s > 1023 ? 1023 : s;
        }
    }

    /** Draws one star in the chosen particle style. */
    plot(x, y, b) {
        switch (this.mode) {
            case 0:
                this.add(x, y, idiv(b, 2));
                break;
            case 1:
                this.add(x, y, b * 2);
                break;
            case 2:
                this.add(x, y, b);
                this.add(x + 1, y, b);
                this.add(x, y + 1, b);
                this.add(x + 1, y + 1, b);
                break;
            case 3:
                this.add(x, y, b);
                this.add(x - 1, y, idiv(b, 2));
                this.add(x + 1, y, idiv(b, 2));
                this.add(x, y - 1, idiv(b, 2));
                this.add(x, y + 1, idiv(b, 2));
                break;
            case 4:
                for (let dy = -1; dy <= 1; dy++) {
                    for (let dx = -1; dx <= 1; dx++) this.add(x + dx, y + dy, dx === 0 && dy === 0 ? b : idiv(b, 3));
                }
                break;
            case 6:
                this.add(x, y, b);
                this.add(x - 1, y - 1, idiv(b, 3));
                this.add(x + 1, y + 1, idiv(b, 3));
                this.add(x - 1, y + 1, idiv(b, 3));
                this.add(x + 1, y - 1, idiv(b, 3));
                break;
            case 7:
                this.add(x, y, b);
                this.add(x - 1, y, idiv(b, 2));
                this.add(x - 2, y, idiv(b, 4));
                break;
            default:
                this.add(x, y, b);
                break;
        }
    }
}

effects.fxgalaxy = GalaxyEffect;
