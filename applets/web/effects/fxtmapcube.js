// Textured cube: a cube with a picture on each face turns in space, lit by a
// light source if wished; with the mouse it can be turned by hand.

class TmapCubeEffect extends PixelApplet {
    constructor(env) {
        super(env);
        this.lastX = -1;
        this.lastY = -1;
    }

    initEffect() {
        this.interactive = this.boolParam('interactive', true);
        this.lit = this.boolParam('lightsourced', true);
        this.lpower = this.intParam('lightpower', 80, 1, 100);
        this.lmin = this.intParam('lightmin', 60, 1, 511);
        this.lmax = this.intParam('lightmax', 300, 1, 511);
        this.initCube();
    }

    load() {
        this.loadCubeFaces();
    }

    renderPixels() {
        if (this.interactive && this.mouseDown && this.mouseX >= 0) {
            // Dragging turns the cube by hand.
            if (this.lastX >= 0) {
                this.angleY += (this.mouseX - this.lastX) * 0.02;
                this.angleX -= (this.mouseY - this.lastY) * 0.02;
            }
            this.lastX = this.mouseX;
            this.lastY = this.mouseY;
        } else {
            this.lastX = -1;
            this.angleX += this.turnX;
            this.angleY += this.turnY;
            this.angleZ += this.turnZ;
        }
        this.drawCubeFrame(this.lit, this.lmin, this.lmax, this.lpower, null);
    }
}

effects.fxtmapcube = TmapCubeEffect;
