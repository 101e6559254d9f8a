// Fluid: a lit liquid surface without a picture. Rain, square drops and
// fish stir it; the slope of the waves picks the colour, water blue or, in
// volcano mode, glowing magma.

const FLUID_WATER = [0x000818, 0x002050, 0x0050a0, 0x2090e0, 0x90e0ff, 0xffffff];
const FLUID_MAGMA = [0x100000, 0x600000, 0xc02000, 0xff7000, 0xffd040, 0xffffc0];

class FluidEffect extends PixelApplet {
    initEffect() {
        const res = this.intParam('res', 2, 1, 8);
        this.volcano = this.boolParam('volcano', false);
        this.rnd = new JavaRandom(5);
        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        this.initWaves(true, 6, 20, 2, 30);
        // Drops grow with the picture, so that the rings keep their look at every size.
        this.dropSize = Math.max(1, idiv(Math.min(this.bw, this.bh), 150));
        this.palette = gradient(this.volcano ? FLUID_MAGMA : FLUID_WATER);
        this.fishAngle = new Float64Array(2);
        this.fishX = new Float64Array(2);
        this.fishY = new Float64Array(2);
        for (let f = 0; f < 2; f++) {
            this.fishX[f] = this.bw * (0.3 + 0.4 * f);
            this.fishY[f] = this.bh * 0.5;
            this.fishAngle[f] = f * 3;
        }
    }

    renderPixels() {
        const {bw, bh, rnd, fishX, fishY, fishAngle, dropSize} = this;
        const frameCount = this.frameCount;
        let rs = this.rainSize;
        let rf = this.rainFactor;
        let ss = this.squareSize;
        let sf = this.squareFactor;
        let fishes = this.fishNum;
        if (this.autoDesign) {
            const act = idiv(frameCount, 300) % 3;
            const tempo = frameCount % 300;
            rs = 6;
            rf = act === 1 ? 0 : 2 + idiv(tempo, 5);
            ss = act === 1 ? 2 : 0;
            sf = 4 + idiv(tempo, 6);
            fishes = act === 2 ? 2 : 1;
        }
        if (rs > 0) this.rain(rnd, rf, (2 + idiv(rs, 16)) * dropSize, rs * 60 * dropSize);
        if (ss > 0) this.squareRain(rnd, sf, ss * dropSize, 300);
        for (let f = 0; f < fishes; f++) {
            fishAngle[f] += Math.sin(frameCount * 0.03 + f * 2) * 0.06;
            fishX[f] += Math.cos(fishAngle[f]) * 0.8;
            fishY[f] += Math.sin(fishAngle[f]) * 0.8;
            if (fishX[f] < 4 || fishX[f] > bw - 5 || fishY[f] < 4 || fishY[f] > bh - 5) {
                fishAngle[f] = Math.atan2(bh / 2.0 - fishY[f], bw / 2.0 - fishX[f]);
                fishX[f] = Math.max(4, Math.min(bw - 5, fishX[f]));
                fishY[f] = Math.max(4, Math.min(bh - 5, fishY[f]));
            }
            this.drop(d2i(fishX[f]), d2i(fishY[f]), 2 * dropSize, -60 * dropSize);
        }
        this.stepWaves();

        const h = this.waves;
        const pixels = this.pixels;
        const palette = this.palette;
        const base = this.volcano ? 70 : 90;
        for (let y = 0; y < bh; y++) {
            let i = y * bw;
            // The calm surface mirrors the sky: lighter far away, at the top.
            const row = (base + 24 - idiv(y * 48, bh)) | 0;
            for (let x = 0; x < bw; x++, i++) {
                const dx = ((x > 0 ? h[i - 1] : 0) - (x < bw - 1 ? h[i + 1] : 0)) | 0;
                const dy = ((y > 0 ? h[i - bw] : 0) - (y < bh - 1 ? h[i + bw] : 0)) | 0;
                let s = (dx + dy) | 0;
                if (s < -FLUID_SLOPE_RANGE) s = -FLUID_SLOPE_RANGE;
                else if (s >= FLUID_SLOPE_RANGE) s = FLUID_SLOPE_RANGE - 1;
                const v = (row + FLUID_SLOPE[s + FLUID_SLOPE_RANGE] + (h[i] >> 5)) | 0;
                pixels[i] = palette[v < 0 ? 0 : v > 255 ? 255 : v];
            }
        }
    }
}

/**
 * Light by slope: steeper than the slope itself for small slopes, so faint
 * ripples far from their drop still show, and like its square root for
 * steep ones, so that crests do not burn out.
 */
const FLUID_SLOPE_RANGE = 1024;
const FLUID_SLOPE = new Int32Array(FLUID_SLOPE_RANGE * 2);
for (let s = -FLUID_SLOPE_RANGE; s < FLUID_SLOPE_RANGE; s++) {
    const m = (Math.abs(s) * 8) / Math.sqrt(Math.abs(s) + 16);
    FLUID_SLOPE[s + FLUID_SLOPE_RANGE] = jround(s < 0 ? -m : m);
}

effects.fxfluid = FluidEffect;
