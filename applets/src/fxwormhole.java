/**
 * Wormhole (dot tunnel): a pattern of dots is wrapped round a tube that
 * spirals away into the distance; scrolling the pattern sideways and along
 * the tube makes the dots stream into the hole.
 */
public class fxwormhole extends fxvelk {
    private static final int TW = 128;
    private static final int TH = 128;
    // Texels of the dot texture per unit of the pattern: near the viewer a
    // dot covers many pixels and stays round and crisp.
    private static final int SUB = 4;

    private int[] mapU;
    private int[] mapV;
    private int[] mapLod;
    private int[] depthShade;
    private int[] dots;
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
        int sw = TW * SUB;
        int sh = TH * SUB;
        int[] spots = new int[sw * sh];
        // A whole number of dots per row and column, so the texture wraps
        // without a seam.
        int count = density + 6;
        double step = TW / (double) count;
        double r2 = step * step / 9;
        for (int y = 0; y < sh; y++) {
            for (int x = 0; x < sw; x++) {
                double px = (x + 0.5) / SUB;
                double py = (y + 0.5) / SUB;
                double dx = px - (Math.floor(px / step) + 0.5) * step;
                double dy = py - (Math.floor(py / step) + 0.5) * step;
                double d2 = dx * dx + dy * dy;
                spots[y * sw + x] = d2 < r2 ? 255 - (int) (d2 * 180 / r2) : 0;
            }
        }
        // Far down the hole many dots meet in a pixel: they fade to their mean.
        dots = greyMipChain(spots, sw, sh);
        int n = bw * bh;
        mapU = new int[n];
        mapV = new int[n];
        mapLod = new int[n];
        depthShade = new int[n];
        double[] au = new double[n];
        double[] av = new double[n];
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
                au[i] = a * SUB;
                av[i] = depth * SUB;
                // In 1/256 texel, within one turn of the texture.
                mapU[i] = (int) ((a - Math.floor(a / TW) * TW) * SUB * 256);
                mapV[i] = (int) ((depth - Math.floor(depth / TH) * TH) * SUB * 256);
                depthShade[i] = (int) Math.min(256, r * 256 / (Math.min(bw, bh) * 0.45));
            }
        }
        lodFromSteps(mapLod, au, av, bw, bh, sw);
        // Light dots on the background; negative inverts both.
        int base = negative ? ~back & 0xffffff : back;
        int dot = negative ? 0x000000 : 0xffffff;
        ramp = new int[256];
        for (int i = 0; i < 256; i++) {
            ramp[i] = mix(base, dot, i);
        }
    }

    protected void renderPixels() {
        u0 = (u0 + xSpeed) & (TW - 1);
        v0 = (v0 + ySpeed) & (TH - 1);
        int su = u0 * SUB << 8;
        int sv = v0 * SUB << 8;
        int n = bw * bh;
        for (int i = 0; i < n; i++) {
            int d = greyMipWrap(dots, mapU[i] + su, mapV[i] + sv, mapLod[i]) >> 7;
            // Dots fade towards the far end of the tube.
            pixels[i] = ramp[(d * depthShade[i]) >> 8];
        }
    }
}
