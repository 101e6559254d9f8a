import java.awt.image.BufferedImage;
import java.awt.image.IndexColorModel;
import java.io.DataOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.util.Arrays;
import java.util.Iterator;
import javax.imageio.IIOImage;
import javax.imageio.ImageIO;
import javax.imageio.ImageWriteParam;
import javax.imageio.ImageWriter;
import javax.imageio.stream.ImageOutputStream;

/**
 * Draws the sample pictures and sounds that ship in the applet folders, so
 * every applet runs from its defaults on a fresh installation: landscapes,
 * skies and material textures painted pixel by pixel from our own noise, so
 * they look photographic without a single borrowed picture. Everything is
 * computed with StrictMath and our own hash, so each run writes the same
 * pictures. Run it again to regenerate them:
 *
 *   javac -d /tmp/samples applets/tools/SampleImages.java
 *   java -cp /tmp/samples SampleImages data/Applet
 *
 * The sizes follow the shipped settings (data/settings/*.ini): a picture
 * drawn at another size makes the shipped page wrong.
 */
public final class SampleImages {
    private SampleImages() {}

    private static File root;

    public static void main(String[] args) throws IOException {
        root = new File(args.length > 0 ? args[0] : "data/Applet");
        String only = args.length > 1 ? args[1] : null;

        // Pictures that fill the applet (size = applet size at resolution 1).
        if (want(only, "water")) {
            jpg(pondBottom(640, 400, 7), "water/sample.jpg");
        }
        if (want(only, "huerot")) {
            jpg(landscape(640, 400, MEADOW, 21), "huerot/sample.jpg");
        }
        if (want(only, "lens")) {
            jpg(landscape(640, 480, ALPINE, 33), "lens/sample.jpg");
        }
        if (want(only, "lake")) {
            // LAKE mirrors the picture itself: it ends at the far shore of a lake.
            jpg(topRows(landscape(640, 340, SHORE, 44), 240), "lake/sample.jpg");
        }
        if (want(only, "bump")) {
            jpg(stoneWall(640, 400, 5), "bump/sample.jpg");
        }
        if (want(only, "deform")) {
            jpg(landscape(640, 400, SUNSET, 55), "deform/sample.jpg");
        }
        // Tiles: the effects wrap them with bit masks, so they repeat seamlessly.
        if (want(only, "rot")) {
            jpg(flowerMeadow(512, 12), "rot/sample.jpg");
        }
        if (want(only, "warp")) {
            jpg(paving(512, 13), "warp/sample.jpg");
        }
        if (want(only, "tunnel")) {
            jpg(ashlar(512, 14), "tunnel/sample.jpg");
        }
        if (want(only, "tunnel3d")) {
            jpg(rubbleStones(512, 15), "tunnel3d/sample.jpg");
        }
        if (want(only, "flagload")) {
            gif(customFlag(50, 33), "flagload/sample.gif");
        }
        if (want(only, "scenes")) {
            int[] styles = {ALPINE, SUNSET, AUTUMN};
            for (int i = 1; i <= 3; i++) {
                Pic s = landscape(640, 400, styles[i - 1], 100 + i);
                jpg(s, "cfade/sample" + i + ".jpg");
                jpg(s, "bookflip/sample" + i + ".jpg");
                jpg(landscape(480, 300, styles[i - 1], 100 + i), "mosaic/sample" + i + ".jpg");
            }
        }
        if (want(only, "cubes")) {
            int[] styles = {ALPINE, SUNSET, AUTUMN, MEADOW, MISTY, NIGHT};
            for (int i = 1; i <= 6; i++) {
                jpg(landscape(256, 256, styles[i - 1], 200 + i), "cubemenu/face" + i + ".jpg");
                jpg(material(256, i), "tmapcube/face" + i + ".jpg");
            }
        }
        if (want(only, "blur")) {
            Pic valley = landscape(640, 480, ALPINE, 61);
            for (int i = 1; i <= 12; i++) {
                jpg(balloonFrame(valley, i, 12), "blur/frame" + i + ".jpg");
            }
            au(880, 0.25, "blur/ping.au");
            au(440, 0.35, "blur/pong.au");
        }
        if (want(only, "velk3d")) {
            gif(marble(128, 41, true), "velk3d/texture0.gif");
            gif(gold(128, 51), "velk3d/texture1.gif");
            gif(cloudySky(128, 61), "velk3d/texture2.gif");
            gif(highlight(128, false), "velk3d/phong.gif");
            gif(highlight(128, true), "velk3d/gauss.gif");
        }
        if (want(only, "voxel")) {
            gif(heightMap(256, 71), "voxel/map.gif");
        }
    }

    private static boolean want(String only, String name) {
        return only == null || only.equals(name);
    }

    // ------------------------------------------------------------------
    // Writers

    private static File out(String name) {
        File f = new File(root, name);
        f.getParentFile().mkdirs();
        return f;
    }

    private static void jpg(Pic pic, String name) throws IOException {
        Iterator<ImageWriter> it = ImageIO.getImageWritersByFormatName("jpeg");
        ImageWriter w = it.next();
        ImageWriteParam p = w.getDefaultWriteParam();
        p.setCompressionMode(ImageWriteParam.MODE_EXPLICIT);
        // High enough that no 8 x 8 block shows, even zoomed by the effects.
        p.setCompressionQuality(0.94f);
        File f = out(name);
        f.delete();
        try (ImageOutputStream os = ImageIO.createImageOutputStream(f)) {
            w.setOutput(os);
            w.write(null, new IIOImage(pic.image(), null, null), p);
        }
        w.dispose();
        System.out.println(f);
    }

    /** A GIF with our own palette and error diffusion, so gradients do not band. */
    private static void gif(Pic pic, String name) throws IOException {
        File f = out(name);
        f.delete();
        ImageIO.write(Quantizer.indexed(pic), "gif", f);
        System.out.println(f);
    }

    /** A Sun audio file: 8 kHz, 8-bit mu-law, one decaying tone. */
    private static void au(double freq, double seconds, String name) throws IOException {
        int rate = 8000;
        int n = (int) (rate * seconds);
        File f = out(name);
        try (DataOutputStream d = new DataOutputStream(new FileOutputStream(f))) {
            d.writeInt(0x2e736e64); // ".snd"
            d.writeInt(24);
            d.writeInt(n);
            d.writeInt(1); // 8-bit mu-law
            d.writeInt(rate);
            d.writeInt(1);
            for (int i = 0; i < n; i++) {
                double t = i / (double) rate;
                double env = Math.exp(-t * 9) * Math.min(1, i / 40.0);
                double s = Math.sin(2 * Math.PI * freq * t) + 0.3 * Math.sin(4 * Math.PI * freq * t);
                d.writeByte(muLaw((int) (s * env * 20000)));
            }
        }
        System.out.println(f);
    }

    private static int muLaw(int sample) {
        final int bias = 0x84;
        int sign = sample < 0 ? 0x80 : 0;
        if (sample < 0) {
            sample = -sample;
        }
        sample = Math.min(32635, sample) + bias;
        int exponent = 7;
        for (int mask = 0x4000; (sample & mask) == 0 && exponent > 0; mask >>= 1) {
            exponent--;
        }
        int mantissa = (sample >> (exponent + 3)) & 0x0f;
        return ~(sign | (exponent << 4) | mantissa) & 0xff;
    }

    // ------------------------------------------------------------------
    // Pictures in floating point

    /** An RGB picture with channels 0..1, painted layer by layer. */
    static final class Pic {
        final int w;
        final int h;
        final double[] r;
        final double[] g;
        final double[] b;

        Pic(int w, int h) {
            this.w = w;
            this.h = h;
            r = new double[w * h];
            g = new double[w * h];
            b = new double[w * h];
        }

        void set(int x, int y, double[] c) {
            int i = y * w + x;
            r[i] = c[0];
            g[i] = c[1];
            b[i] = c[2];
        }

        void blend(int x, int y, double[] c, double a) {
            if (x < 0 || y < 0 || x >= w || y >= h || a <= 0) {
                return;
            }
            a = Math.min(1, a);
            int i = y * w + x;
            r[i] += (c[0] - r[i]) * a;
            g[i] += (c[1] - g[i]) * a;
            b[i] += (c[2] - b[i]) * a;
        }

        double[] get(int x, int y) {
            x = Math.max(0, Math.min(w - 1, x));
            y = Math.max(0, Math.min(h - 1, y));
            int i = y * w + x;
            return new double[] {r[i], g[i], b[i]};
        }

        /** Bilinear sample, clamped at the borders. */
        double[] sample(double x, double y) {
            int x0 = (int) StrictMath.floor(x);
            int y0 = (int) StrictMath.floor(y);
            double fx = x - x0;
            double fy = y - y0;
            double[] a = get(x0, y0);
            double[] b1 = get(x0 + 1, y0);
            double[] c = get(x0, y0 + 1);
            double[] d = get(x0 + 1, y0 + 1);
            double[] o = new double[3];
            for (int k = 0; k < 3; k++) {
                double top = a[k] + (b1[k] - a[k]) * fx;
                double bot = c[k] + (d[k] - c[k]) * fx;
                o[k] = top + (bot - top) * fy;
            }
            return o;
        }

        Pic copy() {
            Pic p = new Pic(w, h);
            System.arraycopy(r, 0, p.r, 0, r.length);
            System.arraycopy(g, 0, p.g, 0, g.length);
            System.arraycopy(b, 0, p.b, 0, b.length);
            return p;
        }

        int rgb(int i) {
            return (to8(r[i]) << 16) | (to8(g[i]) << 8) | to8(b[i]);
        }

        BufferedImage image() {
            BufferedImage img = new BufferedImage(w, h, BufferedImage.TYPE_INT_RGB);
            for (int y = 0; y < h; y++) {
                for (int x = 0; x < w; x++) {
                    img.setRGB(x, y, rgb(y * w + x));
                }
            }
            return img;
        }
    }

    static int to8(double v) {
        return (int) Math.max(0, Math.min(255, StrictMath.floor(v * 255 + 0.5)));
    }

    static double[] hex(int c) {
        return new double[] {((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0};
    }

    static double[] mix(double[] a, double[] b, double t) {
        return new double[] {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t,
            a[2] + (b[2] - a[2]) * t};
    }

    static double[] scale(double[] a, double s) {
        return new double[] {a[0] * s, a[1] * s, a[2] * s};
    }

    static double[] add(double[] a, double[] b, double s) {
        return new double[] {a[0] + b[0] * s, a[1] + b[1] * s, a[2] + b[2] * s};
    }

    static double clamp01(double v) {
        return v < 0 ? 0 : (v > 1 ? 1 : v);
    }

    static double smooth(double e0, double e1, double v) {
        double t = clamp01((v - e0) / (e1 - e0));
        return t * t * (3 - 2 * t);
    }

    static double lerp(double a, double b, double t) {
        return a + (b - a) * t;
    }

    // ------------------------------------------------------------------
    // Noise: gradient noise, its fractal sums and cellular noise, all able
    // to repeat with a period so textures tile.

    private static final double[] GX = new double[256];
    private static final double[] GY = new double[256];

    static {
        for (int i = 0; i < 256; i++) {
            double a = i * 2 * StrictMath.PI / 256;
            GX[i] = StrictMath.cos(a);
            GY[i] = StrictMath.sin(a);
        }
    }

    /** Periods this long never repeat within a picture. */
    static final int FREE = 1 << 20;

    static int hash(int x, int y, int seed) {
        int h = x * 0x27d4eb2d ^ y * 0x165667b1 ^ seed * 0x3c6ef372;
        h ^= h >>> 15;
        h *= 0x85ebca6b;
        h ^= h >>> 13;
        h *= 0xc2b2ae35;
        h ^= h >>> 16;
        return h;
    }

    /** A hash as a number in 0..1. */
    static double unit(int x, int y, int seed) {
        return (hash(x, y, seed) & 0xffffff) / (double) 0x1000000;
    }

    private static double corner(int h, double dx, double dy) {
        int k = h & 255;
        return GX[k] * dx + GY[k] * dy;
    }

    /** Gradient noise in about -1..1, repeating every px by py lattice cells. */
    static double noise(double x, double y, int px, int py, int seed) {
        int x0 = (int) StrictMath.floor(x);
        int y0 = (int) StrictMath.floor(y);
        double fx = x - x0;
        double fy = y - y0;
        int xa = Math.floorMod(x0, px);
        int xb = Math.floorMod(x0 + 1, px);
        int ya = Math.floorMod(y0, py);
        int yb = Math.floorMod(y0 + 1, py);
        double n00 = corner(hash(xa, ya, seed), fx, fy);
        double n10 = corner(hash(xb, ya, seed), fx - 1, fy);
        double n01 = corner(hash(xa, yb, seed), fx, fy - 1);
        double n11 = corner(hash(xb, yb, seed), fx - 1, fy - 1);
        double u = fx * fx * fx * (fx * (fx * 6 - 15) + 10);
        double v = fy * fy * fy * (fy * (fy * 6 - 15) + 10);
        return 1.41 * lerp(lerp(n00, n10, u), lerp(n01, n11, u), v);
    }

    /** Fractal sum of octaves, about -1..1; (x, y) in lattice cells of the first octave. */
    static double fbm(double x, double y, int octaves, int px, int py, int seed) {
        double sum = 0;
        double amp = 1;
        double norm = 0;
        int f = 1;
        for (int o = 0; o < octaves; o++) {
            sum += amp * noise(x * f, y * f, px * f, py * f, seed + o * 1013);
            norm += amp;
            amp *= 0.5;
            f *= 2;
        }
        return sum / norm * 1.6;
    }

    /** Ridged fractal: sharp crests where the noise crosses zero, 0..1. */
    static double ridged(double x, double y, int octaves, int px, int py, int seed) {
        double sum = 0;
        double amp = 1;
        double norm = 0;
        double weight = 1;
        int f = 1;
        for (int o = 0; o < octaves; o++) {
            double n = 1 - Math.abs(noise(x * f, y * f, px * f, py * f, seed + o * 7919));
            n *= n;
            n *= weight;
            weight = clamp01(n * 1.6);
            sum += amp * n;
            norm += amp;
            amp *= 0.5;
            f *= 2;
        }
        return sum / norm;
    }

    /**
     * Cellular noise on an n x m grid of jittered points that repeats: out[0]
     * the distance to the nearest point, out[1] to the second nearest (in
     * cells), out[2] and out[3] the nearest point's cell, out[4], out[5] the
     * offset from that point.
     */
    static void cells(double x, double y, int n, int m, int seed, double jitter, double[] out) {
        int cx = (int) StrictMath.floor(x);
        int cy = (int) StrictMath.floor(y);
        double d1 = 1e9;
        double d2 = 1e9;
        for (int j = -2; j <= 2; j++) {
            for (int i = -2; i <= 2; i++) {
                int gx = cx + i;
                int gy = cy + j;
                int wx = Math.floorMod(gx, n);
                int wy = Math.floorMod(gy, m);
                double px = gx + 0.5 + (unit(wx, wy, seed) - 0.5) * jitter;
                double py = gy + 0.5 + (unit(wx, wy, seed + 1) - 0.5) * jitter;
                double dx = x - px;
                double dy = y - py;
                double d = StrictMath.sqrt(dx * dx + dy * dy);
                if (d < d1) {
                    d2 = d1;
                    d1 = d;
                    out[2] = wx;
                    out[3] = wy;
                    out[4] = dx;
                    out[5] = dy;
                } else if (d < d2) {
                    d2 = d;
                }
            }
        }
        out[0] = d1;
        out[1] = d2;
    }

    // ------------------------------------------------------------------
    // Landscapes

    static final int ALPINE = 1;
    static final int SUNSET = 2;
    static final int AUTUMN = 3;
    static final int MEADOW = 4;
    static final int MISTY = 5;
    static final int NIGHT = 6;
    /** Mountains and forest down to the lower edge, for LAKE to mirror. */
    static final int SHORE = 7;

    /** Colours and layout of one kind of landscape. */
    static final class Style {
        double[] zenith;
        double[] horizon;
        double[] sun;
        double sunX;
        double sunY;
        double sunSize;
        double glow;
        double cloudCover;
        double[] cloudLit;
        double[] cloudShade;
        double[] rockLit;
        double[] rockShade;
        double[] snow;
        double snowLine;
        double[] forest;
        boolean autumn;
        double horizonAt;
        double waterAt;
        double meadowAt;
        double[] haze;
        double farHaze;
        boolean stars;
        /** The sun (or moon) stands in the picture and lights the land from behind. */
        boolean backlit;
        double camH;
    }

    static Style style(int kind) {
        Style s = new Style();
        s.sunX = 0.72;
        s.sunY = 0.2;
        s.sunSize = 0.02;
        s.glow = 0.35;
        s.sun = hex(0xfff6e0);
        s.cloudCover = 0.45;
        s.cloudLit = hex(0xffffff);
        s.cloudShade = hex(0x9aa6b8);
        s.rockLit = hex(0x9c9488);
        s.rockShade = hex(0x4a4a58);
        s.snow = hex(0xf4f8ff);
        s.snowLine = 0.3;
        s.forest = hex(0x2c4a22);
        s.horizonAt = 0.5;
        s.waterAt = 0.66;
        s.meadowAt = 2;
        s.farHaze = 0.55;
        s.camH = 16;
        switch (kind) {
            case SUNSET:
                s.zenith = hex(0x1d2a5c);
                s.horizon = hex(0xff9a4a);
                s.sun = hex(0xfff0c0);
                s.sunX = 0.62;
                s.sunY = 0.46;
                s.sunSize = 0.035;
                s.glow = 0.9;
                s.cloudCover = 0.38;
                s.cloudLit = hex(0xffb070);
                s.cloudShade = hex(0x6a4a78);
                s.rockLit = hex(0x7a4a60);
                s.rockShade = hex(0x2a2040);
                s.snow = hex(0xffc0a0);
                s.snowLine = 0.12;
                s.forest = hex(0x1a1428);
                s.horizonAt = 0.55;
                s.waterAt = 0.62;
                s.farHaze = 0.6;
                s.backlit = true;
                break;
            case AUTUMN:
                s.zenith = hex(0x3f78c0);
                s.horizon = hex(0xd8e4ee);
                s.sunX = 0.2;
                s.sunY = 0.15;
                s.cloudCover = 0.5;
                s.cloudShade = hex(0xa0a8b8);
                s.rockLit = hex(0x8a8070);
                s.rockShade = hex(0x4a4650);
                s.snowLine = 0.18;
                s.forest = hex(0x6a4a20);
                s.autumn = true;
                s.camH = 22;
                s.horizonAt = 0.52;
                s.waterAt = 0.66;
                s.farHaze = 0.5;
                break;
            case MEADOW:
                s.zenith = hex(0x2a66c8);
                s.horizon = hex(0xbfdcf4);
                s.sunX = 0.85;
                s.sunY = 0.12;
                s.cloudCover = 0.42;
                s.snowLine = 0.25;
                s.forest = hex(0x2f5a24);
                s.camH = 30;
                s.horizonAt = 0.45;
                s.waterAt = 2;
                s.meadowAt = 0.62;
                break;
            case MISTY:
                s.zenith = hex(0x8fa6c4);
                s.horizon = hex(0xf2e6d8);
                s.sun = hex(0xfffaf0);
                s.sunX = 0.3;
                s.sunY = 0.34;
                s.glow = 0.6;
                s.cloudCover = 0.2;
                s.cloudLit = hex(0xfff4ea);
                s.cloudShade = hex(0xb8b8c8);
                s.rockLit = hex(0x8a8a9a);
                s.rockShade = hex(0x505870);
                s.forest = hex(0x34483c);
                s.horizonAt = 0.5;
                s.waterAt = 0.64;
                s.farHaze = 0.75;
                break;
            case NIGHT:
                s.zenith = hex(0x050a1e);
                s.horizon = hex(0x24365e);
                s.sun = hex(0xf4f2e0);
                s.sunX = 0.7;
                s.sunY = 0.22;
                s.sunSize = 0.04;
                s.glow = 0.25;
                s.cloudCover = 0.25;
                s.cloudLit = hex(0x6a7898);
                s.cloudShade = hex(0x1a2238);
                s.rockLit = hex(0x3a4460);
                s.rockShade = hex(0x10142a);
                s.snow = hex(0x9aa8cc);
                s.forest = hex(0x0a1018);
                s.horizonAt = 0.55;
                s.waterAt = 0.64;
                s.farHaze = 0.4;
                s.stars = true;
                s.backlit = true;
                break;
            case SHORE:
                s.zenith = hex(0x3a74c4);
                s.horizon = hex(0xcfe2f2);
                s.sunX = 0.3;
                s.sunY = 0.18;
                s.cloudCover = 0.5;
                s.horizonAt = 0.68;
                s.waterAt = 0.7;
                s.camH = 18;
                break;
            default: // ALPINE
                s.zenith = hex(0x2f6cc0);
                s.horizon = hex(0xc6def2);
                break;
        }
        s.haze = mix(s.horizon, hex(0xffffff), 0.15);
        return s;
    }

    /**
     * A landscape of the given kind; seed varies the shapes. The ground is
     * a height field seen from a camera above the water, drawn column by
     * column from near to far at twice the size and averaged down; the
     * water mirrors what a camera below it would see.
     */
    static Pic landscape(int w, int h, int kind, int seed) {
        Style s = style(kind);
        int ss = 2;
        int W = w * ss;
        int H = h * ss;
        int horizon = (int) (H * s.horizonAt);
        Pic sky = new Pic(w, h);
        paintSky(sky, s, (int) (h * s.horizonAt), seed);
        Pic big = new Pic(W, H);
        for (int y = 0; y < H; y++) {
            for (int x = 0; x < W; x++) {
                big.set(x, y, sky.sample((x + 0.5) / ss - 0.5, (y + 0.5) / ss - 0.5));
            }
        }
        Terrain t = new Terrain(s, kind, seed, W, H, horizon);
        Pic mirror = null;
        if (t.water > -1e8) {
            mirror = big.copy();
            t.render(mirror, 2 * t.water - t.camH, true, null);
        }
        t.render(big, t.camH, false, mirror);
        Pic p = new Pic(w, h);
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                double[] acc = new double[3];
                for (int k = 0; k < ss * ss; k++) {
                    acc = add(acc, big.get(x * ss + k % ss, y * ss + k / ss), 1.0 / (ss * ss));
                }
                p.set(x, y, acc);
            }
        }
        vignette(p, 0.16);
        return p;
    }

    static void paintSky(Pic p, Style s, int horizon, int seed) {
        int w = p.w;
        double aspect = w / (double) p.h;
        double sunX = s.sunX * w;
        double sunY = s.sunY * p.h;
        double sunR = s.sunSize * p.h * 1.6;
        for (int y = 0; y < p.h; y++) {
            // Above the horizon t runs 0 (top) to 1 (horizon); below, the haze.
            double t = Math.min(1, y / (double) Math.max(1, horizon));
            double[] base = mix(s.zenith, s.horizon, StrictMath.pow(t, 1.6));
            double up = Math.max(0.02, (horizon - y) / (double) horizon);
            for (int x = 0; x < w; x++) {
                double dx = (x - sunX) / p.h;
                double dy = (y - sunY) / p.h;
                double d = StrictMath.sqrt(dx * dx + dy * dy);
                double glow = s.glow * StrictMath.exp(-d * 5) + s.glow * 0.5 * StrictMath.exp(-d * 18);
                double[] c = add(base, s.sun, glow * 0.6);
                if (s.stars) {
                    double st = unit(x, y, seed + 99);
                    if (st > 0.9975) {
                        double b = (st - 0.9975) / 0.0025;
                        c = add(c, hex(0xffffff), 0.35 + 0.65 * b * (1 - t));
                    }
                }
                // The sun (or moon) disc with a soft rim.
                double disc = s.backlit ? smooth(sunR, sunR * 0.8, d * p.h) : 0;
                c = mix(c, s.sun, disc);
                // Clouds on a plane seen in perspective: wide and flat near the horizon.
                double depth = 1 / (up + 0.06);
                double u = (x / (double) w - 0.5) * aspect * depth * 1.3;
                double v = depth * 1.1;
                double warp = fbm(u * 0.8, v * 0.8, 3, FREE, FREE, seed + 7);
                double n = fbm(u * 1.6 + warp * 0.6, v * 2.6, 6, FREE, FREE, seed + 8);
                double cover = smooth(1 - s.cloudCover * 1.6, 1.5 - s.cloudCover * 1.6, n * 0.5 + 0.5);
                if (cover > 0) {
                    // Lit on the side towards the sun.
                    double su = (sunX / w - 0.5) * aspect * 1.3 * depth - u;
                    double sv = -0.25;
                    double len = StrictMath.sqrt(su * su + sv * sv);
                    double n2 = fbm(u * 1.6 + warp * 0.6 + su / len * 0.12, v * 2.6 + sv / len * 0.12,
                            6, FREE, FREE, seed + 8);
                    double lit = clamp01(0.55 + (n - n2) * 4);
                    double[] cc = mix(s.cloudShade, s.cloudLit, lit);
                    // Thin edges glow when the sun is behind them.
                    cc = add(cc, s.sun, glow * 0.5 * (1 - cover));
                    double fade = smooth(0, 0.25, up);
                    c = mix(c, mix(cc, s.haze, 1 - fade), cover * (0.35 + 0.6 * fade));
                }
                p.set(x, y, c);
            }
        }
    }

    /** The ground of a landscape: heights, materials, light and the camera. */
    static final class Terrain {
        final Style s;
        final int kind;
        final int seed;
        final int w;
        final int h;
        final int horizon;
        final double f;
        final double camH;
        final double water;
        final double[] sunDir;
        final double fogDist;

        Terrain(Style s, int kind, int seed, int w, int h, int horizon) {
            this.s = s;
            this.kind = kind;
            this.seed = seed;
            this.w = w;
            this.h = h;
            this.horizon = horizon;
            f = w * 0.85;
            boolean wet = s.waterAt < 1;
            water = wet ? 0 : -1e9;
            camH = s.camH;
            double[] d;
            if (s.backlit) {
                // The sun stands where the sky draws it, behind the land.
                d = new double[] {((s.sunX - 0.5) * w) / f, Math.max(0.08, (s.horizonAt - s.sunY) * h / f), 1};
            } else {
                // Daylight from over the shoulder, on the side of the sky's glow.
                d = new double[] {s.sunX < 0.5 ? -0.8 : 0.8, 0.75, -0.6};
            }
            double len = StrictMath.sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
            sunDir = new double[] {d[0] / len, d[1] / len, d[2] / len};
            fogDist = kind == MISTY ? 900 : 2000;
        }

        /** Ground height at (x, z); fewer octaves far away. */
        double height(double x, double z, int oct) {
            double far = smooth(500, 1600, z);
            double m = ridged(x / 1100.0, z / 1100.0, oct, FREE, FREE, seed);
            double peaks = smooth(-0.4, 0.7, fbm(x / 2600.0, z / 2600.0, 2, FREE, FREE, seed + 1));
            double hgt = far * (m * m * 560 * (0.35 + peaks) + 40);
            double hills = 0.5 + 0.5 * fbm(x / 260.0, z / 260.0, Math.max(2, oct - 1), FREE, FREE, seed + 2);
            hgt += hills * 70 * (0.4 + 0.6 * smooth(60, 400, z));
            if (water > -1e8) {
                // A lake in the middle ground, shores rising to the sides.
                double side = Math.abs(x) / (z + 120);
                double basin = (1 - smooth(0.12, 0.5, side + 0.12 * fbm(x / 300.0, z / 300.0, 3, FREE, FREE, seed + 3)))
                        * (1 - smooth(700, 1300, z));
                hgt = hgt * (1 - basin) - 30 * basin;
            } else {
                hgt += kind == SHORE ? -6 : -22;
            }
            return hgt;
        }

        void render(Pic p, double cam, boolean reflection, Pic mirror) {
            double[] cell = new double[6];
            int[] ybuf = new int[w];
            for (int sx = 0; sx < w; sx++) {
                double dx = (sx + 0.5 - w / 2.0) / f;
                int top = h;
                double[] prevC = null;
                double prevY = h;
                double z = 4;
                while (z < 6000 && top > 0) {
                    double wx = dx * z;
                    int oct = z < 200 ? 8 : (z < 1000 ? 7 : 6);
                    double hg = height(wx, z, oct);
                    // About a pixel a step on the ground ahead.
                    double dz = Math.min(z * 0.003 + 0.02, 0.7 * z * z / (Math.max(2, cam - hg) * f));
                    boolean wet = hg < water;
                    if (reflection && wet) {
                        z += dz;
                        continue;
                    }
                    double surface = wet ? water : hg;
                    double sy = horizon - (surface - cam) * f / z;
                    if (sy < top) {
                        double[] c = wet ? waterColour(sx, sy, z, mirror) : groundColour(wx, z, hg, oct, cell);
                        c = fog(c, z, surface, dx, reflection);
                        int from = (int) Math.max(0, StrictMath.ceil(sy));
                        for (int y = from; y < top; y++) {
                            // Blend towards the nearer sample across a tall span.
                            double t = prevC == null || prevY <= sy ? 0 : clamp01((y - sy) / (prevY - sy));
                            double[] cc = prevC == null ? c : mix(c, prevC, t * 0.5);
                            if (y < h) {
                                p.set(sx, y, cc);
                            }
                        }
                        // Soft upper edge against what lies behind.
                        if (from > 0 && from - 1 < h) {
                            p.blend(sx, from - 1, c, from - sy);
                        }
                        top = Math.min(top, from);
                        prevC = c;
                        prevY = sy;
                    }
                    z += dz;
                }
                ybuf[sx] = top;
            }
        }

        double[] groundColour(double x, double z, double hg, int oct, double[] cell) {
            double e = 0.5 + z * 0.004;
            double hx = (height(x + e, z, oct) - height(x - e, z, oct)) / (2 * e);
            double hz = (height(x, z + e, oct) - height(x, z - e, oct)) / (2 * e);
            double nl = StrictMath.sqrt(hx * hx + 1 + hz * hz);
            double nx = -hx / nl;
            double ny = 1 / nl;
            double nz = -hz / nl;
            double diffuse = Math.max(0, nx * sunDir[0] + ny * sunDir[1] + nz * sunDir[2]);
            double slope = 1 - ny;
            double detail = fbm(x / 9.0, z / 9.0, 3, FREE, FREE, seed + 20);
            // Blades and tufts that only the near ground shows.
            double fine = z < 120 ? fbm(x / 0.35, z / 0.9, 3, FREE, FREE, seed + 25) * (1 - smooth(30, 120, z)) : 0;
            double[] c;
            // Rock on steep faces, forest and meadow below, snow up high.
            double[] rock = mix(s.rockShade, s.rockLit, 0.5 + 0.5 * detail);
            double[] green;
            cells(x / 4.0, z / 4.0, FREE, FREE, seed + 21, 0.9, cell);
            double crown = clamp01(1 - cell[0] * 1.4);
            double pick = unit((int) cell[2], (int) cell[3], seed + 22);
            if (s.autumn) {
                // Stands of one colour with single trees of others among them.
                int[] tones = {0xa8542a, 0xc08a3a, 0xc8a84a, 0x8a3a24, 0x4a5e2c, 0xb0683a, 0x6a4028};
                // Stands that shade into each other, each tree a little different.
                double stand = clamp01(0.5 + 0.6 * fbm(x / 70.0, z / 70.0, 3, FREE, FREE, seed + 26));
                double along = stand * (tones.length - 1);
                int k = Math.min(tones.length - 2, (int) along);
                green = mix(hex(tones[k]), hex(tones[k + 1]), along - k);
                green = mix(green, hex(tones[(int) (pick * tones.length)]), 0.3);
            } else {
                green = scale(s.forest, 0.75 + 0.5 * pick);
            }
            green = scale(green, 0.55 + 0.6 * crown);
            double meadowTop = s.autumn ? 5 - z * 0.02 : 30;
            double meadowness = (1 - smooth(meadowTop - 15, meadowTop + 15, hg + 25 * detail))
                    * (1 - smooth(0.25, 0.45, slope));
            double[] grass = s.autumn ? hex(0x8a8a3a) : hex(0x6a9a3a);
            grass = scale(grass, 0.85 + 0.2 * detail + 0.25 * fine);
            c = mix(green, grass, meadowness);
            if (kind == MEADOW || kind == AUTUMN) {
                c = flowers(c, x, z, cell);
            }
            // Rock: layered, with dark cracks; above the tree line it takes over.
            double strata = 0.5 + 0.5 * StrictMath.sin(hg / 7.0 + detail * 2);
            double crack = smooth(0.75, 1, ridged(x / 25.0, z / 25.0 + hg / 30.0, 3, FREE, FREE, seed + 24));
            rock = scale(rock, (0.85 + 0.2 * strata) * (1 - 0.35 * crack));
            double treeLine = 150 + 40 * detail;
            c = mix(c, rock, Math.max(smooth(0.38, 0.6, slope + 0.1 * detail), smooth(treeLine, treeLine + 40, hg)));
            double snowLine = 320 - s.snowLine * 400 + 50 * fbm(x / 150.0, z / 150.0, 3, FREE, FREE, seed + 23);
            double snow = smooth(snowLine, snowLine + 40, hg) * (1 - smooth(0.55, 0.75, slope));
            c = mix(c, s.snow, snow);
            double[] ambient = mix(s.zenith, s.horizon, 0.5);
            double light = 0.32 + 0.95 * diffuse;
            return new double[] {c[0] * (light + ambient[0] * 0.25), c[1] * (light + ambient[1] * 0.25),
                c[2] * (light + ambient[2] * 0.25)};
        }

        double[] flowers(double[] c, double x, double z, double[] cell) {
            if (z > 160) {
                return c;
            }
            cells(x / 0.9, z / 0.9, FREE, FREE, seed + 30, 0.9, cell);
            double pick = unit((int) cell[2], (int) cell[3], seed + 31);
            if (pick > 0.4) {
                return c;
            }
            int[] tones = s.autumn ? new int[] {0xd8a030, 0xc05020, 0xe8d070}
                    : new int[] {0xf4f0e8, 0xf0d040, 0xd83a3a, 0xb060d0, 0xf08ab0};
            double[] fc = hex(tones[(int) (pick / 0.4 * tones.length) % tones.length]);
            double f = smooth(0.3, 0.18, cell[0]) * (1 - smooth(60, 160, z));
            return mix(c, scale(fc, 0.8), f);
        }

        double[] waterColour(int sx, double sy, double z, Pic mirror) {
            double[] deep = mix(scale(s.zenith, 0.5), hex(0x0a2a30), 0.5);
            double near = 1 / (1 + z / 60.0);
            double n = fbm(sx / (w * 0.02 + 1) * 0.4 / (near + 0.05) * 0.02, z / 4.0, 4, FREE, FREE, seed + 40);
            double n2 = fbm(sx * 0.03, z / 1.5, 3, FREE, FREE, seed + 41);
            double ry = (n * 2 + n2) * (1 + near * 6);
            double rx = n2 * 1.5 * (1 + near * 4);
            double my = 2 * horizon - sy + ry;
            double[] refl = mirror.sample(sx + rx, Math.max(0, Math.min(horizon - 1, my)));
            double grazing = 0.9 - 0.6 * StrictMath.sqrt(near);
            double[] c = mix(deep, refl, grazing);
            double sunX = s.sunX * w;
            double col = StrictMath.exp(-StrictMath.pow((sx - sunX) / (w * (0.03 + 0.25 * near)), 2));
            double spark = smooth(0.45, 0.9, n2 * 0.5 + 0.5 + n * 0.25);
            return add(c, s.sun, col * spark * s.glow * 1.1);
        }

        double[] fog(double[] c, double z, double hg, double dx, boolean reflection) {
            double d = 1 - StrictMath.exp(-z / fogDist);
            // Mist gathers low down.
            double low = kind == MISTY ? 0.5 * (1 - smooth(0, 120, hg)) * smooth(80, 600, z) : 0;
            double a = clamp01(d * 0.85 + low);
            double sunward = StrictMath.exp(-Math.abs(dx - (s.sunX - 0.5) * w / f) * 3) * s.glow * 0.4;
            double[] haze = add(s.haze, s.sun, sunward);
            return mix(c, haze, a);
        }
    }

    /** The upper rows of a picture. */
    static Pic topRows(Pic p, int h) {
        Pic t = new Pic(p.w, h);
        System.arraycopy(p.r, 0, t.r, 0, p.w * h);
        System.arraycopy(p.g, 0, t.g, 0, p.w * h);
        System.arraycopy(p.b, 0, t.b, 0, p.w * h);
        return t;
    }

    static void vignette(Pic p, double strength) {
        for (int y = 0; y < p.h; y++) {
            for (int x = 0; x < p.w; x++) {
                double dx = (x - p.w / 2.0) / (p.w / 2.0);
                double dy = (y - p.h / 2.0) / (p.h / 2.0);
                double v = 1 - strength * smooth(0.5, 1.6, dx * dx + dy * dy);
                int i = y * p.w + x;
                p.r[i] *= v;
                p.g[i] *= v;
                p.b[i] *= v;
            }
        }
    }

    // ------------------------------------------------------------------
    // Surfaces and materials

    /**
     * Looking down into a clear pond: sand and pebbles, a few fallen
     * leaves, the wavering light of the surface on the bottom.
     */
    static Pic pondBottom(int w, int h, int seed) {
        Pic p = new Pic(w, h);
        double[] cell = new double[6];
        double[] sand = hex(0xc8b48a);
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                double grain = fbm(x / 3.0, y / 3.0, 2, FREE, FREE, seed);
                double dunes = fbm(x / 80.0, y / 60.0, 4, FREE, FREE, seed + 1);
                double[] c = scale(sand, 0.85 + 0.12 * dunes + 0.06 * grain);
                // Pebbles gather in patches.
                double patch = smooth(-0.1, 0.4, fbm(x / 140.0, y / 140.0, 3, FREE, FREE, seed + 2));
                double size = 17;
                cells(x / size, y / (size * 0.85), FREE, FREE, seed + 3, 0.85, cell);
                double pick = unit((int) cell[2], (int) cell[3], seed + 4);
                double rad = 0.28 + 0.2 * unit((int) cell[2], (int) cell[3], seed + 5);
                if (pick < 0.15 + patch * 0.8) {
                    double edge = smooth(rad, rad * 0.8, cell[0]);
                    int[] tones = {0x8a8078, 0xb0a490, 0x6a6a70, 0xa07a5a, 0xd0c8b8, 0x5a5048, 0x9a9aa0};
                    double[] stone = hex(tones[(int) (unit((int) cell[2], (int) cell[3], seed + 6) * tones.length)]);
                    double speck = fbm(x / 2.5, y / 2.5, 2, FREE, FREE, seed + 7);
                    // Rounded: lit from the upper left, a bright wet glint.
                    double nx = cell[4] / rad;
                    double ny = cell[5] / rad;
                    double dome = clamp01(1 - nx * nx - ny * ny);
                    double light = 0.55 + 0.45 * clamp01(-nx * 0.6 - ny * 0.8 + 0.6) * StrictMath.sqrt(dome);
                    double[] sc = scale(stone, light * (0.92 + 0.1 * speck));
                    double glint = smooth(0.8, 0.98, 1 - StrictMath.hypot(nx + 0.35, ny + 0.45)) * 0.5;
                    sc = add(sc, hex(0xffffff), glint);
                    c = mix(c, sc, edge);
                    // Contact shadow in the sand.
                    double sh = smooth(rad * 1.25, rad, StrictMath.hypot(cell[4] - rad * 0.12, cell[5] - rad * 0.15));
                    c = scale(c, 1 - 0.3 * sh * (1 - edge));
                }
                p.set(x, y, c);
            }
        }
        // A few fallen leaves.
        for (int k = 0; k < 7; k++) {
            double cx = unit(k, 1, seed + 20) * w;
            double cy = unit(k, 2, seed + 20) * h;
            double a = unit(k, 3, seed + 20) * StrictMath.PI * 2;
            double len = 22 + unit(k, 4, seed + 20) * 16;
            int[] tones = {0xb84a1a, 0xd08a20, 0x7a5a20, 0xa83018};
            leaf(p, cx, cy, a, len, hex(tones[k % tones.length]), seed + k);
        }
        // Light through the moving surface, and the water's green tint.
        double[] tint = hex(0x3a8a8a);
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                double cx = x / 38.0 + 0.6 * fbm(x / 90.0, y / 90.0, 2, FREE, FREE, seed + 30);
                double cy = y / 38.0 + 0.6 * fbm(x / 90.0 + 5, y / 90.0, 2, FREE, FREE, seed + 31);
                cells(cx, cy, FREE, FREE, seed + 32, 0.9, cell);
                double caustic = StrictMath.pow(smooth(0.25, 0.0, cell[1] - cell[0]), 2);
                int i = y * w + x;
                double[] c = {p.r[i], p.g[i], p.b[i]};
                c = mix(c, mult(c, tint), 0.45);
                c = add(c, hex(0xf0fff0), caustic * 0.11);
                double depth = 0.5 + 0.5 * fbm(x / 200.0, y / 200.0, 2, FREE, FREE, seed + 33);
                c = mix(c, hex(0x1a4a50), 0.12 + 0.2 * depth);
                p.set(x, y, c);
            }
        }
        return p;
    }

    static double[] mult(double[] a, double[] b) {
        return new double[] {a[0] * b[0] * 1.6, a[1] * b[1] * 1.6, a[2] * b[2] * 1.6};
    }

    /** A leaf lying flat: pointed oval with a middle vein. */
    static void leaf(Pic p, double cx, double cy, double angle, double len, double[] col, int seed) {
        double ca = StrictMath.cos(angle);
        double sa = StrictMath.sin(angle);
        int r = (int) len + 2;
        for (int y = (int) cy - r; y <= cy + r; y++) {
            for (int x = (int) cx - r; x <= cx + r; x++) {
                double dx = x - cx;
                double dy = y - cy;
                double u = (dx * ca + dy * sa) / len;
                double v = (-dx * sa + dy * ca) / len;
                if (u < -1 || u > 1) {
                    continue;
                }
                double half = 0.38 * StrictMath.pow(1 - u * u, 0.8) * (1 - 0.25 * u);
                double a = smooth(half, half - 0.05, Math.abs(v));
                if (a <= 0) {
                    continue;
                }
                double vein = smooth(0.025, 0, Math.abs(v)) * 0.25
                        + smooth(0.02, 0, Math.abs(StrictMath.sin((u * 6 + Math.abs(v) * 9)))) * 0.08;
                double n = fbm(x / 4.0, y / 4.0, 2, FREE, FREE, seed);
                double[] c = scale(col, 0.85 + 0.15 * n - vein + 0.1 * (v > 0 ? 1 : -1));
                int xx = Math.floorMod(x, p.w);
                int yy = Math.floorMod(y, p.h);
                p.blend(xx, yy, c, a * 0.95);
            }
        }
    }

    /**
     * A dry-stone wall of rounded fieldstones, bright and warm; the mortar
     * lies deeper and darker, so a bump mapper reads a true relief.
     */
    static Pic stoneWall(int w, int h, int seed) {
        Pic p = new Pic(w, h);
        double[] cell = new double[6];
        double size = 46;
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                double wx = x + 5 * fbm(x / 30.0, y / 30.0, 2, FREE, FREE, seed);
                double wy = y + 5 * fbm(x / 30.0 + 7, y / 30.0, 2, FREE, FREE, seed);
                cells(wx / (size * 1.5), wy / size, FREE, FREE, seed + 1, 0.8, cell);
                double gap = (cell[1] - cell[0]) * size;
                double pick = unit((int) cell[2], (int) cell[3], seed + 2);
                int[] tones = {0xc8b89a, 0xb8a88c, 0xd4c6a8, 0xa89c88, 0xc0aa86, 0xbcb4a4, 0xd0b890};
                double[] stone = hex(tones[(int) (pick * tones.length)]);
                double grain = fbm(x / 6.0, y / 6.0, 4, FREE, FREE, seed + 3);
                double lichen = smooth(0.35, 0.7, fbm(x / 40.0, y / 40.0, 4, FREE, FREE, seed + 4));
                // Rounded stones: brighter where they bulge, shaded below.
                double bulge = smooth(0, 9, gap);
                double[] c = scale(stone, 0.78 + 0.22 * bulge + 0.12 * grain);
                c = mix(c, hex(0xa8a870), lichen * 0.25 * bulge);
                double[] mortar = scale(hex(0x8a8070), 0.75 + 0.2 * grain);
                c = mix(mortar, c, smooth(1.2, 3.5, gap));
                p.set(x, y, c);
            }
        }
        return p;
    }

    /**
     * Square stone slabs with grass in the joints: straight lines that show
     * every twist of the warp. Tiles in both directions.
     */
    static Pic paving(int s, int seed) {
        Pic p = new Pic(s, s);
        int n = 4;
        double slab = s / (double) n;
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                int ix = (int) (x / slab);
                int iy = (int) (y / slab);
                double fx = x - ix * slab;
                double fy = y - iy * slab;
                double edge = Math.min(Math.min(fx, slab - fx), Math.min(fy, slab - fy));
                double chip = 2.5 * fbm(x / 7.0, y / 7.0, 3, s / 7, s / 7, seed);
                double joint = smooth(3.5, 6.5, edge + chip);
                double pick = unit(ix, iy, seed + 1);
                int[] tones = {0xc9b79c, 0xb9a78e, 0xd6c8ae, 0xbfae98, 0xc4a888, 0xd0c0a0};
                double[] stone = hex(tones[(int) (pick * tones.length)]);
                double grain = fbm(x / 5.0, y / 5.0, 4, (int) Math.round(s / 5.0), (int) Math.round(s / 5.0),
                        seed + 2);
                double blot = fbm(x / 48.0, y / 48.0, 3, s / 64, s / 64, seed + 3);
                double[] c = scale(stone, 0.8 + 0.1 * grain + 0.12 * blot);
                // Worn, lighter towards the middle; a bevel lit from the upper left.
                double bevelX = smooth(0, 10, fx) - smooth(0, 10, slab - fx);
                double bevelY = smooth(0, 10, fy) - smooth(0, 10, slab - fy);
                c = scale(c, 1 + 0.08 * (bevelX + bevelY) * (1 - smooth(8, 12, edge)));
                // Moss and grass in the joints.
                double moss = fbm(x / 3.0, y / 3.0, 3, (int) Math.round(s / 3.0), (int) Math.round(s / 3.0),
                        seed + 4);
                double[] green = mix(hex(0x3f6a26), hex(0x8aa848), clamp01(0.5 + moss));
                double[] dirt = hex(0x5a4a38);
                double[] j = mix(dirt, green, smooth(-0.2, 0.3, moss));
                c = mix(j, c, joint);
                p.set(x, y, c);
            }
        }
        return p;
    }

    /** Dressed stone blocks in courses, for the walls of a tunnel; tiles. */
    static Pic ashlar(int s, int seed) {
        Pic p = new Pic(s, s);
        int rows = 8;
        int cols = 4;
        double bh = s / (double) rows;
        double bw = s / (double) cols;
        for (int y = 0; y < s; y++) {
            int row = (int) (y / bh);
            for (int x = 0; x < s; x++) {
                double off = (row % 2) * bw / 2;
                double xx = (x + off) % s;
                int col = (int) (xx / bw);
                double fx = xx - col * bw;
                double fy = y - row * bh;
                double edge = Math.min(Math.min(fx, bw - fx), Math.min(fy, bh - fy));
                double chip = 2 * fbm(x / 6.0, y / 6.0, 3, (int) Math.round(s / 6.0), (int) Math.round(s / 6.0),
                        seed);
                double joint = smooth(1.5, 4, edge + chip);
                double pick = unit(col, row, seed + 1);
                int[] tones = {0xa89880, 0x9a8a74, 0xb4a48a, 0x8c8070, 0xa0907a, 0xb8a890};
                double[] stone = hex(tones[(int) (pick * tones.length)]);
                double grain = fbm(x / 4.0, y / 4.0, 4, s / 4, s / 4, seed + 2);
                double tool = fbm(x / 2.0, y / 14.0, 2, s / 2, (int) Math.round(s / 14.0), seed + 3);
                double stain = smooth(0.1, 0.7, fbm(x / 40.0, y / 40.0, 3, s / 64, s / 64, seed + 4));
                double[] c = scale(stone, 0.82 + 0.12 * grain + 0.05 * tool);
                c = mix(c, hex(0x4a4a30), stain * 0.3);
                // Edges rounded: light from above, shade below.
                double top = smooth(6, 0, fy);
                double bottom = smooth(6, 0, bh - fy);
                c = scale(c, 1 + 0.15 * top - 0.2 * bottom);
                double[] mortar = scale(hex(0x5c5448), 0.8 + 0.2 * grain);
                c = mix(mortar, c, joint);
                p.set(x, y, c);
            }
        }
        return p;
    }

    /** Rough cave rock with layers and damp streaks; tiles. */
    /**
     * A tunnel lined with rough rounded stones set in dark mortar, lit from
     * above; tiles in both directions.
     */
    static Pic rubbleStones(int s, int seed) {
        Pic p = new Pic(s, s);
        double[] cell = new double[6];
        int n = 9;
        double size = s / (double) n;
        int wp = s / 32;
        int[] tones = {0x9a9088, 0x8a7a6a, 0xb0a290, 0x7a746e, 0xa08a70, 0x948c80, 0x6e6256};
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                double wx = x + 6 * fbm(x / 32.0, y / 32.0, 2, wp, wp, seed);
                double wy = y + 6 * fbm(x / 32.0, y / 32.0, 2, wp, wp, seed + 9);
                cells(wx / size, wy / size, n, n, seed + 1, 0.75, cell);
                double gap = (cell[1] - cell[0]) * size;
                double pick = unit((int) cell[2], (int) cell[3], seed + 2);
                double[] stone = hex(tones[(int) (pick * tones.length)]);
                double grain = fbm(x * 100.0 / s, y * 100.0 / s, 4, 100, 100, seed + 3);
                // Domed: lit from above, shadowed underneath.
                double nx = cell[4] / 0.6;
                double ny = cell[5] / 0.6;
                double dome = clamp01(1 - nx * nx - ny * ny);
                double light = 0.5 + 0.6 * clamp01(-ny * 0.9 - nx * 0.3 + 0.45) * StrictMath.sqrt(dome)
                        + 0.15 * smooth(0, 10, gap);
                double[] c = scale(stone, light * (0.86 + 0.18 * grain));
                double moss = smooth(0.3, 0.75, fbm(x * 10.0 / s, y * 10.0 / s, 4, 10, 10, seed + 4));
                c = mix(c, hex(0x5a6a34), moss * 0.35 * smooth(0, 8, gap));
                double[] mortar = scale(hex(0x3a342e), 0.8 + 0.25 * grain);
                c = mix(mortar, c, smooth(1.5, 4.5, gap));
                p.set(x, y, c);
            }
        }
        return p;
    }

    /** A meadow seen from above: grass and flowers in many colours; tiles. */
    static Pic flowerMeadow(int s, int seed) {
        Pic p = new Pic(s, s);
        double[] cell = new double[6];
        int n = 14;
        double size = s / (double) n;
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                double grass = fbm(x / 3.0, y / 3.0, 3, (int) Math.round(s / 3.0), (int) Math.round(s / 3.0), seed);
                double patch = fbm(x / 64.0, y / 64.0, 3, s / 64, s / 64, seed + 1);
                double[] c = mix(hex(0x2e5a1e), hex(0x7aa03a), clamp01(0.45 + patch * 0.4 + grass * 0.25));
                cells(x / size, y / size, n, n, seed + 2, 0.8, cell);
                double pick = unit((int) cell[2], (int) cell[3], seed + 3);
                if (pick < 0.8) {
                    double rr = 0.3 + 0.12 * unit((int) cell[2], (int) cell[3], seed + 4);
                    double a = StrictMath.atan2(cell[5], cell[4]);
                    int petals = 5 + (int) (unit((int) cell[2], (int) cell[3], seed + 5) * 4);
                    double turn = unit((int) cell[2], (int) cell[3], seed + 6) * 6.3;
                    double edge = rr * (0.62 + 0.38 * Math.abs(StrictMath.cos((a + turn) * petals / 2.0)));
                    double f = smooth(edge, edge - 0.05, cell[0]);
                    int[] tones = {0xf6f2ea, 0xf2cc2a, 0xd8283a, 0x8a4ad0, 0xf07aa8, 0xf29a2a, 0x4a78e0};
                    double[] pc = hex(tones[(int) (pick / 0.8 * tones.length) % tones.length]);
                    double radial = cell[0] / rr;
                    pc = scale(pc, 0.7 + 0.3 * radial + 0.1 * Math.abs(StrictMath.cos((a + turn) * petals)));
                    double centre = smooth(0.09, 0.06, cell[0]);
                    pc = mix(pc, hex(0xe8b020), centre);
                    // Shadow of the bloom on the grass.
                    double sh = smooth(edge + 0.08, edge, StrictMath.hypot(cell[4] - 0.05, cell[5] - 0.06));
                    c = scale(c, 1 - 0.35 * sh);
                    c = mix(c, pc, f);
                }
                p.set(x, y, c);
            }
        }
        return p;
    }

    /** The six cube faces: marble, wood, granite, mossy stone, slate, riveted steel; each tiles. */
    static Pic material(int s, int n) {
        switch (n) {
            case 1:
                return marble(s, 81, false);
            case 2:
                return planks(s, 82);
            case 3:
                return granite(s, 83);
            case 4:
                return mossStone(s, 84);
            case 5:
                return slate(s, 85);
            default:
                return steelPlate(s, 86);
        }
    }

    static Pic marble(int s, int seed, boolean blue) {
        Pic p = new Pic(s, s);
        int q = 4;
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                double u = x * q / (double) s;
                double v = y * q / (double) s;
                double turb = fbm(u, v, 6, q, q, seed);
                double vein = Math.abs(StrictMath.sin((u + v) * StrictMath.PI / 2 + turb * 3));
                double fine = Math.abs(StrictMath.sin((u * 2 - v) * StrictMath.PI + turb * 5));
                double[] base = blue ? hex(0xdfe6f0) : hex(0xeeebe4);
                double[] veinCol = blue ? hex(0x3a5a8a) : hex(0x6a6460);
                double[] c = scale(base, 0.93 + 0.07 * fbm(u * 4, v * 4, 3, q * 4, q * 4, seed + 1));
                c = mix(c, veinCol, StrictMath.pow(1 - vein, 10) * 0.75);
                c = mix(c, veinCol, StrictMath.pow(1 - fine, 24) * 0.35);
                p.set(x, y, c);
            }
        }
        return p;
    }

    static Pic planks(int s, int seed) {
        Pic p = new Pic(s, s);
        int boards = 4;
        double bw = s / (double) boards;
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                int b = (int) (x / bw);
                double fx = x - b * bw;
                double shift = unit(b, 0, seed) * s;
                double yy = (y + shift) % s;
                double u = fx / bw;
                double v = yy / s;
                // Growth rings seen along the board, wavy with the grain.
                double grain = fbm(u * 2, v * 8, 4, FREE, 8, seed + b);
                double rings = 0.5 + 0.5 * StrictMath.sin((u * 9 + grain * 1.6 + unit(b, 1, seed) * 5) * StrictMath.PI);
                double fibre = fbm(u * 40, v * 2, 2, FREE, 2, seed + 10 + b);
                double[] c = mix(hex(0x6a3a1a), hex(0xb8783a), 0.35 + 0.45 * rings + 0.1 * fibre);
                c = scale(c, 0.9 + 0.1 * unit(b, 2, seed));
                double gap = smooth(0, 2.5, Math.min(fx, bw - fx));
                c = scale(c, 0.35 + 0.65 * gap);
                p.set(x, y, c);
            }
        }
        return p;
    }

    static Pic granite(int s, int seed) {
        Pic p = new Pic(s, s);
        double[] cell = new double[6];
        int n = 40;
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                cells(x * n / (double) s, y * n / (double) s, n, n, seed, 1, cell);
                double pick = unit((int) cell[2], (int) cell[3], seed + 1);
                double[] c;
                if (pick < 0.45) {
                    c = hex(0xb89890);
                } else if (pick < 0.8) {
                    c = hex(0x8a8480);
                } else if (pick < 0.93) {
                    c = hex(0x2a2a2e);
                } else {
                    c = hex(0xe8e4dc);
                }
                double f = fbm(x / 3.0, y / 3.0, 2, (int) Math.round(s / 3.0), (int) Math.round(s / 3.0), seed + 2);
                c = scale(c, 0.88 + 0.12 * f + 0.1 * smooth(0.05, 0, cell[1] - cell[0]));
                p.set(x, y, c);
            }
        }
        return p;
    }

    static Pic mossStone(int s, int seed) {
        Pic p = ashlar(s, seed);
        int q = 4;
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                double m = fbm(x * q / (double) s, y * q / (double) s, 5, q, q, seed + 5);
                double moss = smooth(0.0, 0.45, m);
                double tuft = fbm(x / 2.0, y / 2.0, 2, s / 2, s / 2, seed + 6);
                int i = y * s + x;
                double[] c = {p.r[i], p.g[i], p.b[i]};
                c = mix(c, scale(hex(0x4a7a28), 0.8 + 0.3 * tuft), moss * 0.85);
                p.set(x, y, c);
            }
        }
        return p;
    }

    static Pic slate(int s, int seed) {
        Pic p = new Pic(s, s);
        int rows = 4;
        int cols = 4;
        double th = s / (double) rows;
        double tw = s / (double) cols;
        for (int y = 0; y < s; y++) {
            int row = (int) (y / th);
            for (int x = 0; x < s; x++) {
                double xx = (x + (row % 2) * tw / 2) % s;
                int col = (int) (xx / tw);
                double fx = xx - col * tw;
                double fy = y - row * th;
                double layers = fbm(x / 40.0, y / 3.0, 4, s / 40 == 0 ? 1 : (int) Math.round(s / 40.0),
                        (int) Math.round(s / 3.0), seed + col + row * 7);
                double[] c = scale(hex(0x4a5560), 0.85 + 0.15 * layers + 0.15 * unit(col, row, seed));
                // The lower edge of each slate casts a shadow on the next.
                double shadow = smooth(th - 6, th, fy);
                double side = smooth(1.5, 0, Math.min(fx, tw - fx));
                c = scale(c, 1 - 0.45 * shadow - 0.4 * side);
                c = add(c, hex(0xffffff), 0.08 * smooth(4, 0, fy));
                p.set(x, y, c);
            }
        }
        return p;
    }

    /** A steel plate with a riveted rim, rust running down from the rivets and seams. */
    static Pic steelPlate(int s, int seed) {
        Pic p = new Pic(s, s);
        int q = 4;
        double rim = s * 0.07;
        int rivets = 8;
        double pitch = s / (double) rivets;
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                double u = x * q / (double) s;
                double v = y * q / (double) s;
                double brush = fbm(u * 48, v * 3, 2, q * 48, q * 3, seed + 1);
                double tarnish = 0.5 + 0.5 * fbm(u, v, 5, q, q, seed + 2);
                double[] c = scale(hex(0x8c949c), 0.78 + 0.25 * tarnish + 0.05 * brush);
                // The rim: a raised frame, lit from the upper left.
                double ex = Math.min(x, s - 1 - x);
                double ey = Math.min(y, s - 1 - y);
                double edge = Math.min(ex, ey);
                if (edge < rim) {
                    boolean lit = (ex < ey ? x < s / 2 : y < s / 2);
                    double bevel = smooth(rim - 3, rim, edge);
                    c = scale(c, lit ? 1.12 - 0.1 * bevel : 0.82 + 0.1 * bevel);
                }
                // Rivets along the rim, each a small lit dome.
                double rx = (Math.floor(x / pitch) + 0.5) * pitch;
                double ry = (Math.floor(y / pitch) + 0.5) * pitch;
                double cx = ex < ey ? (x < s / 2 ? rim / 2 : s - 1 - rim / 2) : rx;
                double cy = ex < ey ? ry : (y < s / 2 ? rim / 2 : s - 1 - rim / 2);
                double dx = (x - cx) / (rim * 0.3);
                double dy = (y - cy) / (rim * 0.3);
                double d = StrictMath.sqrt(dx * dx + dy * dy);
                double rust = smooth(0.45, 0.8, 0.5 + 0.5 * fbm(u * 2, v * 0.7, 4, q * 2, q, seed + 3));
                if (edge < rim) {
                    // Rust runs down below each rivet.
                    double run = Math.abs(x - cx) < rim * 0.3 && y > cy ? StrictMath.exp(-(y - cy) / (rim * 2)) : 0;
                    rust = Math.max(rust, run * 0.8);
                }
                double[] rustC = mix(hex(0x6a3418), hex(0xb0622a), 0.5 + 0.5 * brush);
                c = mix(c, rustC, rust * 0.75);
                if (d < 1.2) {
                    double dome = StrictMath.sqrt(Math.max(0, 1 - d * d));
                    double light = 0.55 + 0.6 * clamp01(-dx * 0.5 - dy * 0.7 + 0.4) * dome;
                    c = mix(c, scale(hex(0x9aa0a6), light), smooth(1.2, 0.95, d));
                }
                p.set(x, y, c);
            }
        }
        return p;
    }

    /** Polished gold with soft reflections, for VELK3D's second texture. */
    static Pic gold(int s, int seed) {
        Pic p = new Pic(s, s);
        int q = 2;
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                double u = x * q / (double) s;
                double v = y * q / (double) s;
                double n = fbm(u, v, 5, q, q, seed);
                double band = 0.5 + 0.5 * StrictMath.sin((v * 2 + n * 0.8) * StrictMath.PI);
                p.set(x, y, mix(hex(0x7a4a10), hex(0xffe08a), 0.25 + 0.65 * band));
            }
        }
        return p;
    }

    /** Blue sky with clouds that tiles, for VELK3D's background sphere. */
    static Pic cloudySky(int s, int seed) {
        Pic p = new Pic(s, s);
        int q = 4;
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                double u = x * q / (double) s;
                double v = y * q / (double) s;
                double n = fbm(u, v, 6, q, q, seed);
                double cover = smooth(-0.1, 0.6, n);
                double lit = clamp01(0.6 + (n - fbm(u + 0.05, v + 0.08, 6, q, q, seed)) * 5);
                double[] sky = mix(hex(0x2a62b8), hex(0x7ab0e8), 0.5 + 0.3 * fbm(u * 0.5, v * 0.5, 2, q, q, seed + 1));
                double[] cloud = mix(hex(0x8a98b0), hex(0xffffff), lit);
                p.set(x, y, mix(sky, cloud, cover));
            }
        }
        return p;
    }

    /** Light maps: a bright spot in the middle fading out. */
    static Pic highlight(int s, boolean gauss) {
        Pic p = new Pic(s, s);
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                double dx = (x + 0.5 - s / 2.0) / (s / 2.0);
                double dy = (y + 0.5 - s / 2.0) / (s / 2.0);
                double d = StrictMath.sqrt(dx * dx + dy * dy);
                double v;
                if (gauss) {
                    v = StrictMath.exp(-d * d * 4);
                } else {
                    double c = Math.max(0, 1 - d);
                    v = (30 + 160 * c + 65 * StrictMath.pow(c, 12)) / 255;
                }
                p.set(x, y, new double[] {v, v, v});
            }
        }
        return p;
    }

    /**
     * Height map of a mountain land that tiles: ridges and peaks, valleys,
     * a few lakes at the lowest level.
     */
    static Pic heightMap(int s, int seed) {
        Pic p = new Pic(s, s);
        int q = 4;
        double[] hts = new double[s * s];
        double lo = 1e9;
        double hi = -1e9;
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                double u = x * q / (double) s;
                double v = y * q / (double) s;
                // Broad rolling land with a few ridges on it and little fine
                // detail: the flight sees one map cell as a wide column up close.
                double warp = fbm(u * 0.5, v * 0.5, 2, q / 2, q / 2, seed + 1) * 0.6;
                double land = 0.5 + 0.5 * fbm(u * 0.5 + warp, v * 0.5 - warp, 3, q / 2, q / 2, seed + 2);
                double ridges = ridged(u + warp, v - warp, 3, q, q, seed);
                double hgt = land * 0.75 + ridges * ridges * smooth(0.35, 0.8, land) * 0.45
                        + 0.015 * fbm(u * 4, v * 4, 2, q * 4, q * 4, seed + 3);
                hts[y * s + x] = hgt;
                lo = Math.min(lo, hgt);
                hi = Math.max(hi, hgt);
            }
        }
        for (int i = 0; i < hts.length; i++) {
            double t = (hts[i] - lo) / (hi - lo);
            // Wide valley floors, then rising land.
            double v = StrictMath.pow(t, 1.6);
            p.r[i] = v;
            p.g[i] = v;
            p.b[i] = v;
        }
        return p;
    }

    /** A flag of our own, 50 x 33: diagonal halves with a star. */
    static Pic customFlag(int w, int h) {
        Pic p = new Pic(w, h);
        double[] blue = hex(0x1a5fb4);
        double[] gold = hex(0xf6c445);
        double[] white = hex(0xfafafa);
        int ss = 4;
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                double[] acc = new double[3];
                for (int k = 0; k < ss * ss; k++) {
                    double fx = (x + (k % ss + 0.5) / ss) / w;
                    double fy = (y + (k / ss + 0.5) / ss) / h;
                    // Diagonal from lower left to upper right, with a white band.
                    double d = (fx + fy - 1) / StrictMath.sqrt(2);
                    double[] c = d < 0 ? blue : gold;
                    if (Math.abs(d) < 0.05) {
                        c = white;
                    }
                    if (inStar(fx * w - w * 0.25, fy * h - h * 0.33, h * 0.22)) {
                        c = white;
                    }
                    acc = add(acc, c, 1.0 / (ss * ss));
                }
                p.set(x, y, acc);
            }
        }
        return p;
    }

    /** Inside a five-pointed star of outer radius r, point up, centred at 0. */
    static boolean inStar(double x, double y, double r) {
        boolean in = false;
        double[] vx = new double[10];
        double[] vy = new double[10];
        for (int i = 0; i < 10; i++) {
            double a = -StrictMath.PI / 2 + i * StrictMath.PI / 5;
            double rr = i % 2 == 0 ? r : r * 0.4;
            vx[i] = StrictMath.cos(a) * rr;
            vy[i] = StrictMath.sin(a) * rr;
        }
        for (int i = 0, j = 9; i < 10; j = i++) {
            if ((vy[i] > y) != (vy[j] > y)
                    && x < (vx[j] - vx[i]) * (y - vy[i]) / (vy[j] - vy[i]) + vx[i]) {
                in = !in;
            }
        }
        return in;
    }

    /** One frame of a hot-air balloon rising over the valley, for motion blur. */
    static Pic balloonFrame(Pic valley, int i, int n) {
        Pic p = valley.copy();
        double t = (i - 1) / (double) (n - 1);
        double e = t * t * (3 - 2 * t);
        double cx = p.w * (0.36 + 0.22 * e);
        double cy = p.h * (0.68 - 0.44 * e);
        double r = p.h * 0.12;
        int[] stripes = {0xd8342a, 0xf4c430, 0x2a6ad8, 0xf4f0e8, 0x2aa04a, 0xf4c430};
        int ss = 3;
        for (int y = (int) (cy - r * 1.3); y <= cy + r * 1.9; y++) {
            for (int x = (int) (cx - r * 1.2); x <= cx + r * 1.2; x++) {
                double[] acc = new double[3];
                double cover = 0;
                for (int k = 0; k < ss * ss; k++) {
                    double px = x + (k % ss + 0.5) / ss;
                    double py = y + (k / ss + 0.5) / ss;
                    double dx = (px - cx) / r;
                    double dy = (py - cy) / r;
                    double[] c = null;
                    // Envelope: a sphere that narrows into a cone at the bottom.
                    double half = dy < 0 ? StrictMath.sqrt(Math.max(0, 1 - dy * dy))
                            : (dy < 0.75 ? StrictMath.sqrt(Math.max(0, 1 - dy * dy * 0.9)) * (1 - dy * 0.42)
                            : 0);
                    if (Math.abs(dx) < half && dy > -1 && dy < 0.75) {
                        double lon = StrictMath.asin(clamp01(Math.abs(dx) / half)) * Math.signum(dx);
                        int band = (int) StrictMath.floor((lon / StrictMath.PI + 0.5) * 8);
                        double[] col = hex(stripes[Math.floorMod(band, stripes.length)]);
                        double light = 0.45 + 0.6 * clamp01(0.6 - dx * 0.6 - dy * 0.4);
                        double shine = StrictMath.pow(clamp01(1 - StrictMath.hypot(dx + 0.35, dy + 0.45) * 1.8), 3);
                        c = add(scale(col, light), hex(0xffffff), shine * 0.35);
                    } else if (dy > 0.75 && dy < 1.5 && Math.abs(dx) < 0.26 - (dy - 0.75) * 0.1
                            && ((Math.abs(Math.abs(dx) - (0.2 - (dy - 0.75) * 0.08)) < 0.025) || dx == 0)) {
                        c = hex(0x3a3028); // ropes
                    } else if (dy >= 1.5 && dy < 1.78 && Math.abs(dx) < 0.17) {
                        double weave = 0.8 + 0.2 * StrictMath.sin(py * 1.7) * StrictMath.sin(px * 1.7);
                        c = scale(hex(0x8a5a2a), weave * (0.7 + 0.3 * clamp01(0.5 - dx * 2)));
                    }
                    if (c != null) {
                        acc = add(acc, c, 1.0 / (ss * ss));
                        cover += 1.0 / (ss * ss);
                    }
                }
                if (cover > 0) {
                    p.blend(x, y, scale(acc, 1 / cover), cover);
                }
            }
        }
        return p;
    }

    // ------------------------------------------------------------------
    // GIF palettes

    /** Median-cut palette of up to 256 colours with Floyd-Steinberg dithering. */
    static final class Quantizer {
        private Quantizer() {}

        static BufferedImage indexed(Pic pic) {
            int n = pic.w * pic.h;
            int[] px = new int[n];
            for (int i = 0; i < n; i++) {
                px[i] = pic.rgb(i);
            }
            int[] pal = palette(px);
            byte[] r = new byte[pal.length];
            byte[] g = new byte[pal.length];
            byte[] b = new byte[pal.length];
            for (int i = 0; i < pal.length; i++) {
                r[i] = (byte) (pal[i] >> 16);
                g[i] = (byte) (pal[i] >> 8);
                b[i] = (byte) pal[i];
            }
            IndexColorModel cm = new IndexColorModel(8, pal.length, r, g, b);
            BufferedImage img = new BufferedImage(pic.w, pic.h, BufferedImage.TYPE_BYTE_INDEXED, cm);
            double[][] err = new double[2][(pic.w + 2) * 3];
            for (int y = 0; y < pic.h; y++) {
                double[] cur = err[y & 1];
                double[] next = err[(y + 1) & 1];
                Arrays.fill(next, 0);
                for (int x = 0; x < pic.w; x++) {
                    int i = y * pic.w + x;
                    double cr = pic.r[i] * 255 + cur[(x + 1) * 3];
                    double cg = pic.g[i] * 255 + cur[(x + 1) * 3 + 1];
                    double cb = pic.b[i] * 255 + cur[(x + 1) * 3 + 2];
                    int best = nearest(pal, cr, cg, cb);
                    img.getRaster().setSample(x, y, 0, best);
                    double er = cr - ((pal[best] >> 16) & 255);
                    double eg = cg - ((pal[best] >> 8) & 255);
                    double eb = cb - (pal[best] & 255);
                    double[] e = {er, eg, eb};
                    for (int k = 0; k < 3; k++) {
                        cur[(x + 2) * 3 + k] += e[k] * 7 / 16;
                        next[x * 3 + k] += e[k] * 3 / 16;
                        next[(x + 1) * 3 + k] += e[k] * 5 / 16;
                        next[(x + 2) * 3 + k] += e[k] / 16;
                    }
                }
            }
            return img;
        }

        private static int nearest(int[] pal, double r, double g, double b) {
            int best = 0;
            double bd = Double.MAX_VALUE;
            for (int i = 0; i < pal.length; i++) {
                double dr = r - ((pal[i] >> 16) & 255);
                double dg = g - ((pal[i] >> 8) & 255);
                double db = b - (pal[i] & 255);
                double d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
                if (d < bd) {
                    bd = d;
                    best = i;
                }
            }
            return best;
        }

        private static int[] palette(int[] px) {
            int[] distinct = Arrays.stream(px).distinct().sorted().toArray();
            if (distinct.length <= 256) {
                return distinct;
            }
            java.util.List<int[]> boxes = new java.util.ArrayList<>();
            boxes.add(px.clone());
            while (boxes.size() < 256) {
                // Split the box with the widest channel range at its median.
                int bi = -1;
                int bestRange = 0;
                int bestChannel = 0;
                for (int k = 0; k < boxes.size(); k++) {
                    int[] box = boxes.get(k);
                    if (box.length < 2) {
                        continue;
                    }
                    for (int ch = 0; ch < 3; ch++) {
                        int lo = 255;
                        int hi = 0;
                        for (int c : box) {
                            int v = (c >> (16 - ch * 8)) & 255;
                            lo = Math.min(lo, v);
                            hi = Math.max(hi, v);
                        }
                        if (hi - lo > bestRange) {
                            bestRange = hi - lo;
                            bi = k;
                            bestChannel = ch;
                        }
                    }
                }
                if (bi < 0) {
                    break;
                }
                int[] box = boxes.remove(bi);
                final int shift = 16 - bestChannel * 8;
                Integer[] sorted = Arrays.stream(box).boxed().toArray(Integer[]::new);
                Arrays.sort(sorted, (a, b) -> Integer.compare((a >> shift) & 255, (b >> shift) & 255));
                int mid = sorted.length / 2;
                int[] left = new int[mid];
                int[] right = new int[sorted.length - mid];
                for (int i = 0; i < sorted.length; i++) {
                    if (i < mid) {
                        left[i] = sorted[i];
                    } else {
                        right[i - mid] = sorted[i];
                    }
                }
                boxes.add(left);
                boxes.add(right);
            }
            int[] pal = new int[boxes.size()];
            for (int k = 0; k < boxes.size(); k++) {
                long r = 0;
                long g = 0;
                long b = 0;
                for (int c : boxes.get(k)) {
                    r += (c >> 16) & 255;
                    g += (c >> 8) & 255;
                    b += c & 255;
                }
                int len = Math.max(1, boxes.get(k).length);
                pal[k] = (int) ((r / len) << 16 | (g / len) << 8 | (b / len));
            }
            return pal;
        }
    }
}
