/**
 * Fire: a heat field fed with random embers along its bottom rows; every
 * cell takes the average of the cells below it and cools, and a palette turns
 * heat into flame colours.
 */
public class fxfire extends fxvelk {
    private int fw;
    private int fh;
    private int[] heat;
    private int[] palette;
    private int cutStart;
    private int cutValue;
    private int defLight;
    private boolean convex;
    private int repeat;
    private int seed = 12345;
    private int[] envelope;

    protected void initEffect() {
        fw = intParam("fwidth", 160, 1, 1024);
        fh = intParam("fheigth", 60, 1, 1024);
        int resX = intParam("resx", 2, 1, 8);
        int resY = intParam("resy", 2, 1, 8);
        cutStart = intParam("fcut", 40, 1, 127) * 2;
        cutValue = intParam("fsub", 12, 1, 127);
        defLight = intParam("deflight", 20, 0, 127) * 2;
        convex = intParam("fmode", 2, 1, 2) == 2;
        repeat = intParam("rndrep", 4, 1, 9);
        int pr = intParam("paletteR", 5, 0, 8);
        int pg = intParam("paletteG", 3, 0, 8);
        int pb = intParam("paletteB", 1, 0, 8);
        setNetscapeFix(boolParam("fixnetscape", false));

        palette = new int[256];
        for (int i = 0; i < 256; i++) {
            palette[i] = rgb(channel(i, pr), channel(i, pg), channel(i, pb));
        }
        envelope = new int[fw];
        for (int x = 0; x < fw; x++) {
            // Cooler towards the sides: the flame narrows into a dome.
            envelope[x] = convex ? (int) (256 * Math.sqrt(Math.sin(Math.PI * (x + 0.5) / fw)))
                                 : 256;
        }
        setBuffer(fw, fh);
        // Each fire cell is resx by resy pixels; the fire stands on the
        // bottom of the applet (whose size normally is exactly that).
        viewW = fw * resX;
        viewH = fh * resY;
        viewX = (width - viewW) / 2;
        viewY = height - viewH;
        heat = new int[fw * (fh + 2)];
    }

    /** Heat i (0..255) to one colour channel of intensity 0..8. */
    private static int channel(int i, int intensity) {
        // A stronger channel starts earlier and rises faster, so with the usual
        // settings red comes first, then green (orange, yellow), blue last (white).
        return i * intensity * 3 / 4 - (8 - intensity) * 24;
    }

    /**
     * Xorshift: the successive numbers of a linear congruential generator
     * lie on lattice lines, which drew diagonal streaks into the flames.
     */
    private int random(int n) {
        seed ^= seed << 13;
        seed ^= seed >>> 17;
        seed ^= seed << 5;
        return ((seed >>> 8) & 0xffff) % n;
    }

    protected void renderPixels() {
        int rows = fh + 2;
        // Embers: runs of `repeat` cells share one random heat.
        for (int row = fh; row < rows; row++) {
            int v = 0;
            for (int x = 0; x < fw; x++) {
                if (x % repeat == 0) {
                    v = random(2) == 0 ? defLight : 192 + random(64);
                }
                heat[row * fw + x] = (v * envelope[x]) >> 8;
            }
        }
        // Rise: average of the cells below, taken from a column that wanders
        // by one now and then, which makes the flames flicker sideways.
        for (int y = 0; y < fh; y++) {
            int i = y * fw;
            for (int x = 0; x < fw; x++, i++) {
                int sx = x + random(3) - 1;
                sx = sx < 0 ? 0 : (sx >= fw ? fw - 1 : sx);
                int below = y * fw + fw + sx;
                int l = sx > 0 ? heat[below - 1] : heat[below];
                int r = sx < fw - 1 ? heat[below + 1] : heat[below];
                int v = (l + heat[below] + r + heat[below + fw]) >> 2;
                if (v < cutStart) {
                    // Past the cut the flame dies at the chosen speed.
                    v -= (cutValue * 3 + random(16)) >> 4;
                } else {
                    v -= (cutValue + random(16)) >> 4;
                }
                heat[i] = v < 0 ? 0 : v;
            }
        }
        for (int i = 0; i < fw * fh; i++) {
            pixels[i] = palette[heat[i]];
        }
    }
}
