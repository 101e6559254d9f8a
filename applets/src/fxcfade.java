import java.util.ArrayList;

/**
 * Cross-fade: a slide show in which each picture holds for a pause and then
 * fades into the next. Each picture has its own link and status message.
 */
public class fxcfade extends fxvelk {
    private int[][] images;
    private String[] links;
    private String[] messages;
    private int speed;
    private int pause;
    private boolean progressive;
    private int current;
    private int alpha;
    private long holdUntil;

    protected void initEffect() {
        int res = intParam("res", 1, 1, 8);
        speed = intParam("speed", 8, 1, 255);
        pause = intParam("pause", 1000, 0, 600000);
        progressive = boolParam("progressivefade", true);
        setBuffer(width / res, height / res);
        ArrayList<int[]> imgs = new ArrayList<int[]>();
        ArrayList<String> l = new ArrayList<String>();
        ArrayList<String> m = new ArrayList<String>();
        for (int n = 1; n < 1000; n++) {
            String v = param("image" + n);
            if (v == null || v.trim().length() == 0 || v.trim().equalsIgnoreCase("NO")) {
                break;
            }
            imgs.add(loadBufferPixels(v.trim()));
            l.add(fileParam("link" + n, null));
            m.add(stringParam("statusmsg" + n, ""));
        }
        if (imgs.size() == 0) {
            // Nothing named: fade between our own two stand-in pictures.
            for (int n = 1; n <= 3; n++) {
                imgs.add(loadBufferPixels("sample" + n + ".jpg"));
                l.add(null);
                m.add("");
            }
        }
        images = imgs.toArray(new int[imgs.size()][]);
        links = l.toArray(new String[l.size()]);
        messages = m.toArray(new String[m.size()]);
        holdUntil = effectTime() + pause;
    }

    /** The picture the viewer sees: the incoming one once it is half there. */
    private int shown() {
        return alpha > 128 ? (current + 1) % images.length : current;
    }

    protected String currentLink() {
        return links[shown()];
    }

    protected String currentStatus() {
        return messages[shown()];
    }

    protected void renderPixels() {
        int[] a = images[current];
        int[] b = images[(current + 1) % images.length];
        if (effectTime() >= holdUntil && images.length > 1) {
            alpha += speed;
            if (alpha >= 256) {
                alpha = 0;
                current = (current + 1) % images.length;
                holdUntil = effectTime() + pause;
                a = images[current];
                b = a;
            }
        }
        int t = alpha;
        if (progressive) {
            // Eased: starts and ends gently.
            double x = alpha / 256.0;
            t = (int) (256 * x * x * (3 - 2 * x));
        }
        if (t == 0) {
            System.arraycopy(a, 0, pixels, 0, pixels.length);
        } else {
            for (int i = 0; i < pixels.length; i++) {
                pixels[i] = mix(a[i], b[i], t);
            }
        }
        refreshStatus();
    }
}
