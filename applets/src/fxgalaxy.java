/**
 * Galaxy: thousands of stars take the shapes of a script (discs, spirals,
 * spheres, rings, tubes, waves, an exploding star) and morph from one shape
 * to the next while the whole turns in space. Light persists for a while,
 * which draws trails.
 */
public class fxgalaxy extends fxvelk {
    private static final int STARS = 4000;
    private static final int SHAPES = 10;
    // What each script plays: pairs of shapes to morph between.
    private static final int[][] SCRIPTS = {
        {0, 0}, {1, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 1}, {7, 7}, {1, 3}, {8, 9}, {10, 8},
    };

    private float[] pa;
    private float[] pb;
    private float[] pc;
    private int[] light;
    private int[] palette;
    private int mode;
    private boolean random;
    private int script;
    private int paletteNo;
    private int persist;
    private double dinSpeed;
    private int dinMin;
    private int dinMax;
    private double dinValue;
    private int act;
    private final java.util.Random rnd = new java.util.Random(77);

    protected void initEffect() {
        mode = intParam("particles", 5, 0, 7);
        random = boolParam("random", false);
        script = intParam("script", 5, 0, 11);
        paletteNo = intParam("gpalette", 0, 0, 5);
        persist = intParam("persist", 80, 0, 128);
        dinSpeed = doubleParam("dinamic_persist", 0, 0, 126);
        dinMin = intParam("dinamic_min", 40, 1, 127);
        dinMax = intParam("dinamic_max", 110, 1, 127);
        if (dinMax < dinMin) {
            int t = dinMax;
            dinMax = dinMin;
            dinMin = t;
        }
        dinValue = persist;
        setNetscapeFix(boolParam("fixnetscape", false));
        setBuffer(width, height);
        light = new int[bw * bh];
        pa = new float[STARS];
        pb = new float[STARS];
        pc = new float[STARS];
        for (int i = 0; i < STARS; i++) {
            pa[i] = rnd.nextFloat();
            pb[i] = rnd.nextFloat();
            pc[i] = rnd.nextFloat();
        }
        palette = makePalette(paletteNo);
    }

    private static int[] makePalette(int n) {
        switch (n) {
            case 1:
                return gradient(new int[] {0x000000, 0x400000, 0xc00000, 0xff4020, 0xff9080});
            case 2:
                return gradient(new int[] {0x000000, 0x000060, 0x2040ff, 0x80c0ff, 0xffffff});
            case 3:
                return gradient(new int[] {0x000000, 0x300040, 0x8020c0, 0xff2060, 0xffa0a0});
            case 4:
                return gradient(new int[] {0x000000, 0x003000, 0x00a020, 0x80ff60, 0xe0ffe0});
            case 5:
                return gradient(new int[] {0x000000, 0x600000, 0xff2000, 0xffc000, 0xffffff});
            default:
                return gradient(new int[] {0x000000, 0x303040, 0x9090a0, 0xffffff});
        }
    }

    /** Point of star (a, b, c) in shape s, into out[0..2], roughly within -1..1. */
    private static void shape(int s, float a, float b, float c, double t, float[] out) {
        double x;
        double y;
        double z;
        switch (s) {
            case 0: { // circular galaxy: a disc, turning faster inside
                double r = a * a * 0.95 + 0.03;
                double ang = b * Math.PI * 2 + t * 0.6 / (r + 0.2);
                x = Math.cos(ang) * r;
                z = Math.sin(ang) * r;
                y = (c - 0.5) * 0.12 * (1 - r);
                break;
            }
            case 1: { // sphere
                double th = b * Math.PI * 2 + t * 0.3;
                double ph = Math.acos(2 * a - 1);
                x = Math.sin(ph) * Math.cos(th) * 0.8;
                y = Math.cos(ph) * 0.8;
                z = Math.sin(ph) * Math.sin(th) * 0.8;
                break;
            }
            case 2: { // ring
                double ang = b * Math.PI * 2 + t * 0.5;
                double r = 0.85 + (a - 0.5) * 0.1;
                x = Math.cos(ang) * r;
                z = Math.sin(ang) * r;
                y = (c - 0.5) * 0.05;
                break;
            }
            case 3: { // tube
                double ang = b * Math.PI * 2 + t * 0.8;
                x = Math.cos(ang) * 0.35;
                z = Math.sin(ang) * 0.35;
                y = (a - 0.5) * 1.8;
                break;
            }
            case 4: { // spiral galaxy: two arms
                double r = a * 0.95 + 0.02;
                double arm = b < 0.5 ? 0 : Math.PI;
                double spread = (c - 0.5) * 0.6 * (1.1 - r);
                double ang = arm + r * 6 + spread + t * 0.4;
                x = Math.cos(ang) * r;
                z = Math.sin(ang) * r;
                y = (b * 2 % 1 - 0.5) * 0.08;
                break;
            }
            case 5: { // rotating system: a sun and three planets with moons
                int body = (int) (a * 4);
                double ang = c * Math.PI * 2;
                if (body == 0) {
                    double r = b * 0.15;
                    x = Math.cos(ang) * r;
                    y = Math.sin(ang) * r * (c * 2 - 1);
                    z = Math.sin(ang) * r;
                } else {
                    double orbit = body * 0.27;
                    double pa2 = t * 0.9 / body + body * 2;
                    double r = 0.06 * b;
                    x = Math.cos(pa2) * orbit + Math.cos(ang) * r;
                    z = Math.sin(pa2) * orbit + Math.sin(ang) * r;
                    y = (b - 0.5) * 0.04;
                }
                break;
            }
            case 6: { // a loose cloud
                x = (a - 0.5) * 2;
                y = (b - 0.5) * 2;
                z = (c - 0.5) * 2;
                break;
            }
            case 7: { // supernova: the shell flies out and starts again
                double life = (t * 0.25 + a * 0.1) % 1.0;
                double th = b * Math.PI * 2;
                double ph = Math.acos(2 * c - 1);
                double r = life * (0.6 + a * 0.6);
                x = Math.sin(ph) * Math.cos(th) * r;
                y = Math.cos(ph) * r;
                z = Math.sin(ph) * Math.sin(th) * r;
                break;
            }
            case 8: { // wave: a rippling sheet
                x = (a - 0.5) * 1.8;
                z = (b - 0.5) * 1.8;
                y = Math.sin(x * 4 + t * 2) * Math.cos(z * 3 + t) * 0.25;
                break;
            }
            case 9: { // atom: electrons on three tilted orbits round a nucleus
                int orbit = (int) (a * 3);
                double ang = b * Math.PI * 2 + t * (1.5 + orbit * 0.3);
                double ex = Math.cos(ang) * 0.85;
                double ey = Math.sin(ang) * 0.3;
                double tilt = orbit * Math.PI / 3;
                x = ex * Math.cos(tilt) - ey * Math.sin(tilt);
                y = ex * Math.sin(tilt) + ey * Math.cos(tilt);
                z = Math.sin(ang) * 0.5;
                if (c < 0.15) {
                    x *= 0.1;
                    y *= 0.1;
                    z *= 0.1;
                }
                break;
            }
            default: { // cone
                double h = a;
                double ang = b * Math.PI * 2 + t * 0.5;
                x = Math.cos(ang) * h * 0.7;
                z = Math.sin(ang) * h * 0.7;
                y = 0.8 - h * 1.6;
                break;
            }
        }
        out[0] = (float) x;
        out[1] = (float) y;
        out[2] = (float) z;
    }

    protected void renderPixels() {
        int length = 360;
        int scene = frameCount / length;
        double within = (frameCount % length) / (double) length;
        int playing = script;
        if (random) {
            if (frameCount % length == 0) {
                act = rnd.nextInt(SCRIPTS.length);
            }
            playing = act;
        } else if (script >= 10) {
            playing = scene % SCRIPTS.length;
            if (script == 11 && frameCount % length == 0) {
                palette = makePalette(scene % 6);
            }
        }
        int[] pair = SCRIPTS[playing];
        // Hold the first shape, morph, hold the second.
        double m = Math.max(0, Math.min(1, (within - 0.3) * 2.5));
        m = m * m * (3 - 2 * m);
        double t = frameCount / 30.0;

        // Persistence: the old light fades by persist/128 each frame.
        int keep = persist;
        if (dinSpeed > 0) {
            // Dynamic persistence swings about persist, within its limits.
            dinValue = persist + (dinMax - dinMin) / 2.0 * Math.sin(frameCount * dinSpeed * 0.02);
            keep = (int) Math.max(dinMin, Math.min(dinMax, dinValue));
        }
        int n = bw * bh;
        if (keep <= 0) {
            java.util.Arrays.fill(light, 0);
        } else {
            for (int i = 0; i < n; i++) {
                light[i] = light[i] * keep >> 7;
            }
        }
        double ry = t * 0.35;
        double rx = 0.45 + Math.sin(t * 0.2) * 0.25;
        double cy = Math.cos(ry);
        double sy = Math.sin(ry);
        double cx = Math.cos(rx);
        double sx = Math.sin(rx);
        float[] p = new float[3];
        float[] q = new float[3];
        double scale = Math.min(bw, bh) * 0.55;
        for (int i = 0; i < STARS; i++) {
            shape(pair[0], pa[i], pb[i], pc[i], t, p);
            if (m > 0) {
                shape(pair[1], pa[i], pb[i], pc[i], t, q);
                for (int k = 0; k < 3; k++) {
                    p[k] += (float) ((q[k] - p[k]) * m);
                }
            }
            double x = p[0] * cy - p[2] * sy;
            double z = p[0] * sy + p[2] * cy;
            double y = p[1] * cx - z * sx;
            z = p[1] * sx + z * cx;
            double f = 2.5 / (z + 3);
            int px = (int) (bw / 2 + x * scale * f);
            int py = (int) (bh / 2 + y * scale * f);
            int b = mode == 5 ? (int) (60 + 120 * (1.2 - z) / 2.4) : 90;
            plot(px, py, b);
        }
        for (int i = 0; i < n; i++) {
            int v = light[i];
            pixels[i] = palette[v > 255 ? 255 : v];
        }
    }

    private void add(int x, int y, int v) {
        if (x >= 0 && x < bw && y >= 0 && y < bh) {
            int i = y * bw + x;
            int s = light[i] + v;
            light[i] = s > 1023 ? 1023 : s;
        }
    }

    /** Draws one star in the chosen particle style. */
    private void plot(int x, int y, int b) {
        switch (mode) {
            case 0:
                add(x, y, b / 2);
                break;
            case 1:
                add(x, y, b * 2);
                break;
            case 2:
                add(x, y, b);
                add(x + 1, y, b);
                add(x, y + 1, b);
                add(x + 1, y + 1, b);
                break;
            case 3:
                add(x, y, b);
                add(x - 1, y, b / 2);
                add(x + 1, y, b / 2);
                add(x, y - 1, b / 2);
                add(x, y + 1, b / 2);
                break;
            case 4:
                for (int dy = -1; dy <= 1; dy++) {
                    for (int dx = -1; dx <= 1; dx++) {
                        add(x + dx, y + dy, dx == 0 && dy == 0 ? b : b / 3);
                    }
                }
                break;
            case 6:
                add(x, y, b);
                add(x - 1, y - 1, b / 3);
                add(x + 1, y + 1, b / 3);
                add(x - 1, y + 1, b / 3);
                add(x + 1, y - 1, b / 3);
                break;
            case 7:
                add(x, y, b);
                add(x - 1, y, b / 2);
                add(x - 2, y, b / 4);
                break;
            default:
                add(x, y, b);
                break;
        }
    }
}
