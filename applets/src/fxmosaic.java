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
        // Tiles at rest, then the shadows that lifted tiles cast on them and
        // on the background, then the lifted tiles.
        for (int pass = 0; pass < 3; pass++) {
            for (int ty = 0; ty < tilesY; ty++) {
                for (int tx = 0; tx < tilesX; tx++) {
                    double angle = angleOf(tx, ty, length);
                    boolean resting = angle == 0 || angle == Math.PI;
                    if (resting != (pass == 0)) {
                        continue;
                    }
                    int x0 = tx * iw / tilesX;
                    int y0 = ty * ih / tilesY;
                    int x1 = (tx + 1) * iw / tilesX;
                    int y1 = (ty + 1) * ih / tilesY;
                    if (pass == 1) {
                        drawShadow(x0, y0, x1, y1, angle);
                    } else {
                        drawTile(angle < Math.PI / 2 ? a : b, x0, y0, x1, y1, angle);
                    }
                }
            }
        }
        refreshStatus();
    }

    /** How far a tile has turned: 0 at rest, pi once it shows the next picture. */
    private double angleOf(int tx, int ty, int length) {
        if (!turning) {
            return 0;
        }
        int t = frame - (tx + ty) * 2;
        return Math.max(0, Math.min(1, t / (double) length)) * Math.PI;
    }

    /**
     * A turning tile lifts off the picture: it shrinks by up to this share,
     * so an even gap of background opens round it instead of hairline cracks.
     */
    private static final double LIFT = 0.14;

    /** The shadow that a lifted tile casts, down and to the right. */
    private void drawShadow(int x0, int y0, int x1, int y1, double angle) {
        double s = Math.sin(angle);
        double lift = 1 - LIFT * s;
        double hw = (x1 - x0) / 2.0 * lift * Math.abs(Math.cos(angle));
        double hh = (y1 - y0) / 2.0 * lift;
        double off = Math.min(x1 - x0, y1 - y0) * 0.12 * s;
        double cx = left + x0 + (x1 - x0) / 2.0 + off;
        double cy = top + y0 + (y1 - y0) / 2.0 + off;
        int xa = Math.max(0, (int) Math.ceil(cx - hw));
        int xb = Math.min(bw, (int) Math.ceil(cx + hw));
        int ya = Math.max(0, (int) Math.ceil(cy - hh));
        int yb = Math.min(bh, (int) Math.ceil(cy + hh));
        int dark = 256 - (int) (110 * s);
        for (int y = ya; y < yb; y++) {
            for (int x = xa, i = y * bw + xa; x < xb; x++, i++) {
                pixels[i] = shade(pixels[i], dark);
            }
        }
    }

    /**
     * A tile turned about its vertical middle by angle (0..pi); past a
     * quarter turn its back (the next picture) faces the viewer. Its edges
     * cover their border pixels in part, so they stay smooth as they slant.
     */
    private void drawTile(int[] img, int x0, int y0, int x1, int y1, double angle) {
        int tw = x1 - x0;
        int th = y1 - y0;
        if (tw <= 0 || th <= 0) {
            return;
        }
        double c = Math.cos(angle);
        double s = Math.sin(angle);
        double lift = 1 - LIFT * s;
        double half = tw / 2.0 * lift;
        double cx = left + x0 + tw / 2.0;
        double cy = top + y0 + th / 2.0;
        // Edge positions and perspective (viewer 512 pixels away).
        double zl = -half * s;
        double zr = half * s;
        double fl = 512 / (512 + zl);
        double fr = 512 / (512 + zr);
        double xl = cx - half * c * fl;
        double xr = cx + half * c * fr;
        if (xr < xl) {
            double t = xl;
            xl = xr;
            xr = t;
            t = fl;
            fl = fr;
            fr = t;
        }
        if (xr - xl < 0.5) {
            return;
        }
        // Turned-away tiles are darker.
        int light = 140 + (int) (116 * Math.abs(c));
        int xa = Math.max(0, (int) Math.floor(xl));
        int xb = Math.min(bw, (int) Math.ceil(xr));
        for (int x = xa; x < xb; x++) {
            double across = Math.min(x + 1, xr) - Math.max(x, xl);
            if (across <= 0) {
                continue;
            }
            double t = (x + 0.5 - xl) / (xr - xl);
            // The back shows the next picture the right way round.
            int u = x0 + (int) (t * tw);
            u = Math.min(x1 - 1, Math.max(x0, u));
            double f = fl + (fr - fl) * Math.max(0, Math.min(1, t));
            double hh = th / 2.0 * lift * f;
            double ya = cy - hh;
            double yb = cy + hh;
            double step = th / (yb - ya);
            int ys = Math.max(0, (int) Math.floor(ya));
            int ye = Math.min(bh, (int) Math.ceil(yb));
            for (int y = ys; y < ye; y++) {
                double cover = (Math.min(y + 1, yb) - Math.max(y, ya)) * Math.min(1, across);
                int v = y0 + (int) ((y + 0.5 - ya) * step);
                v = Math.min(y1 - 1, Math.max(y0, v));
                int col = shade(img[v * iw + u], light);
                int i = y * bw + x;
                pixels[i] = cover >= 1 ? col : mix(pixels[i], col, (int) (cover * 256));
            }
        }
    }
}
