/**
 * 3D tunnel: the observer flies through a textured tube (round or square)
 * that bends left, right, up and down, looking around while flying; the
 * walls fade with the distance. Rays are cast on an 8 x 8 grid and the
 * texture coordinates are interpolated in between.
 */
public class fxtunnel3d extends fxvelk {
    private static final int GRID = 8;

    private int[] tex;
    private int tw;
    private int th;
    private int lightMin;
    private int lightMax;
    private int lightDec;
    private double radius;
    private boolean shading;
    private boolean lightInv;
    private boolean square;
    private int rotSpeed;
    private int advSpeed;
    private int xRot;
    private int yRot;
    private int zRot;
    private boolean interactive;
    private boolean bends;
    private int numBends;
    private int sizeMin;
    private int sizeMax;
    private double bendOffset;
    private int bendOffsetInc;
    private int sizeInc;
    private double bendSize;
    private int sizeDir = 1;

    private int gw;
    private int gh;
    private int[] gu;
    private int[] gv;
    private int[] gl;
    private double pos;
    private int texShift;

    protected void initEffect() {
        String name = fileParam("image", "sample.jpg");
        int res = intParam("res", 1, 1, 8);
        lightMin = intParam("lightmin", 8, 0, 127);
        lightMax = intParam("lightmax", 127, 1, 127);
        lightDec = intParam("lightdec", 6, 1, 128);
        radius = intParam("tunnelradius", 64, 4, 10000);
        shading = boolParam("shade", true);
        lightInv = boolParam("lightinv", false);
        square = boolParam("squared", false);
        rotSpeed = intParam("tunrot", 2, -100, 100);
        advSpeed = intParam("tunadvance", 4, -100, 100);
        xRot = intParam("xrot", 1, -100, 100);
        yRot = intParam("yrot", 1, -100, 100);
        zRot = intParam("zrot", 1, -100, 100);
        interactive = boolParam("interactive", false);
        bends = boolParam("bends", true);
        numBends = intParam("numbends", 3, 1, 32);
        sizeMin = intParam("bendsizemin", 20, 0, 10000);
        sizeMax = intParam("bendsizemax", 60, 0, 10000);
        if (sizeMax < sizeMin) {
            int t = sizeMax;
            sizeMax = sizeMin;
            sizeMin = t;
        }
        bendOffset = intParam("bendoffset", 0, -100000, 100000);
        bendOffsetInc = intParam("bendoffsetinc", 2, -1000, 1000);
        sizeInc = intParam("bendsizeinc", 1, 0, 1000);
        bendSize = sizeMin;

        setBuffer(width / res, height / res);
        int[] pic = loadPixels(name, 256, 256);
        tw = pow2(picW);
        th = pow2(picH);
        tex = tw == picW && th == picH ? pic : scalePixels(pic, picW, picH, tw, th);
        gw = bw / GRID + 2;
        gh = bh / GRID + 2;
        gu = new int[gw * gh];
        gv = new int[gw * gh];
        gl = new int[gw * gh];
    }

    private static int pow2(int v) {
        int p = 1;
        while (p * 2 <= v && p < 4096) {
            p *= 2;
        }
        return p;
    }

    /** Centre of the tube at depth z (x in [0], y in [1]). */
    private void centre(double z, double[] c) {
        if (!bends) {
            c[0] = 0;
            c[1] = 0;
            return;
        }
        // Bends: more of them means shorter curves.
        double period = 2400.0 / numBends;
        double a = (z + bendOffset) / period;
        c[0] = bendSize * (Math.sin(a) + 0.4 * Math.sin(a * 2.3 + 1));
        c[1] = bendSize * 0.7 * Math.cos(a * 0.8 + 0.5);
    }

    protected void renderPixels() {
        pos += advSpeed * 2;
        texShift += rotSpeed;
        bendOffset += bendOffsetInc;
        bendSize += sizeDir * sizeInc * 0.05;
        if (bendSize > sizeMax) {
            bendSize = sizeMax;
            sizeDir = -1;
        } else if (bendSize < sizeMin) {
            bendSize = sizeMin;
            sizeDir = 1;
        }
        double t = frameCount;
        double yaw;
        double pitch;
        if (interactive && mouseInside && mouseX >= 0) {
            yaw = (mouseX / (double) width - 0.5) * 1.2;
            pitch = (mouseY / (double) height - 0.5) * 0.9;
        } else {
            yaw = 0.35 * Math.sin(t * yRot * 0.013);
            pitch = 0.25 * Math.sin(t * xRot * 0.011);
        }
        double roll = t * zRot * 0.01;
        double cyw = Math.cos(yaw);
        double syw = Math.sin(yaw);
        double cp = Math.cos(pitch);
        double sp = Math.sin(pitch);
        double cr = Math.cos(roll);
        double sr = Math.sin(roll);

        // The observer sits on the tube's centre line where it is now.
        double[] c0 = new double[2];
        double[] c = new double[2];
        centre(pos, c0);
        // The texture repeats every four radii along the tube; its place
        // wraps there so the texture coordinate stays small on a long flight.
        double texLength = radius * 4;
        double along = pos % texLength;
        if (along < 0) {
            along += texLength;
        }
        double focal = bw * 0.8;
        for (int gy = 0; gy < gh; gy++) {
            for (int gx = 0; gx < gw; gx++) {
                double x = gx * GRID - bw / 2.0;
                double y = gy * GRID - bh / 2.0;
                double z = focal;
                // roll, pitch, yaw
                double x1 = x * cr - y * sr;
                double y1 = x * sr + y * cr;
                double y2 = y1 * cp - z * sp;
                double z2 = y1 * sp + z * cp;
                double dx = x1 * cyw + z2 * syw;
                double dz = -x1 * syw + z2 * cyw;
                double dy = y2;
                double len = Math.sqrt(dx * dx + dy * dy + dz * dz);
                dx /= len;
                dy /= len;
                dz /= len;
                // March to the wall, correcting for the bend at the hit depth.
                double hit = 0;
                double ox = 0;
                double oy = 0;
                for (int it = 0; it < 4; it++) {
                    hit = wall(ox, oy, dx, dy);
                    centre(pos + hit * dz, c);
                    ox = c0[0] - c[0];
                    oy = c0[1] - c[1];
                }
                double px = ox + dx * hit;
                double py = oy + dy * hit;
                double depth = hit * dz;
                int i = gy * gw + gx;
                gu[i] = (int) ((Math.atan2(py, px) / (Math.PI * 2) + 0.5) * tw * 2 * 256);
                gv[i] = (int) ((depth + along) * 256 * th / texLength);
                int l;
                if (!shading) {
                    l = 256;
                } else {
                    double fall = Math.abs(depth) * lightDec / radius / 2;
                    double v = lightInv ? lightMin + fall : lightMax - fall;
                    v = Math.max(lightMin, Math.min(lightMax, v));
                    l = (int) (v * 2);
                }
                gl[i] = l << 8;
            }
        }
        int um = tw - 1;
        int vm = th - 1;
        int shift = texShift << 8;
        int period = tw << 9; // two turns of the texture round the tube
        for (int gy = 0; gy < gh - 1; gy++) {
            for (int gx = 0; gx < gw - 1; gx++) {
                int i = gy * gw + gx;
                int u00 = gu[i];
                int u10 = unwrap(gu[i + 1], u00, period);
                int u01 = unwrap(gu[i + gw], u00, period);
                int u11 = unwrap(gu[i + gw + 1], u00, period);
                int v00 = gv[i];
                int v10 = gv[i + 1];
                int v01 = gv[i + gw];
                int v11 = gv[i + gw + 1];
                int l00 = gl[i];
                int l10 = gl[i + 1];
                int l01 = gl[i + gw];
                int l11 = gl[i + gw + 1];
                for (int yy = 0; yy < GRID; yy++) {
                    int py = gy * GRID + yy;
                    if (py >= bh) {
                        break;
                    }
                    int ul = u00 + (u01 - u00) * yy / GRID;
                    int ur = u10 + (u11 - u10) * yy / GRID;
                    int vl = v00 + (v01 - v00) * yy / GRID;
                    int vr = v10 + (v11 - v10) * yy / GRID;
                    int ll = l00 + (l01 - l00) * yy / GRID;
                    int lr = l10 + (l11 - l10) * yy / GRID;
                    int su = (ur - ul) / GRID;
                    int sv = (vr - vl) / GRID;
                    int sl = (lr - ll) / GRID;
                    int u = ul + shift;
                    int v = vl;
                    int l = ll;
                    int o = py * bw + gx * GRID;
                    for (int xx = 0; xx < GRID && gx * GRID + xx < bw; xx++) {
                        int col = tex[((v >> 8) & vm) * tw + ((u >> 8) & um)];
                        pixels[o + xx] = shade(col, l >> 8);
                        u += su;
                        v += sv;
                        l += sl;
                    }
                }
            }
        }
    }

    /** Brings a around the texture turn so it lies next to ref. */
    private static int unwrap(int a, int ref, int period) {
        while (a - ref > period / 2) {
            a -= period;
        }
        while (ref - a > period / 2) {
            a += period;
        }
        return a;
    }

    /** Distance along the ray from (ox, oy) to the tube wall. */
    private double wall(double ox, double oy, double dx, double dy) {
        if (square) {
            double tx = dx > 1e-9 ? (radius - ox) / dx : (dx < -1e-9 ? (-radius - ox) / dx : 1e9);
            double ty = dy > 1e-9 ? (radius - oy) / dy : (dy < -1e-9 ? (-radius - oy) / dy : 1e9);
            return Math.max(0, Math.min(Math.min(tx, ty), radius * 400));
        }
        double a = dx * dx + dy * dy;
        if (a < 1e-9) {
            return radius * 400;
        }
        double b = 2 * (ox * dx + oy * dy);
        double cc = ox * ox + oy * oy - radius * radius;
        double disc = b * b - 4 * a * cc;
        if (disc < 0) {
            return radius * 400;
        }
        double t = (-b + Math.sqrt(disc)) / (2 * a);
        return Math.max(0, Math.min(t, radius * 400));
    }
}
