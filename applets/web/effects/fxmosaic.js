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
        // Tiles at rest, then the shadows that lifted tiles cast on them and
        // on the background, then the lifted tiles.
        for (let pass = 0; pass < 3; pass++) {
            for (let ty = 0; ty < tilesY; ty++) {
                for (let tx = 0; tx < tilesX; tx++) {
                    const angle = this.angleOf(tx, ty, length);
                    const resting = angle === 0 || angle === Math.PI;
                    if (resting !== (pass === 0)) continue;
                    const x0 = idiv(tx * iw, tilesX);
                    const y0 = idiv(ty * ih, tilesY);
                    const x1 = idiv((tx + 1) * iw, tilesX);
                    const y1 = idiv((ty + 1) * ih, tilesY);
                    if (pass === 1) this.drawShadow(x0, y0, x1, y1, angle);
                    else this.drawTile(angle < Math.PI / 2 ? a : b, x0, y0, x1, y1, angle);
                }
            }
        }
        this.refreshStatus();
    }

    /** How far a tile has turned: 0 at rest, pi once it shows the next picture. */
    angleOf(tx, ty, length) {
        if (!this.turning) return 0;
        const t = this.frame - (tx + ty) * 2;
        return Math.max(0, Math.min(1, t / length)) * Math.PI;
    }

    /** The shadow that a lifted tile casts, down and to the right. */
    drawShadow(x0, y0, x1, y1, angle) {
        const {bw, bh, pixels} = this;
        const s = Math.sin(angle);
        const lift = 1 - MOSAIC_LIFT * s;
        const hw = ((x1 - x0) / 2.0) * lift * Math.abs(Math.cos(angle));
        const hh = ((y1 - y0) / 2.0) * lift;
        const off = Math.min(x1 - x0, y1 - y0) * 0.12 * s;
        const cx = this.left + x0 + (x1 - x0) / 2.0 + off;
        const cy = this.top + y0 + (y1 - y0) / 2.0 + off;
        const xa = Math.max(0, d2i(Math.ceil(cx - hw)));
        const xb = Math.min(bw, d2i(Math.ceil(cx + hw)));
        const ya = Math.max(0, d2i(Math.ceil(cy - hh)));
        const yb = Math.min(bh, d2i(Math.ceil(cy + hh)));
        const dark = 256 - d2i(110 * s);
        for (let y = ya; y < yb; y++) {
            for (let x = xa, i = y * bw + xa; x < xb; x++, i++) pixels[i] = shade(pixels[i], dark);
        }
    }

    /**
     * A tile turned about its vertical middle by angle (0..pi); past a
     * quarter turn its back (the next picture) faces the viewer. Its edges
     * cover their border pixels in part, so they stay smooth as they slant.
     */
    drawTile(img, x0, y0, x1, y1, angle) {
        const tw = x1 - x0;
        const th = y1 - y0;
        if (tw <= 0 || th <= 0) return;
        const {bw, bh, iw, pixels} = this;
        const c = Math.cos(angle);
        const s = Math.sin(angle);
        const lift = 1 - MOSAIC_LIFT * s;
        const half = (tw / 2.0) * lift;
        const cx = this.left + x0 + tw / 2.0;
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
        if (xr - xl < 0.5) return;
        // Turned-away tiles are darker.
        const light = 140 + d2i(116 * Math.abs(c));
        const xa = Math.max(0, d2i(Math.floor(xl)));
        const xb = Math.min(bw, d2i(Math.ceil(xr)));
        for (let x = xa; x < xb; x++) {
            const across = Math.min(x + 1, xr) - Math.max(x, xl);
            if (across <= 0) continue;
            const t = (x + 0.5 - xl) / (xr - xl);
            // The back shows the next picture the right way round.
            let u = x0 + d2i(t * tw);
            u = Math.min(x1 - 1, Math.max(x0, u));
            const f = fl + (fr - fl) * Math.max(0, Math.min(1, t));
            const hh = (th / 2.0) * lift * f;
            const ya = cy - hh;
            const yb = cy + hh;
            const step = th / (yb - ya);
            const ys = Math.max(0, d2i(Math.floor(ya)));
            const ye = Math.min(bh, d2i(Math.ceil(yb)));
            const edge = Math.min(1, across);
            for (let y = ys; y < ye; y++) {
                const cover = (Math.min(y + 1, yb) - Math.max(y, ya)) * edge;
                let v = y0 + d2i((y + 0.5 - ya) * step);
                v = Math.min(y1 - 1, Math.max(y0, v));
                const col = shade(img[v * iw + u], light);
                const i = y * bw + x;
                pixels[i] = cover >= 1 ? col : mix(pixels[i], col, d2i(cover * 256));
            }
        }
    }
}

/**
 * A turning tile lifts off the picture: it shrinks by up to this share, so
 * an even gap of background opens round it instead of hairline cracks.
 */
const MOSAIC_LIFT = 0.14;

effects.fxmosaic = MosaicEffect;
