// Motion-blur animator: plays a numbered sequence of pictures (frame1.jpg,
// frame2.jpg, ...) cyclically or forward and back, blending between frames
// and keeping an afterglow of the previous ones, like a camera with a long
// exposure. In ping-pong mode it can pause and play a sound at either end.

class BlurEffect extends Applet {
    constructor(env) {
        super(env);
        this.pos = 0;
        this.dir = 1;
        this.last = 0;
        this.pausedUntil = 0;
        this.started = false;
    }

    initEffect() {
        const prefix = jtrim(this.stringParam('imgs', 'frame'));
        const suffix = jtrim(this.stringParam('format', '.jpg'));
        const count = this.intParam('nimgs', 12, 1, 500);
        this.pingPong = this.boolParam('pingpong', true);
        this.doubleSize = this.boolParam('doublesize', false);
        this.speed = this.intParam('speed', 60, 1, 60000);
        this.pingPause = this.intParam('pingpause', 400, 0, 600000);
        this.pongPause = this.intParam('pongpause', 400, 0, 600000);
        this.ping = this.sound(this.fileParam('audioping', null));
        this.pong = this.sound(this.fileParam('audiopong', null));

        const list = [];
        for (let n = 1; n <= count; n++) {
            const bi = this.loadImage(prefix + n + suffix);
            if (bi === null) continue;
            if (list.length === 0) {
                this.fw = bi.width;
                this.fh = bi.height;
            }
            // A frame of another size is drawn into the first one's size.
            list.push(bi.width === this.fw && bi.height === this.fh
                ? Int32Array.from(bi.pixels)
                : scalePixelsCentred(bi.pixels, bi.width, bi.height, this.fw, this.fh));
        }
        if (list.length === 0) {
            // No frames found: a ball going round, so the applet still shows motion.
            this.fw = Math.max(8, this.doubleSize ? idiv(this.width, 2) : this.width);
            this.fh = Math.max(8, this.doubleSize ? idiv(this.height, 2) : this.height);
            for (let n = 0; n < 12; n++) list.push(this.standIn(n));
        }
        this.frames = list;
        this.view = new Picture(this.fw, this.fh);
        this.out = this.view.pixels;
        this.out.set(this.frames[0]);
    }

    sound(name) {
        if (name === null) return null;
        try {
            return this.getAudioClip(name);
        } catch (e) {
            return null;
        }
    }

    standIn(n) {
        const fw = this.fw;
        const fh = this.fh;
        const p = new Int32Array(fw * fh).fill(0x203050);
        const a = (n * Math.PI * 2) / 12;
        const cx = d2i(idiv(fw, 2) + (Math.cos(a) * fw) / 3);
        const cy = d2i(idiv(fh, 2) + (Math.sin(a) * fh) / 3);
        const r = Math.max(2, idiv(fh, 8));
        for (let y = Math.max(0, cy - r); y < Math.min(fh, cy + r); y++) {
            for (let x = Math.max(0, cx - r); x < Math.min(fw, cx + r); x++) {
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r) p[y * fw + x] = 0xffc020;
            }
        }
        return p;
    }

    /** Moves the play position by the time gone, turning or pausing at the ends. */
    advance() {
        const now = this.effectTime();
        if (!this.started) {
            this.started = true;
            this.last = now;
            if (this.pingPong && this.ping !== null) this.ping.play();
            this.pausedUntil = this.pingPong ? now + this.pingPause : now;
        }
        const dt = now - this.last;
        this.last = now;
        if (now < this.pausedUntil) return;
        const n = this.frames.length;
        this.pos += (this.dir * dt) / this.speed;
        if (!this.pingPong) {
            this.pos %= n;
            return;
        }
        if (this.dir > 0 && this.pos >= n - 1) {
            this.pos = n - 1;
            this.dir = -1;
            this.pausedUntil = now + this.pongPause;
            if (this.pong !== null) this.pong.play();
        } else if (this.dir < 0 && this.pos <= 0) {
            this.pos = 0;
            this.dir = 1;
            this.pausedUntil = now + this.pingPause;
            if (this.ping !== null) this.ping.play();
        }
    }

    renderFrame(g) {
        this.advance();
        const frames = this.frames;
        const n = frames.length;
        const i = d2i(Math.floor(this.pos));
        const frac = this.pos - i;
        const a = frames[((i % n) + n) % n];
        const b = frames[(((i + 1) % n) + n) % n];
        const t = d2i(frac * 256);
        const out = this.out;
        // The new exposure over the afterglow of the old ones.
        for (let k = 0; k < out.length; k++) {
            const c = t === 0 ? a[k] : mix(a[k], b[k], t);
            out[k] = mix(out[k], c, 150);
        }
        this.view.changed();
        // Frames keep their size, or twice it; the applet is normally that big.
        const scale = this.doubleSize ? 2 : 1;
        if (this.fw * scale !== this.width || this.fh * scale !== this.height) {
            g.fillStyle = '#000';
            g.fillRect(0, 0, this.width, this.height);
        }
        g.drawImage(this.view.canvas(), 0, 0, this.fw * scale, this.fh * scale);
    }
}

effects.fxblur = BlurEffect;
