// Hue rotation: the colours of the picture turn round the colour circle
// while brightness and saturation stay; red becomes yellow, green, blue...

class HueRotEffect extends PixelApplet {
    initEffect() {
        const res = this.intParam('res', 1, 1, 8);
        const name = this.fileParam('image', 'sample.jpg');
        this.shift = this.intParam('hueshift', 20, 0, 1000);
        this.hue = 0;
        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        this.image = this.loadBufferPixels(name);
    }

    renderPixels() {
        // hueshift is the speed: a thousandth of a turn per frame each.
        this.hue = (this.hue + this.shift) | 0;
        const a = ((this.hue % 1000) * Math.PI * 2) / 1000.0;
        // Rotation about the grey axis of the RGB cube keeps the brightness.
        const c = Math.cos(a);
        const s = Math.sin(a);
        const k = (1 - c) / 3;
        const r3 = Math.sqrt(1 / 3.0) * s;
        const m00 = d2i((c + k) * 1024);
        const m01 = d2i((k - r3) * 1024);
        const m02 = d2i((k + r3) * 1024);
        const m10 = m02;
        const m11 = m00;
        const m12 = m01;
        const m20 = m01;
        const m21 = m02;
        const m22 = m00;
        const image = this.image;
        const pixels = this.pixels;
        const n = this.bw * this.bh;
        for (let i = 0; i < n; i++) {
            const p = image[i];
            const r = (p >> 16) & 255;
            const g = (p >> 8) & 255;
            const b = p & 255;
            let nr = (r * m00 + g * m01 + b * m02) >> 10;
            let ng = (r * m10 + g * m11 + b * m12) >> 10;
            let nb = (r * m20 + g * m21 + b * m22) >> 10;
            nr = nr < 0 ? 0 : nr > 255 ? 255 : nr;
            ng = ng < 0 ? 0 : ng > 255 ? 255 : ng;
            nb = nb < 0 ? 0 : nb > 255 ? 255 : nb;
            pixels[i] = (nr << 16) | (ng << 8) | nb;
        }
    }
}

effects.fxhuerot = HueRotEffect;
