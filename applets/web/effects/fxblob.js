// One light ball of the blobs effect: where it is, how it moves and how much
// light it gives to each pixel.

class LightBall {
    constructor(w, h, minSpeed, rnd) {
        this.x = rnd.nextDouble() * w;
        this.y = rnd.nextDouble() * h;
        const speed = (minSpeed + rnd.nextDouble() * 4) / 10.0;
        const a = rnd.nextDouble() * Math.PI * 2;
        this.vx = Math.cos(a) * speed;
        this.vy = Math.sin(a) * speed;
        this.phaseX = rnd.nextDouble() * Math.PI * 2;
        this.phaseY = rnd.nextDouble() * Math.PI * 2;
        this.freqX = speed * (0.010 + rnd.nextDouble() * 0.012);
        this.freqY = speed * (0.010 + rnd.nextDouble() * 0.012);
        // Light added to a row or column, refreshed for every frame.
        this.dx2 = new Int32Array(w);
        this.dy2 = new Int32Array(h);
    }

    /** Moves on: straight with bounces, or on a sine path in sine mode. */
    move(w, h, sine, frame) {
        if (sine) {
            this.x = w / 2.0 + Math.sin(this.phaseX + frame * this.freqX) * w * 0.45;
            this.y = h / 2.0 + Math.sin(this.phaseY + frame * this.freqY) * h * 0.45;
            return;
        }
        this.x += this.vx;
        this.y += this.vy;
        if (this.x < 0 || this.x >= w) {
            this.vx = -this.vx;
            this.x = Math.max(0, Math.min(w - 1, this.x));
        }
        if (this.y < 0 || this.y >= h) {
            this.vy = -this.vy;
            this.y = Math.max(0, Math.min(h - 1, this.y));
        }
    }

    /** Squared distances, scaled: J stretches the ball sideways, K up and down. */
    distances(scaleX, scaleY) {
        const {dx2, dy2, x, y} = this;
        for (let i = 0; i < dx2.length; i++) {
            const d = d2i(i - x);
            dx2[i] = Math.imul(d * d, scaleX) >> 8;
        }
        for (let i = 0; i < dy2.length; i++) {
            const d = d2i(i - y);
            dy2[i] = Math.imul(d * d, scaleY) >> 8;
        }
    }
}
