// Waving flag: the applet draws the flag of one of 34 nations itself and
// lets it wave in the wind, painted as a pattern of dots.

// Drawing size: four times the cloth, averaged down for smooth edges.
const FLAG_W = CLOTH_W * 4;
const FLAG_H = CLOTH_H * 4;

// The flags made of three stripes or a Nordic cross: nation, layout and
// colours (for a cross: the field, the border or -1, the cross).
const FLAG_DOWN = 0;
const FLAG_ACROSS = 1;
const FLAG_CROSS = 2;
const FLAG_PLAIN = [
    [1, FLAG_DOWN, 0x009246, 0xffffff, 0xce2b37], // Italy
    [3, FLAG_DOWN, 0x002395, 0xffffff, 0xed2939], // France
    [4, FLAG_DOWN, 0x169b62, 0xffffff, 0xff883e], // Ireland
    [5, FLAG_ACROSS, 0xc8102e, 0xffffff, 0xc8102e], // Austria
    [6, FLAG_ACROSS, 0x000000, 0xdd0000, 0xffce00], // Germany
    [7, FLAG_ACROSS, 0xae1c28, 0xffffff, 0x21468b], // Netherlands
    [8, FLAG_DOWN, 0x000000, 0xfdda24, 0xef3340], // Belgium
    [9, FLAG_ACROSS, 0xed2939, 0xffffff, 0x00a1de], // Luxembourg
    [10, FLAG_CROSS, 0x006aa7, -1, 0xfecc00], // Sweden
    [11, FLAG_CROSS, 0xba0c2f, 0xffffff, 0x00205b], // Norway
    [12, FLAG_CROSS, 0x02529c, 0xffffff, 0xdc1e35], // Iceland
    [14, FLAG_CROSS, 0xc60c30, -1, 0xffffff], // Denmark
    [15, FLAG_CROSS, 0xffffff, -1, 0x002f6c], // Finland
    [17, FLAG_ACROSS, 0xcd2a3e, 0xffffff, 0x436f4d], // Hungary
    [20, FLAG_ACROSS, 0xffffff, 0x0039a6, 0xd52b1e], // Russia
    [30, FLAG_DOWN, 0xd91023, 0xffffff, 0xd91023], // Peru'
];

class FlagEffect extends PixelApplet {
    initEffect() {
        this.initCloth();
        this.cells = FlagEffect.drawNation(this.intParam('nation', 1, 1, 34));
    }

    renderPixels() {
        this.drawCloth(this.cells);
    }

    static drawNation(n) {
        // An RGB picture starts black.
        const g = new ShapePicture(FLAG_W, FLAG_H, 0);
        FlagEffect.paint(g, n);
        const d = g.pixels;
        const c = new Int32Array(CLOTH_W * CLOTH_H);
        for (let y = 0; y < CLOTH_H; y++) {
            for (let x = 0; x < CLOTH_W; x++) {
                let r = 0;
                let gr = 0;
                let b = 0;
                for (let k = 0; k < 16; k++) {
                    const p = d[(y * 4 + (k >> 2)) * FLAG_W + x * 4 + (k & 3)];
                    r += (p >> 16) & 255;
                    gr += (p >> 8) & 255;
                    b += p & 255;
                }
                c[y * CLOTH_W + x] = (idiv(r, 16) << 16) | (idiv(gr, 16) << 8) | idiv(b, 16);
            }
        }
        return c;
    }

    // ------------------------------------------------------------------
    // Drawing, antialiased as the platform draws: integer rectangles fill
    // whole pixels; polygons fill by the even-odd rule, paths and ellipses
    // by the non-zero rule.

    static fillRect(g, color, x, y, w, h) {
        g.fillRect(x, y, w, h, color);
    }

    static fillEllipse(g, color, x, y, w, h) {
        g.fill([ShapePicture.ellipse(x, y, w, h)], color, false);
    }

    /** A filled polygon of the given corner coordinates. */
    static fillPolygon(g, color, xs, ys) {
        g.fill([xs.flatMap((x, i) => [x, ys[i]])], color, true);
    }

    // Lines, outlines and arcs: the platform moves the ends of every
    // segment of a stroked path to the nearest pixel centre before drawing,
    // so a line between whole coordinates runs through pixel centres; a
    // curve's control points move with the end they belong to.

    /** A pixel-centre coordinate, in float as the platform computes it. */
    static centre(c) {
        return f32(Math.floor(f32(c)) + 0.5);
    }

    /** Points (flat x, y array) moved to pixel centres. */
    static centred(points) {
        return points.map((c) => FlagEffect.centre(c));
    }

    /** A line of the given width with square ends. */
    static line(g, color, width, x1, y1, x2, y2) {
        const [a, b, c, d] = FlagEffect.centred([x1, y1, x2, y2]);
        g.fill([ShapePicture.line(a, b, c, d, width)], color, false);
    }

    /** The outline of a polygon, mitred corners. */
    static strokePolygon(g, color, width, xs, ys) {
        g.fill(ShapePicture.outline(FlagEffect.centred(xs.flatMap((x, i) => [x, ys[i]])), width), color, true);
    }

    /**
     * An open arc of the ellipse in the box (x, y, w, h) from `start` degrees
     * through `extent` degrees, counter-clockwise from three o'clock, where
     * an angle is measured as if the box were square: cubic curves of at
     * most a quarter turn each.
     */
    static strokeArc(g, color, width, x, y, w, h, start, extent) {
        const rx = w / 2;
        const ry = h / 2;
        const cx = x + rx;
        const cy = y + ry;
        let angle = (-start * Math.PI) / 180;
        const count = Math.ceil(Math.abs(extent) / 90.0);
        const step = (-extent / count) * (Math.PI / 180);
        // Control arm of a cubic curve through `step` of a unit circle.
        const k = ((4.0 / 3.0) * Math.sin(step / 2)) / (1.0 + Math.cos(step / 2));
        let px = f32(cx + Math.cos(angle) * rx);
        let py = f32(cy + Math.sin(angle) * ry);
        let ax = FlagEffect.centre(px) - px;
        let ay = FlagEffect.centre(py) - py;
        px += ax;
        py += ay;
        const curves = [];
        for (let i = 0; i < count; i++) {
            let c = Math.cos(angle);
            let s = Math.sin(angle);
            const x1 = f32(cx + (c - k * s) * rx) + ax;
            const y1 = f32(cy + (s + k * c) * ry) + ay;
            angle += step;
            c = Math.cos(angle);
            s = Math.sin(angle);
            const ex = f32(cx + c * rx);
            const ey = f32(cy + s * ry);
            ax = FlagEffect.centre(ex) - ex;
            ay = FlagEffect.centre(ey) - ey;
            const x2 = f32(cx + (c + k * s) * rx) + ax;
            const y2 = f32(cy + (s - k * c) * ry) + ay;
            curves.push([px, py, x1, y1, x2, y2, ex + ax, ey + ay]);
            px = ex + ax;
            py = ey + ay;
        }
        g.fill([ShapePicture.curveStroke(curves, width)], color, false);
    }

    static vertical(g, a, b, cc) {
        FlagEffect.fillRect(g, a, 0, 0, idiv(FLAG_W, 3) + 1, FLAG_H);
        FlagEffect.fillRect(g, b, idiv(FLAG_W, 3), 0, idiv(FLAG_W, 3) + 1, FLAG_H);
        FlagEffect.fillRect(g, cc, idiv(FLAG_W * 2, 3), 0, FLAG_W - idiv(FLAG_W * 2, 3), FLAG_H);
    }

    static horizontal(g, a, b, cc) {
        FlagEffect.fillRect(g, a, 0, 0, FLAG_W, idiv(FLAG_H, 3) + 1);
        FlagEffect.fillRect(g, b, 0, idiv(FLAG_H, 3), FLAG_W, idiv(FLAG_H, 3) + 1);
        FlagEffect.fillRect(g, cc, 0, idiv(FLAG_H * 2, 3), FLAG_W, FLAG_H - idiv(FLAG_H * 2, 3));
    }

    /** A Nordic cross, off-centre towards the pole, with an optional border. */
    static nordic(g, field, border, cross) {
        FlagEffect.fillRect(g, field, 0, 0, FLAG_W, FLAG_H);
        const cx = idiv(FLAG_W * 7, 20);
        const cy = idiv(FLAG_H, 2);
        if (border >= 0) {
            FlagEffect.fillRect(g, border, cx - 16, 0, 32, FLAG_H);
            FlagEffect.fillRect(g, border, 0, cy - 16, FLAG_W, 32);
        }
        FlagEffect.fillRect(g, cross, cx - 9, 0, 18, FLAG_H);
        FlagEffect.fillRect(g, cross, 0, cy - 9, FLAG_W, 18);
    }

    static star(g, cx, cy, r, points, color) {
        const p = [];
        for (let i = 0; i < points * 2; i++) {
            const a = -Math.PI / 2 + (i * Math.PI) / points;
            const rr = i % 2 === 0 ? r : r * 0.45;
            p.push(cx + Math.cos(a) * rr, cy + Math.sin(a) * rr);
        }
        g.fill([p], color, false);
    }

    /** The union flag in the rectangle (0, 0, w, h). */
    static union(g, w, h) {
        FlagEffect.fillRect(g, 0x012169, 0, 0, w, h);
        FlagEffect.line(g, 0xffffff, f32(h / 5), 0, 0, w, h);
        FlagEffect.line(g, 0xffffff, f32(h / 5), 0, h, w, 0);
        FlagEffect.line(g, 0xc8102e, f32(h / 15), 0, 0, w, h);
        FlagEffect.line(g, 0xc8102e, f32(h / 15), 0, h, w, 0);
        FlagEffect.fillRect(g, 0xffffff, idiv(w, 2) - idiv(h, 6), 0, idiv(h, 3), h);
        FlagEffect.fillRect(g, 0xffffff, 0, idiv(h, 2) - idiv(h, 6), w, idiv(h, 3));
        FlagEffect.fillRect(g, 0xc8102e, idiv(w, 2) - idiv(h, 10), 0, idiv(h, 5), h);
        FlagEffect.fillRect(g, 0xc8102e, 0, idiv(h, 2) - idiv(h, 10), w, idiv(h, 5));
    }

    /** Paints nation n (1..34) over the whole FLAG_W x FLAG_H drawing. */
    static paint(g, n) {
        const F = FlagEffect;
        for (const f of FLAG_PLAIN) {
            if (f[0] === n) {
                if (f[1] === FLAG_DOWN) F.vertical(g, f[2], f[3], f[4]);
                else if (f[1] === FLAG_ACROSS) F.horizontal(g, f[2], f[3], f[4]);
                else F.nordic(g, f[2], f[3], f[4]);
                return;
            }
        }
        switch (n) {
            case 2:
                F.spain(g);
                break;
            case 13:
                F.greenland(g);
                break;
            case 16:
                F.poland(g);
                break;
            case 18:
                F.switzerland(g);
                break;
            case 19:
                F.southAfrica(g);
                break;
            case 21:
                F.japan(g);
                break;
            case 22:
                F.israel(g);
                break;
            case 23:
                F.greece(g);
                break;
            case 24:
                F.usa(g);
                break;
            case 25:
                F.canada(g);
                break;
            case 26:
                F.australia(g);
                break;
            case 27:
                F.newZealand(g);
                break;
            case 28:
                F.unitedKingdom(g);
                break;
            case 29:
                F.argentina(g);
                break;
            case 31:
                F.venezuela(g);
                break;
            case 32:
                F.mexico(g);
                break;
            case 33:
                F.brazil(g);
                break;
            default: // 34
                F.colombia(g);
                break;
        }
    }

    static spain(g) {
        const F = FlagEffect;
        const W = FLAG_W;
        const H = FLAG_H;
        F.fillRect(g, 0xaa151b, 0, 0, W, H);
        F.fillRect(g, 0xf1bf00, 0, idiv(H, 4), W, idiv(H, 2));
        F.fillRect(g, 0xaa151b, idiv(W, 5), idiv(H * 2, 5), idiv(W, 10), idiv(H, 5));
    }

    static greenland(g) {
        const F = FlagEffect;
        const W = FLAG_W;
        const H = FLAG_H;
        F.fillRect(g, 0xffffff, 0, 0, W, idiv(H, 2));
        F.fillRect(g, 0xd00c33, 0, idiv(H, 2), W, H - idiv(H, 2));
        const r = H / 3.0;
        const cx = W * 0.37;
        // Red in the white half, white in the red half.
        g.setClip(0, 0, W, idiv(H, 2));
        F.fillEllipse(g, 0xd00c33, cx - r, H / 2.0 - r, 2 * r, 2 * r);
        g.setClip(0, idiv(H, 2), W, H - idiv(H, 2));
        F.fillEllipse(g, 0xffffff, cx - r, H / 2.0 - r, 2 * r, 2 * r);
        g.clearClip();
    }

    static poland(g) {
        const F = FlagEffect;
        const W = FLAG_W;
        const H = FLAG_H;
        F.fillRect(g, 0xffffff, 0, 0, W, idiv(H, 2));
        F.fillRect(g, 0xdc143c, 0, idiv(H, 2), W, H - idiv(H, 2));
    }

    static switzerland(g) {
        const F = FlagEffect;
        const W = FLAG_W;
        const H = FLAG_H;
        F.fillRect(g, 0xda291c, 0, 0, W, H);
        F.fillRect(g, 0xffffff, idiv(W, 2) - 12, idiv(H, 2) - 40, 24, 80);
        F.fillRect(g, 0xffffff, idiv(W, 2) - 40, idiv(H, 2) - 12, 80, 24);
    }

    static southAfrica(g) {
        const F = FlagEffect;
        const W = FLAG_W;
        const H = FLAG_H;
        const W25 = idiv(W * 2, 5);
        const H2 = idiv(H, 2);
        F.fillRect(g, 0xe03c31, 0, 0, W, H2);
        F.fillRect(g, 0x002395, 0, H2, W, H - H2);
        F.fillPolygon(g, 0xffffff, [0, W25, W, W, W25, 0], [-10, H2 - 22, H2 - 22, H2 + 22, H2 + 22, H + 10]);
        F.fillPolygon(g, 0x007749, [0, W25 + 8, W, W, W25 + 8, 0], [8, H2 - 13, H2 - 13, H2 + 13, H2 + 13, H - 8]);
        F.fillPolygon(g, 0xffb612, [0, idiv(W, 3) - 10, 0], [16, H2, H - 16]);
        F.fillPolygon(g, 0x000000, [0, idiv(W, 3) - 24, 0], [26, H2, H - 26]);
    }

    static japan(g) {
        const F = FlagEffect;
        const W = FLAG_W;
        const H = FLAG_H;
        F.fillRect(g, 0xffffff, 0, 0, W, H);
        F.fillEllipse(g, 0xbc002d, W / 2.0 - H * 0.3, H * 0.2, H * 0.6, H * 0.6);
    }

    static israel(g) {
        const F = FlagEffect;
        const W = FLAG_W;
        const H = FLAG_H;
        F.fillRect(g, 0xffffff, 0, 0, W, H);
        F.fillRect(g, 0x0038b8, 0, idiv(H, 10), W, idiv(H, 8));
        F.fillRect(g, 0x0038b8, 0, H - idiv(H, 10) - idiv(H, 8), W, idiv(H, 8));
        const r = H * 0.2;
        const xs = [0, 0, 0];
        const ys = [0, 0, 0];
        for (let k = 0; k < 2; k++) {
            for (let i = 0; i < 3; i++) {
                const a = -Math.PI / 2 + k * Math.PI + (i * Math.PI * 2) / 3;
                xs[i] = d2i(idiv(W, 2) + Math.cos(a) * r);
                ys[i] = d2i(idiv(H, 2) + Math.sin(a) * r);
            }
            F.strokePolygon(g, 0x0038b8, 5, xs, ys);
        }
    }

    static greece(g) {
        const F = FlagEffect;
        const W = FLAG_W;
        const H = FLAG_H;
        for (let i = 0; i < 9; i++) {
            F.fillRect(g, i % 2 === 0 ? 0x0d5eaf : 0xffffff, 0, idiv(i * H, 9), W, idiv(H, 9) + 1);
        }
        const s = idiv(H * 5, 9);
        F.fillRect(g, 0x0d5eaf, 0, 0, s, s);
        F.fillRect(g, 0xffffff, idiv(s, 2) - idiv(H, 18), 0, idiv(H, 9), s);
        F.fillRect(g, 0xffffff, 0, idiv(s, 2) - idiv(H, 18), s, idiv(H, 9));
    }

    static usa(g) {
        const F = FlagEffect;
        const W = FLAG_W;
        const H = FLAG_H;
        for (let i = 0; i < 13; i++) {
            F.fillRect(g, i % 2 === 0 ? 0xb22234 : 0xffffff, 0, idiv(i * H, 13), W, idiv(H, 13) + 1);
        }
        F.fillRect(g, 0x3c3b6e, 0, 0, idiv(W * 2, 5), idiv(H * 7, 13));
        for (let y = 0; y < 9; y++) {
            for (let x = 0; x < (y % 2 === 0 ? 6 : 5); x++) {
                const sx = 7 + x * 13 + (y % 2) * 6.5;
                const sy = 5 + y * 7.4;
                F.star(g, sx, sy, 3.2, 5, 0xffffff);
            }
        }
    }

    static canada(g) {
        const F = FlagEffect;
        const W = FLAG_W;
        const H = FLAG_H;
        F.fillRect(g, 0xd80621, 0, 0, W, H);
        F.fillRect(g, 0xffffff, idiv(W, 4), 0, idiv(W, 2), H);
        F.mapleLeaf(g, W / 2.0, H / 2.0, H * 0.36);
    }

    static australia(g) {
        const F = FlagEffect;
        const W = FLAG_W;
        const H = FLAG_H;
        F.fillRect(g, 0x00008b, 0, 0, W, H);
        F.union(g, idiv(W, 2), idiv(H, 2));
        F.star(g, W / 4.0, H * 0.75, 13, 7, 0xffffff);
        F.star(g, W * 0.75, H * 0.2, 6, 7, 0xffffff);
        F.star(g, W * 0.62, H * 0.45, 6, 7, 0xffffff);
        F.star(g, W * 0.88, H * 0.4, 6, 7, 0xffffff);
        F.star(g, W * 0.75, H * 0.82, 7, 7, 0xffffff);
        F.star(g, W * 0.81, H * 0.55, 3.5, 5, 0xffffff);
    }

    static newZealand(g) {
        const F = FlagEffect;
        const W = FLAG_W;
        const H = FLAG_H;
        F.fillRect(g, 0x00247d, 0, 0, W, H);
        F.union(g, idiv(W, 2), idiv(H, 2));
        const st = [[0.75, 0.2], [0.64, 0.45], [0.87, 0.4], [0.75, 0.8]];
        for (const p of st) {
            F.star(g, W * p[0], H * p[1], 9, 5, 0xffffff);
            F.star(g, W * p[0], H * p[1], 6.5, 5, 0xcc142b);
        }
    }

    static unitedKingdom(g) {
        const F = FlagEffect;
        const W = FLAG_W;
        const H = FLAG_H;
        F.union(g, W, H);
    }

    static argentina(g) {
        const F = FlagEffect;
        const W = FLAG_W;
        const H = FLAG_H;
        F.horizontal(g, 0x74acdf, 0xffffff, 0x74acdf);
        F.fillEllipse(g, 0xf6b40e, W / 2.0 - 12, H / 2.0 - 12, 24, 24);
        for (let i = 0; i < 16; i++) {
            const a = (i * Math.PI) / 8;
            F.line(g, 0xf6b40e, 3, d2i(idiv(W, 2) + Math.cos(a) * 12), d2i(idiv(H, 2) + Math.sin(a) * 12),
                   d2i(idiv(W, 2) + Math.cos(a) * 19), d2i(idiv(H, 2) + Math.sin(a) * 19));
        }
    }

    static venezuela(g) {
        const F = FlagEffect;
        const W = FLAG_W;
        const H = FLAG_H;
        F.horizontal(g, 0xffcc00, 0x00247d, 0xcf142b);
        for (let i = 0; i < 8; i++) {
            const a = Math.PI * (0.15 + (i * 0.7) / 7);
            F.star(g, W / 2.0 - Math.cos(a) * 34, H * 0.66 - Math.sin(a) * 30, 4.5, 5, 0xffffff);
        }
    }

    static mexico(g) {
        const F = FlagEffect;
        const W = FLAG_W;
        const H = FLAG_H;
        F.vertical(g, 0x006847, 0xffffff, 0xce1126);
        F.fillEllipse(g, 0x8c5a2b, W / 2.0 - 16, H / 2.0 - 18, 32, 32);
        F.strokeArc(g, 0x2e7d32, 4, idiv(W, 2) - 20, idiv(H, 2) - 14, 40, 36, 200, 140);
    }

    static brazil(g) {
        const F = FlagEffect;
        const W = FLAG_W;
        const H = FLAG_H;
        F.fillRect(g, 0x009c3b, 0, 0, W, H);
        F.fillPolygon(g, 0xffdf00, [idiv(W, 2), W - 14, idiv(W, 2), 14], [10, idiv(H, 2), H - 10, idiv(H, 2)]);
        F.fillEllipse(g, 0x002776, W / 2.0 - 30, H / 2.0 - 30, 60, 60);
        F.strokeArc(g, 0xffffff, 5, idiv(W, 2) - 44, idiv(H, 2) - 12, 88, 70, 55, 70);
    }

    static colombia(g) {
        const F = FlagEffect;
        const W = FLAG_W;
        const H = FLAG_H;
        F.fillRect(g, 0xfcd116, 0, 0, W, idiv(H, 2));
        F.fillRect(g, 0x003893, 0, idiv(H, 2), W, idiv(H, 4));
        F.fillRect(g, 0xce1126, 0, idiv(H * 3, 4), W, H - idiv(H * 3, 4));
    }

    static mapleLeaf(g, cx, cy, r) {
        // A simplified eleven-point leaf with a stem.
        const pts = [
            [0, -1], [0.18, -0.62], [0.42, -0.72], [0.34, -0.22], [0.78, -0.42], [0.68, -0.2],
            [0.95, -0.02], [0.55, 0.28], [0.62, 0.45], [0.06, 0.38], [0.06, 0.85], [-0.06, 0.85],
            [-0.06, 0.38], [-0.62, 0.45], [-0.55, 0.28], [-0.95, -0.02], [-0.68, -0.2],
            [-0.78, -0.42], [-0.34, -0.22], [-0.42, -0.72], [-0.18, -0.62],
        ];
        const p = [];
        for (let i = 0; i < pts.length; i++) p.push(cx + pts[i][0] * r, cy + pts[i][1] * r);
        g.fill([p], 0xd80621, false);
    }
}

effects.fxflag = FlagEffect;
