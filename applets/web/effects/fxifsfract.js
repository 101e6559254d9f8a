// IFS fractal tree: branches grow from the middle; each ends in two shorter
// branches, level after level. The angles between them follow sine and
// cosine tables, so the tree keeps morphing, and the whole turns slowly.
// The lines are drawn as the Java applet's aliased strokes, into a layer
// laid over the background (and over the scroll text when it lies under).

// At most this many lines per frame, whatever the dimension asks.
const IFS_MAX_LINES = 6000;

class IfsFractEffect extends Applet {
    initEffect() {
        this.depth = this.intParam('dimensions', 10, 1, 32);
        this.branches = this.intParam('branches', 3, 1, 32);
        this.morphSpeed = this.intParam('morph_speed', 4, 0, 1000);
        this.rotSpeed = this.intParam('rot_speed', 2, -32, 32);
        this.rotSpeed2 = this.intParam('rot_speed2', 1, -32, 32);
        this.decline = this.doubleParam('decline', 0.7, 0.05, 0.95);
        this.length = this.intParam('length', 70, 1, 256);
        const penSize = this.intParam('pensize', 1, 1, 3);
        const progress = this.boolParam('progress', true);
        const progInverse = this.boolParam('progrinverse', false);
        const progStep = this.intParam('progrstep', 4, 1, 16);
        this.iterSkip = this.boolParam('iterskip', false);
        const c1 = this.colorParam('ifsR1', 'ifsG1', 'ifsB1', 0xffff00);
        const c2 = this.colorParam('ifsR2', 'ifsG2', 'ifsB2', 0xff0000);
        this.overText = this.boolParam('overtext', true);
        this.back = cssColor(this.colorParam('backR', 'backG', 'backB', 0x000000));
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
        this.sinTab = new Float64Array(1024);
        this.cosTab = new Float64Array(1024);
        for (let i = 0; i < 1024; i++) {
            this.sinTab[i] = Math.sin((i * Math.PI * 2) / 1024);
            this.cosTab[i] = Math.cos((i * Math.PI * 2) / 1024);
        }
        // Keep the number of lines bounded: branches * (2^levels - 1).
        while (this.depth > 1 && this.branches * (2 ** this.depth - 1) > IFS_MAX_LINES) this.depth--;
        const depth = this.depth;
        // Per level: the colour as the layer's RGBA word, and the pen width.
        this.levelColors = new Uint32Array(depth);
        this.levelWidths = new Int32Array(depth);
        for (let l = 0; l < depth; l++) {
            const t = depth === 1 ? 0 : idiv(l * 256, depth - 1);
            const r = (((c1 >> 16) & 255) * (256 - t) + ((c2 >> 16) & 255) * t) >> 8;
            const g = (((c1 >> 8) & 255) * (256 - t) + ((c2 >> 8) & 255) * t) >> 8;
            const b = ((c1 & 255) * (256 - t) + (c2 & 255) * t) >> 8;
            this.levelColors[l] = (0xff000000 | (b << 16) | (g << 8) | r) >>> 0;
            // Progressive pen: one pixel more every progStep levels, growing
            // towards the tips (or towards the root when inverted).
            let w = penSize;
            if (progress) w += idiv(progInverse ? depth - 1 - l : l, progStep);
            this.levelWidths[l] = w;
        }
        this.lines = new LineRaster();
        this.layer = null;
        this.morph = 0;
        this.turn = 0;
        this.spin = 0;
    }

    textOnTop() {
        return this.overText;
    }

    renderFrame(g) {
        const {width, height} = this;
        if (this.backPicture !== null) {
            g.drawImage(this.backPicture.canvas(), 0, 0);
        } else {
            g.fillStyle = this.back;
            g.fillRect(0, 0, width, height);
        }
        // The tree grows over the text.
        if (!this.overText) this.drawScrollText(g);
        this.morph = (this.morph + this.morphSpeed) | 0;
        this.turn = (this.turn + this.rotSpeed) | 0;
        this.spin = (this.spin + this.rotSpeed2) | 0;
        if (this.layer === null) {
            const c = document.createElement('canvas');
            c.width = width;
            c.height = height;
            const ctx = c.getContext('2d');
            const image = ctx.createImageData(width, height);
            this.layer = {canvas: c, ctx, image, words: new Uint32Array(image.data.buffer)};
        }
        const layer = this.layer;
        layer.words.fill(0);
        const scale = Math.min(width, height) / 240.0;
        const cx = width / 2.0;
        const cy = height / 2.0;
        for (let b = 0; b < this.branches; b++) {
            const a = (b * Math.PI * 2) / this.branches + (this.spin * Math.PI) / 512;
            this.branch(layer.words, cx, cy, a, this.length * scale, 0);
        }
        layer.ctx.putImageData(layer.image, 0, 0);
        g.drawImage(layer.canvas, 0, 0);
    }

    branch(words, x, y, angle, len, level) {
        const x2 = x + Math.cos(angle) * len;
        const y2 = y + Math.sin(angle) * len;
        if (!this.iterSkip || level % 2 === 0) {
            const w = this.levelWidths[level];
            const value = this.levelColors[level];
            if (w <= 1) {
                this.lines.thinLine(words, this.width, this.height, d2i(x), d2i(y), d2i(x2), d2i(y2), value);
            } else {
                this.lines.wideLine(words, this.width, this.height, d2i(x), d2i(y), d2i(x2), d2i(y2), w,
                                    LINE_CAP_ROUND, value);
            }
        }
        if (level + 1 >= this.depth || len < 0.5) return;
        // Spread of the two children morphs through the sine tables; each
        // level also turns a little with the branch rotation.
        const k = (this.morph + level * 97) & 1023;
        const spread = 0.3 + (0.45 * (1 + this.sinTab[k])) / 2 + 0.15 * this.cosTab[(k * 3) & 1023];
        const twist = ((this.turn * Math.PI) / 2048) * (level + 1);
        const l2 = len * this.decline;
        this.branch(words, x2, y2, angle - spread + twist, l2, level + 1);
        this.branch(words, x2, y2, angle + spread + twist, l2, level + 1);
    }
}

effects.fxifsfract = IfsFractEffect;
