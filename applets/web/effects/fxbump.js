// Bump mapping: the brightness of the picture (or of a separate bump
// picture) is read as a relief; a moving light source lights the relief, so
// slopes facing the light shine and the others fall into shadow.

class BumpEffect extends PixelApplet {
    initEffect() {
        const res = this.intParam('res', 1, 1, 8);
        const name = this.fileParam('picture', 'sample.jpg');
        const bumpName = this.fileParam('bump', null);
        const bumpHeight = this.intParam('bump_height', 3, 1, 5);
        this.angleX = this.intParam('angle_x', 4, 0, 100);
        this.angleY = this.intParam('angle_y', 3, 0, 100);
        const lightSize = this.intParam('lightsize', 9, 3, 9);
        const power = this.intParam('lightpower', 60, 1, 100);
        const lmin = this.intParam('lightmin', 20, 0, 511);
        const lmax = this.intParam('lightmax', 400, 1, 511);
        this.interactive = this.boolParam('interactive', false);

        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        const bw = this.bw;
        const bh = this.bh;
        this.image = this.loadBufferPixels(name);
        let relief = this.image;
        if (bumpName !== null) relief = this.loadBufferPixels(bumpName);
        this.normX = new Int32Array(bw * bh);
        this.normY = new Int32Array(bw * bh);
        for (let y = 0; y < bh; y++) {
            for (let x = 0; x < bw; x++) {
                const i = y * bw + x;
                const l = brightness(relief[x > 0 ? i - 1 : i]);
                const r = brightness(relief[x < bw - 1 ? i + 1 : i]);
                const u = brightness(relief[y > 0 ? i - bw : i]);
                const d = brightness(relief[y < bh - 1 ? i + bw : i]);
                this.normX[i] = idiv((r - l) * bumpHeight, 2);
                this.normY[i] = idiv((d - u) * bumpHeight, 2);
            }
        }
        // The light spot: full light in the middle fading to lightmin.
        const spotR = Math.max(8, idiv(Math.min(bw, bh) * lightSize, 12));
        const d = spotR * 2;
        this.spotR = spotR;
        this.spot = new Int32Array(d * d);
        for (let y = 0; y < d; y++) {
            for (let x = 0; x < d; x++) {
                const dx = (x - spotR) / spotR;
                const dy = (y - spotR) / spotR;
                const f = Math.max(0, 1 - Math.sqrt(dx * dx + dy * dy));
                const v = lmin + ((lmax - lmin) * f * f * power) / 50.0;
                this.spot[y * d + x] = d2i(Math.min(511, Math.max(0, v)));
            }
        }
        this.lx = bw / 2.0;
        this.ly = bh / 2.0;
    }

    renderPixels() {
        const bw = this.bw;
        const bh = this.bh;
        if (this.interactive && this.mouseInside && this.mouseX >= 0) {
            this.lx = (this.mouseX * bw) / this.width;
            this.ly = (this.mouseY * bh) / this.height;
        } else {
            const t = this.frameCount;
            this.lx = bw / 2.0 + Math.cos(t * (this.angleX + 1) * 0.01) * bw * 0.4;
            this.ly = bh / 2.0 + Math.sin(t * (this.angleY + 1) * 0.013) * bh * 0.4;
        }
        const cx = d2i(this.lx);
        const cy = d2i(this.ly);
        const spotR = this.spotR;
        const spot = this.spot;
        const normX = this.normX;
        const normY = this.normY;
        const image = this.image;
        const pixels = this.pixels;
        const d = spotR * 2;
        const outside = spot[0];
        let i = 0;
        for (let y = 0; y < bh; y++) {
            for (let x = 0; x < bw; x++, i++) {
                // The normal tilts the point towards or away from the light.
                const sx = x - cx + spotR - (normX[i] >> 3);
                const sy = y - cy + spotR - (normY[i] >> 3);
                const l = sx >= 0 && sx < d && sy >= 0 && sy < d ? spot[sy * d + sx] : outside;
                pixels[i] = shade(image[i], l);
            }
        }
    }
}

effects.fxbump = BumpEffect;
