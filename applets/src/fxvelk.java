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

    /** The smallest power of two from v up, at most 1024. */
    protected static int pow2Ceil(int v) {
        int p = 1;
        while (p < v && p < 1024) {
            p *= 2;
        }
        return p;
    }

    /**
     * Filtered resize: each target pixel is the mean of the source pixels it
     * covers when shrinking, and a bilinear blend of the nearest four when
     * growing, so a picture fitted to a texture keeps its details smooth.
     */
    protected static int[] scalePixelsSmooth(int[] src, int sw, int sh, int dw, int dh) {
        int[][] fx = resampleWeights(sw, dw);
        int[][] fy = resampleWeights(sh, dh);
        int[] rows = new int[sh * dw];
        for (int y = 0; y < sh; y++) {
            for (int x = 0; x < dw; x++) {
                rows[y * dw + x] = resampleOne(src, y * sw, 1, fx, x);
            }
        }
        int[] d = new int[dw * dh];
        for (int y = 0; y < dh; y++) {
            for (int x = 0; x < dw; x++) {
                d[y * dw + x] = resampleOne(rows, x, dw, fy, y);
            }
        }
        return d;
    }

    /**
     * Resize weights along one axis from s to d pixels: for each target
     * index i its first source index ([0][i]), their count ([1][i]) and
     * their weights in 4096ths ([2], stride [3][0]).
     */
    private static int[][] resampleWeights(int s, int d) {
        int stride = d < s ? s / d + 2 : 2;
        int[] first = new int[d];
        int[] count = new int[d];
        int[] w = new int[d * stride];
        for (int i = 0; i < d; i++) {
            if (d < s) {
                // Target i covers [i * s, (i + 1) * s), source k [k * d, (k + 1) * d).
                int k0 = i * s / d;
                int k1 = ((i + 1) * s - 1) / d;
                first[i] = k0;
                count[i] = k1 - k0 + 1;
                int sum = 0;
                for (int k = k0; k <= k1; k++) {
                    int part = Math.min((k + 1) * d, (i + 1) * s) - Math.max(k * d, i * s);
                    int wk = k == k1 ? 4096 - sum : part * 4096 / s;
                    w[i * stride + k - k0] = wk;
                    sum += wk;
                }
            } else {
                // The target pixel's centre in source pixels, in 4096ths, less half a pixel.
                long p = Math.floorDiv(((2L * i + 1) * s - d) * 4096, 2L * d);
                int k = (int) (p >> 12);
                int f = (int) (p - ((long) k << 12));
                first[i] = k;
                count[i] = 2;
                w[i * stride] = 4096 - f;
                w[i * stride + 1] = f;
            }
        }
        return new int[][] {first, count, w, {stride, s}};
    }

    /** One resized pixel: the weighted source pixels at base + k * step. */
    private static int resampleOne(int[] src, int base, int step, int[][] f, int i) {
        int stride = f[3][0];
        int last = f[3][1] - 1;
        int r = 2048;
        int g = 2048;
        int b = 2048;
        for (int j = 0; j < f[1][i]; j++) {
            int k = f[0][i] + j;
            int c = src[base + (k < 0 ? 0 : (k > last ? last : k)) * step];
            int wk = f[2][i * stride + j];
            r += ((c >> 16) & 255) * wk;
            g += ((c >> 8) & 255) * wk;
            b += (c & 255) * wk;
        }
        return ((r >> 12) << 16) | ((g >> 12) << 8) | (b >> 12);
    }

    // ------------------------------------------------------------------
    // Filtered texture lookups. A texture seen smaller than its texels shows
    // their mean colours instead of moire, one seen larger is smooth. The
    // coordinates are in 1/256 texel and all steps are integer, so every
    // implementation of an effect draws the same pixels.

    /**
     * The mip chain of a w x h texture (powers of two) in one array: the
     * texture, then its halvings down to 1 x 1, each texel the rounded mean
     * of four. The array starts with the number of levels and, per level,
     * where its texels start and the log2 of its width and of its height.
     */
    protected static int[] mipChain(int[] tex, int w, int h) {
        return chain(tex, w, h, false);
    }

    /** The same for a grey texture of values 0..255. */
    protected static int[] greyMipChain(int[] tex, int w, int h) {
        return chain(tex, w, h, true);
    }

    private static int[] chain(int[] tex, int w, int h, boolean grey) {
        int wb = 31 - Integer.numberOfLeadingZeros(w);
        int hb = 31 - Integer.numberOfLeadingZeros(h);
        int n = Math.max(wb, hb) + 1;
        int size = 1 + 3 * n;
        for (int k = 0; k < n; k++) {
            size += 1 << (Math.max(0, wb - k) + Math.max(0, hb - k));
        }
        int[] m = new int[size];
        m[0] = n;
        int at = 1 + 3 * n;
        for (int k = 0; k < n; k++) {
            int dwb = Math.max(0, wb - k);
            int dhb = Math.max(0, hb - k);
            m[1 + 3 * k] = at;
            m[2 + 3 * k] = dwb;
            m[3 + 3 * k] = dhb;
            if (k == 0) {
                System.arraycopy(tex, 0, m, at, w * h);
            } else {
                int src = m[1 + 3 * (k - 1)];
                int sw = 1 << m[2 + 3 * (k - 1)];
                int sh = 1 << m[3 + 3 * (k - 1)];
                for (int y = 0; y < 1 << dhb; y++) {
                    int r0 = src + Math.min(2 * y, sh - 1) * sw;
                    int r1 = src + Math.min(2 * y + 1, sh - 1) * sw;
                    for (int x = 0; x < 1 << dwb; x++) {
                        int x0 = Math.min(2 * x, sw - 1);
                        int x1 = Math.min(2 * x + 1, sw - 1);
                        int a = m[r0 + x0];
                        int b = m[r0 + x1];
                        int c = m[r1 + x0];
                        int e = m[r1 + x1];
                        int t;
                        if (grey) {
                            t = (a + b + c + e + 2) >> 2;
                        } else {
                            int rb = (a & 0xff00ff) + (b & 0xff00ff) + (c & 0xff00ff)
                                    + (e & 0xff00ff) + 0x20002;
                            int g = (a & 0xff00) + (b & 0xff00) + (c & 0xff00) + (e & 0xff00)
                                    + 0x200;
                            t = ((rb >> 2) & 0xff00ff) | ((g >> 2) & 0xff00);
                        }
                        m[at + (y << dwb) + x] = t;
                    }
                }
            }
            at += 1 << (dwb + dhb);
        }
        return m;
    }

    /**
     * The level of detail for a footprint of rho/256 texels per pixel: the
     * mip level above bit 7, the blend towards the next level in bits 0..6.
     * It is half a level sharper than the footprint, and two levels are
     * blended only about midway between them: cheaper than blending
     * everywhere, and a change of level still does not show.
     */
    protected static int mipLod(int rho) {
        rho = (rho >> 8) * 181 + (((rho & 255) * 181) >> 8);
        if (rho <= 256) {
            return 0;
        }
        int level = 23 - Integer.numberOfLeadingZeros(rho);
        int f = (rho >> (level + 1)) - 128;
        return f < 32 ? level << 7 : (f >= 96 ? (level + 1) << 7 : (level << 7) | ((f - 32) << 1));
    }

    /**
     * Levels of detail of a w x h picture whose pixels show the texture at
     * (u, v) texels: from the largest step to the next pixel across or down.
     * Steps in u go the short way round a turn of `turn` texels, after which
     * the texture repeats.
     */
    protected static void lodFromSteps(int[] lod, double[] u, double[] v, int w, int h, int turn) {
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                int i = y * w + x;
                int ix = x + 1 < w ? i + 1 : (x > 0 ? i - 1 : i);
                int iy = y + 1 < h ? i + w : (y > 0 ? i - w : i);
                double across = Math.max(Math.abs(turnStep(u[ix] - u[i], turn)),
                        Math.abs(v[ix] - v[i]));
                double down = Math.max(Math.abs(turnStep(u[iy] - u[i], turn)),
                        Math.abs(v[iy] - v[i]));
                lod[i] = mipLod((int) (Math.max(across, down) * 256));
            }
        }
    }

    private static double turnStep(double d, int turn) {
        return d - Math.floor(d / turn + 0.5) * turn;
    }

    /** From colour a to b by f/128 (f 0..128), channel by channel. */
    protected static int lerp7(int a, int b, int f) {
        int g = 128 - f;
        return ((((a & 0xff00ff) * g + (b & 0xff00ff) * f) >> 7) & 0xff00ff)
                | ((((a & 0xff00) * g + (b & 0xff00) * f) >> 7) & 0xff00);
    }

    /** Colours a, b (the next across), c (the next down) and d weighed by fu, fv (0..127). */
    protected static int blend4(int a, int b, int c, int d, int fu, int fv) {
        int w11 = (fu * fv) >> 7;
        int w10 = fu - w11;
        int w01 = fv - w11;
        int w00 = 128 - fu - fv + w11;
        return ((((a & 0xff00ff) * w00 + (b & 0xff00ff) * w10 + (c & 0xff00ff) * w01
                + (d & 0xff00ff) * w11) >> 7) & 0xff00ff)
                | ((((a & 0xff00) * w00 + (b & 0xff00) * w10 + (c & 0xff00) * w01
                + (d & 0xff00) * w11) >> 7) & 0xff00);
    }

    /** Bilinear lookup in level k of a repeating mip chain; u, v in 1/256 texel of level 0. */
    private static int levelWrap(int[] m, int k, int u, int v) {
        int o = m[1 + 3 * k];
        int wb = m[2 + 3 * k];
        int hb = m[3 + 3 * k];
        u = (u >> k) - 128;
        v = (v >> k) - 128;
        int um = (1 << wb) - 1;
        int vm = (1 << hb) - 1;
        int x0 = (u >> 8) & um;
        int x1 = (x0 + 1) & um;
        int r0 = o + (((v >> 8) & vm) << wb);
        int r1 = o + ((((v >> 8) + 1) & vm) << wb);
        return blend4(m[r0 + x0], m[r0 + x1], m[r1 + x0], m[r1 + x1], (u >> 1) & 127,
                (v >> 1) & 127);
    }

    /** Bilinear lookup in level k of a mip chain whose edge texels go on outside it. */
    private static int levelClamp(int[] m, int k, int u, int v) {
        int o = m[1 + 3 * k];
        int wb = m[2 + 3 * k];
        int w = 1 << wb;
        int h = 1 << m[3 + 3 * k];
        u = (u >> k) - 128;
        v = (v >> k) - 128;
        int iu = u >> 8;
        int iv = v >> 8;
        int x0 = iu < 0 ? 0 : (iu >= w ? w - 1 : iu);
        int x1 = iu < -1 ? 0 : (iu >= w - 1 ? w - 1 : iu + 1);
        int r0 = o + ((iv < 0 ? 0 : (iv >= h ? h - 1 : iv)) << wb);
        int r1 = o + ((iv < -1 ? 0 : (iv >= h - 1 ? h - 1 : iv + 1)) << wb);
        return blend4(m[r0 + x0], m[r0 + x1], m[r1 + x0], m[r1 + x1], (u >> 1) & 127,
                (v >> 1) & 127);
    }

    /** Lookup in a repeating texture's mip chain at the given level of detail. */
    protected static int mipWrap(int[] m, int u, int v, int lod) {
        int k = lod >> 7;
        int last = m[0] - 1;
        if (k >= last) {
            return m[m[1 + 3 * last]];
        }
        int c = levelWrap(m, k, u, v);
        int f = lod & 127;
        return f == 0 ? c : lerp7(c, levelWrap(m, k + 1, u, v), f);
    }

    /** Lookup in the mip chain of a texture whose edges go on outside it. */
    protected static int mipClamp(int[] m, int u, int v, int lod) {
        int k = lod >> 7;
        int last = m[0] - 1;
        if (k >= last) {
            return m[m[1 + 3 * last]];
        }
        int c = levelClamp(m, k, u, v);
        int f = lod & 127;
        return f == 0 ? c : lerp7(c, levelClamp(m, k + 1, u, v), f);
    }

    /** Bilinear lookup in level k of a repeating grey mip chain: the value in 1/128 steps. */
    private static int greyLevelWrap(int[] m, int k, int u, int v) {
        int o = m[1 + 3 * k];
        int wb = m[2 + 3 * k];
        int hb = m[3 + 3 * k];
        u = (u >> k) - 128;
        v = (v >> k) - 128;
        int um = (1 << wb) - 1;
        int vm = (1 << hb) - 1;
        int x0 = (u >> 8) & um;
        int x1 = (x0 + 1) & um;
        int r0 = o + (((v >> 8) & vm) << wb);
        int r1 = o + ((((v >> 8) + 1) & vm) << wb);
        int fu = (u >> 1) & 127;
        int a = m[r0 + x0];
        int c = m[r1 + x0];
        int top = (a << 7) + (m[r0 + x1] - a) * fu;
        int bottom = (c << 7) + (m[r1 + x1] - c) * fu;
        return top + (((bottom - top) * ((v >> 1) & 127)) >> 7);
    }

    /** Lookup in a repeating grey texture's mip chain: the value in 1/128 steps. */
    protected static int greyMipWrap(int[] m, int u, int v, int lod) {
        int k = lod >> 7;
        int last = m[0] - 1;
        if (k >= last) {
            return m[m[1 + 3 * last]] << 7;
        }
        int c = greyLevelWrap(m, k, u, v);
        int f = lod & 127;
        return f == 0 ? c : c + (((greyLevelWrap(m, k + 1, u, v) - c) * f) >> 7);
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
    // Smooth outlines. Shapes are filled pixel by pixel (a pixel belongs to
    // the shape its centre lies in); their outlines are noted on the way.
    // Afterwards every pixel an outline passes through takes on the colour
    // across the outline by the share of the pixel lying on that side, so
    // edges show no stair steps. Positions are in 1/256 pixel, all steps
    // integer.

    // Per outline: x0, y0, x1, y1 (1/256 pixel), the side the shape lies
    // on (1: towards larger y, or x for steep outlines; 0: smaller) and its owner.
    private int[] edges = new int[7 * 64];
    private int edgeCount;
    private int[] blendAt = new int[64];
    private int[] blendColor = new int[64];

    /** Forgets the outlines noted so far. */
    protected void clearEdges() {
        edgeCount = 0;
    }

    /**
     * Notes the outline from (x0, y0) to (x1, y1) of a shape lying towards
     * (xi, yi), whose pixels carry owner in the owners array given to
     * smoothEdges. Pixel centres are at whole numbers.
     */
    protected void addEdge(double x0, double y0, double x1, double y1, double xi, double yi,
            int owner) {
        double dx = x1 - x0;
        double dy = y1 - y0;
        if (!(Math.abs(x0) < 1e9 && Math.abs(y0) < 1e9 && Math.abs(dx) < 1e9
                && Math.abs(dy) < 1e9)) {
            return;
        }
        double cross = dx * (yi - y0) - dy * (xi - x0);
        boolean steep = Math.abs(dy) > Math.abs(dx);
        int side = (steep ? cross * dy < 0 : cross * dx > 0) ? 1 : 0;
        // Only the part over the picture, with a pixel to spare.
        double t0 = 0;
        double t1 = 1;
        for (int k = 0; k < 4; k++) {
            double d = k == 0 ? -dx : (k == 1 ? dx : (k == 2 ? -dy : dy));
            double q = k == 0 ? x0 + 1 : (k == 1 ? bw - x0 : (k == 2 ? y0 + 1 : bh - y0));
            if (d == 0) {
                if (q < 0) {
                    return;
                }
            } else if (d < 0) {
                t0 = Math.max(t0, q / d);
            } else {
                t1 = Math.min(t1, q / d);
            }
        }
        if (t0 > t1) {
            return;
        }
        if (edges.length < (edgeCount + 1) * 7) {
            edges = java.util.Arrays.copyOf(edges, edges.length * 2);
        }
        int e = edgeCount * 7;
        edges[e] = (int) Math.floor((t0 > 0 ? x0 + dx * t0 : x0) * 256);
        edges[e + 1] = (int) Math.floor((t0 > 0 ? y0 + dy * t0 : y0) * 256);
        edges[e + 2] = (int) Math.floor((t1 < 1 ? x0 + dx * t1 : x1) * 256);
        edges[e + 3] = (int) Math.floor((t1 < 1 ? y0 + dy * t1 : y1) * 256);
        edges[e + 4] = side;
        edges[e + 5] = owner;
        edges[e + 6] = steep ? 1 : 0;
        edgeCount++;
    }

    /**
     * Blends the pixels the noted outlines pass through: where the pixel on
     * the shape's side belongs to the outline's owner and the one across
     * does not, the one the outline runs through takes on some of the other.
     */
    protected void smoothEdges(int[] owners) {
        int n = 0;
        for (int k = 0; k < edgeCount; k++) {
            int e = k * 7;
            boolean steep = edges[e + 6] == 1;
            // Walk along the major axis (a) and find the minor (b) position.
            int a0 = edges[e + (steep ? 1 : 0)];
            int b0 = edges[e + (steep ? 0 : 1)];
            int a1 = edges[e + (steep ? 3 : 2)];
            int b1 = edges[e + (steep ? 2 : 3)];
            if (a1 < a0) {
                int t = a0;
                a0 = a1;
                a1 = t;
                t = b0;
                b0 = b1;
                b1 = t;
            }
            long da = (long) a1 - a0;
            if (da == 0) {
                continue;
            }
            long db = (long) b1 - b0;
            int side = edges[e + 4];
            int owner = edges[e + 5];
            int aMax = (steep ? bh : bw) - 1;
            int bMax = (steep ? bw : bh) - 1;
            int from = Math.max(0, (a0 + 255) >> 8);
            int to = Math.min(aMax, a1 >> 8);
            for (int a = from; a <= to; a++) {
                // The outline's minor position here, in 1/65536 pixel.
                int b = (int) (((long) b0 << 8) + (((long) a * 256 - a0) * db << 8) / da);
                int lo = b >> 16;
                int frac = (b >> 8) & 255;
                if (lo < 0 || lo >= bMax) {
                    continue;
                }
                int pLo = steep ? a * bw + lo : lo * bw + a;
                int pHi = steep ? pLo + 1 : pLo + bw;
                int in = side == 1 ? pHi : pLo;
                int out = side == 1 ? pLo : pHi;
                if (owners[in] != owner || owners[out] == owner) {
                    continue;
                }
                // The pixel the outline runs through, and how much of it lies across.
                int at = frac < 128 ? pLo : pHi;
                int across = frac < 128 ? pHi : pLo;
                int share = frac < 128 ? 128 - frac : frac - 128;
                if (share == 0) {
                    continue;
                }
                if (n == blendAt.length) {
                    blendAt = java.util.Arrays.copyOf(blendAt, n * 2);
                    blendColor = java.util.Arrays.copyOf(blendColor, n * 2);
                }
                blendAt[n] = at;
                blendColor[n] = mix(pixels[at], pixels[across], share);
                n++;
            }
        }
        for (int k = 0; k < n; k++) {
            pixels[blendAt[k]] = blendColor[k];
        }
    }

    // ------------------------------------------------------------------
    // Water surface, shared by the water and fluid effects

    /**
     * One step of the two-buffer wave equation: next = (sum of the four
     * neighbours) / 2 - next, damped by 1/2^density. Borders stay still.
     */
    private static void rippleStep(int[] cur, int[] next, int w, int h, int density) {
        for (int y = 1; y < h - 1; y++) {
            int i = y * w + 1;
            for (int x = 1; x < w - 1; x++, i++) {
                int v = ((cur[i - 1] + cur[i + 1] + cur[i - w] + cur[i + w]) >> 1) - next[i];
                next[i] = v - (v >> density);
            }
        }
    }

    /** Pushes a round drop of the given radius and depth into a surface. */
    private static void rippleDrop(int[] surf, int w, int h, int cx, int cy, int radius,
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
    private static void rippleSquare(int[] surf, int w, int h, int cx, int cy, int size,
            int depth) {
        for (int y = Math.max(1, cy - size); y <= Math.min(h - 2, cy + size); y++) {
            for (int x = Math.max(1, cx - size); x <= Math.min(w - 2, cx + size); x++) {
                surf[y * w + x] += depth;
            }
        }
    }

    // The heights of the surface now and one step before: the wave equation
    // needs both. Same size as the buffer.
    protected int[] waves;
    private int[] wavesBefore;
    // What both water effects read: the design show, how fast the waves die
    // away (2..6, higher runs further), the fish, the rain and the square drops.
    protected boolean autoDesign;
    private int waveDamping;
    protected int fishNum;
    protected int rainSize;
    protected int rainFactor;
    protected int squareSize;
    protected int squareFactor;

    /**
     * Reads the settings both water effects take, with the effect's own
     * defaults for the design show and the rain, and makes a still surface
     * of the buffer's size.
     */
    protected void initWaves(boolean auto, int rainSize, int rainFactor, int squareSize,
            int squareFactor) {
        autoDesign = boolParam("autodesign", auto);
        waveDamping = intParam("density", 4, 2, 6);
        fishNum = intParam("fishnum", 1, 0, 2);
        this.rainSize = intParam("rainsize", rainSize, 0, 128);
        this.rainFactor = intParam("rainfactor", rainFactor, 0, 1000);
        this.squareSize = intParam("srainsize", squareSize, 0, 4);
        this.squareFactor = intParam("srainfactor", squareFactor, 0, 1000);
        waves = new int[bw * bh];
        wavesBefore = new int[bw * bh];
    }

    /** Moves the waves on by one step. */
    protected void stepWaves() {
        rippleStep(waves, wavesBefore, bw, bh, waveDamping);
        int[] t = waves;
        waves = wavesBefore;
        wavesBefore = t;
    }

    /** Pushes a round drop into the surface. */
    protected void drop(int x, int y, int radius, int depth) {
        rippleDrop(waves, bw, bh, x, y, radius, depth);
    }

    /** Pushes a square drop into the surface. */
    protected void squareDrop(int x, int y, int size, int depth) {
        rippleSquare(waves, bw, bh, x, y, size, depth);
    }

    /**
     * Rain: perHundred drops in a hundred frames, perHundred / 100 every
     * frame and one more by a chance of the rest in a hundred, each a round
     * drop at a random place.
     */
    protected void rain(java.util.Random rnd, int perHundred, int radius, int depth) {
        int drops = perHundred / 100 + (rnd.nextInt(100) < perHundred % 100 ? 1 : 0);
        for (int d = 0; d < drops; d++) {
            drop(rnd.nextInt(bw), rnd.nextInt(bh), radius, depth);
        }
    }

    /** As rain(), with square drops. */
    protected void squareRain(java.util.Random rnd, int perHundred, int size, int depth) {
        int drops = perHundred / 100 + (rnd.nextInt(100) < perHundred % 100 ? 1 : 0);
        for (int d = 0; d < drops; d++) {
            squareDrop(rnd.nextInt(bw), rnd.nextInt(bh), size, depth);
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

    // What the dots of the cloth leave in each pixel: colour sums and cover,
    // in 1/256 of a pixel.
    private int[] clothR;
    private int[] clothG;
    private int[] clothB;
    private int[] clothCover;

    // How the flag waves and on what, as initCloth() read it.
    private int clothBack;
    private int clothPattern;
    private int clothSpeed;
    private int clothCurve;
    private int clothWind;

    /**
     * Reads what both flags take (resolution, background, dot pattern, speed,
     * curve and wind) and makes the buffer.
     */
    protected void initCloth() {
        int res = intParam("res", 1, 1, 8);
        clothBack = colorParam("backR", "backG", "backB", 0x000040);
        clothPattern = intParam("pattern", 7, 0, 7);
        clothSpeed = intParam("speed", 3, 1, 8);
        clothCurve = intParam("curve", 3, 1, 5);
        clothWind = intParam("wind", 8, 0, 20);
        setBuffer(width / res, height / res);
    }

    /** Draws the flag's cells waving as initCloth() read. */
    protected void drawCloth(int[] cells) {
        waveCloth(cells, clothWind, clothSpeed, clothCurve, clothPattern, clothBack);
    }

    /**
     * Draws a flag of CLOTH_W x CLOTH_H cell colours waving in the wind on
     * the back colour. The pole side (left) is held; the waves grow towards
     * the free end. wind is the amplitude in pixels (0..20). Each dot is a
     * pixel-sized square placed to 1/256 pixel and spread over the pixels it
     * covers by their shares, so the cloth waves smoothly without steps.
     */
    private void waveCloth(int[] cells, int wind, int speed, int curve, int pattern, int back) {
        java.util.Arrays.fill(pixels, back);
        int n = bw * bh;
        if (clothCover == null || clothCover.length != n) {
            clothR = new int[n];
            clothG = new int[n];
            clothB = new int[n];
            clothCover = new int[n];
        }
        int[] dots = PATTERNS[Math.max(0, Math.min(PATTERNS.length - 1, pattern))][0];
        int[] odd = PATTERNS[Math.max(0, Math.min(PATTERNS.length - 1, pattern))][1];
        double t = frameCount * speed * 0.05;
        double k = curve * 0.12;
        int ox = (bw - CLOTH_W * 3) / 2;
        int oy = (bh - CLOTH_H * 3) / 2;
        // The pixels touched, to blend back onto the background.
        int left = bw;
        int top = bh;
        int right = -1;
        int bottom = -1;
        for (int j = 0; j < CLOTH_H; j++) {
            for (int i = 0; i < CLOTH_W; i++) {
                double hold = i / (double) CLOTH_W;
                double a = t - i * k - j * k * 0.35;
                double s = Math.sin(a);
                int dx = (int) Math.floor(wind * 0.5 * hold * Math.sin(a * 0.7) * 256);
                int dy = (int) Math.floor(wind * hold * s * 256);
                // Folds facing the light are brighter, the others darker.
                int light = 256 + (int) (Math.cos(a) * (40 + wind * 5) * hold);
                int c = shade(cells[j * CLOTH_W + i], light);
                int cr = (c >> 16) & 255;
                int cg = (c >> 8) & 255;
                int cb = c & 255;
                int[] p = ((i + j) & 1) == 0 ? dots : odd;
                int x0 = ((ox + i * 3) << 8) + dx;
                int y0 = ((oy + j * 3) << 8) + dy;
                for (int d = 0; d < p.length; d += 2) {
                    int x = x0 + (p[d] << 8);
                    int y = y0 + (p[d + 1] << 8);
                    int fx = x & 255;
                    int fy = y & 255;
                    x >>= 8;
                    y >>= 8;
                    for (int q = 0; q < 4; q++) {
                        int px = x + (q & 1);
                        int py = y + (q >> 1);
                        int w = ((q & 1) == 0 ? 256 - fx : fx) * ((q >> 1) == 0 ? 256 - fy : fy) >> 8;
                        if (w == 0 || px < 0 || px >= bw || py < 0 || py >= bh) {
                            continue;
                        }
                        int at = py * bw + px;
                        clothR[at] += cr * w;
                        clothG[at] += cg * w;
                        clothB[at] += cb * w;
                        clothCover[at] += w;
                        left = Math.min(left, px);
                        right = Math.max(right, px);
                        top = Math.min(top, py);
                        bottom = Math.max(bottom, py);
                    }
                }
            }
        }
        int br = (back >> 16) & 255;
        int bg = (back >> 8) & 255;
        int bb = back & 255;
        for (int y = top; y <= bottom; y++) {
            for (int x = left; x <= right; x++) {
                int at = y * bw + x;
                int cover = clothCover[at];
                if (cover == 0) {
                    continue;
                }
                int r;
                int g;
                int b;
                if (cover >= 256) {
                    // Dots overlap: their mean.
                    r = (clothR[at] + cover / 2) / cover;
                    g = (clothG[at] + cover / 2) / cover;
                    b = (clothB[at] + cover / 2) / cover;
                } else {
                    r = (clothR[at] + br * (256 - cover)) >> 8;
                    g = (clothG[at] + bg * (256 - cover)) >> 8;
                    b = (clothB[at] + bb * (256 - cover)) >> 8;
                }
                pixels[at] = (r << 16) | (g << 8) | b;
                clothR[at] = 0;
                clothG[at] = 0;
                clothB[at] = 0;
                clothCover[at] = 0;
            }
        }
    }

    // ------------------------------------------------------------------
    // The cube effects: a textured cube turning over a background

    /**
     * Fills a triangle of screen points (x, y) with depth z (> 0), mapping
     * texture coordinates (u, v) with perspective correction, filtered from
     * the texture's mip chain. light scales the texture (256 = as is). id is
     * written into owners (and into ids when given) for every pixel drawn,
     * so the caller can tell what lies where.
     */
    protected void texturedTriangle(double[] x, double[] y, double[] z, double[] u, double[] v,
            int[] mip, int light, int[] owners, byte[] ids, int id) {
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
        // How 1/z, u/z and v/z change from pixel to pixel across (x) and
        // down (y): each pixel's footprint on the texture follows from them.
        double ex1 = xs[1] - xs[0];
        double ey1 = ys[1] - ys[0];
        double ex2 = xs[2] - xs[0];
        double ey2 = ys[2] - ys[0];
        double det = ex1 * ey2 - ex2 * ey1;
        if (Math.abs(det) < 1e-9) {
            return;
        }
        double zx = ((iz[1] - iz[0]) * ey2 - (iz[2] - iz[0]) * ey1) / det;
        double zy = ((iz[2] - iz[0]) * ex1 - (iz[1] - iz[0]) * ex2) / det;
        double ux = ((uz[1] - uz[0]) * ey2 - (uz[2] - uz[0]) * ey1) / det;
        double uy = ((uz[2] - uz[0]) * ex1 - (uz[1] - uz[0]) * ex2) / det;
        double vx = ((vz[1] - vz[0]) * ey2 - (vz[2] - vz[0]) * ey1) / det;
        double vy = ((vz[2] - vz[0]) * ex1 - (vz[1] - vz[0]) * ex2) / det;
        int y0 = Math.max(0, (int) Math.ceil(ys[0]));
        int y2 = Math.min(bh - 1, (int) Math.ceil(ys[2]) - 1);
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
                double rz = 1 / cz;
                double tu = cu * rz;
                double tv = cv * rz;
                double fx = Math.max(Math.abs(ux - tu * zx), Math.abs(vx - tv * zx));
                double fy = Math.max(Math.abs(uy - tu * zy), Math.abs(vy - tv * zy));
                int lod = mipLod((int) (Math.max(fx, fy) * rz * 256));
                int col = mipClamp(mip, (int) (tu * 256), (int) (tv * 256), lod);
                pixels[o + px] = light == 256 ? col : shade(col, light);
                owners[o + px] = id;
                if (ids != null) {
                    ids[o + px] = (byte) id;
                }
                cz += diz;
                cu += duz;
                cv += dvz;
            }
        }
    }

    // The faces' pictures, as initCube() named them and load() read them.
    private final String[] faceNames = new String[6];
    private final int[][] faces = new int[6][];
    private final int[] faceW = new int[6];
    private final int[] faceH = new int[6];
    // Turn per frame (radians) and the angles reached. The cube starts
    // turned, so it shows three faces from the first frame.
    protected double turnX;
    protected double turnY;
    protected double turnZ;
    protected double angleX = 0.5;
    protected double angleY = 0.7;
    protected double angleZ = 0.2;
    private int[] cubeBack;
    private boolean clearCubeBack;

    /**
     * Reads what both cubes take (resolution, the six faces, the turn, the
     * background) and makes the buffer, then loads the faces at the page's
     * priority while the background shows. Returns the resolution.
     */
    protected int initCube() {
        int res = intParam("res", 1, 1, 8);
        for (int i = 0; i < 6; i++) {
            faceNames[i] = fileParam("image" + (i + 1), "face" + (i + 1) + ".jpg");
        }
        turnX = doubleParam("rotx", 1, -100, 100) * Math.PI / 180;
        turnY = doubleParam("roty", 2, -100, 100) * Math.PI / 180;
        turnZ = doubleParam("rotz", 1, -100, 100) * Math.PI / 180;
        String backName = fileParam("backimage", null);
        int backColor = colorParam("backr", "backg", "backb", 0x000028);
        clearCubeBack = boolParam("clearback", true);
        setBuffer(width / res, height / res);
        cubeBack = backgroundPixels(backName, backColor);
        loadWithPriority(intParam("priorityL", 3, 1, 10));
        System.arraycopy(cubeBack, 0, pixels, 0, cubeBack.length);
        return res;
    }

    /** The cubes' load(): the six faces, 128 x 128 stand-ins for missing ones. */
    protected void loadCubeFaces() {
        for (int i = 0; i < 6; i++) {
            faces[i] = loadPixels(faceNames[i], 128, 128);
            faceW[i] = picW;
            faceH[i] = picH;
        }
    }

    /**
     * Draws the cube at the angles reached over the background (cleared
     * first unless the page keeps the old frames). With light on, a face
     * facing the viewer gets up to lmax and one seen edge-on lmin (256 =
     * unchanged), scaled by power (percent). ids, when given, gets the face
     * (1..6) each pixel shows.
     */
    protected void drawCubeFrame(boolean lit, int lmin, int lmax, int power, byte[] ids) {
        if (clearCubeBack) {
            System.arraycopy(cubeBack, 0, pixels, 0, cubeBack.length);
        }
        for (int i = 0; i < 6; i++) {
            if (faces[i] == null) {
                faces[i] = makePicture(64, 64);
                faceW[i] = 64;
                faceH[i] = 64;
            }
        }
        drawCube(angleX, angleY, angleZ, faces, faceW, faceH, lit, lmin, lmax, power, ids);
    }

    // Cube corners and faces (corner indices counter-clockwise seen from outside).
    private static final int[][] CUBE_CORNERS = {
        {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
        {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1},
    };
    private static final int[][] CUBE_FACES = {
        {0, 1, 2, 3}, {5, 4, 7, 6}, {4, 0, 3, 7}, {1, 5, 6, 2}, {4, 5, 1, 0}, {3, 2, 6, 7},
    };

    // The faces' textures at power-of-two sizes and their mip chains, made
    // again when a face gets another texture.
    private int[][] cubeTex = new int[6][];
    private int[][] cubeMip = new int[6][];
    private int[] cubeW = new int[6];
    private int[] cubeH = new int[6];
    // Which face each pixel shows (0: none), for smoothing the outlines.
    private int[] cubeOwners;

    private void cubeFace(int fi, int[] tex, int w, int h) {
        if (cubeTex[fi] == tex) {
            return;
        }
        int pw = pow2Ceil(w);
        int ph = pow2Ceil(h);
        cubeMip[fi] = mipChain(pw == w && ph == h ? tex : scalePixelsSmooth(tex, w, h, pw, ph), pw,
                ph);
        cubeTex[fi] = tex;
        cubeW[fi] = pw;
        cubeH[fi] = ph;
    }

    /** Draws a cube turned by the three angles (radians), one texture per face. */
    private void drawCube(double ax, double ay, double az, int[][] tex, int[] tw, int[] th,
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
        if (cubeOwners == null || cubeOwners.length != bw * bh) {
            cubeOwners = new int[bw * bh];
        } else {
            java.util.Arrays.fill(cubeOwners, 0);
        }
        clearEdges();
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
            cubeFace(fi, tex[fi], tw[fi], th[fi]);
            int w = cubeW[fi];
            int h = cubeH[fi];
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
                texturedTriangle(tx, ty, tz, tu, tv, cubeMip[fi], light, cubeOwners, ids, fi + 1);
            }
            // The face's outline, the face lying towards its middle.
            double mx = (sx[q[0]] + sx[q[1]] + sx[q[2]] + sx[q[3]]) / 4;
            double my = (sy[q[0]] + sy[q[1]] + sy[q[2]] + sy[q[3]]) / 4;
            for (int j = 0; j < 4; j++) {
                int from = q[j];
                int to = q[(j + 1) % 4];
                addEdge(sx[from], sy[from], sx[to], sy[to], mx, my, fi + 1);
            }
        }
        smoothEdges(cubeOwners);
    }
}
