// Cube menu: a turning cube whose six faces are menu entries. The face under
// the mouse shows its status message, a click follows its link; while the
// mouse is over the cube it turns slower, so a face is easy to hit.

class CubeMenuEffect extends PixelApplet {
    constructor(env) {
        super(env);
        this.tex = [null, null, null, null, null, null];
        this.tw = [0, 0, 0, 0, 0, 0];
        this.th = [0, 0, 0, 0, 0, 0];
        this.names = [];
        this.links = [];
        this.messages = [];
        // Start turned, so the cube shows three faces from the first frame.
        this.ax = 0.5;
        this.ay = 0.7;
        this.az = 0.2;
        this.ids = null;
        this.res = 1;
    }

    initEffect() {
        this.res = this.intParam('res', 1, 1, 8);
        for (let i = 0; i < 6; i++) {
            this.names[i] = this.fileParam('image' + (i + 1), 'face' + (i + 1) + '.jpg');
            this.links[i] = this.fileParam('link' + (i + 1), null);
            this.messages[i] = this.stringParam('statusmsg' + (i + 1), '');
        }
        this.rx = (this.doubleParam('rotx', 1, -100, 100) * Math.PI) / 180;
        this.ry = (this.doubleParam('roty', 2, -100, 100) * Math.PI) / 180;
        this.rz = (this.doubleParam('rotz', 1, -100, 100) * Math.PI) / 180;
        const backName = this.fileParam('backimage', null);
        const backColor = this.colorParam('backr', 'backg', 'backb', 0x000028);
        this.clear = this.boolParam('clearback', true);
        this.setBuffer(idiv(this.width, this.res), idiv(this.height, this.res));
        this.ids = new Int8Array(this.bw * this.bh);
        this.back = this.backgroundPixels(backName, backColor);
        this.loadWithPriority(this.intParam('priorityL', 3, 1, 10));
        this.pixels.set(this.back);
    }

    load() {
        for (let i = 0; i < 6; i++) {
            this.tex[i] = this.loadPixels(this.names[i], 128, 128);
            this.tw[i] = this.picW;
            this.th[i] = this.picH;
        }
    }

    /** The face under the mouse, 0..5, or -1. */
    faceUnderMouse() {
        if (!this.mouseInside || this.mouseX < 0 || this.mouseY < 0 || this.ids === null) return -1;
        const x = idiv(this.mouseX, this.res);
        const y = idiv(this.mouseY, this.res);
        if (x >= this.bw || y >= this.bh) return -1;
        return this.ids[y * this.bw + x] - 1;
    }

    currentLink() {
        const f = this.faceUnderMouse();
        return f < 0 ? null : this.links[f];
    }

    currentStatus() {
        const f = this.faceUnderMouse();
        return f < 0 ? '' : this.messages[f];
    }

    renderPixels() {
        const slow = this.mouseInside ? 0.35 : 1;
        this.ax += this.rx * slow;
        this.ay += this.ry * slow;
        this.az += this.rz * slow;
        if (this.clear) this.pixels.set(this.back);
        this.ids.fill(0);
        for (let i = 0; i < 6; i++) {
            if (this.tex[i] === null) {
                this.tex[i] = makePicture(64, 64);
                this.tw[i] = 64;
                this.th[i] = 64;
            }
        }
        this.drawCube(this.ax, this.ay, this.az, this.tex, this.tw, this.th, true, 150, 300, 100, this.ids);
        this.refreshStatus();
    }
}

effects.fxcubemenu = CubeMenuEffect;
