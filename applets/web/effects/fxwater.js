// Water: the picture lies under a clear liquid. Rain drops, square drops, a
// fixed dripping point, crosses and swimming fish disturb the surface, and
// the waves bend (and, with light, shade) the picture below.

class WaterEffect extends PixelApplet {
    initEffect() {
        this.res = this.intParam('res', 1, 1, 8);
        const name = this.fileParam('image', 'sample.jpg');
        this.light = this.boolParam('light', true);
        this.cross = this.boolParam('cross', true);
        this.crossFactor = this.intParam('crossfactor', 150, 1, 100000);
        this.fixDrop = this.boolParam('fixdrop', false);
        this.fixX = this.intParam('fixdropX', 0, 0, 10000);
        this.fixY = this.intParam('fixdropY', 0, 0, 10000);
        this.fixSize = this.intParam('fixdropS', 0, 0, 128);
        this.fixFactor = this.intParam('fixdropF', 0, 0, 100000);
        this.rnd = new JavaRandom(3);

        this.setBuffer(idiv(this.width, this.res), idiv(this.height, this.res));
        this.initWaves(false, 5, 15, 1, 40);
        this.image = this.loadBufferPixels(name);
        // The picture with the fish swimming over the bottom, before the waves bend it.
        this.scene = new Int32Array(this.bw * this.bh);
        // Fish units to buffer pixels: a fish looks the same at every size.
        this.fishScale = Math.max(0.5, Math.min(this.bw, this.bh) / 170.0);
        // What the last fishAt() found: how much body and fin cover the point, the body's colour.
        this.fishBody = 0;
        this.fishFin = 0;
        this.fishColour = 0;
        this.fishAngle = new Float64Array(2);
        this.fishX = new Float64Array(2);
        this.fishY = new Float64Array(2);
        for (let f = 0; f < 2; f++) {
            this.fishX[f] = this.bw * (0.3 + 0.4 * f);
            this.fishY[f] = this.bh * (0.4 + 0.2 * f);
            this.fishAngle[f] = f * 2.5;
        }
    }

    renderPixels() {
        const {bw, bh, rnd} = this;
        const frameCount = this.frameCount;
        let rs = this.rainSize;
        let rf = this.rainFactor;
        let ss = this.squareSize;
        let sf = this.squareFactor;
        let fishes = this.fishNum;
        if (this.autoDesign) {
            // The slide show: four acts, the rain growing heavier in each.
            const act = idiv(frameCount, 300) % 4;
            const tempo = frameCount % 300;
            rs = act === 1 ? 3 : 6;
            rf = act === 2 ? 0 : 2 + idiv(tempo, 6);
            ss = act === 2 ? 2 : 0;
            sf = 5 + idiv(tempo, 8);
            fishes = act === 3 ? 2 : act === 0 ? 1 : 0;
        }
        if (rs > 0) this.rain(rnd, rf, 2 + idiv(rs, 16), rs * 60);
        if (ss > 0) this.squareRain(rnd, sf, ss, 300);
        if (this.fixDrop && this.fixSize > 0 && this.fixFactor > 0 && frameCount % this.fixFactor === 0) {
            this.drop(idiv(this.fixX, this.res), idiv(this.fixY, this.res), this.fixSize, this.fixSize * 80);
        }
        if (this.cross && frameCount % this.crossFactor === idiv(this.crossFactor, 2)) {
            const cx = idiv(bw, 4) + rnd.nextInt(Math.max(1, idiv(bw, 2)));
            const cy = idiv(bh, 4) + rnd.nextInt(Math.max(1, idiv(bh, 2)));
            const arm = idiv(Math.min(bw, bh), 4);
            for (let k = -arm; k <= arm; k++) {
                this.squareDrop(cx + k, cy, 1, 120);
                this.squareDrop(cx, cy + k, 1, 120);
            }
        }
        for (let f = 0; f < fishes; f++) this.swim(f);

        this.stepWaves();

        // The fish swim under the surface: the waves bend and light them too.
        let src = this.image;
        if (fishes > 0) {
            this.scene.set(this.image);
            for (let f = 0; f < fishes; f++) this.drawFish(f);
            src = this.scene;
        }
        const h = this.waves;
        const pixels = this.pixels;
        const light = this.light;
        for (let y = 0; y < bh; y++) {
            let i = y * bw;
            for (let x = 0; x < bw; x++, i++) {
                const dx = ((x > 0 ? h[i - 1] : 0) - (x < bw - 1 ? h[i + 1] : 0)) | 0;
                const dy = ((y > 0 ? h[i - bw] : 0) - (y < bh - 1 ? h[i + bw] : 0)) | 0;
                let sx = x + (dx >> 4);
                let sy = y + (dy >> 4);
                sx = sx < 0 ? 0 : sx >= bw ? bw - 1 : sx;
                sy = sy < 0 ? 0 : sy >= bh ? bh - 1 : sy;
                let c = src[sy * bw + sx];
                if (light) {
                    const l = (256 + ((dx + dy) >> 2)) | 0;
                    c = shade(c, l < 64 ? 64 : l);
                }
                pixels[i] = c;
            }
        }
    }

    /** A fish swims a wavy path and steers away from the borders; its nose pushes the water. */
    swim(f) {
        const {bw, bh, fishX, fishY, fishAngle} = this;
        const k = this.fishScale;
        fishAngle[f] += Math.sin(this.frameCount * 0.03 + f * 2) * 0.05;
        // Near a border it turns towards the middle, a little each frame.
        const m = 24 * k;
        if (fishX[f] < m || fishX[f] > bw - 1 - m || fishY[f] < m || fishY[f] > bh - 1 - m) {
            let turn = Math.atan2(bh / 2.0 - fishY[f], bw / 2.0 - fishX[f]) - fishAngle[f];
            turn -= Math.floor((turn + Math.PI) / (2 * Math.PI)) * 2 * Math.PI;
            fishAngle[f] += Math.max(-0.08, Math.min(0.08, turn));
        }
        const speed = (0.6 + 0.2 * f) * k;
        fishX[f] = Math.max(2, Math.min(bw - 3, fishX[f] + Math.cos(fishAngle[f]) * speed));
        fishY[f] = Math.max(2, Math.min(bh - 3, fishY[f] + Math.sin(fishAngle[f]) * speed));
        if (this.frameCount % 3 === 0) this.drop(d2i(fishX[f]), d2i(fishY[f]), 2, -90);
    }

    /** How much of a pixel lies inside an edge that is d fish units away (negative: outside). */
    cover(d) {
        const c = d * this.fishScale + 0.5;
        return c < 0 ? 0 : c > 1 ? 1 : c;
    }

    /**
     * The fish seen from above at (u, v), in fish units from its middle, u
     * towards the nose: a rounded head, a body that tapers and bends as it
     * swims, a forked tail and two side fins; fish 0 a goldfish, fish 1 a
     * white koi with red patches.
     */
    fishAt(f, u, v, wag) {
        this.fishBody = 0;
        this.fishFin = 0;
        if (u > 15.5 || u < -20) return;
        const t = (8 - u) / 27;
        if (t > 0) v -= wag * 4 * t * t;
        const av = Math.abs(v);
        if (u < -7.5) {
            const spread = 1 + (-8 - u) * 0.55;
            const end = -15 - 4.5 * Math.min(1, av / 6);
            this.fishFin = Math.min(this.cover(spread - av), this.cover(u - end));
        }
        const pv = av - 5.4;
        const pu = u - 3.5 + pv * 0.7;
        const fin = Math.sqrt((pu * pu) / 6.8 + (pv * pv) / 2.6);
        this.fishFin = Math.max(this.fishFin, this.cover((1 - fin) * 1.6));
        let w;
        if (u >= 5) {
            const e = (u - 5) / 10;
            w = e >= 1 ? 0 : 4.6 * Math.sqrt(1 - e * e);
        } else {
            w = u < -10 ? 0 : 1.1 + (3.5 * (u + 10)) / 15;
        }
        if (w <= 0) return;
        this.fishBody = this.cover(w - av);
        if (this.fishBody <= 0) return;
        let c = f === 0 ? WATER_GOLD : WATER_KOI;
        if (f === 1 && ((u - 8) * (u - 8) + (v - 1) * (v - 1) < 9 ||
                        (u + 2) * (u + 2) + (v + 1.5) * (v + 1.5) < 7 ||
                        (u + 7) * (u + 7) + (v - 1) * (v - 1) < 4)) {
            c = WATER_KOI_PATCH;
        }
        // A round back: darker towards the sides, the dorsal fin a dark line.
        const across = Math.min(1, av / w);
        let light = 150 + d2i(106 * Math.sqrt(1 - across * across));
        if (av < 0.6 && u > -7 && u < 6) light -= 40;
        c = shade(c, light);
        const ex = u - 11.5;
        const ey = av - 2.9;
        const eye = this.cover(1 - Math.sqrt(ex * ex + ey * ey));
        if (eye > 0) c = mix(c, 0x101010, d2i(eye * 256));
        this.fishColour = c;
    }

    /** Draws fish f and its shadow on the bottom into the scene. */
    drawFish(f) {
        const {bw, bh, scene} = this;
        const k = this.fishScale;
        const fx = this.fishX[f];
        const fy = this.fishY[f];
        const ca = Math.cos(this.fishAngle[f]);
        const sa = Math.sin(this.fishAngle[f]);
        const wag = Math.sin(this.frameCount * 0.35 + f * 1.7);
        const so = 5 * k;
        const reach = d2i(Math.ceil(21 * k + so)) + 1;
        const cx = d2i(fx);
        const cy = d2i(fy);
        const fin = f === 0 ? WATER_GOLD_FIN : WATER_KOI_FIN;
        for (let y = Math.max(0, cy - reach); y <= Math.min(bh - 1, cy + reach); y++) {
            for (let x = Math.max(0, cx - reach); x <= Math.min(bw - 1, cx + reach); x++) {
                const dx = x + 0.5 - fx;
                const dy = y + 0.5 - fy;
                const i = y * bw + x;
                let p = scene[i];
                const sx = dx - so;
                const sy = dy - so;
                this.fishAt(f, (sx * ca + sy * sa) / k, (sy * ca - sx * sa) / k, wag);
                const shadow = Math.max(this.fishBody, this.fishFin * 0.5);
                if (shadow > 0) p = shade(p, 256 - d2i(90 * shadow));
                this.fishAt(f, (dx * ca + dy * sa) / k, (dy * ca - dx * sa) / k, wag);
                if (this.fishFin > 0) p = mix(p, fin, d2i(this.fishFin * 170));
                if (this.fishBody > 0) p = mix(p, this.fishColour, d2i(this.fishBody * 256));
                scene[i] = p;
            }
        }
    }
}

const WATER_GOLD = 0xf06a1e;
const WATER_GOLD_FIN = 0xffb45a;
const WATER_KOI = 0xf4efe6;
const WATER_KOI_FIN = 0xfaf4ec;
const WATER_KOI_PATCH = 0xe2501e;

effects.fxwater = WaterEffect;
