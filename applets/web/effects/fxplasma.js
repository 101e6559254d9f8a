// Plasma: four moving sine waves (horizontal, vertical, diagonal and round)
// add up to an index into a palette of three sine-shaped colour channels.

class PlasmaEffect extends PixelApplet {
    initEffect() {
        const res = this.intParam('res', 2, 1, 8);
        this.smooth = this.intParam('gen1', 256, 8, 2000);
        this.xStretch = this.intParam('gen2', 64, 3, 256);
        this.yStretch = this.intParam('gen3', 48, 3, 256);
        const r1 = this.intParam('red1', 255, 0, 255);
        const r2 = this.intParam('red2', 0, 0, 255);
        const r3 = this.intParam('red3', 1, 1, 8);
        const g1 = this.intParam('green1', 160, 0, 255);
        const g2 = this.intParam('green2', 0, 0, 255);
        const g3 = this.intParam('green3', 2, 1, 8);
        const b1 = this.intParam('blue1', 255, 0, 255);
        const b2 = this.intParam('blue2', 0, 0, 255);
        const b3 = this.intParam('blue3', 3, 1, 8);
        this.speed = this.intParam('speed', 2, 1, 8);
        this.setNetscapeFix(this.boolParam('fixnetscape', false));

        const tone = PlasmaEffect.tone;
        this.palette = new Int32Array(256);
        for (let i = 0; i < 256; i++) {
            this.palette[i] = rgb(tone(i, r1, r2, r3), tone(i, g1, g2, g3), tone(i, b1, b2, b3));
        }
        // The palette turns every frame; the two arrays take turns.
        this.spare = new Int32Array(256);
        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        const {bw, bh} = this;
        this.colWave = new Int32Array(bw);
        this.rowWave = new Int32Array(bh);
        // Distance from the centre, in sine-table steps.
        this.dist = new Int32Array(bw * bh);
        for (let y = 0; y < bh; y++) {
            for (let x = 0; x < bw; x++) {
                const dx = ((x - bw / 2.0) * 512.0) / this.xStretch;
                const dy = ((y - bh / 2.0) * 512.0) / this.yStretch;
                this.dist[y * bw + x] = d2i(Math.sqrt(dx * dx + dy * dy));
            }
        }
        this.t1 = 0;
        this.t2 = 0;
        this.t3 = 0;
        this.t4 = 0;
    }

    /** Channel value: added value plus multiplier times a raised sine of i. */
    static tone(i, mult, add, freq) {
        const s = (1 - Math.cos((i * freq * Math.PI * 2) / 256)) / 2;
        return add + d2i(mult * s);
    }

    renderPixels() {
        const {bw, bh, xStretch, yStretch, speed, colWave, rowWave, dist, pixels} = this;
        this.t1 = (this.t1 + 3 * speed) | 0;
        this.t2 = (this.t2 - 2 * speed) | 0;
        this.t3 = (this.t3 + 5 * speed) | 0;
        this.t4 = (this.t4 - 4 * speed) | 0;
        const {t1, t2, t3, t4} = this;
        for (let x = 0; x < bw; x++) {
            colWave[x] = sin1024(idiv(x * 512, xStretch) + t1) + sin1024(idiv(x * 300, xStretch) - idiv(t3, 2));
        }
        for (let y = 0; y < bh; y++) {
            rowWave[y] = sin1024(idiv(y * 512, yStretch) + t2) + sin1024(idiv(y * 200, yStretch) + t3);
        }
        const xs = idiv(384, xStretch) + 1;
        const ys = idiv(384, yStretch) + 1;
        const palette = this.palette;
        const smooth = this.smooth;
        let i = 0;
        for (let y = 0; y < bh; y++) {
            const row = rowWave[y];
            for (let x = 0; x < bw; x++, i++) {
                const v = colWave[x] + row + SIN[(x * xs + y * ys + t4) & 1023] + SIN[(dist[i] + t3) & 1023];
                // gen1 smooths: the sum spans fewer palette turns.
                pixels[i] = palette[((v * 128) / smooth | 0) & 255];
            }
        }
        // The palette turns slowly too, so flat areas also change colour.
        const rot = this.spare;
        for (let k = 0; k < 256; k++) rot[k] = palette[(k + speed) & 255];
        this.spare = palette;
        this.palette = rot;
    }
}

effects.fxplasma = PlasmaEffect;
