// Tunnel: the picture is wrapped round the inside of an endless tube seen
// from within; moving through the tube or turning it scrolls the picture.
// Effect 2 twists the tube into a wormhole.

/** The largest power of two up to v (at least 1, at most 4096): the tube wraps with bit masks. */
function tunnelPow2(v) {
    let p = 1;
    while (p * 2 <= v && p < 4096) p *= 2;
    return p;
}

class TunnelEffect extends PixelApplet {
    initEffect() {
        const res = this.intParam('res', 1, 1, 8);
        const name = this.fileParam('image', 'sample.jpg');
        const startX = this.intParam('startx', 100, 0, 200);
        const startY = this.intParam('starty', 100, 0, 200);
        const texW = this.intParam('textw', 256, 1, 4096);
        const texH = this.intParam('texth', 256, 1, 4096);
        const coneX = this.intParam('conex', 215, 1, 100000);
        const coneY = this.intParam('coney', 150, 1, 100000);
        const coneZ = this.intParam('conez', 1200, 1, 1000000);
        let movement = this.intParam('movement', 5, 0, 8);
        const effect = this.intParam('effect', 1, 1, 2);

        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        const {bw, bh} = this;
        const pic = this.loadPixels(name, texW, texH);
        const tw = tunnelPow2(texW);
        const th = tunnelPow2(texH);
        this.tw = tw;
        this.th = th;
        this.mip = mipChain(tw === this.picW && th === this.picH
            ? pic
            : scalePixelsSmooth(pic, this.picW, this.picH, tw, th), tw, th);

        // Start: where the far end of the tube lies, 100 = the middle.
        const cx = Math.imul(bw, startX) / 200.0;
        const cy = Math.imul(bh, startY) / 200.0;
        const n = bw * bh;
        this.mapU = new Int32Array(n);
        this.mapV = new Int32Array(n);
        this.mapLod = new Int32Array(n);
        this.light = new Int32Array(n);
        const au = new Float64Array(n);
        const av = new Float64Array(n);
        const unit = Math.max(bw, bh) / 320.0;
        for (let y = 0; y < bh; y++) {
            for (let x = 0; x < bw; x++) {
                const i = y * bw + x;
                // The aspect ratio makes the tube wider than high (or not).
                const dx = ((x - cx) * 215.0) / coneX / unit;
                const dy = ((y - cy) * 150.0) / coneY / unit;
                const r = Math.sqrt(dx * dx + dy * dy) + 0.5;
                const depth = (coneZ * 32.0) / r;
                let a = (Math.atan2(dy, dx) / (Math.PI * 2) + 0.5) * tw;
                // Wormhole: the walls spiral into the distance.
                if (effect === 2) a += depth * 0.5;
                au[i] = a;
                av[i] = depth;
                // In 1/256 texel, within one turn of the texture.
                this.mapU[i] = d2i((a - Math.floor(a / tw) * tw) * 256);
                this.mapV[i] = d2i((depth - Math.floor(depth / th) * th) * 256);
                const l = d2i((r * 256) / 90);
                this.light[i] = l > 256 ? 256 : l;
            }
        }
        lodFromSteps(this.mapLod, au, av, bw, bh, tw);
        if (movement === 0) movement = 5;
        const advance = movement === 1 || movement === 5 || movement === 6;
        const back = movement === 2 || movement === 7 || movement === 8;
        const clockwise = movement === 4 || movement === 5 || movement === 7;
        const anti = movement === 3 || movement === 6 || movement === 8;
        this.dv = advance ? 3 : back ? -3 : 0;
        this.du = clockwise ? 1 : anti ? -1 : 0;
        this.u0 = 0;
        this.v0 = 0;
    }

    renderPixels() {
        this.u0 = (this.u0 + this.du) & (this.tw - 1);
        this.v0 = (this.v0 + this.dv) & (this.th - 1);
        const {mip, mapU, mapV, mapLod, light, pixels} = this;
        const su = this.u0 << 8;
        const sv = this.v0 << 8;
        const n = this.bw * this.bh;
        for (let i = 0; i < n; i++) {
            const c = mipWrap(mip, mapU[i] + su, mapV[i] + sv, mapLod[i]);
            const l = light[i];
            pixels[i] = l >= 256 ? c : shade(c, l);
        }
    }
}

effects.fxtunnel = TunnelEffect;
