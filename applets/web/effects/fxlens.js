// Lens: a round glass lens glides over the picture and magnifies what lies
// under it; optionally it also warps the view diagonally and twists it.

// Marks the points of the lens square that lie outside the glass.
const LENS_OUTSIDE = INT_MIN;

class LensEffect extends PixelApplet {
    initEffect() {
        const name = this.fileParam('image', 'sample.jpg');
        this.setBuffer(this.width, this.height);
        this.image = this.loadBufferPixels(name);
        this.radius = this.intParam('lenswidth', 45, 2, Math.max(2, idiv(Math.min(this.bw, this.bh), 2)));
        this.diag = this.intParam('distdval', 10, 5, 20);
        this.twist = this.intParam('distoxy', 0, -40, 40);
        this.zoom = this.intParam('zoomfactor', 20, 0, 35) / 40.0;
        this.interactive = this.boolParam('interactive', true);
        this.distort = this.boolParam('distort', false);
        this.vx = this.intParam('spdx', 2, 0, 8);
        this.vy = this.intParam('spdy', 1, 0, 8);
        this.lx = this.bw / 3.0;
        this.ly = this.bh / 3.0;
        this.offX = null;
        this.buildLens(0);
    }

    /** Source offsets and rim light for every point under the lens. */
    buildLens(wobble) {
        const radius = this.radius;
        const d = radius * 2 + 1;
        if (this.offX === null) {
            this.offX = new Int32Array(d * d);
            this.offY = new Int32Array(d * d);
            this.light = new Int32Array(d * d);
        }
        const {offX, offY, light, zoom, distort, twist, diag} = this;
        const r = radius;
        for (let y = -radius; y <= radius; y++) {
            for (let x = -radius; x <= radius; x++) {
                const i = (y + radius) * d + x + radius;
                const dist = Math.sqrt(x * x + y * y);
                if (dist >= r) {
                    offX[i] = LENS_OUTSIDE;
                    continue;
                }
                const h = Math.sqrt(1 - (dist / r) * (dist / r));
                // A convex glass: points near the middle come from closer to it.
                const f = 1 - zoom * h;
                let sx = x * f;
                let sy = y * f;
                if (distort) {
                    const a = ((twist * Math.PI) / 180.0) * 3 * h;
                    const ca = Math.cos(a);
                    const sa = Math.sin(a);
                    const tx = sx * ca - sy * sa;
                    const ty = sx * sa + sy * ca;
                    const w = Math.sin((x + y) / diag + wobble) * diag * 0.3 * h;
                    sx = tx + w;
                    sy = ty + w;
                }
                offX[i] = jround(sx);
                offY[i] = jround(sy);
                // Bright upper-left rim, darker lower-right: it looks like glass.
                const rim = Math.pow(dist / r, 6);
                light[i] = 256 + d2i(80 * h * Math.max(0, -(x + y) / (2 * r)) - 90 * rim);
            }
        }
    }

    renderPixels() {
        const bw = this.bw;
        const bh = this.bh;
        const radius = this.radius;
        if (this.interactive && this.mouseInside && this.mouseX >= 0) {
            this.lx += ((this.mouseX * bw) / this.width - this.lx) * 0.3;
            this.ly += ((this.mouseY * bh) / this.height - this.ly) * 0.3;
        } else {
            this.lx += this.vx;
            this.ly += this.vy;
            if (this.lx < radius || this.lx > bw - radius) {
                this.vx = -this.vx;
                this.lx = Math.max(radius, Math.min(bw - radius, this.lx));
            }
            if (this.ly < radius || this.ly > bh - radius) {
                this.vy = -this.vy;
                this.ly = Math.max(radius, Math.min(bh - radius, this.ly));
            }
        }
        if (this.distort) this.buildLens(this.frameCount * 0.2);
        const image = this.image;
        const pixels = this.pixels;
        const {offX, offY, light} = this;
        pixels.set(image.subarray(0, bw * bh));
        const cx = d2i(this.lx);
        const cy = d2i(this.ly);
        const d = radius * 2 + 1;
        for (let y = -radius; y <= radius; y++) {
            const py = cy + y;
            if (py < 0 || py >= bh) continue;
            for (let x = -radius; x <= radius; x++) {
                const px = cx + x;
                const i = (y + radius) * d + x + radius;
                if (px < 0 || px >= bw || offX[i] === LENS_OUTSIDE) continue;
                let sx = cx + offX[i];
                let sy = cy + offY[i];
                sx = sx < 0 ? 0 : sx >= bw ? bw - 1 : sx;
                sy = sy < 0 ? 0 : sy >= bh ? bh - 1 : sy;
                pixels[py * bw + px] = shade(image[sy * bw + sx], light[i]);
            }
        }
    }
}

effects.fxlens = LensEffect;
