// Mandelbrot: the set is drawn in real time while the view dives towards a
// point on its border and comes back out, the colours cycling as it goes.

/** java.awt.Color.HSBtoRGB: hue, saturation and brightness as floats, to 0xRRGGBB. */
function mandelHsbToRgb(hue, saturation, brightness) {
    const c = (v) => d2i(f32(f32(v * 255.0) + 0.5));
    let r = 0;
    let g = 0;
    let b = 0;
    if (saturation === 0) {
        r = g = b = c(brightness);
    } else {
        const h = f32(f32(hue - f32(Math.floor(hue))) * 6.0);
        const f = f32(h - f32(Math.floor(h)));
        const p = f32(brightness * f32(1.0 - saturation));
        const q = f32(brightness * f32(1.0 - f32(saturation * f)));
        const t = f32(brightness * f32(1.0 - f32(saturation * f32(1.0 - f))));
        switch (d2i(h)) {
            case 0:
                [r, g, b] = [c(brightness), c(t), c(p)];
                break;
            case 1:
                [r, g, b] = [c(q), c(brightness), c(p)];
                break;
            case 2:
                [r, g, b] = [c(p), c(brightness), c(t)];
                break;
            case 3:
                [r, g, b] = [c(p), c(q), c(brightness)];
                break;
            case 4:
                [r, g, b] = [c(t), c(p), c(brightness)];
                break;
            case 5:
                [r, g, b] = [c(brightness), c(p), c(q)];
                break;
        }
    }
    return ((r << 16) | (g << 8) | b) & 0xffffff;
}

class MandelEffect extends PixelApplet {
    initEffect() {
        const res = this.intParam('res', 2, 1, 8);
        // Start point and view limits are given in 1/10000 and 1/100 units.
        const sx = this.intParam('xstart', 0, -40000, 40000) / 10000.0;
        const sy = this.intParam('ystart', 7000, -40000, 40000) / 10000.0;
        const xmin = this.intParam('xmin', 60, -1000, 1000);
        const xmax = this.intParam('xmax', -120, -1000, 1000);
        const ymin = this.intParam('ymin', 60, -1000, 1000);
        const ymax = this.intParam('ymax', -120, -1000, 1000);
        const pal = this.intParam('numpal', 1, 1, 27);
        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        this.iters = new Int32Array(this.bw * this.bh);

        // The widest view: the start point plus the limits on either side.
        this.left = Math.min(xmin, xmax) / 100.0;
        this.right = Math.max(xmin, xmax) / 100.0;
        this.top = Math.min(ymin, ymax) / 100.0;
        this.bottom = Math.max(ymin, ymax) / 100.0;
        if (this.right - this.left < 0.01) this.right = this.left + 0.01;
        if (this.bottom - this.top < 0.01) this.bottom = this.top + 0.01;
        // Dive towards the border point nearest the start point: inside the
        // set everything is one colour, outside nothing happens.
        let best = -1;
        this.targetX = sx;
        this.targetY = sy;
        for (let i = -20; i <= 20; i++) {
            for (let k = -20; k <= 20; k++) {
                const cx = sx + i * 0.015;
                const cy = sy + k * 0.015;
                const n = MandelEffect.escape(cx, cy, 400);
                const score = n >= 400 ? -1 : n - Math.sqrt(i * i + k * k) * 2;
                if (score > best) {
                    best = score;
                    this.targetX = cx;
                    this.targetY = cy;
                }
            }
        }
        this.palette = MandelEffect.makePalette(pal);
    }

    /**
     * Iterations until the point escapes, max for points of the set. Two
     * shortcuts give the same answer sooner: points in the main cardioid or
     * the bulb left of it never escape, and neither does an orbit that comes
     * back exactly to a point it passed (checked at doubling intervals).
     */
    static escape(cx, cy, max) {
        const qx = cx - 0.25;
        const q = qx * qx + cy * cy;
        if (q * (q + qx) <= 0.25 * cy * cy || (cx + 1) * (cx + 1) + cy * cy <= 0.0625) return max;
        let x = 0;
        let y = 0;
        let seenX = 0;
        let seenY = 0;
        let lap = 8;
        let n = 0;
        while (n < max) {
            const xx = x * x;
            const yy = y * y;
            if (xx + yy > 4) break;
            y = 2 * x * y + cy;
            x = xx - yy + cx;
            n++;
            if (x === seenX && y === seenY) return max;
            if ((n & (lap - 1)) === 0) {
                seenX = x;
                seenY = y;
                lap *= 2;
            }
        }
        return n;
    }

    /** 27 palettes: hue families and banding frequencies. */
    static makePalette(n) {
        const p = new Int32Array(256);
        const hue = ((n - 1) % 9) / 9.0;
        const kind = idiv(n - 1, 9);
        for (let i = 0; i < 256; i++) {
            const t = i / 256.0;
            if (kind === 0) {
                p[i] = mandelHsbToRgb(f32(hue + t), f32(0.8), f32(0.6 + 0.4 * Math.sin(t * Math.PI * 4)));
            } else if (kind === 1) {
                p[i] = mandelHsbToRgb(f32(hue), f32(0.5 + 0.5 * Math.cos(t * Math.PI * 2)),
                                      f32(0.3 + 0.7 * Math.abs(Math.sin(t * Math.PI * 3))));
            } else {
                p[i] = mandelHsbToRgb(f32(hue + 0.3 * Math.sin(t * Math.PI * 2)), f32(0.9),
                                      f32(0.6 + 0.4 * Math.sin(t * Math.PI * 8)));
            }
        }
        return p;
    }

    renderPixels() {
        const {bw, bh, iters, pixels, palette} = this;
        // Zoom in and out exponentially, down to a 1/300 of the widest view.
        const phase = (this.frameCount % 600) / 600.0;
        const depth = (1 - Math.cos(phase * Math.PI * 2)) / 2;
        const zoom = Math.pow(300, depth);
        // The limits give the size of the widest view; it is centred on the
        // border point the view dives to.
        const hw = (this.right - this.left) / 2 / zoom;
        const hh = (this.bottom - this.top) / 2 / zoom;
        const l = this.targetX - hw;
        const r = this.targetX + hw;
        const t = this.targetY - hh;
        const b = this.targetY + hh;
        const max = 48 + d2i(depth * 200);
        const dx = (r - l) / bw;
        const dy = (b - t) / bh;
        const escape = MandelEffect.escape;
        let i = 0;
        for (let y = 0; y < bh; y++) {
            const cy = t + y * dy;
            for (let x = 0; x < bw; x++, i++) iters[i] = escape(l + x * dx, cy, max);
        }
        const cycle = this.frameCount * 2;
        for (i = 0; i < iters.length; i++) {
            const n = iters[i];
            // Few iterations (far from the set) stay dark, the border glows.
            pixels[i] = n >= max ? 0 : shade(palette[(n * 4 + cycle) & 255], 40 + Math.min(216, n * 10));
        }
    }
}

effects.fxmandel = MandelEffect;
