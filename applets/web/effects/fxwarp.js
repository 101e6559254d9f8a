// Warp: the picture is twisted into a spiral around the middle and breathes
// in and out; the spiral and the breath each swing between their limits.
// Mode 1 twists the picture, mode 2 wraps it round into a vortex, mode 3
// mirrors the twist into a kaleidoscope.

class WarpEffect extends PixelApplet {
    initEffect() {
        const res = this.intParam('res', 1, 1, 8);
        const name = this.fileParam('image', 'sample.jpg');
        this.w1 = this.intParam('w1start', 0, -2000, 2000);
        this.w2 = this.intParam('w2start', 0, -2000, 2000);
        this.add1 = this.intParam('wadd1', 4, 0, 25);
        this.add2 = this.intParam('wadd2', 3, 0, 25);
        this.min1 = this.intParam('w1min', -600, -2000, 2000);
        this.max1 = this.intParam('w1max', 600, -2000, 2000);
        this.min2 = this.intParam('w2min', -300, -2000, 2000);
        this.max2 = this.intParam('w2max', 300, -2000, 2000);
        if (this.max1 < this.min1) [this.min1, this.max1] = [this.max1, this.min1];
        if (this.max2 < this.min2) [this.min2, this.max2] = [this.max2, this.min2];
        this.mode = this.intParam('warpmode', 1, 1, 3);
        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        const pic = this.loadPixels(name, 128, 128);
        // The texture wraps with bit masks, so its sides must be powers of two.
        this.tw = pow2Floor(this.picW);
        this.th = pow2Floor(this.picH);
        this.tex = this.tw === this.picW && this.th === this.picH
            ? pic
            : scalePixels(pic, this.picW, this.picH, this.tw, this.th);

        const bw = this.bw;
        const bh = this.bh;
        const n = bw * bh;
        this.dx = new Int32Array(n);
        this.dy = new Int32Array(n);
        this.radius = new Int32Array(n);
        this.angle = new Int32Array(n);
        const rmax = Math.sqrt(bw * bw + bh * bh) / 2;
        for (let y = 0; y < bh; y++) {
            for (let x = 0; x < bw; x++) {
                const i = y * bw + x;
                const dx = x - idiv(bw, 2);
                const dy = y - idiv(bh, 2);
                this.dx[i] = dx;
                this.dy[i] = dy;
                const r = Math.sqrt(dx * dx + dy * dy);
                this.radius[i] = d2i((r * 1024) / rmax);
                this.angle[i] = d2i((Math.atan2(dy, dx) / (Math.PI * 2) + 1) * 1024) & 1023;
            }
        }
    }

    renderPixels() {
        // Each parameter swings back and forth between its limits.
        this.w1 += this.add1;
        if (this.w1 > this.max1 || this.w1 < this.min1) {
            this.add1 = -this.add1;
            this.w1 = Math.max(this.min1, Math.min(this.max1, this.w1));
        }
        this.w2 += this.add2;
        if (this.w2 > this.max2 || this.w2 < this.min2) {
            this.add2 = -this.add2;
            this.w2 = Math.max(this.min2, Math.min(this.max2, this.w2));
        }
        const {tw, th, tex, pixels, radius, angle, w1, w2} = this;
        const um = tw - 1;
        const vm = th - 1;
        const n = this.bw * this.bh;
        const frameCount = this.frameCount;
        const spin = Math.imul(frameCount, 2);
        if (this.mode === 2) {
            for (let i = 0; i < n; i++) {
                const r = radius[i];
                const u = idiv(angle[i] * tw, 1024) + ((w1 * r) >> 12) + spin;
                const v = ((r * (2048 + w2)) >> 12) - frameCount;
                pixels[i] = tex[(v & vm) * tw + (u & um)];
            }
            return;
        }
        const mirror = this.mode === 3;
        const dxs = this.dx;
        const dys = this.dy;
        const hw = idiv(tw, 2);
        const hh = idiv(th, 2);
        for (let i = 0; i < n; i++) {
            const r = radius[i];
            // Twist grows with the distance; the breath swells the middle.
            const a = (w1 * r) >> 10;
            const scale = 1024 + ((w2 * (1024 - Math.min(1024, r))) >> 10);
            const c = cos1024(a + spin);
            const s = sin1024(a + spin);
            let x = dxs[i];
            let y = dys[i];
            if (mirror) {
                x = Math.abs(x);
                y = Math.abs(y);
            }
            const u = ((((x * c - y * s) >> 8) * scale) >> 10);
            const v = ((((x * s + y * c) >> 8) * scale) >> 10);
            pixels[i] = tex[((v + hh) & vm) * tw + ((u + hw) & um)];
        }
    }
}

effects.fxwarp = WarpEffect;
