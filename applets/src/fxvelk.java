import java.awt.Graphics2D;
import java.awt.Image;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import java.awt.image.DirectColorModel;
import java.awt.image.MemoryImageSource;

/**
 * Base of the pixel effects: an int[] picture of bw x bh pixels (0xRRGGBB),
 * shown enlarged to the applet size, plus the picture and palette helpers
 * that several effects share.
 */
public abstract class fxvelk extends fxshared {
    protected int bw;
    protected int bh;
    protected int[] pixels;
    protected BufferedImage buffer;

    // Where the picture is shown in the applet; the whole applet by default.
    protected int viewX;
    protected int viewY;
    protected int viewW;
    protected int viewH;

    // Size of the picture last returned by loadPixels().
    protected int picW;
    protected int picH;

    private boolean netscapeFix;
    private MemoryImageSource source;
    private Image sourceImage;

    /** Sine table: 1024 steps per turn, values -256..256. */
    protected static final int[] SIN = new int[1024];

    static {
        for (int i = 0; i < 1024; i++) {
            SIN[i] = (int) Math.round(Math.sin(i * Math.PI * 2 / 1024) * 256);
        }
    }

    protected static int sin1024(int a) {
        return SIN[a & 1023];
    }

    protected static int cos1024(int a) {
        return SIN[(a + 256) & 1023];
    }

    /** Allocates the picture; w and h are clamped to at least 1. */
    protected void setBuffer(int w, int h) {
        bw = Math.max(1, w);
        bh = Math.max(1, h);
        buffer = new BufferedImage(bw, bh, BufferedImage.TYPE_INT_RGB);
        pixels = ((DataBufferInt) buffer.getRaster().getDataBuffer()).getData();
        viewX = 0;
        viewY = 0;
        viewW = width;
        viewH = height;
        source = null;
        sourceImage = null;
    }

    /**
     * Old browsers showed 8-bit pictures with poor colours; with the fix the
     * picture goes through a direct-colour image producer, slower but exact.
     */
    protected void setNetscapeFix(boolean on) {
        netscapeFix = on;
    }

    protected abstract void renderPixels();

    protected void renderFrame(Graphics2D g) {
        if (pixels == null) {
            setBuffer(width, height);
        }
        renderPixels();
        present(g);
    }

    protected void present(Graphics2D g) {
        if (viewW != width || viewH != height || viewX != 0 || viewY != 0) {
            g.setColor(java.awt.Color.black);
            g.fillRect(0, 0, width, height);
        }
        if (netscapeFix) {
            if (source == null) {
                source = new MemoryImageSource(bw, bh,
                        new DirectColorModel(24, 0xff0000, 0xff00, 0xff), pixels, 0, bw);
                source.setAnimated(true);
                source.setFullBufferUpdates(true);
                sourceImage = createImage(source);
            } else {
                source.newPixels();
            }
            if (g.drawImage(sourceImage, viewX, viewY, viewW, viewH, null)) {
                return;
            }
        }
        g.drawImage(buffer, viewX, viewY, viewW, viewH, null);
    }

    // ------------------------------------------------------------------
    // Pictures

    /**
     * Loads a picture as pixels and sets picW/picH. When the file is missing
     * or unreadable a drawn test picture of fallbackW x fallbackH is used, so
     * the effect still runs.
     */
    protected int[] loadPixels(String name, int fallbackW, int fallbackH) {
        BufferedImage bi = loadImage(name);
        if (bi == null) {
            picW = Math.max(1, fallbackW);
            picH = Math.max(1, fallbackH);
            return makePicture(picW, picH);
        }
        picW = bi.getWidth();
        picH = bi.getHeight();
        int[] p = new int[picW * picH];
        bi.getRGB(0, 0, picW, picH, p, 0, picW);
        for (int i = 0; i < p.length; i++) {
            p[i] &= 0xffffff;
        }
        return p;
    }

    /** A picture at the buffer's size, scaled when its own size differs. */
    protected int[] loadBufferPixels(String name) {
        int[] p = loadPixels(name, bw, bh);
        return picW == bw && picH == bh ? p : scalePixels(p, picW, picH, bw, bh);
    }

    /** The background: the named picture at the buffer's size, else the plain colour. */
    protected int[] backgroundPixels(String name, int color) {
        if (name != null) {
            return loadBufferPixels(name);
        }
        int[] b = new int[bw * bh];
        java.util.Arrays.fill(b, color);
        return b;
    }

    /** A colourful stand-in picture: sky, sun, hills and a checkered floor. */
    protected static int[] makePicture(int w, int h) {
        int[] p = new int[w * h];
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                int c;
                int horizon = h * 11 / 20;
                double hill = horizon - h * 0.15 * (1 + Math.sin(x * 6.0 / w)) / 2;
                if (y < hill) {
                    int t = y * 255 / Math.max(1, horizon);
                    c = rgb(40 + t / 2, 80 + t / 3, 200 - t / 4);
                    double dx = x - w * 0.7;
                    double dy = y - h * 0.25;
                    if (dx * dx + dy * dy < (h * 0.1) * (h * 0.1)) {
                        c = 0xffe070;
                    }
                } else if (y < horizon) {
                    c = rgb(40, 120 + (int) (60 * Math.sin(x * 0.3)), 50);
                } else {
                    boolean check = (((x * 8 / Math.max(1, w)) + (y * 6 / Math.max(1, h))) & 1) == 0;
                    c = check ? 0xd04030 : 0xf0e0c0;
                }
                p[y * w + x] = c;
            }
        }
        return p;
    }

    /** Nearest-neighbour resize. */
    protected static int[] scalePixels(int[] src, int sw, int sh, int dw, int dh) {
        int[] d = new int[dw * dh];
        for (int y = 0; y < dh; y++) {
            int sy = y * sh / dh;
            for (int x = 0; x < dw; x++) {
                d[y * dw + x] = src[sy * sw + x * sw / dw];
            }
        }
        return d;
    }

    // ------------------------------------------------------------------
    // Colours

    protected static int clamp255(int v) {
        return v < 0 ? 0 : (v > 255 ? 255 : v);
    }

    protected static int rgb(int r, int g, int b) {
        return (clamp255(r) << 16) | (clamp255(g) << 8) | clamp255(b);
    }

    /** Mixes a and b; t from 0 (all a) to 256 (all b). */
    protected static int mix(int a, int b, int t) {
        int u = 256 - t;
        int r = (((a >> 16) & 255) * u + ((b >> 16) & 255) * t) >> 8;
        int g = (((a >> 8) & 255) * u + ((b >> 8) & 255) * t) >> 8;
        int bl = ((a & 255) * u + (b & 255) * t) >> 8;
        return (r << 16) | (g << 8) | bl;
    }

    /** Scales a colour by light/256 (light may exceed 256 to brighten). */
    protected static int shade(int c, int light) {
        int r = (((c >> 16) & 255) * light) >> 8;
        int g = (((c >> 8) & 255) * light) >> 8;
        int b = ((c & 255) * light) >> 8;
        return (r > 255 ? 255 : r) << 16 | (g > 255 ? 255 : g) << 8 | (b > 255 ? 255 : b);
    }

    /** A 256-entry palette through the given colours, evenly spaced. */
    protected static int[] gradient(int[] keys) {
        int[] pal = new int[256];
        if (keys.length == 1) {
            java.util.Arrays.fill(pal, keys[0]);
            return pal;
        }
        for (int i = 0; i < 256; i++) {
            int seg = i * (keys.length - 1);
            int k = seg / 255;
            if (k >= keys.length - 1) {
                pal[i] = keys[keys.length - 1];
            } else {
                int t = (seg % 255) * 256 / 255;
                pal[i] = mix(keys[k], keys[k + 1], t);
            }
        }
        return pal;
    }

    protected static int brightness(int c) {
        return (((c >> 16) & 255) * 77 + ((c >> 8) & 255) * 150 + (c & 255) * 29) >> 8;
    }

    // ------------------------------------------------------------------
    // Water surface, shared by the water and fluid effects

    /**
     * One step of the two-buffer wave equation: next = (sum of the four
     * neighbours) / 2 - next, damped by 1/2^density. Borders stay still.
     */
    protected static void rippleStep(int[] cur, int[] next, int w, int h, int density) {
        for (int y = 1; y < h - 1; y++) {
            int i = y * w + 1;
            for (int x = 1; x < w - 1; x++, i++) {
                int v = ((cur[i - 1] + cur[i + 1] + cur[i - w] + cur[i + w]) >> 1) - next[i];
                next[i] = v - (v >> density);
            }
        }
    }

    /** Pushes a round drop of the given radius and depth into a surface. */
    protected static void rippleDrop(int[] surf, int w, int h, int cx, int cy, int radius,
            int depth) {
        int r2 = radius * radius;
        for (int y = Math.max(1, cy - radius); y <= Math.min(h - 2, cy + radius); y++) {
            for (int x = Math.max(1, cx - radius); x <= Math.min(w - 2, cx + radius); x++) {
                int dx = x - cx;
                int dy = y - cy;
                int d2 = dx * dx + dy * dy;
                if (d2 <= r2) {
                    surf[y * w + x] += depth * (r2 - d2) / Math.max(1, r2);
                }
            }
        }
    }

    /** Pushes a square drop. */
    protected static void rippleSquare(int[] surf, int w, int h, int cx, int cy, int size,
            int depth) {
        for (int y = Math.max(1, cy - size); y <= Math.min(h - 2, cy + size); y++) {
            for (int x = Math.max(1, cx - size); x <= Math.min(w - 2, cx + size); x++) {
                surf[y * w + x] += depth;
            }
        }
    }

    // ------------------------------------------------------------------
    // Waving cloth, shared by the two flag effects

    /** Cells of a flag: 50 x 33, each drawn as a 3 x 3 dot pattern. */
    protected static final int CLOTH_W = 50;
    protected static final int CLOTH_H = 33;

    // Dot patterns: x,y pairs inside a 3 x 3 cell; two variants (even, odd cells).
    private static final int[][][] PATTERNS = {
        {{1, 1}, {1, 1}},
        {{0, 1, 2, 1}, {0, 1, 2, 1}},
        {{1, 0, 0, 1, 1, 1, 2, 1, 1, 2}, {1, 0, 0, 1, 1, 1, 2, 1, 1, 2}},
        {{1, 0, 0, 1, 2, 1, 1, 2}, {1, 0, 0, 1, 2, 1, 1, 2}},
        {{1, 0, 0, 2, 1, 2, 2, 2}, {1, 0, 0, 2, 1, 2, 2, 2}},
        {{0, 1, 1, 1, 2, 1}, {0, 1, 1, 1, 2, 1}},
        {{0, 0, 1, 0, 2, 0}, {0, 2, 1, 2, 2, 2}},
        {{0, 0, 2, 0, 1, 1, 0, 2, 2, 2}, {1, 0, 0, 1, 2, 1, 1, 2, 1, 1}},
    };

    /**
     * Draws a flag of CLOTH_W x CLOTH_H cell colours waving in the wind on
     * the back colour. The pole side (left) is held; the waves grow towards
     * the free end. wind is the amplitude in pixels (0..20).
     */
    protected void drawCloth(int[] cells, int wind, int speed, int curve, int pattern,
            int back) {
        java.util.Arrays.fill(pixels, back);
        int[] dots = PATTERNS[Math.max(0, Math.min(PATTERNS.length - 1, pattern))][0];
        int[] odd = PATTERNS[Math.max(0, Math.min(PATTERNS.length - 1, pattern))][1];
        double t = frameCount * speed * 0.05;
        double k = curve * 0.12;
        int ox = (bw - CLOTH_W * 3) / 2;
        int oy = (bh - CLOTH_H * 3) / 2;
        for (int j = 0; j < CLOTH_H; j++) {
            for (int i = 0; i < CLOTH_W; i++) {
                double hold = i / (double) CLOTH_W;
                double a = t - i * k - j * k * 0.35;
                double s = Math.sin(a);
                int dx = (int) Math.round(wind * 0.5 * hold * Math.sin(a * 0.7));
                int dy = (int) Math.round(wind * hold * s);
                // Folds facing the light are brighter, the others darker.
                int light = 256 + (int) (Math.cos(a) * (40 + wind * 5) * hold);
                int c = shade(cells[j * CLOTH_W + i], light);
                int[] p = ((i + j) & 1) == 0 ? dots : odd;
                int x0 = ox + i * 3 + dx;
                int y0 = oy + j * 3 + dy;
                for (int d = 0; d < p.length; d += 2) {
                    int x = x0 + p[d];
                    int y = y0 + p[d + 1];
                    if (x >= 0 && x < bw && y >= 0 && y < bh) {
                        pixels[y * bw + x] = c;
                    }
                }
            }
        }
    }

    // ------------------------------------------------------------------
    // Textured triangles with perspective, for the cube effects

    /**
     * Fills a triangle of screen points (x, y) with depth z (> 0), mapping
     * texture coordinates (u, v) with perspective correction. light scales
     * the texture (256 = as is). When ids is given, id is written into it for
     * every pixel drawn, so the caller can tell what lies under the mouse.
     */
    protected void texturedTriangle(double[] x, double[] y, double[] z, double[] u, double[] v,
            int[] tex, int tw, int th, int light, byte[] ids, int id) {
        int a = 0;
        int b = 1;
        int c = 2;
        if (y[b] < y[a]) {
            int t = a;
            a = b;
            b = t;
        }
        if (y[c] < y[a]) {
            int t = a;
            a = c;
            c = t;
        }
        if (y[c] < y[b]) {
            int t = b;
            b = c;
            c = t;
        }
        if (y[c] - y[a] < 1e-9) {
            return;
        }
        double[] iz = {1 / z[a], 1 / z[b], 1 / z[c]};
        double[] uz = {u[a] * iz[0], u[b] * iz[1], u[c] * iz[2]};
        double[] vz = {v[a] * iz[0], v[b] * iz[1], v[c] * iz[2]};
        double[] xs = {x[a], x[b], x[c]};
        double[] ys = {y[a], y[b], y[c]};
        int y0 = Math.max(0, (int) Math.ceil(ys[0]));
        int y2 = Math.min(bh - 1, (int) Math.ceil(ys[2]) - 1);
        int um = tw - 1;
        int vm = th - 1;
        boolean pow2 = (tw & um) == 0 && (th & vm) == 0;
        for (int py = y0; py <= y2; py++) {
            // Long edge a-c, and the short edge a-b or b-c.
            double tl = (py - ys[0]) / (ys[2] - ys[0]);
            double xl = xs[0] + (xs[2] - xs[0]) * tl;
            double izl = iz[0] + (iz[2] - iz[0]) * tl;
            double uzl = uz[0] + (uz[2] - uz[0]) * tl;
            double vzl = vz[0] + (vz[2] - vz[0]) * tl;
            int s0;
            int s1;
            double ts;
            if (py < ys[1]) {
                s0 = 0;
                s1 = 1;
            } else {
                s0 = 1;
                s1 = 2;
            }
            double dy = ys[s1] - ys[s0];
            ts = dy < 1e-9 ? 0 : (py - ys[s0]) / dy;
            double xr = xs[s0] + (xs[s1] - xs[s0]) * ts;
            double izr = iz[s0] + (iz[s1] - iz[s0]) * ts;
            double uzr = uz[s0] + (uz[s1] - uz[s0]) * ts;
            double vzr = vz[s0] + (vz[s1] - vz[s0]) * ts;
            if (xr < xl) {
                double t = xl;
                xl = xr;
                xr = t;
                t = izl;
                izl = izr;
                izr = t;
                t = uzl;
                uzl = uzr;
                uzr = t;
                t = vzl;
                vzl = vzr;
                vzr = t;
            }
            int px0 = Math.max(0, (int) Math.ceil(xl));
            int px1 = Math.min(bw - 1, (int) Math.ceil(xr) - 1);
            if (px1 < px0) {
                continue;
            }
            double w = xr - xl < 1e-9 ? 1 : xr - xl;
            double diz = (izr - izl) / w;
            double duz = (uzr - uzl) / w;
            double dvz = (vzr - vzl) / w;
            double off = px0 - xl;
            double cz = izl + diz * off;
            double cu = uzl + duz * off;
            double cv = vzl + dvz * off;
            int o = py * bw;
            for (int px = px0; px <= px1; px++) {
                int tu = (int) (cu / cz);
                int tv = (int) (cv / cz);
                if (pow2) {
                    tu &= um;
                    tv &= vm;
                } else {
                    tu = tu < 0 ? 0 : (tu > um ? um : tu);
                    tv = tv < 0 ? 0 : (tv > vm ? vm : tv);
                }
                int col = tex[tv * tw + tu];
                pixels[o + px] = light == 256 ? col : shade(col, light);
                if (ids != null) {
                    ids[o + px] = (byte) id;
                }
                cz += diz;
                cu += duz;
                cv += dvz;
            }
        }
    }

    // Cube corners and faces (corner indices counter-clockwise seen from outside).
    private static final int[][] CUBE_CORNERS = {
        {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
        {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1},
    };
    private static final int[][] CUBE_FACES = {
        {0, 1, 2, 3}, {5, 4, 7, 6}, {4, 0, 3, 7}, {1, 5, 6, 2}, {4, 5, 1, 0}, {3, 2, 6, 7},
    };

    /**
     * Draws a cube turned by the three angles (radians), one texture per
     * face. With light on, a face facing the viewer gets up to lmax and one
     * seen edge-on lmin (256 = unchanged), scaled by power (percent).
     */
    protected void drawCube(double ax, double ay, double az, int[][] tex, int[] tw, int[] th,
            boolean lit, int lmin, int lmax, int power, byte[] ids) {
        double[][] p = new double[8][3];
        double ca = Math.cos(ax);
        double sa = Math.sin(ax);
        double cb = Math.cos(ay);
        double sb = Math.sin(ay);
        double cc = Math.cos(az);
        double sc = Math.sin(az);
        for (int i = 0; i < 8; i++) {
            double x = CUBE_CORNERS[i][0];
            double y = CUBE_CORNERS[i][1];
            double z = CUBE_CORNERS[i][2];
            double y1 = y * ca - z * sa;
            double z1 = y * sa + z * ca;
            double x2 = x * cb + z1 * sb;
            double z2 = -x * sb + z1 * cb;
            p[i][0] = x2 * cc - y1 * sc;
            p[i][1] = x2 * sc + y1 * cc;
            p[i][2] = z2 + 4.2;
        }
        double f = Math.min(bw, bh) * 1.25;
        double[] sx = new double[8];
        double[] sy = new double[8];
        for (int i = 0; i < 8; i++) {
            sx[i] = bw / 2.0 + p[i][0] * f / p[i][2];
            sy[i] = bh / 2.0 + p[i][1] * f / p[i][2];
        }
        double[] tx = new double[3];
        double[] ty = new double[3];
        double[] tz = new double[3];
        double[] tu = new double[3];
        double[] tv = new double[3];
        for (int fi = 0; fi < 6; fi++) {
            int[] q = CUBE_FACES[fi];
            // Seen from behind: skip.
            double cross = (sx[q[1]] - sx[q[0]]) * (sy[q[2]] - sy[q[0]])
                    - (sy[q[1]] - sy[q[0]]) * (sx[q[2]] - sx[q[0]]);
            if (cross <= 0) {
                continue;
            }
            int light = 256;
            if (lit) {
                // Face normal, facing the viewer when its z is negative.
                double ux = p[q[1]][0] - p[q[0]][0];
                double uy = p[q[1]][1] - p[q[0]][1];
                double uz = p[q[1]][2] - p[q[0]][2];
                double vx = p[q[3]][0] - p[q[0]][0];
                double vy = p[q[3]][1] - p[q[0]][1];
                double vz = p[q[3]][2] - p[q[0]][2];
                double nz = ux * vy - uy * vx;
                double nx = uy * vz - uz * vy;
                double ny = uz * vx - ux * vz;
                double len = Math.sqrt(nx * nx + ny * ny + nz * nz);
                // Light from the viewer's upper left.
                double dot = Math.abs((nx * -0.3 + ny * -0.4 + nz * -0.87) / len);
                light = (int) (lmin + (lmax - lmin) * dot * power / 100.0);
                light = Math.max(0, Math.min(511, light));
            }
            int w = tw[fi];
            int h = th[fi];
            double[] cu = {0, w - 0.001, w - 0.001, 0};
            double[] cv = {0, 0, h - 0.001, h - 0.001};
            for (int t = 0; t < 2; t++) {
                int[] k = t == 0 ? new int[] {0, 1, 2} : new int[] {0, 2, 3};
                for (int m = 0; m < 3; m++) {
                    tx[m] = sx[q[k[m]]];
                    ty[m] = sy[q[k[m]]];
                    tz[m] = p[q[k[m]]][2];
                    tu[m] = cu[k[m]];
                    tv[m] = cv[k[m]];
                }
                texturedTriangle(tx, ty, tz, tu, tv, tex[fi], w, h, light, ids, fi + 1);
            }
        }
    }
}
