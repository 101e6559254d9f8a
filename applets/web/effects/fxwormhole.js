// Wormhole (dot tunnel): a pattern of dots is wrapped round a tube that
// spirals away into the distance; scrolling the pattern sideways and along
// the tube makes the dots stream into the hole.

const WORMHOLE_TW = 128;
const WORMHOLE_TH = 128;
// Texels of the dot texture per unit of the pattern: near the viewer a dot
// covers many pixels and stays round and crisp.
const WORMHOLE_SUB = 4;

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
        const SUB = WORMHOLE_SUB;
        const sw = TW * SUB;
        const sh = TH * SUB;
        const spots = new Int32Array(sw * sh);
        // A whole number of dots per row and column, so the texture wraps
        // without a seam.
        const count = density + 6;
        const step = TW / count;
        const r2 = (step * step) / 9;
        for (let y = 0; y < sh; y++) {
            for (let x = 0; x < sw; x++) {
                const px = (x + 0.5) / SUB;
                const py = (y + 0.5) / SUB;
                const dx = px - (Math.floor(px / step) + 0.5) * step;
                const dy = py - (Math.floor(py / step) + 0.5) * step;
                const d2 = dx * dx + dy * dy;
                spots[y * sw + x] = d2 < r2 ? 255 - d2i((d2 * 180) / r2) : 0;
            }
        }
        // Far down the hole many dots meet in a pixel: they fade to their mean.
        this.dots = greyMipChain(spots, sw, sh);
        const {bw, bh} = this;
        const n = bw * bh;
        this.mapU = new Int32Array(n);
        this.mapV = new Int32Array(n);
        this.mapLod = new Int32Array(n);
        this.depthShade = new Int32Array(n);
        const au = new Float64Array(n);
        const av = new Float64Array(n);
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
                au[i] = a * SUB;
                av[i] = depth * SUB;
                // In 1/256 texel, within one turn of the texture.
                this.mapU[i] = d2i((a - Math.floor(a / TW) * TW) * SUB * 256);
                this.mapV[i] = d2i((depth - Math.floor(depth / TH) * TH) * SUB * 256);
                this.depthShade[i] = d2i(Math.min(256, (r * 256) / (Math.min(bw, bh) * 0.45)));
            }
        }
        lodFromSteps(this.mapLod, au, av, bw, bh, sw);
        // Light dots on the background; negative inverts both.
        const base = this.negative ? ~this.back & 0xffffff : this.back;
        const dot = this.negative ? 0x000000 : 0xffffff;
        this.ramp = new Int32Array(256);
        for (let i = 0; i < 256; i++) this.ramp[i] = mix(base, dot, i);
    }

    renderPixels() {
        this.u0 = (this.u0 + this.xSpeed) & (WORMHOLE_TW - 1);
        this.v0 = (this.v0 + this.ySpeed) & (WORMHOLE_TH - 1);
        const {dots, mapU, mapV, mapLod, depthShade, ramp, pixels} = this;
        const su = (this.u0 * WORMHOLE_SUB) << 8;
        const sv = (this.v0 * WORMHOLE_SUB) << 8;
        const n = this.bw * this.bh;
        for (let i = 0; i < n; i++) {
            const d = greyMipWrap(dots, mapU[i] + su, mapV[i] + sv, mapLod[i]) >> 7;
            // Dots fade towards the far end of the tube.
            pixels[i] = ramp[(d * depthShade[i]) >> 8];
        }
    }
}

effects.fxwormhole = WormholeEffect;
