/**
 * Fluid: a lit liquid surface without a picture. Rain, square drops and
 * fish stir it; the slope of the waves picks the colour, water blue or, in
 * volcano mode, glowing magma.
 */
public class fxfluid extends fxvelk {
    private int[] palette;
    private boolean volcano;
    // Drops grow with the picture, so that the rings keep their look at every size.
    private int dropSize;
    private final java.util.Random rnd = new java.util.Random(5);

    /**
     * Light by slope: steeper than the slope itself for small slopes, so faint
     * ripples far from their drop still show, and like its square root for
     * steep ones, so that crests do not burn out.
     */
    private static final int SLOPE_RANGE = 1024;
    private static final int[] SLOPE = new int[SLOPE_RANGE * 2];

    static {
        for (int s = -SLOPE_RANGE; s < SLOPE_RANGE; s++) {
            double m = Math.abs(s) * 8 / Math.sqrt(Math.abs(s) + 16);
            SLOPE[s + SLOPE_RANGE] = (int) Math.round(s < 0 ? -m : m);
        }
    }
    private double[] fishAngle = new double[2];
    private double[] fishX = new double[2];
    private double[] fishY = new double[2];

    protected void initEffect() {
        int res = intParam("res", 2, 1, 8);
        volcano = boolParam("volcano", false);
        setBuffer(width / res, height / res);
        initWaves(true, 6, 20, 2, 30);
        dropSize = Math.max(1, Math.min(bw, bh) / 150);
        palette = volcano
                ? gradient(new int[] {0x100000, 0x600000, 0xc02000, 0xff7000, 0xffd040, 0xffffc0})
                : gradient(new int[] {0x000818, 0x002050, 0x0050a0, 0x2090e0, 0x90e0ff, 0xffffff});
        for (int f = 0; f < 2; f++) {
            fishX[f] = bw * (0.3 + 0.4 * f);
            fishY[f] = bh * (0.5);
            fishAngle[f] = f * 3;
        }
    }

    protected void renderPixels() {
        int rs = rainSize;
        int rf = rainFactor;
        int ss = squareSize;
        int sf = squareFactor;
        int fishes = fishNum;
        if (autoDesign) {
            int act = (frameCount / 300) % 3;
            int tempo = frameCount % 300;
            rs = 6;
            rf = act == 1 ? 0 : 2 + tempo / 5;
            ss = act == 1 ? 2 : 0;
            sf = 4 + tempo / 6;
            fishes = act == 2 ? 2 : 1;
        }
        if (rs > 0) {
            rain(rnd, rf, (2 + rs / 16) * dropSize, rs * 60 * dropSize);
        }
        if (ss > 0) {
            squareRain(rnd, sf, ss * dropSize, 300);
        }
        for (int f = 0; f < fishes; f++) {
            fishAngle[f] += Math.sin(frameCount * 0.03 + f * 2) * 0.06;
            fishX[f] += Math.cos(fishAngle[f]) * 0.8;
            fishY[f] += Math.sin(fishAngle[f]) * 0.8;
            if (fishX[f] < 4 || fishX[f] > bw - 5 || fishY[f] < 4 || fishY[f] > bh - 5) {
                fishAngle[f] = Math.atan2(bh / 2.0 - fishY[f], bw / 2.0 - fishX[f]);
                fishX[f] = Math.max(4, Math.min(bw - 5, fishX[f]));
                fishY[f] = Math.max(4, Math.min(bh - 5, fishY[f]));
            }
            drop((int) fishX[f], (int) fishY[f], 2 * dropSize, -60 * dropSize);
        }
        stepWaves();

        int[] h = waves;
        int base = volcano ? 70 : 90;
        for (int y = 0; y < bh; y++) {
            int i = y * bw;
            // The calm surface mirrors the sky: lighter far away, at the top.
            int row = base + 24 - y * 48 / bh;
            for (int x = 0; x < bw; x++, i++) {
                int dx = (x > 0 ? h[i - 1] : 0) - (x < bw - 1 ? h[i + 1] : 0);
                int dy = (y > 0 ? h[i - bw] : 0) - (y < bh - 1 ? h[i + bw] : 0);
                int s = dx + dy;
                s = s < -SLOPE_RANGE ? -SLOPE_RANGE : (s >= SLOPE_RANGE ? SLOPE_RANGE - 1 : s);
                int v = row + SLOPE[s + SLOPE_RANGE] + (h[i] >> 5);
                pixels[i] = palette[v < 0 ? 0 : (v > 255 ? 255 : v)];
            }
        }
    }
}
