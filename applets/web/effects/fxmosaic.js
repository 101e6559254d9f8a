// Mosaic: the picture is cut into tiles; after a pause the tiles turn over
// one after another, in a wave across the picture, and show the next picture
// on their backs. Turning tiles stand out in perspective, which is why the
// applet is a little larger than its pictures.

class MosaicEffect extends PixelApplet {
    constructor(env) {
        super(env);
        this.current = 0;
        this.frame = 0;
        this.turning = false;
        this.holdUntil = 0;
    }

    initEffect() {
        const res = this.intParam('res', 1, 1, 8);
        this.pause = this.intParam('pause', 1000, 0, 600000);
        this.tilesX = this.intParam('tileswidth', 8, 1, 1000);
        this.tilesY = this.intParam('tilesheight', 6, 1, 1000);
        this.steps = this.intParam('tilesteps', 16, 2, 64);
        const backName = this.fileParam('backimage', null);
        const backColor = this.colorParam('backr', 'backg', 'backb', 0x000000);
        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        this.back = this.backgroundPixels(backName, backColor);
        const imgs = [];
        const l = [];
        const m = [];
        let first = null;
        for (let n = 1; n < 1000; n++) {
            const v = this.param('image' + n);
            if (v === null || jtrim(v).length === 0 || equalsIgnoreCase(jtrim(v), 'NO')) break;
            if (first === null) first = jtrim(v);
            l.push(this.fileParam('link' + n, null));
            m.push(this.stringParam('statusmsg' + n, ''));
            imgs.push(null);
        }
        if (imgs.length === 0) {
            for (let n = 1; n <= 3; n++) {
                imgs.push(null);
                l.push(null);
                m.push('');
            }
        }
        // The pictures keep their size, centred; the margin is for the tiles.
        const firstImage = this.loadImage(first !== null ? first : 'sample1.jpg');
        const bw = this.bw;
        const bh = this.bh;
        this.iw = firstImage !== null ? Math.min(bw, firstImage.width) : idiv(bw * 4, 5);
        this.ih = firstImage !== null ? Math.min(bh, firstImage.height) : idiv(bh * 4, 5);
        this.left = idiv(bw - this.iw, 2);
        this.top = idiv(bh - this.ih, 2);
        this.tilesX = Math.min(this.tilesX, Math.max(1, idiv(this.iw, 3)));
        this.tilesY = Math.min(this.tilesY, Math.max(1, idiv(this.ih, 3)));
        for (let n = 1; n <= imgs.length; n++) {
            const v = first === null ? 'sample' + n + '.jpg' : jtrim(this.param('image' + n));
            const p = this.loadPixels(v, this.iw, this.ih);
            imgs[n - 1] = this.picW === this.iw && this.picH === this.ih
                ? p
                : scalePixels(p, this.picW, this.picH, this.iw, this.ih);
        }
        this.images = imgs;
        this.links = l;
        this.messages = m;
        this.holdUntil = this.effectTime() + this.pause;
    }

    shown() {
        return this.turning && this.frame > (this.tilesX + this.tilesY) * 2 + idiv(this.steps, 2)
            ? (this.current + 1) % this.images.length
            : this.current;
    }

    currentLink() {
        return this.links[this.shown()];
    }

    currentStatus() {
        return this.messages[this.shown()];
    }

    renderPixels() {
        const images = this.images;
        this.pixels.set(this.back);
        let a = images[this.current];
        const b = images[(this.current + 1) % images.length];
        if (!this.turning && this.effectTime() >= this.holdUntil && images.length > 1) {
            this.turning = true;
            this.frame = 0;
        }
        const {tilesX, tilesY, iw, ih} = this;
        // Each tile waits for the wave, then turns a half turn in 2 * steps frames.
        const lastStart = (tilesX + tilesY) * 2;
        const length = this.steps * 2;
        if (this.turning) {
            this.frame++;
            if (this.frame > lastStart + length) {
                this.turning = false;
                this.current = (this.current + 1) % images.length;
                this.holdUntil = this.effectTime() + this.pause;
                a = images[this.current];
            }
        }
        for (let ty = 0; ty < tilesY; ty++) {
            for (let tx = 0; tx < tilesX; tx++) {
                const x0 = idiv(tx * iw, tilesX);
                const x1 = idiv((tx + 1) * iw, tilesX);
                const y0 = idiv(ty * ih, tilesY);
                const y1 = idiv((ty + 1) * ih, tilesY);
                let angle = 0;
                if (this.turning) {
                    const t = this.frame - (tx + ty) * 2;
                    angle = Math.max(0, Math.min(1, t / length)) * Math.PI;
                }
                this.drawTile(angle < Math.PI / 2 ? a : b, x0, y0, x1, y1, angle);
            }
        }
        this.refreshStatus();
    }

    /**
     * A tile turned about its vertical middle by angle (0..pi); past a
     * quarter turn its back (the next picture) faces the viewer.
     */
    drawTile(img, x0, y0, x1, y1, angle) {
        const tw = x1 - x0;
        const th = y1 - y0;
        if (tw <= 0 || th <= 0) return;
        const {bw, bh, iw, pixels} = this;
        const c = Math.cos(angle);
        const s = Math.sin(angle);
        const half = tw / 2.0;
        const cx = this.left + x0 + half;
        const cy = this.top + y0 + th / 2.0;
        // Edge positions and perspective (viewer 512 pixels away).
        const zl = -half * s;
        const zr = half * s;
        let fl = 512 / (512 + zl);
        let fr = 512 / (512 + zr);
        let xl = cx - half * c * fl;
        let xr = cx + half * c * fr;
        if (xr < xl) {
            [xl, xr] = [xr, xl];
            [fl, fr] = [fr, fl];
        }
        const sx0 = d2i(Math.ceil(xl));
        const sx1 = d2i(Math.ceil(xr));
        if (sx1 - sx0 < 1) return;
        // Turned-away tiles are darker.
        const light = 140 + d2i(116 * Math.abs(c));
        for (let x = sx0; x < sx1; x++) {
            if (x < 0 || x >= bw) continue;
            const t = (x - xl) / (xr - xl);
            // The back shows the next picture the right way round.
            let u = x0 + d2i(t * tw);
            u = Math.min(x1 - 1, Math.max(x0, u));
            const f = fl + (fr - fl) * t;
            const hh = (th / 2.0) * f;
            const ya = d2i(Math.ceil(cy - hh));
            const yb = d2i(Math.ceil(cy + hh));
            const span = Math.max(1.0, yb - ya);
            for (let y = Math.max(0, ya); y < Math.min(bh, yb); y++) {
                let v = y0 + d2i(((y - ya) * th) / span);
                v = Math.min(y1 - 1, v);
                pixels[y * bw + x] = shade(img[v * iw + u], light);
            }
        }
    }
}

effects.fxmosaic = MosaicEffect;
