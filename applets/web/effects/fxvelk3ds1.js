// The "Labyrinth" script of Velk 3D: a walk through a maze of textured
// blocks, with floor and ceiling, turning at every corner; fog makes the far
// corridors fade.

// Cells per side of the maze, and a cell's size in the world.
const VELK3D_MAZE = 9;
const VELK3D_CELL = 100;

class Velk3DLabyrinth {
    constructor(renderer) {
        const N = VELK3D_MAZE;
        const r = renderer;
        this.r = r;
        this.box = r.loadMesh('fxbox01.exc');
        this.wall = new Uint8Array(N * N).fill(1);
        this.path = new Int32Array(N * N * 2);
        this.pathLen = 0;
        this.pos = 0;
        this.heading = 0;
        this.view = new Float64Array(3);
        this.model = new Float64Array(12);
        // Carve the maze from cell (1, 1) and remember the walk, backtracking
        // included, as the camera's route.
        const wall = this.wall;
        const stack = new Int32Array(N * N);
        let sp = 0;
        const rnd = new JavaRandom(1234);
        stack[sp++] = N + 1;
        wall[N + 1] = 0;
        this.path[this.pathLen++] = N + 1;
        const dx = [2, -2, 0, 0];
        const dy = [0, 0, 2, -2];
        while (sp > 0) {
            const c = stack[sp - 1];
            const cx = c % N;
            const cy = idiv(c, N);
            const order = [0, 1, 2, 3];
            for (let i = 3; i > 0; i--) {
                const j = rnd.nextInt(i + 1);
                const t = order[i];
                order[i] = order[j];
                order[j] = t;
            }
            let moved = false;
            for (const k of order) {
                const nx = cx + dx[k];
                const ny = cy + dy[k];
                if (nx > 0 && nx < N - 1 && ny > 0 && ny < N - 1 && wall[ny * N + nx]) {
                    const mid = (cy + dy[k] / 2) * N + cx + dx[k] / 2;
                    wall[mid] = 0;
                    wall[ny * N + nx] = 0;
                    this.addStep(mid);
                    this.addStep(ny * N + nx);
                    stack[sp++] = ny * N + nx;
                    moved = true;
                    break;
                }
            }
            if (!moved) {
                sp--;
                if (sp > 0) {
                    const back = stack[sp - 1];
                    const mid = idiv(idiv(c, N) + idiv(back, N), 2) * N + idiv((c % N) + (back % N), 2);
                    this.addStep(mid);
                    this.addStep(back);
                }
            }
        }
    }

    addStep(cell) {
        if (this.pathLen < this.path.length) this.path[this.pathLen++] = cell;
    }

    static cellX(c) {
        return ((c % VELK3D_MAZE) - (VELK3D_MAZE >> 1)) * VELK3D_CELL;
    }

    static cellZ(c) {
        return (idiv(c, VELK3D_MAZE) - (VELK3D_MAZE >> 1)) * VELK3D_CELL;
    }

    frame(t) {
        const N = VELK3D_MAZE;
        const CELL = VELK3D_CELL;
        const r = this.r;
        const path = this.path;
        const cellX = Velk3DLabyrinth.cellX;
        const cellZ = Velk3DLabyrinth.cellZ;
        this.pos += 0.025;
        if (this.pos >= this.pathLen - 1) this.pos = 0;
        const i = d2i(this.pos);
        const f = this.pos - i;
        const a = path[i];
        const b = path[Math.min(this.pathLen - 1, i + 1)];
        const x = cellX(a) + (cellX(b) - cellX(a)) * f;
        const z = cellZ(a) + (cellZ(b) - cellZ(a)) * f;
        const want = a === b ? this.heading : Math.atan2(cellX(b) - cellX(a), cellZ(b) - cellZ(a));
        let d = want - this.heading;
        while (d > Math.PI) d -= Math.PI * 2;
        while (d < -Math.PI) d += Math.PI * 2;
        this.heading += d * 0.15;
        const look = this.heading + r.dragY;
        const s = Math.sin(look);
        const c = Math.cos(look);
        r.cam[0] = c;
        r.cam[1] = 0;
        r.cam[2] = -s;
        r.cam[3] = 0;
        r.cam[4] = 1;
        r.cam[5] = 0;
        r.cam[6] = s;
        r.cam[7] = 0;
        r.cam[8] = c;
        // Step back a little so the walls beside the camera stay in view.
        r.camX = x - s * 30;
        r.camY = Math.sin(t * 0.15) * 3;
        r.camZ = z - c * 30;

        for (let k = 0; k < r.lightBalls; k++) {
            const cell = path[(i + 3 + k * 5) % this.pathLen];
            r.addBall(cellX(cell), -20 + Math.sin(t * 0.07 + k) * 15, cellZ(cell));
        }
        const half = (N * CELL) / 2;
        r.drawWall(-half - CELL / 2, 50, -half - CELL / 2, N * CELL, 0, 0, 0, 0, N * CELL, r.childTexture, N, 1, 0);
        r.drawWall(-half - CELL / 2, -50, half - CELL / 2, N * CELL, 0, 0, 0, 0, -N * CELL, 2, N, 2, 0);
        const v = this.view;
        for (let cell = 0; cell < N * N; cell++) {
            if (!this.wall[cell]) continue;
            r.toView(cellX(cell), 0, cellZ(cell), v);
            if (v[2] < -CELL || v[2] > 800 || Math.abs(v[0]) > v[2] * 1.5 + CELL * 1.5) continue;
            velk3dModel(this.model, 0, 0, 0, CELL / 2, 50, CELL / 2, cellX(cell), 0, cellZ(cell));
            r.drawMesh(this.box, this.model, r.mainRender, r.mainTexture, false, 0);
        }
    }
}
