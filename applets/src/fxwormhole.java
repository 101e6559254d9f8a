/**
 * Wormhole (dot tunnel): a pattern of dots is wrapped round a tube that
 * spirals away into the distance; scrolling the pattern sideways and along
 * the tube makes the dots stream into the hole.
 */
public class fxwormhole extends fxvelk {
    private static final int TW = 128;
    private static final int TH = 128;

    private int[] mapU;
    private int[] mapV;
    private int[] depthShade;
    private byte[] dots;
    private int back;
    private int xSpeed;
    private int ySpeed;
    private boolean negative;
    private int u0;
    private int v0;
    private int[] ramp;

    protected void initEffect() {
        int density = intParam("dotden", 8, 1, 23);
        back = colorParam("backR", "backG", "backB", 0x000000);
        xSpeed = intParam("xspeed", 3, 0, 20);
        ySpeed = intParam("yspeed", 4, 0, 20);
        negative = boolParam("negative", false);
        setBuffer(width, height);

        // The dot texture: more dots for a higher density, each a soft spot.
        dots = new byte[TW * TH];
        // A whole number of dots per row and column, so the texture wraps
        // without a seam.
        int count = density + 6;
        double step = TW / (double) count;
        double r2 = step * step / 9;
        for (int y = 0; y < TH; y++) {
            for (int x = 0; x < TW; x++) {
                double dx = x - (Math.floor(x / step) + 0.5) * step;
                double dy = y - (Math.floor(y / step) + 0.5) * step;
                double d2 = dx * dx + dy * dy;
                dots[y * TW + x] = (byte) (d2 < r2 ? 255 - (int) (d2 * 180 / r2) : 0);
            }
        }
        int n = bw * bh;
        mapU = new int[n];
        mapV = new int[n];
        depthShade = new int[n];
        double cx = bw / 2.0;
        double cy = bh / 2.0;
        for (int y = 0; y < bh; y++) {
            for (int x = 0; x < bw; x++) {
                int i = y * bw + x;
                double dx = x - cx;
                double dy = y - cy;
                double r = Math.sqrt(dx * dx + dy * dy) + 1;
                double depth = 6000.0 / r;
                // The tube twists: the angle turns with the depth.
                double a = Math.atan2(dy, dx) / (Math.PI * 2) * TW * 2 + depth * 0.35;
                mapU[i] = (int) a;
                mapV[i] = (int) depth;
                depthShade[i] = (int) Math.min(256, r * 256 / (Math.min(bw, bh) * 0.45));
            }
        }
        // Light dots on the background; negative inverts both.
        int base = negative ? ~back & 0xffffff : back;
        int dot = negative ? 0x000000 : 0xffffff;
        ramp = new int[256];
        for (int i = 0; i < 256; i++) {
            ramp[i] = mix(base, dot, i);
        }
    }

    protected void renderPixels() {
        u0 += xSpeed;
        v0 += ySpeed;
        int n = bw * bh;
        for (int i = 0; i < n; i++) {
            int d = dots[((mapV[i] + v0) & (TH - 1)) * TW + ((mapU[i] + u0) & (TW - 1))] & 255;
            // Dots fade towards the far end of the tube.
            pixels[i] = ramp[(d * depthShade[i]) >> 8];
        }
    }
}
