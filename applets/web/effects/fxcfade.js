// Cross-fade: a slide show in which each picture holds for a pause and then
// fades into the next. Each picture has its own link and status message.

class CrossFadeEffect extends PixelApplet {
    constructor(env) {
        super(env);
        this.current = 0;
        this.alpha = 0;
        this.holdUntil = 0;
    }

    initEffect() {
        const res = this.intParam('res', 1, 1, 8);
        this.speed = this.intParam('speed', 8, 1, 255);
        this.pause = this.intParam('pause', 1000, 0, 600000);
        this.progressive = this.boolParam('progressivefade', true);
        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        const imgs = [];
        const l = [];
        const m = [];
        for (let n = 1; n < 1000; n++) {
            const v = this.param('image' + n);
            if (v === null || jtrim(v).length === 0 || equalsIgnoreCase(jtrim(v), 'NO')) break;
            imgs.push(this.loadBufferPixels(jtrim(v)));
            l.push(this.fileParam('link' + n, null));
            m.push(this.stringParam('statusmsg' + n, ''));
        }
        if (imgs.length === 0) {
            // Nothing named: fade between our own stand-in pictures.
            for (let n = 1; n <= 3; n++) {
                imgs.push(this.loadBufferPixels('sample' + n + '.jpg'));
                l.push(null);
                m.push('');
            }
        }
        this.images = imgs;
        this.links = l;
        this.messages = m;
        this.holdUntil = this.effectTime() + this.pause;
    }

    /** The picture the viewer sees: the incoming one once it is half there. */
    shown() {
        return this.alpha > 128 ? (this.current + 1) % this.images.length : this.current;
    }

    currentLink() {
        return this.links[this.shown()];
    }

    currentStatus() {
        return this.messages[this.shown()];
    }

    renderPixels() {
        const images = this.images;
        let a = images[this.current];
        let b = images[(this.current + 1) % images.length];
        if (this.effectTime() >= this.holdUntil && images.length > 1) {
            this.alpha += this.speed;
            if (this.alpha >= 256) {
                this.alpha = 0;
                this.current = (this.current + 1) % images.length;
                this.holdUntil = this.effectTime() + this.pause;
                a = images[this.current];
                b = a;
            }
        }
        let t = this.alpha;
        if (this.progressive) {
            // Eased: starts and ends gently.
            const x = this.alpha / 256.0;
            t = d2i(256 * x * x * (3 - 2 * x));
        }
        const pixels = this.pixels;
        if (t === 0) {
            pixels.set(a.subarray(0, pixels.length));
        } else {
            for (let i = 0; i < pixels.length; i++) pixels[i] = mix(a[i], b[i], t);
        }
        this.refreshStatus();
    }
}

effects.fxcfade = CrossFadeEffect;
