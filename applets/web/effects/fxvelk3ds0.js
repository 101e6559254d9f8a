// The "Objects" script of Velk 3D: a main object (sphere, waving sheet or
// cone) turning in the middle, child objects (toroids, stretching spheres or
// cones) circling round it, light balls, and optionally walls that catch the
// shadows and a mirror floor.

const VELK3D_FLOOR = 115;
const VELK3D_WALL = 760;

class Velk3DObjects {
    constructor(renderer) {
        const r = renderer;
        this.r = r;
        this.ax = 0;
        this.ay = 0;
        this.az = 0;
        this.sheetPhase = 0;
        if (r.mainType === 1) {
            this.main = velk3dGridMesh(r.sheetNumY, r.sheetNumX);
        } else if (r.mainType === 2) {
            this.main = r.loadMesh('fxcone01.exc');
        } else {
            this.main = r.loadMesh('fxsphere01.exc');
        }
        this.child = null;
        if (r.childType === 1) {
            this.child = velk3dTorusMesh(16, 8, 0.35);
        } else if (r.childType === 2) {
            this.child = r.loadMesh('fxsphere02.exc');
        } else if (r.childType === 3) {
            this.child = r.loadMesh('fxcone01.exc');
        }
        this.mainModel = new Float64Array(12);
        this.childModels = [new Float64Array(12), new Float64Array(12), new Float64Array(12)];
    }

    /** Waves the sheet: heights from the chosen function of the two periods. */
    waveSheet() {
        const r = this.r;
        const nx = r.sheetNumY;
        const nz = r.sheetNumX;
        this.sheetPhase += r.sheetAdd;
        const amp = (r.sheetH * 1.5) / Math.max(1, (r.sheetY / 2) * 0.9);
        const heights = this.main[1];
        for (let j = 0; j <= nz; j++) {
            for (let i = 0; i <= nx; i++) {
                // A period of 3.14 makes one wave across the sheet.
                const a = (i / nx) * 2 * r.sheetPeriod1 + this.sheetPhase;
                const b = (j / nz) * 2 * r.sheetPeriod2 + this.sheetPhase;
                let h;
                if (r.sheetFunction === 0) {
                    h = Math.sin(a) * Math.cos(b);
                } else if (r.sheetFunction === 1) {
                    h = Math.sin(a + b);
                } else {
                    h = Math.sin(Math.sqrt(a * a + b * b));
                }
                heights[j * (nx + 1) + i] = h * amp;
            }
        }
        velk3dNormals(this.main);
    }

    frame(t) {
        const r = this.r;
        const child = this.child;
        // The viewer stands a little above the scene and looks down at it.
        const pitch = 0.12;
        r.cam[0] = 1;
        r.cam[1] = 0;
        r.cam[2] = 0;
        r.cam[3] = 0;
        r.cam[4] = Math.cos(pitch);
        r.cam[5] = -Math.sin(pitch);
        r.cam[6] = 0;
        r.cam[7] = Math.sin(pitch);
        r.cam[8] = Math.cos(pitch);
        r.camY = -40;
        this.ax += r.rotX * 0.05;
        this.ay += r.rotY * 0.05;
        this.az += r.rotZ * 0.05;
        const cz = 430;
        const mm = this.mainModel;
        if (r.mainType === 1) {
            this.waveSheet();
            // The sheet is the scale of the mesh: width across, height in depth.
            // Tilted towards the viewer so the waves show, turning about its axis.
            velk3dModel(mm, 0.65 + Math.sin(this.ax) * 0.25 + r.dragX, this.ay + r.dragY, Math.sin(this.az) * 0.2,
                        (r.sheetY / 2) * 0.9, (r.sheetY / 2) * 0.9, (r.sheetX / 2) * 0.9, 0, 0, cz);
        } else {
            velk3dModel(mm, this.ax + r.dragX, this.ay + r.dragY, this.az, 80, 80, 80, 0, 0, cz);
        }
        const nChild = r.childType === 1 ? 2 : 3;
        const cm = this.childModels;
        for (let k = 0; child !== null && k < nChild; k++) {
            const a = t * 0.03 + (k * Math.PI * 2) / nChild;
            const ox = Math.cos(a) * 165;
            const oz = Math.sin(a) * 165 + cz;
            const oy = Math.sin(a * 2) * 40;
            const s = 30;
            if (r.childType === 2) {
                // Stretching spheres: they breathe in one direction and out in the other.
                const st = Math.sin(t * 0.08 + k);
                velk3dModel(cm[k], 0, t * 0.02, 0, s * (1 + 0.4 * st), s * (1 - 0.3 * st), s * (1 + 0.4 * st), ox, oy, oz);
            } else if (r.childType === 1) {
                velk3dModel(cm[k], t * 0.05 + k, t * 0.03, 0, s * 1.3, s * 1.3, s * 1.3, ox, oy, oz);
            } else {
                velk3dModel(cm[k], Math.PI + Math.sin(t * 0.05 + k) * 0.5, t * 0.04, 0, s, s, s, ox, oy, oz);
            }
        }
        for (let b = 0; b < r.lightBalls; b++) {
            const a = -t * 0.045 + (b * Math.PI * 2) / r.lightBalls;
            r.addBall(Math.cos(a) * 120, Math.sin(a * 1.5 + b) * 70 - 20, cz + Math.sin(a) * 120);
        }

        const sheet = r.mainType === 1;
        const walls = r.shadowMode > 0;
        if (r.mirror) {
            r.drawMesh(this.main, mm, r.mainRender, r.mainTexture, true, VELK3D_FLOOR, sheet);
            for (let k = 0; child !== null && k < nChild; k++) {
                r.drawMesh(child, cm[k], r.childRender, r.childTexture, true, VELK3D_FLOOR);
            }
            r.zbuf.fill(0);
        }
        if (walls || r.mirror) {
            r.drawWall(-420, VELK3D_FLOOR, 120, 840, 0, 0, 0, 0, VELK3D_WALL - 120, r.childTexture, 4, 1,
                       r.mirror ? 110 : 0);
        }
        if (walls) {
            r.drawWall(-420, -260, VELK3D_WALL, 840, 0, 0, 0, VELK3D_FLOOR + 260, 0, r.backTexture, 4, 2, 0);
            const lores = r.shadowMode === 2;
            r.castShadow(this.main, mm, VELK3D_FLOOR, VELK3D_WALL, lores);
            for (let k = 0; child !== null && k < nChild; k++) {
                r.castShadow(child, cm[k], VELK3D_FLOOR, VELK3D_WALL, lores);
            }
        }
        r.drawMesh(this.main, mm, r.mainRender, r.mainTexture, false, 0, sheet);
        for (let k = 0; child !== null && k < nChild; k++) {
            r.drawMesh(child, cm[k], r.childRender, r.childTexture, false, 0);
        }
    }
}
