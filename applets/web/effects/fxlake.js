// Lake: the picture stands on the shore and is mirrored in the water below
// it; waves running towards the viewer shift each mirrored row, more strongly
// near the viewer, and the wind rises and falls.

class LakeEffect extends PixelApplet {
    initEffect() {
        const res = this.intParam('res', 1, 1, 8);
        const name = this.fileParam('image', 'sample.jpg');
        this.waveSpeed = this.intParam('wavspeed', 20, 1, 200);
        this.perspective = this.intParam('perspective', 30, 1, 100);
        this.farWaving = this.intParam('farwaving', 500, 1, 10000);
        this.wind = this.intParam('wind', 10, 0, 20);
        this.windVar = this.intParam('windvarval', 20, 0, 200);
        this.windMin = this.intParam('windvarmin', 5, 0, 20);
        this.windMax = this.intParam('windvarmax', 15, 0, 20);
        if (this.windMax < this.windMin) [this.windMin, this.windMax] = [this.windMax, this.windMin];
        this.phase = 0;
        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        const bw = this.bw;
        this.ih = Math.max(1, idiv(this.bh, 2));
        const pic = this.loadPixels(name, bw, this.ih);
        this.image = this.picW === bw && this.picH === this.ih
            ? pic
            : scalePixels(pic, this.picW, this.picH, bw, this.ih);
    }

    renderPixels() {
        const bw = this.bw;
        const bh = this.bh;
        const ih = this.ih;
        const image = this.image;
        const pixels = this.pixels;
        pixels.set(image.subarray(0, bw * ih));
        let strength = this.wind;
        if (this.windVar > 0) {
            // The wind swings about its intensity, within the variation limits.
            const s = Math.sin(this.frameCount * this.windVar * 0.0005);
            strength = Math.max(this.windMin,
                                Math.min(this.windMax, this.wind + ((this.windMax - this.windMin) / 2.0) * s));
        }
        this.phase += this.waveSpeed * 0.01;
        const perspective = this.perspective;
        const rh = bh - ih;
        for (let k = 0; k < rh; k++) {
            // d: 0 at the horizon, 1 at the viewer.
            const d = (k + 1.0) / rh;
            const amp = strength * 0.12 * ((this.farWaving / 1000.0) * (1 - d) + 2.5 * d);
            // Waves look denser towards the horizon.
            const a = this.phase - 60.0 * Math.log(k + perspective * 0.5) * (1 + perspective / 50.0);
            let sy = ih - 1 - k + jround(amp * Math.sin(a));
            const sx = jround(amp * 0.7 * Math.cos(a * 1.3 + k * 0.05));
            sy = sy < 0 ? 0 : sy >= ih ? ih - 1 : sy;
            const src = sy * bw;
            const dst = (ih + k) * bw;
            const dark = 200 - d2i(40 * d);
            for (let x = 0; x < bw; x++) {
                let xs = x + sx;
                xs = xs < 0 ? 0 : xs >= bw ? bw - 1 : xs;
                // Water is darker and a little blue.
                pixels[dst + x] = mix(shade(image[src + xs], dark), 0x103060, 40);
            }
        }
    }
}

effects.fxlake = LakeEffect;
