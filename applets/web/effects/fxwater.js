// Water: the picture lies under a clear liquid. Rain drops, square drops, a
// fixed dripping point, crosses and swimming fish disturb the surface, and
// the waves bend (and, with light, shade) the picture below.

class WaterEffect extends PixelApplet {
    initEffect() {
        this.res = this.intParam('res', 1, 1, 8);
        const name = this.fileParam('image', 'sample.jpg');
        this.light = this.boolParam('light', true);
        this.auto = this.boolParam('autodesign', false);
        this.density = this.intParam('density', 4, 2, 6);
        this.fishNum = this.intParam('fishnum', 1, 0, 2);
        this.cross = this.boolParam('cross', true);
        this.crossFactor = this.intParam('crossfactor', 150, 1, 100000);
        this.rainSize = this.intParam('rainsize', 5, 0, 128);
        this.rainFactor = this.intParam('rainfactor', 15, 0, 1000);
        this.squareSize = this.intParam('srainsize', 1, 0, 4);
        this.squareFactor = this.intParam('srainfactor', 40, 0, 1000);
        this.fixDrop = this.boolParam('fixdrop', false);
        this.fixX = this.intParam('fixdropX', 0, 0, 10000);
        this.fixY = this.intParam('fixdropY', 0, 0, 10000);
        this.fixSize = this.intParam('fixdropS', 0, 0, 128);
        this.fixFactor = this.intParam('fixdropF', 0, 0, 100000);
        this.rnd = new JavaRandom(3);

        this.setBuffer(idiv(this.width, this.res), idiv(this.height, this.res));
        this.image = this.loadBufferPixels(name);
        this.cur = new Int32Array(this.bw * this.bh);
        this.next = new Int32Array(this.bw * this.bh);
        this.fishAngle = new Float64Array(2);
        this.fishX = new Float64Array(2);
        this.fishY = new Float64Array(2);
        for (let f = 0; f < 2; f++) {
            this.fishX[f] = this.bw * (0.3 + 0.4 * f);
            this.fishY[f] = this.bh * (0.4 + 0.2 * f);
            this.fishAngle[f] = f * 2.5;
        }
    }

    /** Drops per hundred frames: true with that chance. */
    chance(perHundred) {
        return this.rnd.nextInt(100) < perHundred;
    }

    renderPixels() {
        const {bw, bh, rnd} = this;
        const frameCount = this.frameCount;
        let rs = this.rainSize;
        let rf = this.rainFactor;
        let ss = this.squareSize;
        let sf = this.squareFactor;
        let fishes = this.fishNum;
        if (this.auto) {
            // The slide show: four acts, the rain growing heavier in each.
            const act = idiv(frameCount, 300) % 4;
            const tempo = frameCount % 300;
            rs = act === 1 ? 3 : 6;
            rf = act === 2 ? 0 : 2 + idiv(tempo, 6);
            ss = act === 2 ? 2 : 0;
            sf = 5 + idiv(tempo, 8);
            fishes = act === 3 ? 2 : act === 0 ? 1 : 0;
        }
        if (rs > 0) {
            let drops = idiv(rf, 100);
            if (this.chance(rf % 100)) drops++;
            for (let d = 0; d < drops; d++) {
                rippleDrop(this.cur, bw, bh, rnd.nextInt(bw), rnd.nextInt(bh), 2 + idiv(rs, 16), rs * 60);
            }
        }
        if (ss > 0) {
            let drops = idiv(sf, 100);
            if (this.chance(sf % 100)) drops++;
            for (let d = 0; d < drops; d++) rippleSquare(this.cur, bw, bh, rnd.nextInt(bw), rnd.nextInt(bh), ss, 300);
        }
        if (this.fixDrop && this.fixSize > 0 && this.fixFactor > 0 && frameCount % this.fixFactor === 0) {
            rippleDrop(this.cur, bw, bh, idiv(this.fixX, this.res), idiv(this.fixY, this.res), this.fixSize,
                       this.fixSize * 80);
        }
        if (this.cross && frameCount % this.crossFactor === idiv(this.crossFactor, 2)) {
            const cx = idiv(bw, 4) + rnd.nextInt(Math.max(1, idiv(bw, 2)));
            const cy = idiv(bh, 4) + rnd.nextInt(Math.max(1, idiv(bh, 2)));
            const arm = idiv(Math.min(bw, bh), 4);
            for (let k = -arm; k <= arm; k++) {
                rippleSquare(this.cur, bw, bh, cx + k, cy, 1, 120);
                rippleSquare(this.cur, bw, bh, cx, cy + k, 1, 120);
            }
        }
        for (let f = 0; f < fishes; f++) this.swim(f);

        rippleStep(this.cur, this.next, bw, bh, this.density);
        const t = this.cur;
        this.cur = this.next;
        this.next = t;

        const h = this.cur;
        const image = this.image;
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
                let c = image[sy * bw + sx];
                if (light) {
                    const l = (256 + ((dx + dy) >> 2)) | 0;
                    c = shade(c, l < 64 ? 64 : l);
                }
                pixels[i] = c;
            }
        }
        for (let f = 0; f < fishes; f++) this.drawFish(f);
    }

    /** A fish swims a wavy path, turning at the borders; its nose pushes the water. */
    swim(f) {
        const {bw, bh, fishX, fishY, fishAngle} = this;
        fishAngle[f] += Math.sin(this.frameCount * 0.03 + f * 2) * 0.05;
        const speed = 0.6 + 0.2 * f;
        fishX[f] += Math.cos(fishAngle[f]) * speed;
        fishY[f] += Math.sin(fishAngle[f]) * speed;
        if (fishX[f] < 6 || fishX[f] > bw - 7 || fishY[f] < 6 || fishY[f] > bh - 7) {
            fishAngle[f] = Math.atan2(bh / 2.0 - fishY[f], bw / 2.0 - fishX[f]);
            fishX[f] = Math.max(6, Math.min(bw - 7, fishX[f]));
            fishY[f] = Math.max(6, Math.min(bh - 7, fishY[f]));
        }
        if (this.frameCount % 3 === 0) rippleDrop(this.cur, bw, bh, d2i(fishX[f]), d2i(fishY[f]), 2, -90);
    }

    drawFish(f) {
        const {bw, bh, pixels} = this;
        const fx = this.fishX[f];
        const fy = this.fishY[f];
        const ca = Math.cos(this.fishAngle[f]);
        const sa = Math.sin(this.fishAngle[f]);
        const wag = Math.sin(this.frameCount * 0.4 + f) * 0.6;
        const colour = f === 0 ? 0xff8020 : 0xffd040;
        for (let u = -7; u <= 5; u++) {
            // Body: a spindle; tail: a fan that wags behind it.
            const half = u >= -4 ? 2.6 * Math.sqrt(Math.max(0, 1 - ((u + 0.5) * (u + 0.5)) / 30.0)) : (-4 - u) * 0.9;
            for (let v = -half; v <= half; v += 0.3) {
                const vv = v + (u < -4 ? wag * (-4 - u) : 0);
                const x = d2i(fx + (u * ca - vv * sa) * 1.6);
                const y = d2i(fy + (u * sa + vv * ca) * 1.6);
                if (x >= 0 && x < bw && y >= 0 && y < bh) {
                    const c = u === 3 && Math.abs(v) > 0.8 && Math.abs(v) < 1.6 ? 0x101010 : colour;
                    pixels[y * bw + x] = mix(pixels[y * bw + x], c, 200);
                }
            }
        }
    }
}

effects.fxwater = WaterEffect;
