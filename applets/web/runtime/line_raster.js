// Lines as the Java platform draws them without antialiasing, pixel for
// pixel, into a pixel array: one pixel wide with its Bresenham stepping,
// wider ones as the stroke's outline (ends moved to the nearest quarter
// pixel, caps of cubic curves cut into chords) filled where pixel centres
// fall inside, with the platform's float and fixed-point stepping. The
// stored value is the caller's, so the target may be 0xRRGGBB pixels or
// the RGBA words of an ImageData.

const LINE_CAP_BUTT = 0;
const LINE_CAP_ROUND = 1;
const LINE_CAP_SQUARE = 2;

// Circle as cubic curves: the control distance of a quarter turn.
const LINE_ARC_C = (4.0 * (Math.sqrt(2.0) - 1.0)) / 3.0;
// A curve is cut in halves until its control points lie within 1 pixel of
// its chord, at most 10 times.
const LINE_MAX_FLAT_SQ = 1.0;
const LINE_SUBDIVIDE_MAX = 10;
// Sub-pixel error of an edge's x stepping, in 31 bits.
const LINE_ERR_ONE = 0x80000000;
const LINE_ERRSTEP_MAX = 0x7fffffff;

class LineRaster {
    constructor() {
        this.count = 0;
        this.grow(32);
        this.order = new Int32Array(0);
        this.outline = new Float64Array(30);
    }

    grow(size) {
        const keep = this.count;
        const copy = (Type, old) => {
            const a = new Type(size);
            if (old) a.set(old.subarray(0, keep));
            return a;
        };
        this.curx = copy(Float64Array, this.curx);
        this.cury = copy(Int32Array, this.cury);
        this.lasty = copy(Int32Array, this.lasty);
        this.error = copy(Float64Array, this.error);
        this.bumpx = copy(Float64Array, this.bumpx);
        this.bumperr = copy(Float64Array, this.bumperr);
        this.wind = copy(Int8Array, this.wind);
        this.size = size;
    }

    /**
     * A line one pixel wide from (x1, y1) to (x2, y2), both ends drawn:
     * the pixel of each step along the longer axis is the one nearest the
     * line, a tie going to the next row (or column).
     */
    thinLine(pixels, w, h, x1, y1, x2, y2, value) {
        const dx = x2 - x1;
        const dy = y2 - y1;
        const ax = Math.abs(dx);
        const ay = Math.abs(dy);
        const xMajor = ax >= ay;
        // Along the major axis: a steps; the minor axis moves m_k =
        // floor((2 b k + a) / 2a) after k steps.
        const a = xMajor ? ax : ay;
        const b = xMajor ? ay : ax;
        const sMaj = (xMajor ? dx : dy) < 0 ? -1 : 1;
        const sMin = (xMajor ? dy : dx) < 0 ? -1 : 1;
        const maj0 = xMajor ? x1 : y1;
        const min0 = xMajor ? y1 : x1;
        const majSize = xMajor ? w : h;
        const minSize = xMajor ? h : w;
        // Only the steps whose major coordinate is on the picture.
        let k0 = 0;
        let k1 = a;
        if (sMaj > 0) {
            k0 = Math.max(k0, -maj0);
            k1 = Math.min(k1, majSize - 1 - maj0);
        } else {
            k0 = Math.max(k0, maj0 - (majSize - 1));
            k1 = Math.min(k1, maj0);
        }
        if (k0 > k1) return;
        let m = a === 0 ? 0 : Math.floor((2 * b * k0 + a) / (2 * a));
        let e = 2 * b - a + 2 * b * k0 - 2 * a * m;
        let maj = maj0 + sMaj * k0;
        let min = min0 + sMin * m;
        for (let k = k0; k <= k1; k++) {
            if (min >= 0 && min < minSize) pixels[xMajor ? min * w + maj : maj * w + min] = value;
            if (e < 0) {
                e += 2 * b;
            } else {
                min += sMin;
                e += 2 * b - 2 * a;
            }
            maj += sMaj;
        }
    }

    /**
     * A line of the given width (over 1) from (x1, y1) to (x2, y2) with
     * LINE_CAP_BUTT, LINE_CAP_ROUND or LINE_CAP_SQUARE ends.
     */
    wideLine(pixels, w, h, x1, y1, x2, y2, width, cap, value) {
        // Ends to the nearest quarter pixel.
        const sx = Math.floor(x1 + 0.25) + 0.25;
        const sy = Math.floor(y1 + 0.25) + 0.25;
        const ex = Math.floor(x2 + 0.25) + 0.25;
        const ey = Math.floor(y2 + 0.25) + 0.25;
        const r = width / 2;
        // Whole outline off the picture: nothing to do.
        const reach = r * Math.SQRT2 + 1;
        if (Math.max(sx, ex) + reach < 0 || Math.min(sx, ex) - reach > w ||
            Math.max(sy, ey) + reach < 0 || Math.min(sy, ey) - reach > h) {
            return;
        }
        let dx = ex - sx;
        const dy = ey - sy;
        if (dx === 0 && dy === 0) dx = 1;
        const len = Math.sqrt(dx * dx + dy * dy);
        // Offset to the left side of the line, seen along it.
        const mx = (dy * r) / len;
        const my = -(dx * r) / len;
        this.count = 0;
        this.moveTo(sx + mx, sy + my);
        this.lineTo(ex + mx, ey + my);
        this.cap(ex, ey, mx, my, cap);
        this.lineTo(sx - mx, sy - my);
        this.cap(sx, sy, -mx, -my, cap);
        this.lineTo(this.startX, this.startY);
        this.fill(pixels, w, h, value);
    }

    moveTo(x, y) {
        this.x = this.startX = f32(x);
        this.y = this.startY = f32(y);
    }

    lineTo(x, y) {
        x = f32(x);
        y = f32(y);
        this.edge(this.x, this.y, x, y);
        this.x = x;
        this.y = y;
    }

    curveTo(x1, y1, x2, y2, x3, y3) {
        x3 = f32(x3);
        y3 = f32(y3);
        this.subdivide(0, this.x, this.y, f32(x1), f32(y1), f32(x2), f32(y2), x3, y3);
        this.x = x3;
        this.y = y3;
    }

    /** The end of the line at (cx, cy), from its left side (cx + mx, cy + my) round to its right. */
    cap(cx, cy, mx, my, style) {
        if (style === LINE_CAP_ROUND) {
            const Cmx = LINE_ARC_C * mx;
            const Cmy = LINE_ARC_C * my;
            this.curveTo(cx + mx - Cmy, cy + my + Cmx, cx - my + Cmx, cy + mx + Cmy, cx - my, cy + mx);
            this.curveTo(cx - my - Cmx, cy + mx - Cmy, cx - mx - Cmy, cy - my + Cmx, cx - mx, cy - my);
        } else if (style === LINE_CAP_SQUARE) {
            this.lineTo(cx - my + mx, cy + mx + my);
            this.lineTo(cx - my - mx, cy + mx - my);
        } else {
            this.lineTo(cx - mx, cy - my);
        }
    }

    subdivide(level, x0, y0, x1, y1, x2, y2, x3, y3) {
        if (level < LINE_SUBDIVIDE_MAX &&
            (LineRaster.distSq(x0, y0, x3, y3, x1, y1) > LINE_MAX_FLAT_SQ ||
             LineRaster.distSq(x0, y0, x3, y3, x2, y2) > LINE_MAX_FLAT_SQ)) {
            const ax = f32(f32(x0 + x1) / 2);
            const ay = f32(f32(y0 + y1) / 2);
            const bx = f32(f32(x1 + x2) / 2);
            const by = f32(f32(y1 + y2) / 2);
            const cx = f32(f32(x2 + x3) / 2);
            const cy = f32(f32(y2 + y3) / 2);
            const abx = f32(f32(ax + bx) / 2);
            const aby = f32(f32(ay + by) / 2);
            const bcx = f32(f32(bx + cx) / 2);
            const bcy = f32(f32(by + cy) / 2);
            const mx = f32(f32(abx + bcx) / 2);
            const my = f32(f32(aby + bcy) / 2);
            this.subdivide(level + 1, x0, y0, ax, ay, abx, aby, mx, my);
            this.subdivide(level + 1, mx, my, bcx, bcy, cx, cy, x3, y3);
            return;
        }
        this.edge(x0, y0, x3, y3);
    }

    /** Squared distance (in floats) from (px, py) to the segment (x0, y0)-(x1, y1). */
    static distSq(x0, y0, x1, y1, px, py) {
        x1 = f32(x1 - x0);
        y1 = f32(y1 - y0);
        px = f32(px - x0);
        py = f32(py - y0);
        let dot = f32(f32(px * x1) + f32(py * y1));
        let proj = 0;
        if (dot > 0) {
            px = f32(x1 - px);
            py = f32(y1 - py);
            dot = f32(f32(px * x1) + f32(py * y1));
            if (dot > 0) proj = f32(f32(dot * dot) / f32(f32(x1 * x1) + f32(y1 * y1)));
        }
        const d = f32(f32(f32(px * px) + f32(py * py)) - proj);
        return d < 0 ? 0 : d;
    }

    /** An edge of the outline: where it crosses each row's centre line, and how it steps. */
    edge(x0, y0, x1, y1) {
        let wind = 1;
        if (y0 > y1) {
            let t = x0;
            x0 = x1;
            x1 = t;
            t = y0;
            y0 = y1;
            y1 = t;
            wind = -1;
        }
        const firstY = Math.ceil(f32(y0 - 0.5));
        const lastY = Math.ceil(f32(y1 - 0.5));
        if (firstY >= lastY) return;
        if (this.count === this.size) this.grow(this.size * 2);
        const slope = f32(f32(x1 - x0) / f32(y1 - y0));
        const x = f32(x0 + f32(f32(f32(firstY + 0.5) - y0) * slope));
        const startX = Math.ceil(f32(x - 0.5));
        const i = this.count++;
        this.curx[i] = startX;
        this.cury[i] = firstY;
        this.lasty[i] = lastY;
        this.bumpx[i] = Math.floor(slope);
        this.bumperr[i] = Math.trunc((slope - Math.floor(slope)) * LINE_ERRSTEP_MAX);
        this.error[i] = Math.trunc(f32(x - f32(startX - 0.5)) * LINE_ERRSTEP_MAX);
        this.wind[i] = wind;
    }

    /** Fills the outline's pixels whose centres lie inside it (non-zero winding). */
    fill(pixels, w, h, value) {
        const n = this.count;
        if (n === 0) return;
        const {curx, cury, lasty, error, bumpx, bumperr, wind} = this;
        if (this.order.length < n) this.order = new Int32Array(this.size);
        const order = this.order;
        let top = Infinity;
        let bottom = -Infinity;
        for (let i = 0; i < n; i++) {
            // Rows above the picture: step the edge to the first row at once.
            const skip = -cury[i];
            if (skip > 0) {
                const rows = Math.min(skip, lasty[i] - cury[i]);
                const total = error[i] + bumperr[i] * rows;
                const carry = Math.floor(total / LINE_ERR_ONE);
                curx[i] += bumpx[i] * rows + carry;
                error[i] = total - carry * LINE_ERR_ONE;
                cury[i] += rows;
            }
            if (cury[i] < lasty[i]) {
                top = Math.min(top, cury[i]);
                bottom = Math.max(bottom, lasty[i]);
            }
        }
        bottom = Math.min(bottom, h);
        for (let y = top; y < bottom; y++) {
            // The edges crossing this row, by x.
            let k = 0;
            for (let i = 0; i < n; i++) {
                if (cury[i] !== y || y >= lasty[i]) continue;
                let j = k++;
                while (j > 0 && curx[order[j - 1]] > curx[i]) {
                    order[j] = order[j - 1];
                    j--;
                }
                order[j] = i;
            }
            let winding = 0;
            for (let j = 0; j < k; j++) {
                const i = order[j];
                if (winding !== 0) {
                    const from = Math.max(0, curx[order[j - 1]]);
                    const to = Math.min(w, curx[i]);
                    for (let x = from, o = y * w + from; x < to; x++, o++) pixels[o] = value;
                }
                winding += wind[i];
            }
            // On to the next row.
            for (let j = 0; j < k; j++) {
                const i = order[j];
                cury[i]++;
                let err = error[i] + bumperr[i];
                curx[i] += bumpx[i];
                if (err >= LINE_ERR_ONE) {
                    err -= LINE_ERR_ONE;
                    curx[i]++;
                }
                error[i] = err;
            }
        }
        this.count = 0;
    }
}
