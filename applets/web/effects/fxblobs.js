// Blobs: light balls drift around; their light adds up, and where the sum
// passes the top of the palette it starts again, which draws interference
// rings between the balls.

class BlobsEffect extends PixelApplet {
    initEffect() {
        const res = this.intParam('res', 2, 1, 8);
        const n = this.intParam('nblobs', 4, 1, 8);
        const minSpeed = this.intParam('minspeed', 12, 1, 15);
        this.intensity = this.intParam('bval1', 210, 1, 100000);
        // J and K: 35600 is a round ball; larger values make it wider or taller.
        this.scaleX = Math.trunc((256 * 35600) / this.intParam('bval2', 35600, 100, 10000000));
        this.scaleY = Math.trunc((256 * 35600) / this.intParam('bval3', 35600, 100, 10000000));
        const pal = this.intParam('numpal', 1, 1, 6);
        this.sine = this.boolParam('sinemode', false);
        this.star = this.boolParam('starshape', false);
        const negative = this.boolParam('negative', false);
        this.setNetscapeFix(this.boolParam('fixnetscape', false));

        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        const m = Math.min(this.bw, this.bh);
        this.radius2 = Math.max(4, idiv(m * m, 25));
        const rnd = new JavaRandom(7);
        this.blobs = [];
        for (let i = 0; i < n; i++) this.blobs.push(new LightBall(this.bw, this.bh, minSpeed, rnd));
        // Light beyond the brightest colour mirrors back down the palette, so
        // overlapping balls draw rings instead of a flat white area.
        const ramp = BlobsEffect.makePalette(pal);
        this.palette = new Int32Array(512);
        for (let i = 0; i < 256; i++) {
            const c = negative ? ~ramp[i] & 0xffffff : ramp[i];
            this.palette[i] = c;
            this.palette[511 - i] = c;
        }
    }

    static makePalette(n) {
        switch (n) {
            case 2:
                return gradient([0x000000, 0x002080, 0x00a0ff, 0xc0ffff, 0xffffff]);
            case 3:
                return gradient([0x000000, 0x004010, 0x20c040, 0xc0ff80, 0xffffff]);
            case 4:
                return gradient([0x000000, 0x8000c0, 0xff0040, 0xffc000, 0x40ff40, 0x00c0ff, 0xffffff]);
            case 5:
                return gradient([0x000000, 0x400060, 0xc04080, 0xffc060, 0xffffe0]);
            case 6:
                return gradient([0x000000, 0x505060, 0xa0a0b0, 0xffffff]);
            default:
                return gradient([0x000000, 0x600000, 0xe04000, 0xffd000, 0xffffff]);
        }
    }

    renderPixels() {
        const {blobs, bw, bh, pixels, palette, intensity, star} = this;
        const n = blobs.length;
        for (let b = 0; b < n; b++) {
            blobs[b].move(bw, bh, this.sine, this.frameCount);
            blobs[b].distances(this.scaleX, this.scaleY);
        }
        const r2 = this.radius2;
        // The light of one ball at d: intensity * r2 can pass 2^31, as an int product.
        const lit = Math.imul(intensity, r2);
        let i = 0;
        for (let y = 0; y < bh; y++) {
            for (let x = 0; x < bw; x++, i++) {
                let sum = 0;
                for (let b = 0; b < n; b++) {
                    const bl = blobs[b];
                    let d = (bl.dx2[x] + bl.dy2[y]) | 0;
                    if (star) {
                        // Light falls off faster off the axes: a four-pointed star.
                        const dx = d2i(x - bl.x);
                        const dy = d2i(y - bl.y);
                        d = (d + Math.imul(Math.abs(Math.imul(dx, dy)), 3)) | 0;
                    }
                    sum = (sum + idiv(lit, (d + r2) | 0)) | 0;
                }
                pixels[i] = palette[sum & 511];
            }
        }
    }
}

effects.fxblobs = BlobsEffect;
