import java.util.ArrayList;

/**
 * Mosaic: the picture is cut into tiles; after a pause the tiles turn over
 * one after another, in a wave across the picture, and show the next picture
 * on their backs. Turning tiles stand out in perspective, which is why the
 * applet is a little larger than its pictures.
 */
public class fxmosaic extends fxvelk {
    private int[][] images;
    private String[] links;
    private String[] messages;
    private int pause;
    private int tilesX;
    private int tilesY;
    private int steps;
    private int[] back;
    private int iw;
    private int ih;
    private int left;
    private int top;
    private int current;
    private int frame;
    private boolean turning;
    private long holdUntil;

    protected void initEffect() {
        int res = intParam("res", 1, 1, 8);
        pause = intParam("pause", 1000, 0, 600000);
        tilesX = intParam("tileswidth", 8, 1, 1000);
        tilesY = intParam("tilesheight", 6, 1, 1000);
        steps = intParam("tilesteps", 16, 2, 64);
        String backName = fileParam("backimage", null);
        int backColor = colorParam("backr", "backg", "backb", 0x000000);
        setBuffer(width / res, height / res);
        back = backgroundPixels(backName, backColor);
        ArrayList<int[]> imgs = new ArrayList<int[]>();
        ArrayList<String> l = new ArrayList<String>();
        ArrayList<String> m = new ArrayList<String>();
        String first = null;
        for (int n = 1; n < 1000; n++) {
            String v = param("image" + n);
            if (v == null || v.trim().length() == 0 || v.trim().equalsIgnoreCase("NO")) {
                break;
            }
            if (first == null) {
                first = v.trim();
            }
            l.add(fileParam("link" + n, null));
            m.add(stringParam("statusmsg" + n, ""));
            imgs.add(null);
        }
        if (imgs.size() == 0) {
            for (int n = 1; n <= 3; n++) {
                imgs.add(null);
                l.add(null);
                m.add("");
            }
        }
        // The pictures keep their size, centred; the margin is for the tiles.
        java.awt.image.BufferedImage firstImage = loadImage(first != null ? first : "sample1.jpg");
        iw = firstImage != null ? Math.min(bw, firstImage.getWidth()) : bw * 4 / 5;
        ih = firstImage != null ? Math.min(bh, firstImage.getHeight()) : bh * 4 / 5;
        left = (bw - iw) / 2;
        top = (bh - ih) / 2;
        tilesX = Math.min(tilesX, Math.max(1, iw / 3));
        tilesY = Math.min(tilesY, Math.max(1, ih / 3));
        for (int n = 1; n <= imgs.size(); n++) {
            String v = first == null ? "sample" + n + ".jpg" : param("image" + n).trim();
            int[] p = loadPixels(v, iw, ih);
            imgs.set(n - 1, picW == iw && picH == ih ? p : scalePixels(p, picW, picH, iw, ih));
        }
        images = imgs.toArray(new int[imgs.size()][]);
        links = l.toArray(new String[l.size()]);
        messages = m.toArray(new String[m.size()]);
        holdUntil = effectTime() + pause;
    }

    private int shown() {
        return turning && frame > (tilesX + tilesY) * 2 + steps / 2
                ? (current + 1) % images.length : current;
    }

    protected String currentLink() {
        return links[shown()];
    }

    protected String currentStatus() {
        return messages[shown()];
    }

    protected void renderPixels() {
        System.arraycopy(back, 0, pixels, 0, back.length);
        int[] a = images[current];
        int[] b = images[(current + 1) % images.length];
        if (!turning && effectTime() >= holdUntil && images.length > 1) {
            turning = true;
            frame = 0;
        }
        // Each tile waits for the wave, then turns a half turn in 2 * steps frames.
        int lastStart = (tilesX + tilesY) * 2;
        int length = steps * 2;
        if (turning) {
            frame++;
            if (frame > lastStart + length) {
                turning = false;
                current = (current + 1) % images.length;
                holdUntil = effectTime() + pause;
                a = images[current];
            }
        }
        for (int ty = 0; ty < tilesY; ty++) {
            for (int tx = 0; tx < tilesX; tx++) {
                int x0 = tx * iw / tilesX;
                int x1 = (tx + 1) * iw / tilesX;
                int y0 = ty * ih / tilesY;
                int y1 = (ty + 1) * ih / tilesY;
                double angle = 0;
                if (turning) {
                    int t = frame - (tx + ty) * 2;
                    angle = Math.max(0, Math.min(1, t / (double) length)) * Math.PI;
                }
                drawTile(angle < Math.PI / 2 ? a : b, x0, y0, x1, y1, angle);
            }
        }
        refreshStatus();
    }

    /**
     * A tile turned about its vertical middle by angle (0..pi); past a
     * quarter turn its back (the next picture) faces the viewer.
     */
    private void drawTile(int[] img, int x0, int y0, int x1, int y1, double angle) {
        int tw = x1 - x0;
        int th = y1 - y0;
        if (tw <= 0 || th <= 0) {
            return;
        }
        double c = Math.cos(angle);
        double s = Math.sin(angle);
        double half = tw / 2.0;
        double cx = left + x0 + half;
        double cy = top + y0 + th / 2.0;
        // Edge positions and perspective (viewer 512 pixels away).
        double zl = -half * s;
        double zr = half * s;
        double fl = 512 / (512 + zl);
        double fr = 512 / (512 + zr);
        double xl = cx - half * c * fl;
        double xr = cx + half * c * fr;
        boolean mirrored = xr < xl;
        if (mirrored) {
            double t = xl;
            xl = xr;
            xr = t;
            t = fl;
            fl = fr;
            fr = t;
        }
        int sx0 = (int) Math.ceil(xl);
        int sx1 = (int) Math.ceil(xr);
        if (sx1 - sx0 < 1) {
            return;
        }
        for (int x = sx0; x < sx1; x++) {
            if (x < 0 || x >= bw) {
                continue;
            }
            double t = (x - xl) / (xr - xl);
            // The back shows the next picture the right way round.
            int u = x0 + (int) (t * tw);
            u = Math.min(x1 - 1, Math.max(x0, u));
            double f = fl + (fr - fl) * t;
            double hh = th / 2.0 * f;
            int ya = (int) Math.ceil(cy - hh);
            int yb = (int) Math.ceil(cy + hh);
            // Turned-away tiles are darker.
            int light = 140 + (int) (116 * Math.abs(c));
            for (int y = Math.max(0, ya); y < Math.min(bh, yb); y++) {
                int v = y0 + (int) ((y - ya) * th / Math.max(1.0, yb - ya));
                v = Math.min(y1 - 1, v);
                pixels[y * bw + x] = shade(img[v * iw + u], light);
            }
        }
    }
}
