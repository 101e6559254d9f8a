/**
 * Warp: the picture is twisted into a spiral around the middle and breathes
 * in and out; the spiral and the breath each swing between their limits.
 * Mode 1 twists the picture, mode 2 wraps it round into a vortex, mode 3
 * mirrors the twist into a kaleidoscope.
 */
public class fxwarp extends fxvelk {
    private int[] tex;
    private int tw;
    private int th;
    private int mode;
    private int[] dx;
    private int[] dy;
    private int[] radius;
    private int[] angle;
    private int w1;
    private int w2;
    private int add1;
    private int add2;
    private int min1;
    private int max1;
    private int min2;
    private int max2;

    protected void initEffect() {
        int res = intParam("res", 1, 1, 8);
        String name = fileParam("image", "sample.jpg");
        w1 = intParam("w1start", 0, -2000, 2000);
        w2 = intParam("w2start", 0, -2000, 2000);
        add1 = intParam("wadd1", 4, 0, 25);
        add2 = intParam("wadd2", 3, 0, 25);
        min1 = intParam("w1min", -600, -2000, 2000);
        max1 = intParam("w1max", 600, -2000, 2000);
        min2 = intParam("w2min", -300, -2000, 2000);
        max2 = intParam("w2max", 300, -2000, 2000);
        if (max1 < min1) {
            int t = max1;
            max1 = min1;
            min1 = t;
        }
        if (max2 < min2) {
            int t = max2;
            max2 = min2;
            min2 = t;
        }
        mode = intParam("warpmode", 1, 1, 3);
        setBuffer(width / res, height / res);
        int[] pic = loadPixels(name, 128, 128);
        // The texture wraps with bit masks, so its sides must be powers of two.
        tw = pow2(picW);
        th = pow2(picH);
        tex = tw == picW && th == picH ? pic : scalePixels(pic, picW, picH, tw, th);

        int n = bw * bh;
        dx = new int[n];
        dy = new int[n];
        radius = new int[n];
        angle = new int[n];
        double rmax = Math.sqrt(bw * bw + bh * bh) / 2;
        for (int y = 0; y < bh; y++) {
            for (int x = 0; x < bw; x++) {
                int i = y * bw + x;
                dx[i] = x - bw / 2;
                dy[i] = y - bh / 2;
                double r = Math.sqrt(dx[i] * dx[i] + dy[i] * dy[i]);
                radius[i] = (int) (r * 1024 / rmax);
                angle[i] = (int) ((Math.atan2(dy[i], dx[i]) / (Math.PI * 2) + 1) * 1024) & 1023;
            }
        }
    }

    private static int pow2(int v) {
        int p = 1;
        while (p * 2 <= v && p < 4096) {
            p *= 2;
        }
        return p;
    }

    protected void renderPixels() {
        // Each parameter swings back and forth between its limits.
        w1 += add1;
        if (w1 > max1 || w1 < min1) {
            add1 = -add1;
            w1 = Math.max(min1, Math.min(max1, w1));
        }
        w2 += add2;
        if (w2 > max2 || w2 < min2) {
            add2 = -add2;
            w2 = Math.max(min2, Math.min(max2, w2));
        }
        int um = tw - 1;
        int vm = th - 1;
        int n = bw * bh;
        int spin = frameCount * 2;
        if (mode == 2) {
            for (int i = 0; i < n; i++) {
                int r = radius[i];
                int u = angle[i] * tw / 1024 + ((w1 * r) >> 12) + spin;
                int v = (r * (2048 + w2) >> 12) - frameCount;
                pixels[i] = tex[(v & vm) * tw + (u & um)];
            }
            return;
        }
        for (int i = 0; i < n; i++) {
            int r = radius[i];
            // Twist grows with the distance; the breath swells the middle.
            int a = (w1 * r) >> 10;
            int scale = 1024 + ((w2 * (1024 - Math.min(1024, r))) >> 10);
            int c = cos1024(a + spin);
            int s = sin1024(a + spin);
            int x = dx[i];
            int y = dy[i];
            if (mode == 3) {
                x = Math.abs(x);
                y = Math.abs(y);
            }
            int u = ((x * c - y * s) >> 8) * scale >> 10;
            int v = ((x * s + y * c) >> 8) * scale >> 10;
            pixels[i] = tex[((v + th / 2) & vm) * tw + ((u + tw / 2) & um)];
        }
    }
}
