// Antialiased shapes drawn into an RGB picture the way the platform's 2D
// drawing covers pixels, for effects that paint with it: each pixel row is
// sampled along eight sub-rows, each sub-row covers the span between its
// edge crossings in 1/256 steps, and the colour goes over the pixel in
// proportion to the part covered, with 8-bit blending. A canvas would
// antialias differently.

const SHAPE_SUBROWS = 8;
const SHAPE_SUBCOLS = 256;
const SHAPE_FULL = SHAPE_SUBROWS * SHAPE_SUBCOLS;

// Control arm of a cubic quarter circle, as the platform builds ellipses.
const SHAPE_ELLIPSE_ARM = 0.5522847498307933;

// Straight pieces a cubic curve is drawn as. The platform divides a curve
// by its size; a quarter ellipse some ten to fifty pixels across (what
// the effects draw) becomes sixteen pieces.
const SHAPE_CURVE_STEPS = 16;

/** a * b / 255 in the platform's 8-bit blending table. */
function shapeMul8(a, b) {
    return Math.floor((a * b * 0x10101 + 0x800000) / 0x1000000);
}

/** A point of a cubic curve of coordinates [x0, y0, x1, y1, x2, y2, x3, y3] at t. */
function shapeCubicAt(c, t) {
    const u = 1 - t;
    const a = u * u * u;
    const b = 3 * u * u * t;
    const d = 3 * u * t * t;
    const e = t * t * t;
    return [a * c[0] + b * c[2] + d * c[4] + e * c[6], a * c[1] + b * c[3] + d * c[5] + e * c[7]];
}

/** The direction of a cubic curve at t (not normalised). */
function shapeCubicSlope(c, t) {
    const u = 1 - t;
    const a = 3 * u * u;
    const b = 6 * u * t;
    const d = 3 * t * t;
    return [a * (c[2] - c[0]) + b * (c[4] - c[2]) + d * (c[6] - c[4]),
            a * (c[3] - c[1]) + b * (c[5] - c[3]) + d * (c[7] - c[5])];
}

class ShapePicture {
    constructor(width, height, background) {
        this.width = width;
        this.height = height;
        this.pixels = new Int32Array(width * height).fill(background);
        this.cover = new Int32Array(width + 1);
        this.clearClip();
    }

    /** Draws only inside the rectangle (whole pixels). */
    setClip(x, y, w, h) {
        this.clip = [Math.max(0, x), Math.max(0, y), Math.min(this.width, x + w), Math.min(this.height, y + h)];
    }

    clearClip() {
        this.clip = [0, 0, this.width, this.height];
    }

    /** A rectangle of whole pixels. */
    fillRect(x, y, w, h, color) {
        const [cx0, cy0, cx1, cy1] = this.clip;
        const x0 = Math.max(cx0, x);
        const x1 = Math.min(cx1, x + w);
        for (let py = Math.max(cy0, y); py < Math.min(cy1, y + h); py++) {
            if (x1 > x0) this.pixels.fill(color, py * this.width + x0, py * this.width + x1);
        }
    }

    /**
     * Fills closed polygons (each a flat array x0, y0, x1, y1, ...) as one
     * shape, by the non-zero winding rule or, when evenOdd, the even-odd rule.
     */
    fill(polygons, color, evenOdd) {
        const edges = [];
        let top = Infinity;
        let bottom = -Infinity;
        for (const p of polygons) {
            const n = p.length >> 1;
            for (let i = 0; i < n; i++) {
                const x0 = p[2 * i];
                const y0 = p[2 * i + 1];
                const x1 = p[(2 * i + 2) % p.length];
                const y1 = p[(2 * i + 3) % p.length];
                if (y0 === y1) continue;
                const down = y1 > y0;
                const e = down ? {ya: y0, yb: y1, x: x0, dir: 1} : {ya: y1, yb: y0, x: x1, dir: -1};
                e.slope = (x1 - x0) / (y1 - y0);
                edges.push(e);
                top = Math.min(top, e.ya);
                bottom = Math.max(bottom, e.yb);
            }
        }
        if (edges.length === 0) return;
        const [cx0, cy0, cx1, cy1] = this.clip;
        const cover = this.cover;
        const crossings = [];
        const row0 = Math.max(cy0, Math.floor(top));
        const row1 = Math.min(cy1, Math.ceil(bottom));
        const lo = cx0 * SHAPE_SUBCOLS;
        const hi = cx1 * SHAPE_SUBCOLS;
        for (let py = row0; py < row1; py++) {
            cover.fill(0);
            let used = false;
            for (let j = 0; j < SHAPE_SUBROWS; j++) {
                // Sub-rows are sampled at their middles.
                const sy = py + (j + 0.5) / SHAPE_SUBROWS;
                crossings.length = 0;
                for (const e of edges) {
                    if (sy >= e.ya && sy < e.yb) crossings.push({x: e.x + (sy - e.ya) * e.slope, dir: e.dir});
                }
                if (crossings.length === 0) continue;
                crossings.sort((a, b) => a.x - b.x);
                let winding = 0;
                for (let k = 0; k < crossings.length - 1; k++) {
                    winding += crossings[k].dir;
                    const inside = evenOdd ? (k & 1) === 0 : winding !== 0;
                    if (!inside) continue;
                    // A sub-column is covered when its middle lies in the span.
                    const a = Math.max(lo, Math.ceil(crossings[k].x * SHAPE_SUBCOLS - 0.5));
                    const b = Math.min(hi, Math.ceil(crossings[k + 1].x * SHAPE_SUBCOLS - 0.5));
                    if (b <= a) continue;
                    used = true;
                    const pa = a >> 8;
                    const pb = (b - 1) >> 8;
                    if (pa === pb) {
                        cover[pa] += b - a;
                    } else {
                        cover[pa] += (pa + 1) * SHAPE_SUBCOLS - a;
                        for (let px = pa + 1; px < pb; px++) cover[px] += SHAPE_SUBCOLS;
                        cover[pb] += b - pb * SHAPE_SUBCOLS;
                    }
                }
            }
            if (used) this.blendRow(py, color);
        }
    }

    blendRow(py, color) {
        const cover = this.cover;
        const pixels = this.pixels;
        const o = py * this.width;
        const sr = (color >> 16) & 255;
        const sg = (color >> 8) & 255;
        const sb = color & 255;
        for (let px = this.clip[0]; px < this.clip[2]; px++) {
            const n = cover[px];
            if (n === 0) continue;
            const a = Math.floor((n * 255 + (SHAPE_FULL >> 2)) / SHAPE_FULL);
            if (a === 0) continue;
            if (a === 255) {
                pixels[o + px] = color;
                continue;
            }
            const d = pixels[o + px];
            const na = 255 - a;
            const r = shapeMul8(a, sr) + shapeMul8(na, (d >> 16) & 255);
            const g = shapeMul8(a, sg) + shapeMul8(na, (d >> 8) & 255);
            const b = shapeMul8(a, sb) + shapeMul8(na, d & 255);
            pixels[o + px] = (r << 16) | (g << 8) | b;
        }
    }

    // ------------------------------------------------------------------
    // Shapes as polygons

    /** The ellipse in the box (x, y, w, h), as four cubic curves made straight. */
    static ellipse(x, y, w, h) {
        const cx = x + w / 2;
        const cy = y + h / 2;
        const rx = w / 2;
        const ry = h / 2;
        const kx = rx * SHAPE_ELLIPSE_ARM;
        const ky = ry * SHAPE_ELLIPSE_ARM;
        const quarters = [
            [cx + rx, cy, cx + rx, cy - ky, cx + kx, cy - ry, cx, cy - ry],
            [cx, cy - ry, cx - kx, cy - ry, cx - rx, cy - ky, cx - rx, cy],
            [cx - rx, cy, cx - rx, cy + ky, cx - kx, cy + ry, cx, cy + ry],
            [cx, cy + ry, cx + kx, cy + ry, cx + rx, cy + ky, cx + rx, cy],
        ];
        const out = [];
        for (const q of quarters) {
            for (let i = 0; i < SHAPE_CURVE_STEPS; i++) out.push(...shapeCubicAt(q, i / SHAPE_CURVE_STEPS));
        }
        return out;
    }

    /** A line of width w between two points, with square ends. */
    static line(x1, y1, x2, y2, w) {
        const len = Math.hypot(x2 - x1, y2 - y1);
        if (len === 0) return [x1 - w / 2, y1 - w / 2, x1 + w / 2, y1 - w / 2, x1 + w / 2, y1 + w / 2, x1 - w / 2, y1 + w / 2];
        const dx = ((x2 - x1) / len) * (w / 2);
        const dy = ((y2 - y1) / len) * (w / 2);
        return [x1 - dx + dy, y1 - dy - dx, x2 + dx + dy, y2 + dy - dx, x2 + dx - dy, y2 + dy + dx, x1 - dx - dy, y1 - dy + dx];
    }

    /**
     * The outline of width w of a closed polygon (flat x, y array) with
     * mitred corners: two rings, to be filled by the even-odd rule.
     */
    static outline(points, w) {
        const n = points.length >> 1;
        const rings = [[], []];
        for (let i = 0; i < n; i++) {
            const p = (i + n - 1) % n;
            const q = (i + 1) % n;
            const [ax, ay] = [points[2 * p], points[2 * p + 1]];
            const [bx, by] = [points[2 * i], points[2 * i + 1]];
            const [cx, cy] = [points[2 * q], points[2 * q + 1]];
            const l1 = Math.hypot(bx - ax, by - ay) || 1;
            const l2 = Math.hypot(cx - bx, cy - by) || 1;
            // Unit normals of the edges into and out of the corner.
            const n1 = [-(by - ay) / l1, (bx - ax) / l1];
            const n2 = [-(cy - by) / l2, (cx - bx) / l2];
            const m = [n1[0] + n2[0], n1[1] + n2[1]];
            const dot = m[0] * n1[0] + m[1] * n1[1];
            const k = dot === 0 ? 0 : w / 2 / dot;
            rings[0].push(bx + m[0] * k, by + m[1] * k);
            rings[1].push(bx - m[0] * k, by - m[1] * k);
        }
        return rings;
    }

    /**
     * The stroke of width w along cubic curves (each [x0, y0, x1, y1, x2, y2,
     * x3, y3], joined end to start), with square ends.
     */
    static curveStroke(curves, w) {
        const left = [];
        const right = [];
        const h = w / 2;
        let first = null;
        let last = null;
        for (const c of curves) {
            for (let i = 0; i <= SHAPE_CURVE_STEPS; i++) {
                const t = i / SHAPE_CURVE_STEPS;
                const [x, y] = shapeCubicAt(c, t);
                const [sx, sy] = shapeCubicSlope(c, t);
                const len = Math.hypot(sx, sy) || 1;
                const d = [sx / len, sy / len];
                left.push(x - d[1] * h, y + d[0] * h);
                right.push(x + d[1] * h, y - d[0] * h);
                if (!first) first = d;
                last = d;
            }
        }
        const n = left.length;
        // Square ends: each side goes on by half the width.
        left[0] -= first[0] * h;
        left[1] -= first[1] * h;
        right[0] -= first[0] * h;
        right[1] -= first[1] * h;
        left[n - 2] += last[0] * h;
        left[n - 1] += last[1] * h;
        right[n - 2] += last[0] * h;
        right[n - 1] += last[1] * h;
        const ring = left.slice();
        for (let i = n - 2; i >= 0; i -= 2) ring.push(right[i], right[i + 1]);
        return ring;
    }
}
