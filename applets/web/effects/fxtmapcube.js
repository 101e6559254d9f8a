// Textured cube: a cube with a picture on each face turns in space, lit by a
// light source if wished; with the mouse it can be turned by hand.

class TmapCubeEffect extends PixelApplet {
    constructor(env) {
        super(env);
        this.tex = [null, null, null, null, null, null];
        this.tw = [0, 0, 0, 0, 0, 0];
        this.th = [0, 0, 0, 0, 0, 0];
        this.names = [];
        // Start turned, so the cube shows three faces from the first frame.
        this.ax = 0.5;
        this.ay = 0.7;
        this.az = 0.2;
        this.lastX = -1;
        this.lastY = -1;
    }

    initEffect() {
        const res = this.intParam('res', 1, 1, 8);
        for (let i = 0; i < 6; i++) this.names[i] = this.fileParam('image' + (i + 1), 'face' + (i + 1) + '.jpg');
        this.interactive = this.boolParam('interactive', true);
        this.lit = this.boolParam('lightsourced', true);
        this.lpower = this.intParam('lightpower', 80, 1, 100);
        this.lmin = this.intParam('lightmin', 60, 1, 511);
        this.lmax = this.intParam('lightmax', 300, 1, 511);
        this.rx = (this.doubleParam('rotx', 1, -100, 100) * Math.PI) / 180;
        this.ry = (this.doubleParam('roty', 2, -100, 100) * Math.PI) / 180;
        this.rz = (this.doubleParam('rotz', 1, -100, 100) * Math.PI) / 180;
        const backName = this.fileParam('backimage', null);
        const backColor = this.colorParam('backr', 'backg', 'backb', 0x000028);
        this.clear = this.boolParam('clearback', true);
        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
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

    renderPixels() {
        if (this.interactive && this.mouseDown && this.mouseX >= 0) {
            // Dragging turns the cube by hand.
            if (this.lastX >= 0) {
                this.ay += (this.mouseX - this.lastX) * 0.02;
                this.ax -= (this.mouseY - this.lastY) * 0.02;
            }
            this.lastX = this.mouseX;
            this.lastY = this.mouseY;
        } else {
            this.lastX = -1;
            this.ax += this.rx;
            this.ay += this.ry;
            this.az += this.rz;
        }
        if (this.clear) this.pixels.set(this.back);
        for (let i = 0; i < 6; i++) {
            if (this.tex[i] === null) {
                this.tex[i] = makePicture(64, 64);
                this.tw[i] = 64;
                this.th[i] = 64;
            }
        }
        this.drawCube(this.ax, this.ay, this.az, this.tex, this.tw, this.th, this.lit, this.lmin, this.lmax,
                      this.lpower, null);
    }
}

effects.fxtmapcube = TmapCubeEffect;
