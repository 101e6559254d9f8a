// Velk 3D rasterizer: triangles in view space are cut at the near plane,
// projected and filled scanline by scanline with a depth test, their
// attributes interpolated along the lines. A vertex is nine numbers:
// x, y, z, texture u, v, light-map u, v, Gouraud light, fog.

// The near plane, in view space.
const VELK3D_NEAR = 8;

class Velk3DRaster extends PixelApplet {
    /** Depth, surface kinds and shadow marks at the buffer's size, and scratch vertices. */
    setUpRaster() {
        const n = this.bw * this.bh;
        this.zbuf = new Int32Array(n);
        this.surface = new Int8Array(n);
        this.marks = new Int32Array(n);
        // Which drawing of a mesh or wall each pixel shows (0: the background),
        // and the drawing now under way; the outlines are smoothed by them.
        this.owners = new Int32Array(n);
        this.owner = 0;
        this.stamp = 0;
        this.focal = this.bw * 0.9;
        // Two cut points at most, and a projected copy of each corner.
        this.cut = [new Float64Array(9), new Float64Array(9)];
        this.projected = [new Float64Array(9), new Float64Array(9), new Float64Array(9), new Float64Array(9)];
        this.poly = [null, null, null, null];
        this.rowL = new Float64Array(9);
        this.rowR = new Float64Array(9);
    }

    /** Cuts the triangle at the near plane (view space), then projects and fills. */
    clipAndDraw(tri, style, texNo) {
        let inside = 0;
        for (let j = 0; j < 3; j++) {
            if (tri[j][2] >= VELK3D_NEAR) inside++;
        }
        if (inside === 0) return;
        const pr = this.projected;
        if (inside === 3) {
            this.fill(this.project(tri[0], pr[0]), this.project(tri[1], pr[1]), this.project(tri[2], pr[2]), style, texNo);
            return;
        }
        const poly = this.poly;
        let n = 0;
        let cuts = 0;
        for (let j = 0; j < 3; j++) {
            const a = tri[j];
            const b = tri[(j + 1) % 3];
            const ain = a[2] >= VELK3D_NEAR;
            const bin = b[2] >= VELK3D_NEAR;
            if (ain) poly[n++] = a;
            if (ain !== bin) {
                const t = (VELK3D_NEAR - a[2]) / (b[2] - a[2]);
                const c = this.cut[cuts++];
                for (let k = 0; k < 9; k++) c[k] = a[k] + (b[k] - a[k]) * t;
                poly[n++] = c;
            }
        }
        for (let j = 0; j < n; j++) this.project(poly[j], pr[j]);
        for (let j = 1; j + 1 < n; j++) this.fill(pr[0], pr[j], pr[j + 1], style, texNo);
    }

    /** View space to screen: x, y, 1/z (scaled) and the other attributes unchanged. */
    project(v, p) {
        p.set(v);
        p[0] = this.bw / 2.0 + (v[0] * this.focal) / v[2];
        p[1] = this.bh / 2.0 + (v[1] * this.focal) / v[2];
        p[2] = (1 << 24) / v[2];
        return p;
    }

    /**
     * The level of detail of a triangle's texture. Its texture places are
     * interpolated straight across the screen, so they change at the same
     * rate over the whole triangle: the largest change per pixel, across or
     * down, gives one level for all of its pixels.
     */
    static textureLod(a, b, c) {
        const bx = b[0] - a[0];
        const by = b[1] - a[1];
        const cx = c[0] - a[0];
        const cy = c[1] - a[1];
        const det = bx * cy - cx * by;
        if (Math.abs(det) < 1e-9) return 0;
        const bu = b[3] - a[3];
        const bv = b[4] - a[4];
        const cu = c[3] - a[3];
        const cv = c[4] - a[4];
        const across = Math.max(Math.abs(bu * cy - cu * by), Math.abs(bv * cy - cv * by));
        const down = Math.max(Math.abs(cu * bx - bu * cx), Math.abs(cv * bx - bv * cx));
        const rho = Math.max(across, down) / Math.abs(det);
        return mipLod(d2i(Math.min(rho * 256, 1 << 20)));
    }

    /** Scanline fill with depth test; attributes are interpolated along the lines. */
    fill(a, b, c, style, texNo) {
        let t;
        if (b[1] < a[1]) {
            t = a;
            a = b;
            b = t;
        }
        if (c[1] < a[1]) {
            t = a;
            a = c;
            c = t;
        }
        if (c[1] < b[1]) {
            t = b;
            b = c;
            c = t;
        }
        if (c[1] - a[1] < 1e-9) return;
        const see = velk3dSeeThrough(style);
        const owner = this.owner;
        if (style !== VELK3D_SHADOW && !see) {
            this.addEdge(a[0], a[1], b[0], b[1], c[0], c[1], owner);
            this.addEdge(b[0], b[1], c[0], c[1], a[0], a[1], owner);
            this.addEdge(c[0], c[1], a[0], a[1], b[0], b[1], owner);
        }
        const {bw, bh, pixels, zbuf, surface, marks, stamp, owners} = this;
        const y0 = Math.max(0, d2i(Math.ceil(a[1])));
        const y1 = Math.min(bh - 1, (d2i(Math.ceil(c[1])) - 1) | 0);
        const l = this.rowL;
        const r = this.rowR;
        const size = this.texSize[texNo];
        // What the styles read for this triangle.
        this.fMip = this.texMip[texNo];
        this.fSize = size;
        this.fLod = Velk3DRaster.textureLod(a, b, c);
        this.fMap = style === VELK3D_GAUSS ? this.gauss : this.phong;
        this.fPhase = d2i(this.time) * 4;
        const fogColor = this.fogColor;
        for (let y = y0; y <= y1; y++) {
            const tl = (y - a[1]) / (c[1] - a[1]);
            for (let k = 0; k < 9; k++) l[k] = a[k] + (c[k] - a[k]) * tl;
            const s0 = y < b[1] ? a : b;
            const s1 = y < b[1] ? b : c;
            const dy = s1[1] - s0[1];
            const ts = dy < 1e-9 ? 0 : (y - s0[1]) / dy;
            for (let k = 0; k < 9; k++) r[k] = s0[k] + (s1[k] - s0[k]) * ts;
            let left = l;
            let right = r;
            if (right[0] < left[0]) {
                left = r;
                right = l;
            }
            const x0 = Math.max(0, d2i(Math.ceil(left[0])));
            const x1 = Math.min(bw - 1, (d2i(Math.ceil(right[0])) - 1) | 0);
            if (x1 < x0) continue;
            const o = y * bw;
            if (style === VELK3D_SHADOW) {
                // Shadows only fall on wall pixels of the given kind (texNo).
                for (let i = o + x0; i <= o + x1; i++) {
                    if (surface[i] === texNo) marks[i] = stamp;
                }
                continue;
            }
            let w = right[0] - left[0];
            if (w < 1e-9) w = 1;
            const off = x0 - left[0];
            const dz = (right[2] - left[2]) / w;
            const du = (right[3] - left[3]) / w;
            const dv = (right[4] - left[4]) / w;
            const deu = (right[5] - left[5]) / w;
            const dev = (right[6] - left[6]) / w;
            const dl = (right[7] - left[7]) / w;
            const df = (right[8] - left[8]) / w;
            let z = left[2] + dz * off;
            let u = left[3] + du * off;
            let v = left[4] + dv * off;
            let eu = left[5] + deu * off;
            let ev = left[6] + dev * off;
            let li = left[7] + dl * off;
            let fo = left[8] + df * off;
            for (let x = x0; x <= x1; x++, z += dz, u += du, v += dv, eu += deu, ev += dev, li += dl, fo += df) {
                const i = o + x;
                // Depth is 2^24 / z with z beyond the near plane: always within int range.
                const zi = z | 0;
                if (zi <= zbuf[i]) continue;
                // Texture places in 1/256 texel, for the filtered lookups.
                let col = velk3dStyleColour(this, style, i, d2i(u * 256), d2i(v * 256), eu, ev, d2i(li * 256));
                if (fo > 0) col = mix(col, fogColor, d2i(fo * 256));
                pixels[i] = col;
                if (!see) {
                    zbuf[i] = zi;
                    owners[i] = owner;
                }
            }
        }
    }
}
