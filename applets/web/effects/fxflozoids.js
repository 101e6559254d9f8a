// Flozoids: a swarm of little creatures with trailing tails. Each one is
// pulled towards the middle (or the mouse), keeps its distance from the
// others, swims along with its neighbours and bounces off the edges.
// Tails and heads are drawn antialiased by the canvas, in the shapes the
// Java platform fills: each tail piece a pixel-wide band with square ends
// through the pixel centres, each head a disc round the head pixel's corner.

const FLOZ_TAIL = 10;

class FlozoidsEffect extends Applet {
    initEffect() {
        const count = this.intParam('numfloz', 50, 1, 500);
        this.count = count;
        this.distance = this.intParam('flozdistance', 200, 0, 100000) / 10.0;
        this.toCenter = this.intParam('tocenter', 20, 0, 1000) / 4000.0;
        this.accel = this.intParam('acceleration', 30, 0, 1000) / 60.0;
        this.maxSpeed = this.intParam('speed', 5, 1, 100);
        this.bounce = this.intParam('sidebouncing', 80, 0, 1000) / 100.0;
        this.heads = this.boolParam('fheads', true);
        this.interactive = this.boolParam('interactive', true);
        this.overText = this.boolParam('overtext', false);
        this.back = cssColor(this.colorParam('backR', 'backG', 'backB', 0x000020));
        this.backPicture = null;
        const backName = this.fileParam('backimage', null);
        if (backName !== null) {
            const pic = this.loadImage(backName);
            // Stretched over the applet as the platform scales without interpolation.
            if (pic !== null) {
                this.backPicture = pic.width === this.width && pic.height === this.height
                    ? pic
                    : new Picture(this.width, this.height,
                                  scalePixelsCentred(pic.pixels, pic.width, pic.height, this.width, this.height));
            }
        }
        const c1 = this.colorParam('flozR1', 'flozG1', 'flozB1', 0xffff00);
        const c2 = this.colorParam('flozR2', 'flozG2', 'flozB2', 0xff0080);
        this.colors = [];
        for (let i = 0; i < count; i++) {
            const t = count === 1 ? 0 : idiv(i * 256, count - 1);
            const r = (((c1 >> 16) & 255) * (256 - t) + ((c2 >> 16) & 255) * t) >> 8;
            const g = (((c1 >> 8) & 255) * (256 - t) + ((c2 >> 8) & 255) * t) >> 8;
            const b = ((c1 & 255) * (256 - t) + (c2 & 255) * t) >> 8;
            this.colors.push(cssColor((r << 16) | (g << 8) | b));
        }
        const rnd = new JavaRandom(11);
        this.x = new Float64Array(count);
        this.y = new Float64Array(count);
        this.vx = new Float64Array(count);
        this.vy = new Float64Array(count);
        // Tail points of zoid i at i * FLOZ_TAIL + position.
        this.tailX = new Int32Array(count * FLOZ_TAIL);
        this.tailY = new Int32Array(count * FLOZ_TAIL);
        this.tailPos = 0;
        for (let i = 0; i < count; i++) {
            this.x[i] = rnd.nextDouble() * this.width;
            this.y[i] = rnd.nextDouble() * this.height;
            this.vx[i] = (rnd.nextDouble() - 0.5) * this.maxSpeed;
            this.vy[i] = (rnd.nextDouble() - 0.5) * this.maxSpeed;
            this.tailX.fill(d2i(this.x[i]), i * FLOZ_TAIL, (i + 1) * FLOZ_TAIL);
            this.tailY.fill(d2i(this.y[i]), i * FLOZ_TAIL, (i + 1) * FLOZ_TAIL);
        }
    }

    /** With "go over text" the swarm swims over the scroll text. */
    textOnTop() {
        return !this.overText;
    }

    move() {
        const {count, width, height, x, y, vx, vy, toCenter, accel, maxSpeed} = this;
        let tx = width / 2.0 + Math.cos(this.frameCount * 0.013) * width * 0.25;
        let ty = height / 2.0 + Math.sin(this.frameCount * 0.017) * height * 0.25;
        if (this.interactive && this.mouseInside && this.mouseX >= 0) {
            tx = this.mouseX;
            ty = this.mouseY;
        }
        const d2min = this.distance * this.distance;
        for (let i = 0; i < count; i++) {
            let ax = (tx - x[i]) * toCenter;
            let ay = (ty - y[i]) * toCenter;
            let sx = 0;
            let sy = 0;
            let mx = 0;
            let my = 0;
            let near = 0;
            for (let k = 0; k < count; k++) {
                if (k === i) continue;
                const dx = x[i] - x[k];
                const dy = y[i] - y[k];
                const d2 = dx * dx + dy * dy;
                if (d2 < d2min) {
                    // Too close: move apart, and swim the same way.
                    sx += dx / (d2 + 1);
                    sy += dy / (d2 + 1);
                    mx += vx[k];
                    my += vy[k];
                    near++;
                }
            }
            ax += sx * 4;
            ay += sy * 4;
            if (near > 0) {
                ax += (mx / near - vx[i]) * 0.05;
                ay += (my / near - vy[i]) * 0.05;
            }
            const a = Math.sqrt(ax * ax + ay * ay);
            if (a > accel && a > 0) {
                ax *= accel / a;
                ay *= accel / a;
            }
            vx[i] += ax;
            vy[i] += ay;
            const v = Math.sqrt(vx[i] * vx[i] + vy[i] * vy[i]);
            if (v > maxSpeed) {
                vx[i] *= maxSpeed / v;
                vy[i] *= maxSpeed / v;
            }
        }
        for (let i = 0; i < count; i++) {
            x[i] += vx[i];
            y[i] += vy[i];
            if (x[i] < 0 || x[i] >= width) {
                vx[i] = -vx[i] * this.bounce;
                x[i] = Math.max(0, Math.min(width - 1, x[i]));
            }
            if (y[i] < 0 || y[i] >= height) {
                vy[i] = -vy[i] * this.bounce;
                y[i] = Math.max(0, Math.min(height - 1, y[i]));
            }
        }
        this.tailPos = (this.tailPos + 1) % FLOZ_TAIL;
        for (let i = 0; i < count; i++) {
            this.tailX[i * FLOZ_TAIL + this.tailPos] = d2i(x[i]);
            this.tailY[i * FLOZ_TAIL + this.tailPos] = d2i(y[i]);
        }
    }

    renderFrame(g) {
        this.move();
        if (this.backPicture !== null) {
            g.drawImage(this.backPicture.canvas(), 0, 0);
        } else {
            g.fillStyle = this.back;
            g.fillRect(0, 0, this.width, this.height);
        }
        if (this.overText) this.drawScrollText(g);
        const {tailX, tailY} = this;
        for (let i = 0; i < this.count; i++) {
            g.fillStyle = this.colors[i];
            const base = i * FLOZ_TAIL;
            let p = this.tailPos;
            for (let k = 1; k < FLOZ_TAIL; k++) {
                const q = (p + FLOZ_TAIL - 1) % FLOZ_TAIL;
                FlozoidsEffect.band(g, tailX[base + p], tailY[base + p], tailX[base + q], tailY[base + q]);
                p = q;
            }
            if (this.heads) {
                g.beginPath();
                g.arc(d2i(this.x[i]), d2i(this.y[i]), 3, 0, Math.PI * 2);
                g.fill();
            }
        }
    }

    /**
     * One tail piece: a band a pixel wide from pixel centre to pixel centre,
     * half a pixel longer at each end; a dot where both ends meet. Each is
     * its own shape, blended on its own, as the platform draws each line.
     */
    static band(g, x1, y1, x2, y2) {
        let dx = x2 - x1;
        let dy = y2 - y1;
        const len = Math.sqrt(dx * dx + dy * dy);
        // Unit along the line (scaled by the pen width, 1).
        const ux = len === 0 ? 1 : dx / len;
        const uy = len === 0 ? 0 : dy / len;
        const px = x1 + 0.5 + uy / 2 - ux / 2;
        const py = y1 + 0.5 - ux / 2 - uy / 2;
        dx += ux;
        dy += uy;
        g.beginPath();
        g.moveTo(px, py);
        g.lineTo(px + dx, py + dy);
        g.lineTo(px + dx - uy, py + dy + ux);
        g.lineTo(px - uy, py + ux);
        g.closePath();
        g.fill();
    }
}

effects.fxflozoids = FlozoidsEffect;
