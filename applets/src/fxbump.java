/**
 * Bump mapping: the brightness of the picture (or of a separate bump
 * picture) is read as a relief; a moving light source lights the relief, so
 * slopes facing the light shine and the others fall into shadow.
 */
public class fxbump extends fxvelk {
    private int[] image;
    private int[] normX;
    private int[] normY;
    private int[] spot;
    private int spotR;
    private int angleX;
    private int angleY;
    private boolean interactive;
    private double lx;
    private double ly;

    protected void initEffect() {
        int res = intParam("res", 1, 1, 8);
        String name = fileParam("picture", "sample.jpg");
        String bumpName = fileParam("bump", null);
        int bumpHeight = intParam("bump_height", 3, 1, 5);
        angleX = intParam("angle_x", 4, 0, 100);
        angleY = intParam("angle_y", 3, 0, 100);
        int lightSize = intParam("lightsize", 9, 3, 9);
        int power = intParam("lightpower", 60, 1, 100);
        int lmin = intParam("lightmin", 20, 0, 511);
        int lmax = intParam("lightmax", 400, 1, 511);
        interactive = boolParam("interactive", false);

        setBuffer(width / res, height / res);
        image = loadBufferPixels(name);
        int[] relief = image;
        if (bumpName != null) {
            relief = loadBufferPixels(bumpName);
        }
        normX = new int[bw * bh];
        normY = new int[bw * bh];
        for (int y = 0; y < bh; y++) {
            for (int x = 0; x < bw; x++) {
                int i = y * bw + x;
                int l = brightness(relief[x > 0 ? i - 1 : i]);
                int r = brightness(relief[x < bw - 1 ? i + 1 : i]);
                int u = brightness(relief[y > 0 ? i - bw : i]);
                int d = brightness(relief[y < bh - 1 ? i + bw : i]);
                normX[i] = (r - l) * bumpHeight / 2;
                normY[i] = (d - u) * bumpHeight / 2;
            }
        }
        // The light spot: full light in the middle fading to lightmin.
        spotR = Math.max(8, Math.min(bw, bh) * lightSize / 12);
        int d = spotR * 2;
        spot = new int[d * d];
        for (int y = 0; y < d; y++) {
            for (int x = 0; x < d; x++) {
                double dx = (x - spotR) / (double) spotR;
                double dy = (y - spotR) / (double) spotR;
                double f = Math.max(0, 1 - Math.sqrt(dx * dx + dy * dy));
                double v = lmin + (lmax - lmin) * f * f * power / 50.0;
                spot[y * d + x] = (int) Math.min(511, Math.max(0, v));
            }
        }
        lx = bw / 2.0;
        ly = bh / 2.0;
    }

    protected void renderPixels() {
        if (interactive && mouseInside && mouseX >= 0) {
            lx = mouseX * bw / (double) width;
            ly = mouseY * bh / (double) height;
        } else {
            double t = frameCount;
            lx = bw / 2.0 + Math.cos(t * (angleX + 1) * 0.01) * bw * 0.4;
            ly = bh / 2.0 + Math.sin(t * (angleY + 1) * 0.013) * bh * 0.4;
        }
        int cx = (int) lx;
        int cy = (int) ly;
        int d = spotR * 2;
        int outside = spot[0];
        int i = 0;
        for (int y = 0; y < bh; y++) {
            for (int x = 0; x < bw; x++, i++) {
                // The normal tilts the point towards or away from the light.
                int sx = x - cx + spotR - (normX[i] >> 3);
                int sy = y - cy + spotR - (normY[i] >> 3);
                int l = sx >= 0 && sx < d && sy >= 0 && sy < d ? spot[sy * d + sx] : outside;
                pixels[i] = shade(image[i], l);
            }
        }
    }
}
