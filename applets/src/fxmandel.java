/**
 * Mandelbrot: the set is drawn in real time while the view dives towards a
 * point on its border and comes back out, the colours cycling as it goes.
 */
public class fxmandel extends fxvelk {
    private double targetX;
    private double targetY;
    private double left;
    private double right;
    private double top;
    private double bottom;
    private int[] palette;
    private int[] iters;

    protected void initEffect() {
        int res = intParam("res", 2, 1, 8);
        // Start point and view limits are given in 1/10000 and 1/100 units.
        double sx = intParam("xstart", 0, -40000, 40000) / 10000.0;
        double sy = intParam("ystart", 7000, -40000, 40000) / 10000.0;
        int xmin = intParam("xmin", 60, -1000, 1000);
        int xmax = intParam("xmax", -120, -1000, 1000);
        int ymin = intParam("ymin", 60, -1000, 1000);
        int ymax = intParam("ymax", -120, -1000, 1000);
        int pal = intParam("numpal", 1, 1, 27);
        setBuffer(width / res, height / res);
        iters = new int[bw * bh];

        // The widest view: the start point plus the limits on either side.
        left = Math.min(xmin, xmax) / 100.0;
        right = Math.max(xmin, xmax) / 100.0;
        top = Math.min(ymin, ymax) / 100.0;
        bottom = Math.max(ymin, ymax) / 100.0;
        if (right - left < 0.01) {
            right = left + 0.01;
        }
        if (bottom - top < 0.01) {
            bottom = top + 0.01;
        }
        // Dive towards the border point nearest the start point: inside the
        // set everything is one colour, outside nothing happens.
        double best = -1;
        targetX = sx;
        targetY = sy;
        for (int i = -20; i <= 20; i++) {
            for (int k = -20; k <= 20; k++) {
                double cx = sx + i * 0.015;
                double cy = sy + k * 0.015;
                int n = escape(cx, cy, 400);
                double score = n >= 400 ? -1 : n - Math.sqrt(i * i + k * k) * 2;
                if (score > best) {
                    best = score;
                    targetX = cx;
                    targetY = cy;
                }
            }
        }
        palette = makePalette(pal);
    }

    /**
     * Iterations until the point escapes, max for points of the set. Two
     * shortcuts give the same answer sooner: points in the main cardioid or
     * the bulb left of it never escape, and neither does an orbit that comes
     * back exactly to a point it passed (checked at doubling intervals).
     */
    private static int escape(double cx, double cy, int max) {
        double qx = cx - 0.25;
        double q = qx * qx + cy * cy;
        boolean cardioid = q * (q + qx) <= 0.25 * cy * cy;
        if (cardioid || (cx + 1) * (cx + 1) + cy * cy <= 0.0625) {
            return max;
        }
        double x = 0;
        double y = 0;
        double seenX = 0;
        double seenY = 0;
        int lap = 8;
        int n = 0;
        while (n < max) {
            double xx = x * x;
            double yy = y * y;
            if (xx + yy > 4) {
                break;
            }
            y = 2 * x * y + cy;
            x = xx - yy + cx;
            n++;
            if (x == seenX && y == seenY) {
                return max;
            }
            if ((n & (lap - 1)) == 0) {
                seenX = x;
                seenY = y;
                lap *= 2;
            }
        }
        return n;
    }

    /** 27 palettes: hue families and banding frequencies. */
    private static int[] makePalette(int n) {
        int[] p = new int[256];
        double hue = ((n - 1) % 9) / 9.0;
        int kind = (n - 1) / 9;
        for (int i = 0; i < 256; i++) {
            double t = i / 256.0;
            java.awt.Color c;
            if (kind == 0) {
                c = java.awt.Color.getHSBColor((float) (hue + t), 0.8f,
                        (float) (0.6 + 0.4 * Math.sin(t * Math.PI * 4)));
            } else if (kind == 1) {
                c = java.awt.Color.getHSBColor((float) hue,
                        (float) (0.5 + 0.5 * Math.cos(t * Math.PI * 2)),
                        (float) (0.3 + 0.7 * Math.abs(Math.sin(t * Math.PI * 3))));
            } else {
                c = java.awt.Color.getHSBColor((float) (hue + 0.3 * Math.sin(t * Math.PI * 2)),
                        0.9f, (float) (0.6 + 0.4 * Math.sin(t * Math.PI * 8)));
            }
            p[i] = c.getRGB() & 0xffffff;
        }
        return p;
    }

    protected void renderPixels() {
        // Zoom in and out exponentially, down to a 1/300 of the widest view.
        double phase = (frameCount % 600) / 600.0;
        double depth = (1 - Math.cos(phase * Math.PI * 2)) / 2;
        double zoom = Math.pow(300, depth);
        // The limits give the size of the widest view; it is centred on the
        // border point the view dives to.
        double hw = (right - left) / 2 / zoom;
        double hh = (bottom - top) / 2 / zoom;
        double l = targetX - hw;
        double r = targetX + hw;
        double t = targetY - hh;
        double b = targetY + hh;
        int max = 48 + (int) (depth * 200);
        double dx = (r - l) / bw;
        double dy = (b - t) / bh;
        int i = 0;
        for (int y = 0; y < bh; y++) {
            double cy = t + y * dy;
            for (int x = 0; x < bw; x++, i++) {
                iters[i] = escape(l + x * dx, cy, max);
            }
        }
        int cycle = frameCount * 2;
        for (i = 0; i < iters.length; i++) {
            int n = iters[i];
            // Few iterations (far from the set) stay dark, the border glows.
            pixels[i] = n >= max ? 0 : shade(palette[(n * 4 + cycle) & 255], 40 + Math.min(216, n * 10));
        }
    }
}
