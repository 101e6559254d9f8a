// Cube menu: a turning cube whose six faces are menu entries. The face under
// the mouse shows its status message, a click follows its link; while the
// mouse is over the cube it turns slower, so a face is easy to hit.

class CubeMenuEffect extends PixelApplet {
    constructor(env) {
        super(env);
        this.links = [];
        this.messages = [];
        // Which face (1..6) each pixel shows; 0: none.
        this.ids = null;
        this.res = 1;
    }

    initEffect() {
        for (let i = 0; i < 6; i++) {
            this.links[i] = this.fileParam('link' + (i + 1), null);
            this.messages[i] = this.stringParam('statusmsg' + (i + 1), '');
        }
        this.res = this.initCube();
        this.ids = new Int8Array(this.bw * this.bh);
    }

    load() {
        this.loadCubeFaces();
    }

    /** The face under the mouse, 0..5, or -1 (also while the faces load). */
    faceUnderMouse() {
        if (this.ids === null || !this.mouseInside || this.mouseX < 0 || this.mouseY < 0) return -1;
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
        this.angleX += this.turnX * slow;
        this.angleY += this.turnY * slow;
        this.angleZ += this.turnZ * slow;
        this.ids.fill(0);
        this.drawCubeFrame(true, 150, 300, 100, this.ids);
        this.refreshStatus();
    }
}

effects.fxcubemenu = CubeMenuEffect;
