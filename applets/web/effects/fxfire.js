// Fire: a heat field fed with random embers along its bottom rows; every
// cell takes the average of the cells below it and cools, and a palette
// turns heat into flame colours.

class FireEffect extends PixelApplet {
    initEffect() {
        this.fw = this.intParam('fwidth', 160, 1, 1024);
        this.fh = this.intParam('fheigth', 60, 1, 1024);
        const resX = this.intParam('resx', 2, 1, 8);
        const resY = this.intParam('resy', 2, 1, 8);
        this.cutStart = this.intParam('fcut', 40, 1, 127) * 2;
        this.cutValue = this.intParam('fsub', 12, 1, 127);
        this.defLight = this.intParam('deflight', 20, 0, 127) * 2;
        this.convex = this.intParam('fmode', 2, 1, 2) === 2;
        this.repeat = this.intParam('rndrep', 4, 1, 9);
        const pr = this.intParam('paletteR', 5, 0, 8);
        const pg = this.intParam('paletteG', 3, 0, 8);
        const pb = this.intParam('paletteB', 1, 0, 8);
        this.setNetscapeFix(this.boolParam('fixnetscape', false));
        this.seed = 12345;

        this.palette = new Int32Array(256);
        for (let i = 0; i < 256; i++) {
            this.palette[i] = rgb(FireEffect.channel(i, pr), FireEffect.channel(i, pg), FireEffect.channel(i, pb));
        }
        const fw = this.fw;
        this.envelope = new Int32Array(fw);
        for (let x = 0; x < fw; x++) {
            // Cooler towards the sides: the flame narrows into a dome.
            this.envelope[x] = this.convex ? d2i(256 * Math.sqrt(Math.sin((Math.PI * (x + 0.5)) / fw))) : 256;
        }
        this.setBuffer(fw, this.fh);
        // Each fire cell is resx by resy pixels; the fire stands on the
        // bottom of the applet (whose size normally is exactly that).
        this.viewW = fw * resX;
        this.viewH = this.fh * resY;
        this.viewX = idiv(this.width - this.viewW, 2);
        this.viewY = this.height - this.viewH;
        this.heat = new Int32Array(fw * (this.fh + 2));
    }

    /** Heat i (0..255) to one colour channel of intensity 0..8. */
    static channel(i, intensity) {
        // A stronger channel starts earlier and rises faster, so with the usual
        // settings red comes first, then green (orange, yellow), blue last (white).
        return idiv(i * intensity * 3, 4) - (8 - intensity) * 24;
    }

    /**
     * Xorshift: the successive numbers of a linear congruential generator
     * lie on lattice lines, which drew diagonal streaks into the flames.
     */
    random(n) {
        let s = this.seed;
        s ^= s << 13;
        s ^= s >>> 17;
        s ^= s << 5;
        this.seed = s;
        return ((this.seed >>> 8) & 0xffff) % n;
    }

    renderPixels() {
        const {fw, fh, heat, envelope, repeat} = this;
        const rows = fh + 2;
        // Embers: runs of `repeat` cells share one random heat.
        for (let row = fh; row < rows; row++) {
            let v = 0;
            for (let x = 0; x < fw; x++) {
                if (x % repeat === 0) v = this.random(2) === 0 ? this.defLight : 192 + this.random(64);
                heat[row * fw + x] = (v * envelope[x]) >> 8;
            }
        }
        // Rise: average of the cells below, taken from a column that wanders
        // by one now and then, which makes the flames flicker sideways.
        for (let y = 0; y < fh; y++) {
            let i = y * fw;
            for (let x = 0; x < fw; x++, i++) {
                let sx = x + this.random(3) - 1;
                sx = sx < 0 ? 0 : sx >= fw ? fw - 1 : sx;
                const below = y * fw + fw + sx;
                const l = sx > 0 ? heat[below - 1] : heat[below];
                const r = sx < fw - 1 ? heat[below + 1] : heat[below];
                let v = (l + heat[below] + r + heat[below + fw]) >> 2;
                if (v < this.cutStart) {
                    // Past the cut the flame dies at the chosen speed.
                    v -= (this.cutValue * 3 + this.random(16)) >> 4;
                } else {
                    v -= (this.cutValue + this.random(16)) >> 4;
                }
                heat[i] = v < 0 ? 0 : v;
            }
        }
        const pixels = this.pixels;
        const palette = this.palette;
        for (let i = 0; i < fw * fh; i++) pixels[i] = palette[heat[i]];
    }
}

effects.fxfire = FireEffect;
