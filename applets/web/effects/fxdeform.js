// Deform: two round waves spread from two wandering centres across the
// picture; where they meet they push the picture about.

class DeformEffect extends PixelApplet {
    initEffect() {
        const res = this.intParam('res', 1, 1, 8);
        const name = this.fileParam('image', 'sample.jpg');
        const value = this.intParam('distval', 120, 0, 500);
        this.factor = this.intParam('dfact', 12, 1, 100);
        this.speed = this.intParam('dspeed', 8, 1, 50);
        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        const bw = this.bw;
        const bh = this.bh;
        const offset = this.intParam('doffset', bw * res, 1, 100000);
        this.xv1 = this.intParam('xv1', 5, 1, 19);
        this.yv1 = this.intParam('yv1', 7, 1, 19);
        this.xv2 = this.intParam('xv2', 13, 1, 19);
        this.yv2 = this.intParam('yv2', 11, 1, 19);
        this.image = this.loadBufferPixels(name);

        // Distances from a centre, for any offset within the picture.
        const dw = bw * 2;
        this.dist = new Int32Array(dw * bh * 2);
        // The value picks the kind of wave: how many crests per distance.
        const perPixel = ((value + 8) * 64.0) / offset;
        for (let y = 0; y < bh * 2; y++) {
            for (let x = 0; x < dw; x++) {
                const dx = x - bw;
                const dy = y - bh;
                this.dist[y * dw + x] = d2i(Math.sqrt(dx * dx + dy * dy) * perPixel);
            }
        }
        this.waveLen = 1024;
        this.wave = new Int32Array(this.waveLen);
        for (let i = 0; i < this.waveLen; i++) {
            this.wave[i] = jround(Math.sin((i * Math.PI * 2) / this.waveLen) * this.factor * 16);
        }
    }

    renderPixels() {
        const bw = this.bw;
        const bh = this.bh;
        const t = this.frameCount * 0.01;
        const c1x = d2i(bw / 2.0 + Math.sin(t * this.xv1) * bw * 0.35);
        const c1y = d2i(bh / 2.0 + Math.cos(t * this.yv1) * bh * 0.35);
        const c2x = d2i(bw / 2.0 + Math.cos(t * this.xv2 * 0.7) * bw * 0.35);
        const c2y = d2i(bh / 2.0 + Math.sin(t * this.yv2 * 0.7) * bh * 0.35);
        const ph = Math.imul(Math.imul(this.frameCount, this.speed), 4);
        const dw = bw * 2;
        const dist = this.dist;
        const wave = this.wave;
        const image = this.image;
        const pixels = this.pixels;
        let i = 0;
        for (let y = 0; y < bh; y++) {
            const r1 = (y - c1y + bh) * dw - c1x + bw;
            const r2 = (y - c2y + bh) * dw - c2x + bw;
            for (let x = 0; x < bw; x++, i++) {
                const a = wave[(dist[r1 + x] - ph) & 1023];
                const b = wave[(dist[r2 + x] + ph) & 1023];
                let sx = x + ((a + b) >> 5);
                let sy = y + ((a - b) >> 5);
                sx = sx < 0 ? 0 : sx >= bw ? bw - 1 : sx;
                sy = sy < 0 ? 0 : sy >= bh ? bh - 1 : sy;
                pixels[i] = image[sy * bw + sx];
            }
        }
    }
}

effects.fxdeform = DeformEffect;
