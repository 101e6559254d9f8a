/**
 * Water: the picture lies under a clear liquid. Rain drops, square drops, a
 * fixed dripping point, crosses and swimming fish disturb the surface, and
 * the waves bend (and, with light, shade) the picture below.
 */
public class fxwater extends fxvelk {
    private int[] image;
    private boolean light;
    private boolean cross;
    private int crossFactor;
    private boolean fixDrop;
    private int fixX;
    private int fixY;
    private int fixSize;
    private int fixFactor;
    private int res;
    private final java.util.Random rnd = new java.util.Random(3);
    private double[] fishAngle = new double[2];
    private double[] fishX = new double[2];
    private double[] fishY = new double[2];
    // Fish units to buffer pixels: a fish looks the same at every size.
    private double fishScale;
    // The picture with the fish swimming over the bottom, before the waves bend it.
    private int[] scene;
    // What the last fishAt() found: how much body and fin cover the point, the body's colour.
    private double fishBody;
    private double fishFin;
    private int fishColour;

    private static final int GOLD = 0xf06a1e;
    private static final int GOLD_FIN = 0xffb45a;
    private static final int KOI = 0xf4efe6;
    private static final int KOI_FIN = 0xfaf4ec;
    private static final int KOI_PATCH = 0xe2501e;

    protected void initEffect() {
        res = intParam("res", 1, 1, 8);
        String name = fileParam("image", "sample.jpg");
        light = boolParam("light", true);
        cross = boolParam("cross", true);
        crossFactor = intParam("crossfactor", 150, 1, 100000);
        fixDrop = boolParam("fixdrop", false);
        fixX = intParam("fixdropX", 0, 0, 10000);
        fixY = intParam("fixdropY", 0, 0, 10000);
        fixSize = intParam("fixdropS", 0, 0, 128);
        fixFactor = intParam("fixdropF", 0, 0, 100000);

        setBuffer(width / res, height / res);
        initWaves(false, 5, 15, 1, 40);
        image = loadBufferPixels(name);
        scene = new int[bw * bh];
        fishScale = Math.max(0.5, Math.min(bw, bh) / 170.0);
        for (int f = 0; f < 2; f++) {
            fishX[f] = bw * (0.3 + 0.4 * f);
            fishY[f] = bh * (0.4 + 0.2 * f);
            fishAngle[f] = f * 2.5;
        }
    }

    protected void renderPixels() {
        int rs = rainSize;
        int rf = rainFactor;
        int ss = squareSize;
        int sf = squareFactor;
        int fishes = fishNum;
        if (autoDesign) {
            // The slide show: four acts, the rain growing heavier in each.
            int act = (frameCount / 300) % 4;
            int tempo = frameCount % 300;
            rs = act == 1 ? 3 : 6;
            rf = act == 2 ? 0 : 2 + tempo / 6;
            ss = act == 2 ? 2 : 0;
            sf = 5 + tempo / 8;
            fishes = act == 3 ? 2 : (act == 0 ? 1 : 0);
        }
        if (rs > 0) {
            rain(rnd, rf, 2 + rs / 16, rs * 60);
        }
        if (ss > 0) {
            squareRain(rnd, sf, ss, 300);
        }
        if (fixDrop && fixSize > 0 && fixFactor > 0 && frameCount % fixFactor == 0) {
            drop(fixX / res, fixY / res, fixSize, fixSize * 80);
        }
        if (cross && frameCount % crossFactor == crossFactor / 2) {
            int cx = bw / 4 + rnd.nextInt(Math.max(1, bw / 2));
            int cy = bh / 4 + rnd.nextInt(Math.max(1, bh / 2));
            int arm = Math.min(bw, bh) / 4;
            for (int k = -arm; k <= arm; k++) {
                squareDrop(cx + k, cy, 1, 120);
                squareDrop(cx, cy + k, 1, 120);
            }
        }
        for (int f = 0; f < fishes; f++) {
            swim(f);
        }

        stepWaves();

        // The fish swim under the surface: the waves bend and light them too.
        int[] src = image;
        if (fishes > 0) {
            System.arraycopy(image, 0, scene, 0, scene.length);
            for (int f = 0; f < fishes; f++) {
                drawFish(f);
            }
            src = scene;
        }
        int[] h = waves;
        for (int y = 0; y < bh; y++) {
            int i = y * bw;
            for (int x = 0; x < bw; x++, i++) {
                int dx = (x > 0 ? h[i - 1] : 0) - (x < bw - 1 ? h[i + 1] : 0);
                int dy = (y > 0 ? h[i - bw] : 0) - (y < bh - 1 ? h[i + bw] : 0);
                int sx = x + (dx >> 4);
                int sy = y + (dy >> 4);
                sx = sx < 0 ? 0 : (sx >= bw ? bw - 1 : sx);
                sy = sy < 0 ? 0 : (sy >= bh ? bh - 1 : sy);
                int c = src[sy * bw + sx];
                if (light) {
                    int l = 256 + ((dx + dy) >> 2);
                    c = shade(c, l < 64 ? 64 : l);
                }
                pixels[i] = c;
            }
        }
    }

    /** A fish swims a wavy path and steers away from the borders; its nose pushes the water. */
    private void swim(int f) {
        double k = fishScale;
        fishAngle[f] += Math.sin(frameCount * 0.03 + f * 2) * 0.05;
        // Near a border it turns towards the middle, a little each frame.
        double m = 24 * k;
        if (fishX[f] < m || fishX[f] > bw - 1 - m || fishY[f] < m || fishY[f] > bh - 1 - m) {
            double turn = Math.atan2(bh / 2.0 - fishY[f], bw / 2.0 - fishX[f]) - fishAngle[f];
            turn -= Math.floor((turn + Math.PI) / (2 * Math.PI)) * 2 * Math.PI;
            fishAngle[f] += Math.max(-0.08, Math.min(0.08, turn));
        }
        double speed = (0.6 + 0.2 * f) * k;
        fishX[f] = Math.max(2, Math.min(bw - 3, fishX[f] + Math.cos(fishAngle[f]) * speed));
        fishY[f] = Math.max(2, Math.min(bh - 3, fishY[f] + Math.sin(fishAngle[f]) * speed));
        if (frameCount % 3 == 0) {
            drop((int) fishX[f], (int) fishY[f], 2, -90);
        }
    }

    /** How much of a pixel lies inside an edge that is d fish units away (negative: outside). */
    private double cover(double d) {
        double c = d * fishScale + 0.5;
        return c < 0 ? 0 : (c > 1 ? 1 : c);
    }

    /**
     * The fish seen from above at (u, v), in fish units from its middle, u
     * towards the nose: a rounded head, a body that tapers and bends as it
     * swims, a forked tail and two side fins; fish 0 a goldfish, fish 1 a
     * white koi with red patches.
     */
    private void fishAt(int f, double u, double v, double wag) {
        fishBody = 0;
        fishFin = 0;
        if (u > 15.5 || u < -20) {
            return;
        }
        double t = (8 - u) / 27;
        if (t > 0) {
            v -= wag * 4 * t * t;
        }
        double av = Math.abs(v);
        if (u < -7.5) {
            double spread = 1 + (-8 - u) * 0.55;
            double end = -15 - 4.5 * Math.min(1, av / 6);
            fishFin = Math.min(cover(spread - av), cover(u - end));
        }
        double pv = av - 5.4;
        double pu = u - 3.5 + pv * 0.7;
        double fin = Math.sqrt(pu * pu / 6.8 + pv * pv / 2.6);
        fishFin = Math.max(fishFin, cover((1 - fin) * 1.6));
        double w;
        if (u >= 5) {
            double e = (u - 5) / 10;
            w = e >= 1 ? 0 : 4.6 * Math.sqrt(1 - e * e);
        } else {
            w = u < -10 ? 0 : 1.1 + 3.5 * (u + 10) / 15;
        }
        if (w <= 0) {
            return;
        }
        fishBody = cover(w - av);
        if (fishBody <= 0) {
            return;
        }
        int c = f == 0 ? GOLD : KOI;
        if (f == 1 && ((u - 8) * (u - 8) + (v - 1) * (v - 1) < 9
                || (u + 2) * (u + 2) + (v + 1.5) * (v + 1.5) < 7
                || (u + 7) * (u + 7) + (v - 1) * (v - 1) < 4)) {
            c = KOI_PATCH;
        }
        // A round back: darker towards the sides, the dorsal fin a dark line.
        double across = Math.min(1, av / w);
        int light = 150 + (int) (106 * Math.sqrt(1 - across * across));
        if (av < 0.6 && u > -7 && u < 6) {
            light -= 40;
        }
        c = shade(c, light);
        double ex = u - 11.5;
        double ey = av - 2.9;
        double eye = cover(1 - Math.sqrt(ex * ex + ey * ey));
        if (eye > 0) {
            c = mix(c, 0x101010, (int) (eye * 256));
        }
        fishColour = c;
    }

    /** Draws fish f and its shadow on the bottom into the scene. */
    private void drawFish(int f) {
        double k = fishScale;
        double ca = Math.cos(fishAngle[f]);
        double sa = Math.sin(fishAngle[f]);
        double wag = Math.sin(frameCount * 0.35 + f * 1.7);
        double so = 5 * k;
        int reach = (int) Math.ceil(21 * k + so) + 1;
        int cx = (int) fishX[f];
        int cy = (int) fishY[f];
        for (int y = Math.max(0, cy - reach); y <= Math.min(bh - 1, cy + reach); y++) {
            for (int x = Math.max(0, cx - reach); x <= Math.min(bw - 1, cx + reach); x++) {
                double dx = x + 0.5 - fishX[f];
                double dy = y + 0.5 - fishY[f];
                int i = y * bw + x;
                int p = scene[i];
                double sx = dx - so;
                double sy = dy - so;
                fishAt(f, (sx * ca + sy * sa) / k, (sy * ca - sx * sa) / k, wag);
                double shadow = Math.max(fishBody, fishFin * 0.5);
                if (shadow > 0) {
                    p = shade(p, 256 - (int) (90 * shadow));
                }
                fishAt(f, (dx * ca + dy * sa) / k, (dy * ca - dx * sa) / k, wag);
                if (fishFin > 0) {
                    p = mix(p, f == 0 ? GOLD_FIN : KOI_FIN, (int) (fishFin * 170));
                }
                if (fishBody > 0) {
                    p = mix(p, fishColour, (int) (fishBody * 256));
                }
                scene[i] = p;
            }
        }
    }
}
