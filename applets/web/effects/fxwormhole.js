// Wormhole (dot tunnel): a pattern of dots is wrapped round a tube that
// spirals away into the distance; scrolling the pattern sideways and along
// the tube makes the dots stream into the hole.

const WORMHOLE_TW = 128;
const WORMHOLE_TH = 128;

class WormholeEffect extends PixelApplet {
    initEffect() {
        const TW = WORMHOLE_TW;
        const TH = WORMHOLE_TH;
        const density = this.intParam('dotden', 8, 1, 23);
        this.back = this.colorParam('backR', 'backG', 'backB', 0x000000);
        this.xSpeed = this.intParam('xspeed', 3, 0, 20);
        this.ySpeed = this.intParam('yspeed', 4, 0, 20);
        this.negative = this.boolParam('negative', false);
        this.setBuffer(this.width, this.height);
        this.u0 = 0;
        this.v0 = 0;

        // The dot texture: more dots for a higher density, each a soft spot.
        const dots = new Int8Array(TW * TH);
        // A whole number of dots per row and column, so the texture wraps
        // without a seam.
        const count = density + 6;
        const step = TW / count;
        const r2 = (step * step) / 9;
        for (let y = 0; y < TH; y++) {
            for (let x = 0; x < TW; x++) {
                const dx = x - (Math.floor(x / step) + 0.5) * step;
                const dy = y - (Math.floor(y / step) + 0.5) * step;
                const d2 = dx * dx + dy * dy;
                dots[y * TW + x] = d2 < r2 ? 255 - d2i((d2 * 180) / r2) : 0;
            }
        }
        this.dots = dots;
        const {bw, bh} = this;
        const n = bw * bh;
        this.mapU = new Int32Array(n);
        this.mapV = new Int32Array(n);
        this.depthShade = new Int32Array(n);
        const cx = bw / 2.0;
        const cy = bh / 2.0;
        for (let y = 0; y < bh; y++) {
            for (let x = 0; x < bw; x++) {
                const i = y * bw + x;
                const dx = x - cx;
                const dy = y - cy;
                const r = Math.sqrt(dx * dx + dy * dy) + 1;
                const depth = 6000.0 / r;
                // The tube twists: the angle turns with the depth.
                const a = (Math.atan2(dy, dx) / (Math.PI * 2)) * TW * 2 + depth * 0.35;
                this.mapU[i] = d2i(a);
                this.mapV[i] = d2i(depth);
                this.depthShade[i] = d2i(Math.min(256, (r * 256) / (Math.min(bw, bh) * 0.45)));
            }
        }
        // Light dots on the background; negative inverts both.
        const base = this.negative ? ~this.back & 0xffffff : this.back;
        const dot = this.negative ? 0x000000 : 0xffffff;
        this.ramp = new Int32Array(256);
        for (let i = 0; i < 256; i++) this.ramp[i] = mix(base, dot, i);
    }

    renderPixels() {
        this.u0 = (this.u0 + this.xSpeed) | 0;
        this.v0 = (this.v0 + this.ySpeed) | 0;
        const {dots, mapU, mapV, depthShade, ramp, pixels, u0, v0} = this;
        const n = this.bw * this.bh;
        const um = WORMHOLE_TW - 1;
        const vm = WORMHOLE_TH - 1;
        for (let i = 0; i < n; i++) {
            const d = dots[((mapV[i] + v0) & vm) * WORMHOLE_TW + ((mapU[i] + u0) & um)] & 255;
            // Dots fade towards the far end of the tube.
            pixels[i] = ramp[(d * depthShade[i]) >> 8];
        }
    }
}

effects.fxwormhole = WormholeEffect;
