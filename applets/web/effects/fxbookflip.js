// Book flip: the pictures are the pages of a book. After a pause the page
// is peeled away from one corner, its back folding over, and reveals the
// next one (OUT modes), or the next page comes down over it (IN modes).

const BOOKFLIP_FLIPS = [
    'IN -> up-right', 'IN -> down-right', 'IN -> down-left', 'IN -> up-left',
    'OUT -> down-left', 'OUT -> up-left', 'OUT -> up-right', 'OUT -> down-righ',
];

// Corner each mode works from: 0 up-right, 1 down-right, 2 down-left, 3 up-left.
const BOOKFLIP_CORNER_OF = [0, 1, 2, 3, 2, 3, 0, 1];

class BookFlipEffect extends PixelApplet {
    constructor(env) {
        super(env);
        this.current = 0;
        this.progress = 0;
        this.holdUntil = 0;
    }

    initEffect() {
        const res = this.intParam('res', 1, 1, 8);
        this.speed = this.intParam('speed', 8, 1, 255);
        this.pause = this.intParam('pause', 1000, 0, 600000);
        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        this.extra = idiv(this.intParam('extrah', 30, 0, 10000), res);
        this.curve = this.intParam('flipcurve', 2, 1, 10);
        this.shading = this.intParam('shading', 2, 0, 4);
        this.back = this.colorParam('backR', 'backG', 'backB', 0x000000);
        this.iw = this.bw;
        this.ih = Math.max(1, this.bh - this.extra);
        this.top = idiv(this.bh - this.ih, 2);
        const imgs = [];
        const l = [];
        const m = [];
        const f = [];
        for (let n = 1; n < 1000; n++) {
            const v = this.param('image' + n);
            if (v === null || jtrim(v).length === 0 || equalsIgnoreCase(jtrim(v), 'NO')) break;
            imgs.push(this.page(jtrim(v)));
            l.push(this.fileParam('link' + n, null));
            m.push(this.stringParam('statusmsg' + n, ''));
            f.push(this.choiceParam('flip' + n, BOOKFLIP_FLIPS, (n - 1) % 8));
        }
        if (imgs.length === 0) {
            for (let n = 1; n <= 3; n++) {
                imgs.push(this.page('sample' + n + '.jpg'));
                l.push(null);
                m.push('');
                f.push((n * 3) % 8);
            }
        }
        this.images = imgs;
        this.links = l;
        this.messages = m;
        this.flips = f;
        this.holdUntil = this.effectTime() + this.pause;
    }

    page(name) {
        const p = this.loadPixels(name, this.iw, this.ih);
        return this.picW === this.iw && this.picH === this.ih
            ? p
            : scalePixels(p, this.picW, this.picH, this.iw, this.ih);
    }

    shown() {
        return this.progress > 128 ? (this.current + 1) % this.images.length : this.current;
    }

    currentLink() {
        return this.links[this.shown()];
    }

    currentStatus() {
        return this.messages[this.shown()];
    }

    renderPixels() {
        const images = this.images;
        if (this.effectTime() >= this.holdUntil && images.length > 1) {
            this.progress += this.speed;
            if (this.progress >= 256) {
                this.progress = 0;
                this.current = (this.current + 1) % images.length;
                this.holdUntil = this.effectTime() + this.pause;
            }
        }
        const a = images[this.current];
        const b = images[(this.current + 1) % images.length];
        this.pixels.fill(this.back);
        if (this.progress === 0) {
            this.pixels.set(a.subarray(0, this.iw * this.ih), this.top * this.bw);
            this.refreshStatus();
            return;
        }
        const mode = this.flips[this.current];
        const corner = BOOKFLIP_CORNER_OF[mode];
        const p = this.progress / 256.0;
        if (mode < 4) {
            // The new page comes down: the same fold played backwards.
            this.peel(b, a, 1 - p, corner);
        } else {
            this.peel(a, b, p, corner);
        }
        this.refreshStatus();
    }

    /** Draws page `front` peeled from the corner by amount p (0..1) over `under`. */
    peel(front, under, p, corner) {
        const {iw, ih, bw, bh, top, shading, pixels} = this;
        const cx = corner === 0 || corner === 1 ? iw : 0;
        const cy = corner === 1 || corner === 2 ? ih : 0;
        const diag = Math.sqrt(iw * iw + ih * ih);
        // Axis from the corner into the page.
        const ax = ((iw / 2.0 - cx) * 2) / diag;
        const ay = ((ih / 2.0 - cy) * 2) / diag;
        const f = p * diag * 1.02;
        const bend = this.curve * 0.0008;
        const light = 256 - shading * 30;
        for (let y = 0; y < bh; y++) {
            const py = y - top;
            for (let x = 0; x < bw; x++) {
                const dx = x - cx;
                const dy = py - cy;
                const along = dx * ax + dy * ay;
                const across = -dx * ay + dy * ax;
                // The fold bends more with a higher curve.
                const s = along - bend * across * across;
                const o = y * bw + x;
                const onPage = py >= 0 && py < ih;
                if (s < f) {
                    if (onPage) {
                        let c = under[py * iw + x];
                        // The lifted page casts a shadow near the fold.
                        const d = f - s;
                        if (shading > 0 && d < 24) c = shade(c, 256 - d2i((24 - d) * shading * 3));
                        pixels[o] = c;
                    }
                } else {
                    // Maybe covered by the folded flap: mirror back across the fold.
                    const mx = x - 2 * (s - f) * ax;
                    const my = py - 2 * (s - f) * ay;
                    const sx = d2i(mx);
                    const sy = d2i(my);
                    if (mx >= 0 && sx < iw && my >= 0 && sy < ih) {
                        // The back of the page: the picture seen through paper.
                        const c = mix(front[sy * iw + sx], 0xf4f0e4, 170);
                        const d = s - f;
                        const l = shading > 0 ? light + d2i(Math.min(256 - light, d * 2)) : 256;
                        pixels[o] = shade(c, l);
                    } else if (onPage) {
                        pixels[o] = front[py * iw + x];
                    }
                }
            }
        }
    }
}

effects.fxbookflip = BookFlipEffect;
