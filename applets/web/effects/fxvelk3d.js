// Velk 3D: a small real-time renderer of textured 3D objects with fifteen
// render styles, a background (black, a textured sphere round the viewer,
// or a colour), fog, motion blur, projected shadows on walls, a mirror
// floor and light balls. What is shown comes from a script: "Objects"
// (fxvelk3ds0) or "Labyrinth" (fxvelk3ds1). This part reads the
// parameters and files and runs the frame.

class Velk3DEffect extends Velk3DScene {
    initEffect() {
        const rw = this.intParam('real_width', this.width, 16, 2048);
        const rh = this.intParam('real_height', this.height, 16, 2048);
        const texNames = [
            this.fileParam('texture0', 'texture0.gif'), this.fileParam('texture1', 'texture1.gif'),
            this.fileParam('texture2', 'texture2.gif'),
        ];
        const phongName = this.fileParam('phongmap', 'phong.gif');
        const gaussName = this.fileParam('gaussmap', 'gauss.gif');
        this.interactive = this.boolParam('interactive', true);
        this.script = this.choiceParam('script', ['Objects', 'Labyrinth'], 0);
        this.shadowMode = this.choiceParam('shadow', ['No', 'Hires', 'Lores'], 0);
        this.mirror = this.boolParam('mirror', false);
        this.lightBalls = this.intParam('lightballs', 0, 0, 6);
        this.mainType = this.choiceParam('main_type', ['sphere', 'sheet', 'cone'], 1);
        this.mainRender = this.choiceParam('main_render', VELK3D_STYLES, VELK3D_GOURAUD);
        this.mainTexture = this.intParam('main_texture', 0, 0, 2);
        this.rotX = this.doubleParam('rot_x', 0.3, -2, 2);
        this.rotY = this.doubleParam('rot_y', 0.5, -2, 2);
        this.rotZ = this.doubleParam('rot_z', 0.1, -2, 2);
        this.sheetX = this.doubleParam('sheet_x', 200, 1, 10000);
        this.sheetY = this.doubleParam('sheet_y', 200, 1, 10000);
        this.sheetNumX = this.intParam('sheet_numx', 16, 1, 64);
        this.sheetNumY = this.intParam('sheet_numy', 16, 1, 64);
        this.sheetAdd = this.doubleParam('sheet_add', 0.1, 0, 3.14);
        this.sheetH = this.doubleParam('sheet_h', 20, 0, 10000);
        this.sheetPeriod1 = this.doubleParam('sheet_period1', 1.5, -100, 100);
        this.sheetPeriod2 = this.doubleParam('sheet_period2', 1.5, -100, 100);
        this.sheetFunction = this.intParam('sheet_function', 2, 0, 2);
        this.animLight = this.boolParam('animlight', false);
        this.childType = this.choiceParam('child_type', ['Off', 'Toroids', 'Stretching spheres', 'Cones'], 2);
        this.childRender = this.choiceParam('child_render', VELK3D_STYLES, VELK3D_LIQUID_GOURAUD);
        this.childTexture = this.intParam('child_texture', 1, 0, 2);
        this.backType = this.choiceParam('back_type', ['black', 'sphere', 'colour'], 1);
        this.backRender = this.choiceParam('back_render', VELK3D_STYLES, VELK3D_LIQUID_GOURAUD);
        this.backTexture = this.intParam('back_texture', 2, 0, 2);
        this.backColor = this.colorParam('back_r', 'back_g', 'back_b', 0x000000);
        this.fog = this.boolParam('fog', false);
        this.fogNear = this.intParam('fog_near', 200, 0, 1000) * 2;
        this.fogFar = this.intParam('fog_far', 800, 0, 1000) * 2;
        if (this.fogFar <= this.fogNear) this.fogFar = this.fogNear + 1;
        this.blurMotion = this.boolParam('blur_motion', false) && this.backType === 0;

        this.setBuffer(rw, rh);
        this.setUpScene();
        this.time = 0;
        this.lx = 0;
        this.ly = 0;
        this.lz = 0;
        // Mouse turning, for interactive mode.
        this.dragX = 0;
        this.dragY = 0;
        this.lastX = -1;
        this.lastY = -1;
        // Textures 0..2 and the light maps; all power-of-two squares.
        this.mapSize = 128;
        this.tex = [];
        this.texSize = [];
        // Their mip chains: smooth up close, even greys instead of moiré afar.
        this.texMip = [];
        for (let i = 0; i < 3; i++) {
            this.tex.push(this.loadTexture(texNames[i], i));
            this.texSize.push(this.picW);
            this.texMip.push(mipChain(this.tex[i], this.picW, this.picW));
        }
        this.phong = this.loadMap(phongName, false);
        this.gauss = this.loadMap(gaussName, true);
        this.wobble = new Int32Array(256);
        for (let i = 0; i < 256; i++) this.wobble[i] = jround(Math.sin((i * Math.PI * 2) / 256) * 6);
        this.fogColor = this.backType === 2 ? this.backColor
                      : this.backType === 1 ? Velk3DEffect.average(this.tex[this.backTexture]) : 0;
        if (this.backType === 1) this.buildSky();
        this.scene = this.script === 1 ? new Velk3DLabyrinth(this) : new Velk3DObjects(this);
    }

    static average(p) {
        let r = 0;
        let g = 0;
        let b = 0;
        for (const c of p) {
            r += (c >> 16) & 255;
            g += (c >> 8) & 255;
            b += c & 255;
        }
        const n = Math.max(1, p.length);
        return (Math.floor(r / n) << 16) | (Math.floor(g / n) << 8) | Math.floor(b / n);
    }

    /** A texture as a 64 or 128 square; a drawn checker when the file is missing. */
    loadTexture(name, which) {
        const pic = name === null ? null : this.loadImage(name);
        const size = pic !== null && pic.width >= 128 && pic.height >= 128 ? 128 : 64;
        let p;
        if (pic !== null) {
            const px = new Int32Array(pic.width * pic.height);
            for (let i = 0; i < px.length; i++) px[i] = pic.pixels[i] & 0xffffff;
            // Averaged, not picked: a larger picture keeps its fine detail smooth.
            p = pic.width === size && pic.height === size ? px : scalePixelsSmooth(px, pic.width, pic.height, size, size);
        } else {
            p = new Int32Array(size * size);
            const colors = [0xd0d0e0, 0xc08040, 0xe04020];
            for (let y = 0; y < size; y++) {
                for (let x = 0; x < size; x++) {
                    const check = ((x >> 4) + (y >> 4)) % 2 === 0;
                    p[y * size + x] = check ? colors[which] : shade(colors[which], 120);
                }
            }
        }
        this.picW = size;
        return p;
    }

    /** A light map as brightness 0..255 in a 128 square; drawn when missing. */
    loadMap(name, gaussian) {
        const pic = name === null ? null : this.loadImage(name);
        const s = this.mapSize;
        const m = new Int32Array(s * s);
        for (let y = 0; y < s; y++) {
            for (let x = 0; x < s; x++) {
                if (pic !== null) {
                    m[y * s + x] = brightness(pic.pixels[idiv(y * pic.height, s) * pic.width + idiv(x * pic.width, s)]);
                } else {
                    const dx = (x - s / 2.0) / (s / 2.0);
                    const dy = (y - s / 2.0) / (s / 2.0);
                    const d = Math.sqrt(dx * dx + dy * dy);
                    const c = Math.max(0, 1 - d);
                    m[y * s + x] = d2i(gaussian ? 255 * Math.exp(-d * d * 4) : 30 + 160 * c + 65 * Math.pow(c, 12));
                }
            }
        }
        return m;
    }

    /** Longitude and latitude of every pixel's view ray, for the background sphere. */
    buildSky() {
        const {bw, bh} = this;
        this.skyU = new Int32Array(bw * bh);
        this.skyV = new Int32Array(bw * bh);
        const size = this.texSize[this.backTexture];
        for (let y = 0; y < bh; y++) {
            for (let x = 0; x < bw; x++) {
                const dx = x - bw / 2.0;
                const dy = y - bh / 2.0;
                const dz = this.focal;
                const lon = Math.atan2(dx, dz) / (Math.PI * 2) + 0.5;
                const lat = Math.atan2(dy, Math.sqrt(dx * dx + dz * dz)) / Math.PI + 0.5;
                this.skyU[y * bw + x] = d2i(lon * size * 4 * 256);
                this.skyV[y * bw + x] = d2i(lat * size * 2 * 256);
            }
        }
    }

    /** Reads an .exc object beside the page; a sphere when it cannot be read. */
    loadMesh(name) {
        const text = this.loadText(name);
        const m = text === null ? null : velk3dParseMesh(text);
        return m !== null ? m : velk3dSphereMesh(10, 14);
    }

    renderPixels() {
        this.time = this.frameCount;
        if (this.interactive && this.mouseDown && this.mouseX >= 0) {
            if (this.lastX >= 0) {
                this.dragY += (this.mouseX - this.lastX) * 0.02;
                this.dragX += (this.mouseY - this.lastY) * 0.02;
            }
            this.lastX = this.mouseX;
            this.lastY = this.mouseY;
        } else {
            this.lastX = -1;
        }
        // The direction the light travels: from above, behind the viewer.
        if (this.animLight) {
            const a = this.time * 0.04;
            this.lx = Math.cos(a) * 0.8;
            this.ly = 0.6;
            this.lz = 0.4 + Math.sin(a) * 0.5;
        } else {
            this.lx = 0.5;
            this.ly = 0.6;
            this.lz = 0.6;
        }
        const ll = Math.sqrt(this.lx * this.lx + this.ly * this.ly + this.lz * this.lz);
        this.lx /= ll;
        this.ly /= ll;
        this.lz /= ll;
        this.balls = 0;
        this.stamp++;
        this.zbuf.fill(0);
        this.surface.fill(0);
        this.owners.fill(0);
        this.owner = 0;
        this.clearEdges();
        this.drawBackground();
        this.scene.frame(this.time);
        this.smoothEdges(this.owners);
        this.drawBalls();
    }
}

effects.fxvelk3d = Velk3DEffect;
