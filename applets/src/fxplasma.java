/**
 * Plasma: four moving sine waves (horizontal, vertical, diagonal and round)
 * add up to an index into a palette of three sine-shaped colour channels.
 */
public class fxplasma extends fxvelk {
    private int smooth;
    private int xStretch;
    private int yStretch;
    private int speed;
    private int[] palette;
    private int[] dist;
    private int[] colWave;
    private int[] rowWave;
    private int t1;
    private int t2;
    private int t3;
    private int t4;

    protected void initEffect() {
        int res = intParam("res", 2, 1, 8);
        smooth = intParam("gen1", 256, 8, 2000);
        xStretch = intParam("gen2", 64, 3, 256);
        yStretch = intParam("gen3", 48, 3, 256);
        int r1 = intParam("red1", 255, 0, 255);
        int r2 = intParam("red2", 0, 0, 255);
        int r3 = intParam("red3", 1, 1, 8);
        int g1 = intParam("green1", 160, 0, 255);
        int g2 = intParam("green2", 0, 0, 255);
        int g3 = intParam("green3", 2, 1, 8);
        int b1 = intParam("blue1", 255, 0, 255);
        int b2 = intParam("blue2", 0, 0, 255);
        int b3 = intParam("blue3", 3, 1, 8);
        speed = intParam("speed", 2, 1, 8);
        setNetscapeFix(boolParam("fixnetscape", false));

        palette = new int[256];
        for (int i = 0; i < 256; i++) {
            palette[i] = rgb(tone(i, r1, r2, r3), tone(i, g1, g2, g3), tone(i, b1, b2, b3));
        }
        setBuffer(width / res, height / res);
        colWave = new int[bw];
        rowWave = new int[bh];
        // Distance from the centre, in sine-table steps.
        dist = new int[bw * bh];
        for (int y = 0; y < bh; y++) {
            for (int x = 0; x < bw; x++) {
                double dx = (x - bw / 2.0) * 512.0 / xStretch;
                double dy = (y - bh / 2.0) * 512.0 / yStretch;
                dist[y * bw + x] = (int) Math.sqrt(dx * dx + dy * dy);
            }
        }
    }

    /** Channel value: added value plus multiplier times a raised sine of i. */
    private static int tone(int i, int mult, int add, int freq) {
        double s = (1 - Math.cos(i * freq * Math.PI * 2 / 256)) / 2;
        return add + (int) (mult * s);
    }

    protected void renderPixels() {
        t1 += 3 * speed;
        t2 -= 2 * speed;
        t3 += 5 * speed;
        t4 -= 4 * speed;
        for (int x = 0; x < bw; x++) {
            colWave[x] = sin1024(x * 512 / xStretch + t1) + sin1024(x * 300 / xStretch - t3 / 2);
        }
        for (int y = 0; y < bh; y++) {
            rowWave[y] = sin1024(y * 512 / yStretch + t2) + sin1024(y * 200 / yStretch + t3);
        }
        int xs = 384 / xStretch + 1;
        int ys = 384 / yStretch + 1;
        int i = 0;
        for (int y = 0; y < bh; y++) {
            int row = rowWave[y];
            for (int x = 0; x < bw; x++, i++) {
                int v = colWave[x] + row + sin1024(x * xs + y * ys + t4)
                        + sin1024(dist[i] + t3);
                // gen1 smooths: the sum spans fewer palette turns.
                pixels[i] = palette[((v * 128) / smooth) & 255];
            }
        }
        // The palette turns slowly too, so flat areas also change colour.
        int shift = speed;
        int[] p = palette;
        int[] rot = new int[256];
        for (int k = 0; k < 256; k++) {
            rot[k] = p[(k + shift) & 255];
        }
        palette = rot;
    }
}
