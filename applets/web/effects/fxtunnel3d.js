// 3D tunnel: the observer flies through a textured tube (round or square)
// that bends left, right, up and down, looking around while flying; the
// walls fade with the distance. Rays are cast on an 8 x 8 grid and the
// texture coordinates are interpolated in between.

const TUNNEL3D_GRID = 8;

/** Brings a around the texture turn so it lies next to ref. */
function tunnel3dUnwrap(a, ref, period) {
    const half = period >> 1;
    while (a - ref > half) a -= period;
    while (ref - a > half) a += period;
    return a;
}

class Tunnel3dEffect extends PixelApplet {
    initEffect() {
        const name = this.fileParam('image', 'sample.jpg');
        const res = this.intParam('res', 1, 1, 8);
        this.lightMin = this.intParam('lightmin', 8, 0, 127);
        this.lightMax = this.intParam('lightmax', 127, 1, 127);
        this.lightDec = this.intParam('lightdec', 6, 1, 128);
        this.radius = this.intParam('tunnelradius', 64, 4, 10000);
        this.shading = this.boolParam('shade', true);
        this.lightInv = this.boolParam('lightinv', false);
        this.square = this.boolParam('squared', false);
        this.rotSpeed = this.intParam('tunrot', 2, -100, 100);
        this.advSpeed = this.intParam('tunadvance', 4, -100, 100);
        this.xRot = this.intParam('xrot', 1, -100, 100);
        this.yRot = this.intParam('yrot', 1, -100, 100);
        this.zRot = this.intParam('zrot', 1, -100, 100);
        this.interactive = this.boolParam('interactive', false);
        this.bends = this.boolParam('bends', true);
        this.numBends = this.intParam('numbends', 3, 1, 32);
        this.sizeMin = this.intParam('bendsizemin', 20, 0, 10000);
        this.sizeMax = this.intParam('bendsizemax', 60, 0, 10000);
        if (this.sizeMax < this.sizeMin) {
            const t = this.sizeMax;
            this.sizeMax = this.sizeMin;
            this.sizeMin = t;
        }
        this.bendOffset = this.intParam('bendoffset', 0, -100000, 100000);
        this.bendOffsetInc = this.intParam('bendoffsetinc', 2, -1000, 1000);
        this.sizeInc = this.intParam('bendsizeinc', 1, 0, 1000);
        this.bendSize = this.sizeMin;
        this.sizeDir = 1;
        this.pos = 0;
        this.texShift = 0;

        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        const pic = this.loadPixels(name, 256, 256);
        this.tw = tunnelPow2(this.picW);
        this.th = tunnelPow2(this.picH);
        this.tex = this.tw === this.picW && this.th === this.picH
            ? pic
            : scalePixels(pic, this.picW, this.picH, this.tw, this.th);
        this.gw = idiv(this.bw, TUNNEL3D_GRID) + 2;
        this.gh = idiv(this.bh, TUNNEL3D_GRID) + 2;
        this.gu = new Int32Array(this.gw * this.gh);
        this.gv = new Int32Array(this.gw * this.gh);
        this.gl = new Int32Array(this.gw * this.gh);
        this.c0 = new Float64Array(2);
        this.c = new Float64Array(2);
    }

    /** Centre of the tube at depth z (x in [0], y in [1]). */
    centre(z, c) {
        if (!this.bends) {
            c[0] = 0;
            c[1] = 0;
            return;
        }
        // Bends: more of them means shorter curves.
        const period = 2400.0 / this.numBends;
        const a = (z + this.bendOffset) / period;
        c[0] = this.bendSize * (Math.sin(a) + 0.4 * Math.sin(a * 2.3 + 1));
        c[1] = this.bendSize * 0.7 * Math.cos(a * 0.8 + 0.5);
    }

    renderPixels() {
        this.pos += this.advSpeed * 2;
        this.texShift = (this.texShift + this.rotSpeed) | 0;
        this.bendOffset += this.bendOffsetInc;
        this.bendSize += this.sizeDir * this.sizeInc * 0.05;
        if (this.bendSize > this.sizeMax) {
            this.bendSize = this.sizeMax;
            this.sizeDir = -1;
        } else if (this.bendSize < this.sizeMin) {
            this.bendSize = this.sizeMin;
            this.sizeDir = 1;
        }
        const {bw, bh, gw, gh, gu, gv, gl, tw, th, radius, pos, c0, c} = this;
        const t = this.frameCount;
        let yaw;
        let pitch;
        if (this.interactive && this.mouseInside && this.mouseX >= 0) {
            yaw = (this.mouseX / this.width - 0.5) * 1.2;
            pitch = (this.mouseY / this.height - 0.5) * 0.9;
        } else {
            yaw = 0.35 * Math.sin(t * this.yRot * 0.013);
            pitch = 0.25 * Math.sin(t * this.xRot * 0.011);
        }
        const roll = t * this.zRot * 0.01;
        const cyw = Math.cos(yaw);
        const syw = Math.sin(yaw);
        const cp = Math.cos(pitch);
        const sp = Math.sin(pitch);
        const cr = Math.cos(roll);
        const sr = Math.sin(roll);

        // The observer sits on the tube's centre line where it is now.
        this.centre(pos, c0);
        // The texture repeats every four radii along the tube; its place
        // wraps there so the texture coordinate stays small on a long flight.
        const texLength = radius * 4;
        let along = pos % texLength;
        if (along < 0) along += texLength;
        const focal = bw * 0.8;
        for (let gy = 0; gy < gh; gy++) {
            for (let gx = 0; gx < gw; gx++) {
                const x = gx * TUNNEL3D_GRID - bw / 2.0;
                const y = gy * TUNNEL3D_GRID - bh / 2.0;
                const z = focal;
                // roll, pitch, yaw
                const x1 = x * cr - y * sr;
                const y1 = x * sr + y * cr;
                const y2 = y1 * cp - z * sp;
                const z2 = y1 * sp + z * cp;
                let dx = x1 * cyw + z2 * syw;
                let dz = -x1 * syw + z2 * cyw;
                let dy = y2;
                const len = Math.sqrt(dx * dx + dy * dy + dz * dz);
                dx /= len;
                dy /= len;
                dz /= len;
                // March to the wall, correcting for the bend at the hit depth.
                let hit = 0;
                let ox = 0;
                let oy = 0;
                for (let it = 0; it < 4; it++) {
                    hit = this.wall(ox, oy, dx, dy);
                    this.centre(pos + hit * dz, c);
                    ox = c0[0] - c[0];
                    oy = c0[1] - c[1];
                }
                const px = ox + dx * hit;
                const py = oy + dy * hit;
                const depth = hit * dz;
                const i = gy * gw + gx;
                gu[i] = d2i((Math.atan2(py, px) / (Math.PI * 2) + 0.5) * tw * 2 * 256);
                gv[i] = d2i(((depth + along) * 256 * th) / texLength);
                let l;
                if (!this.shading) {
                    l = 256;
                } else {
                    const fall = (Math.abs(depth) * this.lightDec) / radius / 2;
                    let v = this.lightInv ? this.lightMin + fall : this.lightMax - fall;
                    v = Math.max(this.lightMin, Math.min(this.lightMax, v));
                    l = d2i(v * 2);
                }
                gl[i] = l << 8;
            }
        }
        this.drawGrid();
    }

    /** Fills the pixels between the grid's rays, interpolating texture place and light. */
    drawGrid() {
        const {bw, bh, gw, gh, gu, gv, gl, tw, tex, pixels} = this;
        const G = TUNNEL3D_GRID;
        const um = tw - 1;
        const vm = this.th - 1;
        const shift = this.texShift << 8;
        const period = tw << 9; // two turns of the texture round the tube
        for (let gy = 0; gy < gh - 1; gy++) {
            for (let gx = 0; gx < gw - 1; gx++) {
                const i = gy * gw + gx;
                const u00 = gu[i];
                const u10 = tunnel3dUnwrap(gu[i + 1], u00, period);
                const u01 = tunnel3dUnwrap(gu[i + gw], u00, period);
                const u11 = tunnel3dUnwrap(gu[i + gw + 1], u00, period);
                const v00 = gv[i];
                const v10 = gv[i + 1];
                const v01 = gv[i + gw];
                const v11 = gv[i + gw + 1];
                const l00 = gl[i];
                const l10 = gl[i + 1];
                const l01 = gl[i + gw];
                const l11 = gl[i + gw + 1];
                for (let yy = 0; yy < G; yy++) {
                    const py = gy * G + yy;
                    if (py >= bh) break;
                    const ul = (u00 + idiv(Math.imul((u01 - u00) | 0, yy), G)) | 0;
                    const ur = (u10 + idiv(Math.imul((u11 - u10) | 0, yy), G)) | 0;
                    const vl = (v00 + idiv(Math.imul((v01 - v00) | 0, yy), G)) | 0;
                    const vr = (v10 + idiv(Math.imul((v11 - v10) | 0, yy), G)) | 0;
                    const ll = (l00 + idiv(Math.imul((l01 - l00) | 0, yy), G)) | 0;
                    const lr = (l10 + idiv(Math.imul((l11 - l10) | 0, yy), G)) | 0;
                    const su = idiv((ur - ul) | 0, G);
                    const sv = idiv((vr - vl) | 0, G);
                    const sl = idiv((lr - ll) | 0, G);
                    let u = (ul + shift) | 0;
                    let v = vl;
                    let l = ll;
                    const o = py * bw + gx * G;
                    for (let xx = 0; xx < G && gx * G + xx < bw; xx++) {
                        const col = tex[((v >> 8) & vm) * tw + ((u >> 8) & um)];
                        pixels[o + xx] = shade(col, l >> 8);
                        u = (u + su) | 0;
                        v = (v + sv) | 0;
                        l = (l + sl) | 0;
                    }
                }
            }
        }
    }

    /** Distance along the ray from (ox, oy) to the tube wall. */
    wall(ox, oy, dx, dy) {
        const radius = this.radius;
        if (this.square) {
            const tx = dx > 1e-9 ? (radius - ox) / dx : dx < -1e-9 ? (-radius - ox) / dx : 1e9;
            const ty = dy > 1e-9 ? (radius - oy) / dy : dy < -1e-9 ? (-radius - oy) / dy : 1e9;
            return Math.max(0, Math.min(Math.min(tx, ty), radius * 400));
        }
        const a = dx * dx + dy * dy;
        if (a < 1e-9) return radius * 400;
        const b = 2 * (ox * dx + oy * dy);
        const cc = ox * ox + oy * oy - radius * radius;
        const disc = b * b - 4 * a * cc;
        if (disc < 0) return radius * 400;
        const t = (-b + Math.sqrt(disc)) / (2 * a);
        return Math.max(0, Math.min(t, radius * 400));
    }
}

effects.fxtunnel3d = Tunnel3dEffect;
