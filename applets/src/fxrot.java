/**
 * Rotate and zoom: the picture turns and grows and shrinks, tiled over the
 * whole applet or alone on a background, optionally waved by a distortion.
 * The automatic mode plays zoom, zoom and rotate, zoom and distortion in turn.
 */
public class fxrot extends fxvelk {
    private static final int ZOOM_ROTATE = 1;
    private static final int ROTATE = 2;
    private static final int ZOOM = 3;
    private static final int DISTORT = 4;
    private static final int ZOOM_DISTORT = 5;
    private static final int AUTO = 6;

    private int[] mip;
    private int tw;
    private int th;
    private int mode;
    private int rotSpeed;
    private int zoomMin;
    private int zoomMax;
    private int zoomSpeed;
    private int modX;
    private int modY;
    private int pause1;
    private int pause2;
    private int distortion;
    private boolean tile;
    private int[] back;
    private int angle;
    private int zoom;
    private int zoomDir = 1;
    private int[] waveU;
    private int[] waveV;

    protected void initEffect() {
        int res = intParam("res", 1, 1, 8);
        String name = fileParam("image", "sample.jpg");
        mode = intParam("rotmode", AUTO, 0, AUTO);
        if (mode == 0) {
            mode = AUTO;
        }
        rotSpeed = intParam("rspeed", 2, 1, 8);
        zoomMin = intParam("zoommin", 10, 0, 80);
        zoomMax = intParam("zoommax", 60, 0, 80);
        if (zoomMax < zoomMin) {
            int t = zoomMax;
            zoomMax = zoomMin;
            zoomMin = t;
        }
        zoomSpeed = intParam("zoomspd", 4, 1, 20);
        modX = intParam("modix", 1, 0, 8);
        modY = intParam("modiy", 2, 0, 8);
        pause1 = intParam("auto1", 2000, 0, 10000);
        pause2 = intParam("auto2", 2000, 0, 10000);
        distortion = intParam("distval", 40, 1, 255);
        tile = boolParam("tile", true);
        String backName = fileParam("backimage", null);
        int backColor = colorParam("backr", "backg", "backb", 0x000000);

        setBuffer(width / res, height / res);
        int[] pic = loadPixels(name, 128, 128);
        tw = pow2(picW);
        th = pow2(picH);
        mip = mipChain(tw == picW && th == picH ? pic : scalePixelsSmooth(pic, picW, picH, tw, th),
                tw, th);
        back = backgroundPixels(tile ? null : backName, backColor);
        zoom = (zoomMin + zoomMax) * 8;
        waveU = new int[bh];
        waveV = new int[bw];
    }

    private static int pow2(int v) {
        int p = 1;
        while (p * 2 <= v && p < 4096) {
            p *= 2;
        }
        return p;
    }

    /** The mode now playing; the automatic mode walks through three. */
    private int currentMode() {
        if (mode != AUTO) {
            return mode;
        }
        long cycle = Math.max(1, pause1 + 2L * pause2 + 3000);
        long t = effectTime() % cycle;
        if (t < pause1 + 1000) {
            return ZOOM;
        }
        if (t < pause1 + pause2 + 2000) {
            return ZOOM_ROTATE;
        }
        return ZOOM_DISTORT;
    }

    protected void renderPixels() {
        int m = currentMode();
        boolean rotating = m == ZOOM_ROTATE || m == ROTATE || m == DISTORT || m == ZOOM_DISTORT;
        boolean zooming = m == ZOOM_ROTATE || m == ZOOM || m == ZOOM_DISTORT;
        boolean distorting = m == DISTORT || m == ZOOM_DISTORT;
        if (rotating) {
            angle += rotSpeed * 2;
        }
        if (zooming) {
            zoom += zoomDir * zoomSpeed;
            if (zoom >= zoomMax * 16) {
                zoomDir = -1;
            } else if (zoom <= zoomMin * 16) {
                zoomDir = 1;
            }
        }
        // zoom counts sixteenths of the 0..80 scale; 40 shows the picture 1:1.
        int z = Math.max(zoomMin * 16, Math.min(zoomMax * 16, zoom));
        double scale = Math.pow(2, (640 - z) / 320.0);
        int c = (int) (cos1024(angle) * scale);
        int s = (int) (sin1024(angle) * scale);
        // Zoomed out the picture is drawn from its halvings: scale texels a pixel.
        int lod = mipLod((int) (scale * 256));
        if (distorting) {
            int ph = frameCount * 8;
            for (int y = 0; y < bh; y++) {
                waveU[y] = modY == 0 ? 0 : sin1024(y * modY * 4 + ph) * distortion >> 4;
            }
            for (int x = 0; x < bw; x++) {
                waveV[x] = modX == 0 ? 0 : sin1024(x * modX * 4 - ph) * distortion >> 4;
            }
        }
        int cx = bw / 2;
        int cy = bh / 2;
        // Texture coordinates in 1/256 texel, stepped along each row.
        int i = 0;
        for (int y = 0; y < bh; y++) {
            int u = -cx * c - (y - cy) * s + (tw << 7);
            int v = -cx * s + (y - cy) * c + (th << 7);
            int wu = distorting ? waveU[y] << 8 : 0;
            for (int x = 0; x < bw; x++, i++) {
                int uu = u + wu;
                int vv = v + (distorting ? waveV[x] << 8 : 0);
                if (tile) {
                    pixels[i] = mipWrap(mip, uu, vv, lod);
                } else if (uu >= 0 && uu >> 8 < tw && vv >= 0 && vv >> 8 < th) {
                    pixels[i] = mipClamp(mip, uu, vv, lod);
                } else {
                    pixels[i] = back[i];
                }
                u += c;
                v += s;
            }
        }
    }
}
