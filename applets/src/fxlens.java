/**
 * Lens: a round glass lens glides over the picture and magnifies what lies
 * under it; optionally it also warps the view diagonally and twists it.
 */
public class fxlens extends fxvelk {
    private int[] image;
    private int radius;
    private int[] offX;
    private int[] offY;
    private int[] light;
    private boolean interactive;
    private boolean distort;
    private int diag;
    private int twist;
    private double zoom;
    private double lx;
    private double ly;
    private double vx;
    private double vy;

    protected void initEffect() {
        String name = fileParam("image", "sample.jpg");
        setBuffer(width, height);
        image = loadBufferPixels(name);
        radius = intParam("lenswidth", 45, 2, Math.max(2, Math.min(bw, bh) / 2));
        diag = intParam("distdval", 10, 5, 20);
        twist = intParam("distoxy", 0, -40, 40);
        zoom = intParam("zoomfactor", 20, 0, 35) / 40.0;
        interactive = boolParam("interactive", true);
        distort = boolParam("distort", false);
        vx = intParam("spdx", 2, 0, 8);
        vy = intParam("spdy", 1, 0, 8);
        lx = bw / 3.0;
        ly = bh / 3.0;
        buildLens(0);
    }

    /** Source offsets and rim light for every point under the lens. */
    private void buildLens(double wobble) {
        int d = radius * 2 + 1;
        if (offX == null) {
            offX = new int[d * d];
            offY = new int[d * d];
            light = new int[d * d];
        }
        double r = radius;
        for (int y = -radius; y <= radius; y++) {
            for (int x = -radius; x <= radius; x++) {
                int i = (y + radius) * d + x + radius;
                double dist = Math.sqrt(x * x + y * y);
                if (dist >= r) {
                    offX[i] = Integer.MIN_VALUE;
                    continue;
                }
                double h = Math.sqrt(1 - (dist / r) * (dist / r));
                // A convex glass: points near the middle come from closer to it.
                double f = 1 - zoom * h;
                double sx = x * f;
                double sy = y * f;
                if (distort) {
                    double a = twist * Math.PI / 180.0 * 3 * h;
                    double ca = Math.cos(a);
                    double sa = Math.sin(a);
                    double tx = sx * ca - sy * sa;
                    double ty = sx * sa + sy * ca;
                    double w = Math.sin((x + y) / (double) diag + wobble) * diag * 0.3 * h;
                    sx = tx + w;
                    sy = ty + w;
                }
                offX[i] = (int) Math.round(sx);
                offY[i] = (int) Math.round(sy);
                // Bright upper-left rim, darker lower-right: it looks like glass.
                double rim = Math.pow(dist / r, 6);
                light[i] = 256 + (int) (80 * h * Math.max(0, -(x + y) / (2 * r)) - 90 * rim);
            }
        }
    }

    protected void renderPixels() {
        if (interactive && mouseInside && mouseX >= 0) {
            lx += (mouseX * bw / (double) width - lx) * 0.3;
            ly += (mouseY * bh / (double) height - ly) * 0.3;
        } else {
            lx += vx;
            ly += vy;
            if (lx < radius || lx > bw - radius) {
                vx = -vx;
                lx = Math.max(radius, Math.min(bw - radius, lx));
            }
            if (ly < radius || ly > bh - radius) {
                vy = -vy;
                ly = Math.max(radius, Math.min(bh - radius, ly));
            }
        }
        if (distort) {
            buildLens(frameCount * 0.2);
        }
        System.arraycopy(image, 0, pixels, 0, bw * bh);
        int cx = (int) lx;
        int cy = (int) ly;
        int d = radius * 2 + 1;
        for (int y = -radius; y <= radius; y++) {
            int py = cy + y;
            if (py < 0 || py >= bh) {
                continue;
            }
            for (int x = -radius; x <= radius; x++) {
                int px = cx + x;
                int i = (y + radius) * d + x + radius;
                if (px < 0 || px >= bw || offX[i] == Integer.MIN_VALUE) {
                    continue;
                }
                int sx = cx + offX[i];
                int sy = cy + offY[i];
                sx = sx < 0 ? 0 : (sx >= bw ? bw - 1 : sx);
                sy = sy < 0 ? 0 : (sy >= bh ? bh - 1 : sy);
                pixels[py * bw + px] = shade(image[sy * bw + sx], light[i]);
            }
        }
    }
}
