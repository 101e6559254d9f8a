// Velk 3D scene: meshes placed in the world and seen by the camera, lit by
// the sun and the light balls; flat walls that catch shadows; the
// background sphere round the viewer; the glowing light balls.

class Velk3DScene extends Velk3DRaster {
    setUpScene() {
        this.setUpRaster();
        // Camera: world to view rotation (row-major) and position.
        this.cam = new Float64Array([1, 0, 0, 0, 1, 0, 0, 0, 1]);
        this.camX = 0;
        this.camY = 0;
        this.camZ = 0;
        // Light balls: position and colour, set by the script.
        this.ballX = new Float64Array(6);
        this.ballY = new Float64Array(6);
        this.ballZ = new Float64Array(6);
        this.balls = 0;
        this.scratch = 0;
        this.point = new Float64Array(3);
        this.tri = [new Float64Array(9), new Float64Array(9), new Float64Array(9)];
        this.wallView = [new Float64Array(9), new Float64Array(9), new Float64Array(9), new Float64Array(9)];
        this.saved = null;
    }

    /** Per-vertex scratch arrays for meshes of up to n vertices. */
    ensureScratch(n) {
        if (this.scratch >= n) return;
        this.scratch = n;
        this.vx = new Float64Array(n);
        this.vy = new Float64Array(n);
        this.vz = new Float64Array(n);
        this.vl = new Float64Array(n);
        this.veu = new Float64Array(n);
        this.vev = new Float64Array(n);
        this.vf = new Float64Array(n);
    }

    /** World point to view space, into out[0..2]. */
    toView(x, y, z, out) {
        const cam = this.cam;
        const dx = x - this.camX;
        const dy = y - this.camY;
        const dz = z - this.camZ;
        out[0] = cam[0] * dx + cam[1] * dy + cam[2] * dz;
        out[1] = cam[3] * dx + cam[4] * dy + cam[5] * dz;
        out[2] = cam[6] * dx + cam[7] * dy + cam[8] * dz;
    }

    fogAt(z) {
        return this.fog ? Math.max(0, Math.min(1, (z - this.fogNear) / (this.fogFar - this.fogNear))) : 0;
    }

    /** Light reaching a point with normal (nx, ny, nz): sun plus light balls. */
    lightAt(px, py, pz, nx, ny, nz) {
        const d = -(nx * this.lx + ny * this.ly + nz * this.lz);
        let l = 0.3 + 0.7 * Math.max(0, d);
        for (let b = 0; b < this.balls; b++) {
            const bx = this.ballX[b] - px;
            const by = this.ballY[b] - py;
            const bz = this.ballZ[b] - pz;
            const dist2 = bx * bx + by * by + bz * bz;
            const dist = Math.sqrt(dist2) + 1e-6;
            const f = Math.max(0, (bx * nx + by * ny + bz * nz) / dist);
            l += (0.9 * f) / (1 + dist2 / 20000.0);
        }
        return l;
    }

    /**
     * Draws one mesh: transformed by m, seen by the camera, in the given
     * style and texture. flip mirrors the object in the floor at y = floorY;
     * a two-sided mesh (the sheet) shows its back too.
     */
    drawMesh(mesh, m, style, texNo, flip, floorY, twoSided = false) {
        this.owner++;
        const n = mesh[0].length;
        this.ensureScratch(n);
        const {vx, vy, vz, vl, veu, vev, vf, cam, point: p} = this;
        const [mx, my, mz, mu, mv, mnx, mny, mnz] = mesh;
        const size = this.texSize[texNo];
        const mapSize = this.mapSize;
        for (let i = 0; i < n; i++) {
            const x = mx[i];
            const y = my[i];
            const z = mz[i];
            const wx = m[0] * x + m[1] * y + m[2] * z + m[9];
            let wy = m[3] * x + m[4] * y + m[5] * z + m[10];
            const wz = m[6] * x + m[7] * y + m[8] * z + m[11];
            let nx = m[0] * mnx[i] + m[1] * mny[i] + m[2] * mnz[i];
            let ny = m[3] * mnx[i] + m[4] * mny[i] + m[5] * mnz[i];
            let nz = m[6] * mnx[i] + m[7] * mny[i] + m[8] * mnz[i];
            const nl = Math.sqrt(nx * nx + ny * ny + nz * nz) + 1e-9;
            nx /= nl;
            ny /= nl;
            nz /= nl;
            if (flip) {
                wy = 2 * floorY - wy;
                ny = -ny;
            }
            vl[i] = this.lightAt(wx, wy, wz, nx, ny, nz);
            this.toView(wx, wy, wz, p);
            vx[i] = p[0];
            vy[i] = p[1];
            vz[i] = p[2];
            // View-space normal picks the place in the light and environment maps.
            const ex = cam[0] * nx + cam[1] * ny + cam[2] * nz;
            const ey = cam[3] * nx + cam[4] * ny + cam[5] * nz;
            veu[i] = (ex * 0.49 + 0.5) * mapSize;
            vev[i] = (ey * 0.49 + 0.5) * mapSize;
            vf[i] = this.fogAt(p[2]);
        }
        if (style === VELK3D_PARTICLES) {
            this.drawParticles(mesh, n, texNo);
            return;
        }
        const t = mesh[8];
        const cull = !twoSided && !velk3dSeeThrough(style);
        const tri = this.tri;
        for (let i = 0; i + 2 < t.length; i += 3) {
            const a = t[i];
            const b = t[i + 1];
            const c = t[i + 2];
            if (cull) {
                // Facing away from the viewer: skip. A mirror image turns round.
                const ux = vx[b] - vx[a];
                const uy = vy[b] - vy[a];
                const uz = vz[b] - vz[a];
                const wx = vx[c] - vx[a];
                const wy = vy[c] - vy[a];
                const wz = vz[c] - vz[a];
                const dot = (uy * wz - uz * wy) * vx[a] + (uz * wx - ux * wz) * vy[a] + (ux * wy - uy * wx) * vz[a];
                if (flip ? dot <= 0 : dot >= 0) continue;
            }
            for (let j = 0; j < 3; j++) {
                const q = j === 0 ? a : j === 1 ? b : c;
                const v = tri[j];
                v[0] = vx[q];
                v[1] = vy[q];
                v[2] = vz[q];
                v[3] = f32(mu[q] * size);
                v[4] = f32(mv[q] * size);
                v[5] = veu[q];
                v[6] = vev[q];
                v[7] = vl[q];
                v[8] = vf[q];
            }
            this.clipAndDraw(tri, style, texNo);
        }
    }

    drawParticles(mesh, n, texNo) {
        const {bw, bh, zbuf, pixels, vx, vy, vz, vl, vf} = this;
        const size = this.texSize[texNo];
        const tx = this.tex[texNo];
        for (let i = 0; i < n; i++) {
            if (vz[i] < VELK3D_NEAR) continue;
            const sx = d2i(bw / 2.0 + (vx[i] * this.focal) / vz[i]);
            const sy = d2i(bh / 2.0 + (vy[i] * this.focal) / vz[i]);
            const z = d2i((1 << 24) / vz[i]);
            const u = d2i(f32(mesh[3][i] * size)) & (size - 1);
            const v = d2i(f32(mesh[4][i] * size)) & (size - 1);
            let c = shade(tx[v * size + u], d2i(Math.min(511, vl[i] * 300)));
            c = mix(c, this.fogColor, d2i(vf[i] * 256));
            for (let dy = 0; dy < 2; dy++) {
                for (let dx = 0; dx < 2; dx++) {
                    const x = (sx + dx) | 0;
                    const y = (sy + dy) | 0;
                    if (x >= 0 && x < bw && y >= 0 && y < bh && z > zbuf[y * bw + x]) {
                        zbuf[y * bw + x] = z;
                        pixels[y * bw + x] = c;
                    }
                }
            }
        }
    }

    /**
     * A flat textured wall given by a corner and two edge vectors (world),
     * marked in the surface buffer with kind so that shadows can find it.
     * With blend, what was drawn before shows through by that much.
     */
    drawWall(ox, oy, oz, ax, ay, az, bx, by, bz, texNo, repeat, kind, blend) {
        const corners = [
            [ox, oy, oz, 0, 0], [ox + ax, oy + ay, oz + az, 1, 0],
            [ox + ax + bx, oy + ay + by, oz + az + bz, 1, 1], [ox + bx, oy + by, oz + bz, 0, 1],
        ];
        const size = this.texSize[texNo];
        const view = this.wallView;
        const p = this.point;
        for (let k = 0; k < 4; k++) {
            this.toView(corners[k][0], corners[k][1], corners[k][2], p);
            const v = view[k];
            v[0] = p[0];
            v[1] = p[1];
            v[2] = p[2];
            v[3] = corners[k][3] * size * repeat;
            v[4] = corners[k][4] * size * repeat;
            v[5] = 0;
            v[6] = 0;
            v[7] = 0.85;
            v[8] = this.fogAt(p[2]);
        }
        this.owner++;
        let saved = null;
        if (blend > 0) {
            if (!this.saved) this.saved = new Int32Array(this.pixels.length);
            saved = this.saved;
            saved.set(this.pixels);
        }
        const halves = [[0, 1, 2], [0, 2, 3]];
        const tri = this.tri;
        for (const style of [VELK3D_GOURAUD, VELK3D_SHADOW]) {
            // The wall, then its pixels marked (the shadow style marks).
            for (const h of halves) {
                for (let j = 0; j < 3; j++) tri[j].set(view[h[j]]);
                this.clipAndDraw(tri, style, style === VELK3D_SHADOW ? 0 : texNo);
            }
        }
        const {pixels, marks, surface, stamp} = this;
        for (let i = 0; i < pixels.length; i++) {
            if (marks[i] === stamp) {
                surface[i] = kind;
                // A see-through mirror floor: the mirrored scene shows through.
                if (saved) pixels[i] = mix(pixels[i], saved[i], blend);
            }
        }
        this.stamp++;
    }

    /**
     * Casts the shadow of a mesh from the sun onto the plane y = planeY
     * (kind 1) or z = planeZ (kind 2), and darkens the wall pixels it covers.
     */
    castShadow(mesh, m, planeY, planeZ, lores) {
        const n = mesh[0].length;
        this.ensureScratch(n);
        const {vx, vy, vz, point: p, lx, ly, lz, tri} = this;
        const [mx, my, mz] = mesh;
        for (const v of tri) v.fill(0);
        for (let kind = 1; kind <= 2; kind++) {
            for (let i = 0; i < n; i++) {
                const x = mx[i];
                const y = my[i];
                const z = mz[i];
                const wx = m[0] * x + m[1] * y + m[2] * z + m[9];
                const wy = m[3] * x + m[4] * y + m[5] * z + m[10];
                const wz = m[6] * x + m[7] * y + m[8] * z + m[11];
                // Along the light to the plane.
                let t = kind === 1 ? (planeY - wy) / (ly === 0 ? 1e-6 : ly) : (planeZ - wz) / (lz === 0 ? 1e-6 : lz);
                if (t < 0) t = 0;
                this.toView(wx + lx * t, wy + ly * t, wz + lz * t, p);
                vx[i] = p[0];
                vy[i] = p[1];
                vz[i] = p[2];
            }
            const tr = mesh[8];
            for (let i = 0; i + 2 < tr.length; i += 3) {
                for (let j = 0; j < 3; j++) {
                    const q = tr[i + j];
                    tri[j][0] = vx[q];
                    tri[j][1] = vy[q];
                    tri[j][2] = vz[q];
                }
                this.clipAndDraw(tri, VELK3D_SHADOW, kind);
            }
        }
        const {bw, bh, pixels, marks, surface, stamp} = this;
        for (let y = 0; y < bh; y++) {
            for (let x = 0; x < bw; x++) {
                const i = y * bw + x;
                // Low resolution: the shadow is decided per 4 x 4 block.
                const probe = lores ? (y & ~3) * bw + (x & ~3) : i;
                if (marks[probe] === stamp && surface[i] !== 0) pixels[i] = shade(pixels[i], 120);
            }
        }
        this.stamp++;
    }

    addBall(x, y, z) {
        if (this.balls < 6) {
            this.ballX[this.balls] = x;
            this.ballY[this.balls] = y;
            this.ballZ[this.balls] = z;
            this.balls++;
        }
    }

    /** Light balls glow: the Gauss map added on top, hidden behind nearer things. */
    drawBalls() {
        const {bw, bh, zbuf, pixels, gauss, mapSize, point: p} = this;
        for (let b = 0; b < this.balls; b++) {
            this.toView(this.ballX[b], this.ballY[b], this.ballZ[b], p);
            if (p[2] < VELK3D_NEAR) continue;
            const sx = d2i(bw / 2.0 + (p[0] * this.focal) / p[2]);
            const sy = d2i(bh / 2.0 + (p[1] * this.focal) / p[2]);
            const r = Math.max(2, d2i((26 * this.focal) / p[2]));
            const zc = d2i((1 << 24) / p[2]);
            const col = VELK3D_BALL_COLOURS[b % VELK3D_BALL_COLOURS.length];
            for (let y = -r; y <= r; y++) {
                for (let x = -r; x <= r; x++) {
                    const px = (sx + x) | 0;
                    const py = (sy + y) | 0;
                    if (px < 0 || px >= bw || py < 0 || py >= bh) continue;
                    const i = py * bw + px;
                    if (zbuf[i] > zc) continue;
                    const mu = idiv((x + r) * (mapSize - 1), 2 * r);
                    const mv = idiv((y + r) * (mapSize - 1), 2 * r);
                    const g = gauss[mv * mapSize + mu];
                    if (g > 8) {
                        const add = shade(col, g);
                        const c = pixels[i];
                        const rr = Math.min(255, ((c >> 16) & 255) + ((add >> 16) & 255));
                        const gg = Math.min(255, ((c >> 8) & 255) + ((add >> 8) & 255));
                        const bb = Math.min(255, (c & 255) + (add & 255));
                        pixels[i] = (rr << 16) | (gg << 8) | bb;
                    }
                }
            }
        }
    }

    /**
     * The liquid wobble at p (in 1/256 of a table step), in 1/256 texel:
     * blended between the table's steps, so the waves bend the picture
     * smoothly instead of shifting it in whole texels.
     */
    wobbleAt(p) {
        const i = p >> 8;
        const f = p & 255;
        return this.wobble[i & 255] * (256 - f) + this.wobble[(i + 1) & 255] * f;
    }

    /** The background: black (or fading, with motion blur), a colour, or the textured sphere. */
    drawBackground() {
        const pixels = this.pixels;
        if (this.backType === 2) {
            pixels.fill(this.backColor);
            return;
        }
        if (this.backType === 0) {
            if (this.blurMotion) {
                // Motion blur: what was drawn fades away instead of vanishing.
                for (let i = 0; i < pixels.length; i++) pixels[i] = shade(pixels[i], 150);
            } else {
                pixels.fill(0);
            }
            return;
        }
        const {bw, bh, skyU, skyV, wobble, time} = this;
        const size = this.texSize[this.backTexture];
        const t = this.tex[this.backTexture];
        const mip = this.texMip[this.backTexture];
        const m = size - 1;
        const look = velk3dSkyLook(this.backRender);
        const particles = this.backRender === VELK3D_PARTICLES;
        const turn = d2i(time * 0.6 * 256);
        const ph = d2i(time) * 3;
        for (let y = 0; y < bh; y++) {
            const light = look.shaded ? 110 + d2i(146 * Math.sin((Math.PI * (y + 0.5)) / bh)) : look.light;
            for (let x = 0; x < bw; x++) {
                const i = y * bw + x;
                let su = (skyU[i] + turn) | 0;
                let sv = skyV[i];
                if (look.liquid) {
                    su = (su + this.wobbleAt((sv * 4 + (ph << 8)) | 0)) | 0;
                    sv = (sv + this.wobbleAt((su * 4 + (ph << 8)) | 0)) | 0;
                }
                let c;
                if (particles) {
                    const u = su >> 8;
                    const v = sv >> 8;
                    c = ((u ^ v) & 7) === 0 ? t[(v & m) * size + (u & m)] : 0;
                } else {
                    // The sky is seen larger than its texels: blended, not blocky.
                    c = mipWrap(mip, su, sv, 0);
                }
                pixels[i] = light === 256 ? c : shade(c, light);
            }
        }
    }
}

const VELK3D_BALL_COLOURS = [0xffe0a0, 0xa0c0ff, 0xffa0c0, 0xa0ffa0, 0xffffff, 0xffc060];
