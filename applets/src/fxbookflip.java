import java.util.ArrayList;

/**
 * Book flip: the pictures are the pages of a book. After a pause the page
 * is peeled away from one corner, its back folding over, and reveals the
 * next one (OUT modes), or the next page comes down over it (IN modes).
 */
public class fxbookflip extends fxvelk {
    private static final String[] FLIPS = {
        "IN -> up-right", "IN -> down-right", "IN -> down-left", "IN -> up-left",
        "OUT -> down-left", "OUT -> up-left", "OUT -> up-right", "OUT -> down-righ",
    };

    private int[][] images;
    private String[] links;
    private String[] messages;
    private int[] flips;
    private int speed;
    private int pause;
    private int extra;
    private double curve;
    private int shading;
    private int back;
    private int iw;
    private int ih;
    private int top;
    private int current;
    private int progress;
    private long holdUntil;

    protected void initEffect() {
        int res = intParam("res", 1, 1, 8);
        speed = intParam("speed", 8, 1, 255);
        pause = intParam("pause", 1000, 0, 600000);
        setBuffer(width / res, height / res);
        extra = intParam("extrah", 30, 0, 10000) / res;
        curve = intParam("flipcurve", 2, 1, 10);
        shading = intParam("shading", 2, 0, 4);
        back = colorParam("backR", "backG", "backB", 0x000000);
        iw = bw;
        ih = Math.max(1, bh - extra);
        top = (bh - ih) / 2;
        ArrayList<int[]> imgs = new ArrayList<int[]>();
        ArrayList<String> l = new ArrayList<String>();
        ArrayList<String> m = new ArrayList<String>();
        ArrayList<Integer> f = new ArrayList<Integer>();
        for (int n = 1; n < 1000; n++) {
            String v = param("image" + n);
            if (v == null || v.trim().length() == 0 || v.trim().equalsIgnoreCase("NO")) {
                break;
            }
            imgs.add(page(v.trim()));
            l.add(fileParam("link" + n, null));
            m.add(stringParam("statusmsg" + n, ""));
            f.add(Integer.valueOf(choiceParam("flip" + n, FLIPS, (n - 1) % 8)));
        }
        if (imgs.size() == 0) {
            for (int n = 1; n <= 3; n++) {
                imgs.add(page("sample" + n + ".jpg"));
                l.add(null);
                m.add("");
                f.add(Integer.valueOf(n * 3 % 8));
            }
        }
        images = imgs.toArray(new int[imgs.size()][]);
        links = l.toArray(new String[l.size()]);
        messages = m.toArray(new String[m.size()]);
        flips = new int[f.size()];
        for (int i = 0; i < flips.length; i++) {
            flips[i] = f.get(i).intValue();
        }
        holdUntil = effectTime() + pause;
    }

    private int[] page(String name) {
        int[] p = loadPixels(name, iw, ih);
        return picW == iw && picH == ih ? p : scalePixels(p, picW, picH, iw, ih);
    }

    private int shown() {
        return progress > 128 ? (current + 1) % images.length : current;
    }

    protected String currentLink() {
        return links[shown()];
    }

    protected String currentStatus() {
        return messages[shown()];
    }

    protected void renderPixels() {
        if (effectTime() >= holdUntil && images.length > 1) {
            progress += speed;
            if (progress >= 256) {
                progress = 0;
                current = (current + 1) % images.length;
                holdUntil = effectTime() + pause;
            }
        }
        int[] a = images[current];
        int[] b = images[(current + 1) % images.length];
        java.util.Arrays.fill(pixels, back);
        if (progress == 0) {
            System.arraycopy(a, 0, pixels, top * bw, iw * ih);
            refreshStatus();
            return;
        }
        int mode = flips[current];
        boolean in = mode < 4;
        // Corner each mode works from: 0 up-right, 1 down-right, 2 down-left, 3 up-left.
        int[] cornerOf = {0, 1, 2, 3, 2, 3, 0, 1};
        int corner = cornerOf[mode];
        double p = progress / 256.0;
        if (in) {
            // The new page comes down: the same fold played backwards.
            peel(b, a, 1 - p, corner);
        } else {
            peel(a, b, p, corner);
        }
        refreshStatus();
    }

    /** Draws page `front` peeled from the corner by amount p (0..1) over `under`. */
    private void peel(int[] front, int[] under, double p, int corner) {
        double cx = corner == 0 || corner == 1 ? iw : 0;
        double cy = corner == 1 || corner == 2 ? ih : 0;
        double diag = Math.sqrt(iw * (double) iw + ih * (double) ih);
        // Axis from the corner into the page.
        double ax = (iw / 2.0 - cx) * 2 / diag;
        double ay = (ih / 2.0 - cy) * 2 / diag;
        double f = p * diag * 1.02;
        double bend = curve * 0.0008;
        int light = 256 - shading * 30;
        for (int y = 0; y < bh; y++) {
            int py = y - top;
            for (int x = 0; x < bw; x++) {
                double dx = x - cx;
                double dy = py - cy;
                double along = dx * ax + dy * ay;
                double across = -dx * ay + dy * ax;
                // The fold bends more with a higher curve.
                double s = along - bend * across * across;
                int o = y * bw + x;
                boolean onPage = py >= 0 && py < ih;
                if (s < f) {
                    if (onPage) {
                        int c = under[py * iw + x];
                        // The lifted page casts a shadow near the fold.
                        double d = f - s;
                        if (shading > 0 && d < 24) {
                            c = shade(c, 256 - (int) ((24 - d) * shading * 3));
                        }
                        pixels[o] = c;
                    }
                } else {
                    // Maybe covered by the folded flap: mirror back across the fold.
                    double mx = x - 2 * (s - f) * ax;
                    double my = py - 2 * (s - f) * ay;
                    int sx = (int) mx;
                    int sy = (int) my;
                    if (mx >= 0 && sx < iw && my >= 0 && sy < ih) {
                        // The back of the page: the picture seen through paper.
                        int c = mix(front[sy * iw + sx], 0xf4f0e4, 170);
                        double d = s - f;
                        int l = shading > 0 ? light + (int) Math.min(256 - light, d * 2) : 256;
                        pixels[o] = shade(c, l);
                    } else if (onPage) {
                        pixels[o] = front[py * iw + x];
                    }
                }
            }
        }
    }
}
