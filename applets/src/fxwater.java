/**
 * Water: the picture lies under a clear liquid. Rain drops, square drops, a
 * fixed dripping point, crosses and swimming fish disturb the surface, and
 * the waves bend (and, with light, shade) the picture below.
 */
public class fxwater extends fxvelk {
    private int[] image;
    private int[] cur;
    private int[] next;
    private boolean light;
    private boolean auto;
    private int density;
    private int fishNum;
    private boolean cross;
    private int crossFactor;
    private int rainSize;
    private int rainFactor;
    private int squareSize;
    private int squareFactor;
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

    protected void initEffect() {
        res = intParam("res", 1, 1, 8);
        String name = fileParam("image", "sample.jpg");
        light = boolParam("light", true);
        auto = boolParam("autodesign", false);
        density = intParam("density", 4, 2, 6);
        fishNum = intParam("fishnum", 1, 0, 2);
        cross = boolParam("cross", true);
        crossFactor = intParam("crossfactor", 150, 1, 100000);
        rainSize = intParam("rainsize", 5, 0, 128);
        rainFactor = intParam("rainfactor", 15, 0, 1000);
        squareSize = intParam("srainsize", 1, 0, 4);
        squareFactor = intParam("srainfactor", 40, 0, 1000);
        fixDrop = boolParam("fixdrop", false);
        fixX = intParam("fixdropX", 0, 0, 10000);
        fixY = intParam("fixdropY", 0, 0, 10000);
        fixSize = intParam("fixdropS", 0, 0, 128);
        fixFactor = intParam("fixdropF", 0, 0, 100000);

        setBuffer(width / res, height / res);
        image = loadBufferPixels(name);
        cur = new int[bw * bh];
        next = new int[bw * bh];
        for (int f = 0; f < 2; f++) {
            fishX[f] = bw * (0.3 + 0.4 * f);
            fishY[f] = bh * (0.4 + 0.2 * f);
            fishAngle[f] = f * 2.5;
        }
    }

    /** Drops per hundred frames: true with that chance. */
    private boolean chance(int perHundred) {
        return rnd.nextInt(100) < perHundred;
    }

    protected void renderPixels() {
        int rs = rainSize;
        int rf = rainFactor;
        int ss = squareSize;
        int sf = squareFactor;
        int fishes = fishNum;
        if (auto) {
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
            int drops = rf / 100;
            if (chance(rf % 100)) {
                drops++;
            }
            for (int d = 0; d < drops; d++) {
                rippleDrop(cur, bw, bh, rnd.nextInt(bw), rnd.nextInt(bh), 2 + rs / 16,
                        rs * 60);
            }
        }
        if (ss > 0) {
            int drops = sf / 100;
            if (chance(sf % 100)) {
                drops++;
            }
            for (int d = 0; d < drops; d++) {
                rippleSquare(cur, bw, bh, rnd.nextInt(bw), rnd.nextInt(bh), ss, 300);
            }
        }
        if (fixDrop && fixSize > 0 && fixFactor > 0 && frameCount % fixFactor == 0) {
            rippleDrop(cur, bw, bh, fixX / res, fixY / res, fixSize, fixSize * 80);
        }
        if (cross && frameCount % crossFactor == crossFactor / 2) {
            int cx = bw / 4 + rnd.nextInt(Math.max(1, bw / 2));
            int cy = bh / 4 + rnd.nextInt(Math.max(1, bh / 2));
            int arm = Math.min(bw, bh) / 4;
            for (int k = -arm; k <= arm; k++) {
                rippleSquare(cur, bw, bh, cx + k, cy, 1, 120);
                rippleSquare(cur, bw, bh, cx, cy + k, 1, 120);
            }
        }
        for (int f = 0; f < fishes; f++) {
            swim(f);
        }

        rippleStep(cur, next, bw, bh, density);
        int[] t = cur;
        cur = next;
        next = t;

        int[] h = cur;
        for (int y = 0; y < bh; y++) {
            int i = y * bw;
            for (int x = 0; x < bw; x++, i++) {
                int dx = (x > 0 ? h[i - 1] : 0) - (x < bw - 1 ? h[i + 1] : 0);
                int dy = (y > 0 ? h[i - bw] : 0) - (y < bh - 1 ? h[i + bw] : 0);
                int sx = x + (dx >> 4);
                int sy = y + (dy >> 4);
                sx = sx < 0 ? 0 : (sx >= bw ? bw - 1 : sx);
                sy = sy < 0 ? 0 : (sy >= bh ? bh - 1 : sy);
                int c = image[sy * bw + sx];
                if (light) {
                    int l = 256 + ((dx + dy) >> 2);
                    c = shade(c, l < 64 ? 64 : l);
                }
                pixels[i] = c;
            }
        }
        for (int f = 0; f < fishes; f++) {
            drawFish(f);
        }
    }

    /** A fish swims a wavy path, turning at the borders; its nose pushes the water. */
    private void swim(int f) {
        fishAngle[f] += Math.sin(frameCount * 0.03 + f * 2) * 0.05;
        double speed = 0.6 + 0.2 * f;
        fishX[f] += Math.cos(fishAngle[f]) * speed;
        fishY[f] += Math.sin(fishAngle[f]) * speed;
        if (fishX[f] < 6 || fishX[f] > bw - 7 || fishY[f] < 6 || fishY[f] > bh - 7) {
            fishAngle[f] = Math.atan2(bh / 2.0 - fishY[f], bw / 2.0 - fishX[f]);
            fishX[f] = Math.max(6, Math.min(bw - 7, fishX[f]));
            fishY[f] = Math.max(6, Math.min(bh - 7, fishY[f]));
        }
        if (frameCount % 3 == 0) {
            rippleDrop(cur, bw, bh, (int) fishX[f], (int) fishY[f], 2, -90);
        }
    }

    private void drawFish(int f) {
        double ca = Math.cos(fishAngle[f]);
        double sa = Math.sin(fishAngle[f]);
        double wag = Math.sin(frameCount * 0.4 + f) * 0.6;
        for (int u = -7; u <= 5; u++) {
            // Body: a spindle; tail: a fan that wags behind it.
            double half = u >= -4 ? 2.6 * Math.sqrt(Math.max(0, 1 - (u + 0.5) * (u + 0.5) / 30.0))
                                  : (-4 - u) * 0.9;
            for (double v = -half; v <= half; v += 0.3) {
                double vv = v + (u < -4 ? wag * (-4 - u) : 0);
                int x = (int) (fishX[f] + (u * ca - vv * sa) * 1.6);
                int y = (int) (fishY[f] + (u * sa + vv * ca) * 1.6);
                if (x >= 0 && x < bw && y >= 0 && y < bh) {
                    int c = u == 3 && Math.abs(v) > 0.8 && Math.abs(v) < 1.6 ? 0x101010
                                                                              : (f == 0 ? 0xff8020 : 0xffd040);
                    pixels[y * bw + x] = mix(pixels[y * bw + x], c, 200);
                }
            }
        }
    }
}
